// What the game keeps from run to run: the options and the high-score table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/game/options.h"

struct HighScore {
    std::string name;
    std::int16_t points = 0;  // 0 marks an empty place
    friend bool operator==(const HighScore&, const HighScore&) = default;
};

inline constexpr int kHighScorePlaces = 10;

struct ScoreBook {
    std::array<HighScore, kHighScorePlaces> highScores;  // best first
    PlayLevel playLevel = PlayLevel::Easy;
    WordSet wordSet = WordSet::EasyWords;
    friend bool operator==(const ScoreBook&, const ScoreBook&) = default;
};
