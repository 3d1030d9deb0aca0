// What the main window shows: the text, colour and state of each of its controls.
// The game's operations change this record; the window draws it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/rgb.h"

namespace colours {
inline constexpr Rgb Navy{0, 0, 128};            // the window
inline constexpr Rgb Purple{128, 0, 128};        // an unspent try, a word not yet judged
inline constexpr Rgb Magenta{255, 0, 255};       // a spent try, a judged word
inline constexpr Rgb SquareFace{192, 192, 255};  // the grid squares
inline constexpr Rgb AnswerAtStart{128, 255, 255};
inline constexpr Rgb AnswerNewWord{0, 192, 192};
inline constexpr Rgb AnswerRight{0, 255, 255};
inline constexpr Rgb ScoreText{255, 128, 0};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Silver{192, 192, 192};
} // namespace colours

struct TextBoxView {
    std::string text;
    Rgb background;
    bool visible = true;
    bool enabled = true;
    bool locked = true;
};

struct ButtonView {
    bool visible = true;
    bool enabled = true;
};

struct BoardView {
    std::array<TextBoxView, 25> Text;       // the grid squares
    std::array<TextBoxView, 10> Try;        // peek indicators
    std::array<TextBoxView, 6> WhichWord;   // word-progress indicators; 5 is the bonus word
    TextBoxView Answer;
    TextBoxView ScoreWord, ScoreVal;        // the words and points of this game
    TextBoxView HiPlayer, HiScore;          // the high-score table
    TextBoxView BonusSign;
    std::string BonusInfo;                  // the one-line hint
    ButtonView Command1;                    // Play Again
    ButtonView Command2;                    // Exit
    ButtonView Command3;                    // free look
    bool OptionsEnabled = true;
    bool EasyWordsChecked = true;
    bool AllWordsChecked = false;
    bool EasyPlayChecked = true;
    bool MediumPlayChecked = false;
    bool HardPlayChecked = false;

    // The window as it is designed, before start-up lays out a word.
    static BoardView AtDesign();
};
