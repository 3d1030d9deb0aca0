// Counting the characters of a UTF-8 text, which the game keeps as bytes.
#pragma once

#include <cstddef>
#include <string>

// The number of characters (not bytes) in a UTF-8 text.
int characterCount(const std::string& utf8);

// Where character n of a UTF-8 text starts, in bytes; the size of the text when it has n
// characters or fewer.
std::size_t byteOfCharacter(const std::string& utf8, int n);
