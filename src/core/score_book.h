// What the game keeps from run to run: the options and the high-score table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct HighScore {
    std::string name;
    std::int16_t points = 0;  // 0 marks an empty place
    friend bool operator==(const HighScore&, const HighScore&) = default;
};

inline constexpr int kHighScorePlaces = 10;

struct ScoreBook {
    std::array<HighScore, kHighScorePlaces> highScores;  // best first
    std::int16_t playLevel = 1;  // 1 Easy Play, 2 Medium Play, 3 Hard Play
    std::int16_t wordSet = 1;    // 1 Easy Words, 2 All Words
    friend bool operator==(const ScoreBook&, const ScoreBook&) = default;
};

// Whether a game total earns a place: it must beat the tenth.
inline bool earnsPlace(const ScoreBook& book, std::int16_t total)
{
    return book.highScores.back().points < total;
}
