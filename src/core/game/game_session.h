// The game as it stands: the hidden word on the board, the peeks at it, the words judged.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kGridSize = 5;  // squares a side; every word has as many letters
inline constexpr int kSquareCount = kGridSize * kGridSize;
inline constexpr int kWordsPerGame = 5;
inline constexpr int kMostWords = kWordsPerGame + 1;  // with the bonus word
inline constexpr int kMostTries = 10;                 // the most peeks a level allows

// The free look gives back one peek a game, offered when the peeks at a word run out.
enum class FreeLook { Waiting, Offered, Spent };

// The line of advice above the answer box.
enum class Hint { None, WordLength, BonusEarned };

struct JudgedWord {
    std::string word;
    std::int16_t points = 0;  // 0 for a wrong guess
    bool right = false;
};

struct GameSession {
    std::string answer;                     // the hidden word; empty before the first
    std::array<char, kSquareCount> letters{};  // its letters at their squares, 0 elsewhere
    std::array<bool, kSquareCount> uncovered{};  // peeked at, or shown once the word was judged
    int triesUsed = 0;                      // peeks spent on this word
    int lastPeek = -1;                      // the square of the latest peek at this word, -1 for none
    int letterPeeks = 0;                    // peeks that landed on a letter, repeats counted again
    std::string guess;                      // the answer box's text
    std::vector<JudgedWord> judged;         // the words of this game judged so far
    bool wordJudged = false;                // the word on the board has been judged
    bool gameOver = false;
    FreeLook freeLook = FreeLook::Waiting;
    bool optionsOpen = true;                // the Options menu may be used
    Hint hint = Hint::None;
};

// The number of the word on the board, 1 to 6.
int wordNumber(const GameSession& session);

// Five right in a row: the game goes on to a sixth word.
bool bonusEarned(const GameSession& session);
