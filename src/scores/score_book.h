// The program-wide record: the running total, the high-score table and the options.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct ScoreBook {
    std::int16_t GameScore = 0;
    std::array<std::string, 10> HiNames;   // best first
    std::array<std::int16_t, 10> HiScores{};  // 0 marks an empty place
    std::int16_t PlayLevel = 1;   // 1 Easy Play, 2 Medium Play, 3 Hard Play
    std::int16_t WordSet = 1;     // 1 Easy Words, 2 All Words
    std::string NL = "\r\n";
};
