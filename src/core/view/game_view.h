// What the main window shows, worked out from the game and the score book.  This is the one
// place that knows which colour a spent try has or when Play Again shows.
#pragma once

#include <array>
#include <string>

#include "core/game/game_session.h"
#include "core/view/rgb.h"
#include "core/game/score_book.h"

namespace colours {
inline constexpr Rgb Navy{0, 0, 128};            // the window
inline constexpr Rgb Purple{128, 0, 128};        // an unspent try, a word not yet judged
inline constexpr Rgb Magenta{255, 0, 255};       // a spent try, a judged word
inline constexpr Rgb SquareFace{192, 192, 255};  // the grid squares
inline constexpr Rgb SquareText{128, 0, 128};    // the letters and the typed guess
inline constexpr Rgb AnswerAtStart{128, 255, 255};
inline constexpr Rgb AnswerNewWord{0, 192, 192};
inline constexpr Rgb AnswerRight{0, 255, 255};
inline constexpr Rgb ScoreText{255, 128, 0};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Silver{192, 192, 192};
} // namespace colours

// One of the small indicator boxes: a try or a word of the game.
struct MarkView {
    Rgb face = colours::Purple;
    bool shown = true;
    friend bool operator==(const MarkView&, const MarkView&) = default;
};

struct GameView {
    std::array<std::string, kSquareCount> squares;  // the letter each square shows, "" for none
    std::array<MarkView, kMostTries> tryMarks;
    std::array<MarkView, kMostWords> wordMarks;     // the first on the right; the last is the bonus word
    std::string answerText;
    Rgb answerFace = colours::AnswerAtStart;
    bool answerLocked = false;
    std::string gameWords, gamePoints;              // lines ended by '\n'
    std::string highScoreNames, highScorePoints;
    bool bonusSignShown = false;
    std::string hintLine;
    bool playAgainShown = false;  // with Exit beside it: the game is over
    bool freeLookShown = true;
    bool freeLookEnabled = false;
    bool optionsEnabled = true;
    std::array<bool, kWordSets.size()> wordSetChecked{true};      // the menu items, as in kWordSets
    std::array<bool, kPlayLevels.size()> playLevelChecked{true};  // and as in kPlayLevels

    friend bool operator==(const GameView&, const GameView&) = default;
};

GameView viewOf(const GameSession& session, const ScoreBook& book);

// A high-score name as its column shows it: its first 255 characters.
std::string shownName(const std::string& name);

// The hint line's text.
std::string hintText(Hint hint);

// The try marks' tip, for a player new to the game: the peeks each level gives, and what a
// peek left is worth.
std::string tryMarksTip();

// The word marks' and the free-look button's tips, for a player new to the game.
inline constexpr const char* kWordMarksTip =
    "The words of this game, the first on the right: a box lights when its word is judged. "
    "Five right in a row earn a sixth, bonus word.";
inline constexpr const char* kFreeLookTip =
    "Once a game, when all the peeks at a word are spent, the free look gives one back.";
