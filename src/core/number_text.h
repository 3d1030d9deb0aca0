// Numbers as the program writes them into texts.
#pragma once

#include <string>

// A leading space in the place of the sign, "-" for a negative number: " 5", "-12".
std::string signedNumberText(int number);

// The number of characters (not bytes) in a UTF-8 text.
int characterCount(const std::string& utf8);
