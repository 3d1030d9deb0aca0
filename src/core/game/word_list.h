// The game's words: the first 400 are the easy ones, all 2000 make All Words.
#pragma once

#include <string>
#include <string_view>

#include "core/game/random_source.h"

inline constexpr int kEasyWordCount = 400;
inline constexpr int kAllWordCount = 2000;

// Word number 1 to 2000.
std::string_view wordAt(int number);

// Draws the next hidden word from the first count words.
std::string drawWord(int count, RandomSource& random);
