// What a screen reader reads of each control of the main window, worked out from the game:
// the one place that words the board for the ear, as core/view/game_view.h colours it for the eye.
#pragma once

#include <array>
#include <string>

#include "core/game/game_session.h"

struct GameView;

// A control's accessible name and description.
struct Spoken {
    std::string name;
    std::string description;
    friend bool operator==(const Spoken&, const Spoken&) = default;
};

struct SpokenView {
    std::array<Spoken, kSquareCount> squares;  // "Row 3 column 3 blank"
    std::array<Spoken, kMostTries> tryMarks;   // "Peek 1: spent"
    std::array<Spoken, kMostWords> wordMarks;  // "Word 1: judged", the last "Bonus word: to come"
    Spoken answerBox;                          // with what it is for as the game stands
    Spoken gameWords, gamePoints, highScoreNames, highScorePoints;  // each column's lines
    Spoken bonusSign;
    Spoken playAgainButton, exitButton, freeLookButton;
    friend bool operator==(const SpokenView&, const SpokenView&) = default;
};

// The words for the game as it stands, view being what the board shows of it.
SpokenView spokenViewOf(const GameSession& session, const GameView& view);

// A column's lines as one spoken list: "APPLE, BREAD, score".  The rule of hyphens above a
// total and the blank lines are left out, and the spaces around a line are dropped.
std::string spokenLines(const std::string& text);
