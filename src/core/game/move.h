// The moves of the game, as data.  The window starts the game with one, the board turns each
// key and click into one of these (or into a request to the window, ui/board/board_input.h), the
// Options menu makes the moves that choose an option, the name dialog the one that enters a
// name, and apply() runs the rule a move names.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "core/game/answer_edit.h"
#include "core/game/game_context.h"
#include "core/game/grid.h"

// The first word of all, laid out once the window has opened.
struct StartGame {
    friend bool operator==(const StartGame&, const StartGame&) = default;
};

struct PeekAt {
    int square = 0;
    friend bool operator==(const PeekAt&, const PeekAt&) = default;
};

// The keyboard goes from a square to the next one in a direction.
struct StepFrom {
    int square = 0;
    Direction direction = Direction::Left;
    friend bool operator==(const StepFrom&, const StepFrom&) = default;
};

// A character typed into the answer box, over its selection.
struct TypeCharacter {
    char32_t character = 0;
    TextRange selection;
    friend bool operator==(const TypeCharacter&, const TypeCharacter&) = default;
};

// Backspace in the answer box, with its selection.  Held with Ctrl or Alt it erases a word,
// which the box does by its own means and reports as an EditAnswer.
struct EraseCharacter {
    TextRange selection;
    bool byWord = false;
    friend bool operator==(const EraseCharacter&, const EraseCharacter&) = default;
};

// Ctrl+A in the answer box.
struct SelectAnswer {
    friend bool operator==(const SelectAnswer&, const SelectAnswer&) = default;
};

// A change the answer box made by its own means: the text it holds now.
struct EditAnswer {
    std::string text;
    friend bool operator==(const EditAnswer&, const EditAnswer&) = default;
};

// Enter in the answer box.
struct SubmitAnswer {
    friend bool operator==(const SubmitAnswer&, const SubmitAnswer&) = default;
};

struct UseFreeLook {
    friend bool operator==(const UseFreeLook&, const UseFreeLook&) = default;
};

struct PlayAgain {
    friend bool operator==(const PlayAgain&, const PlayAgain&) = default;
};

struct ChoosePlayLevel {
    PlayLevel level = PlayLevel::Easy;
    friend bool operator==(const ChoosePlayLevel&, const ChoosePlayLevel&) = default;
};

struct ChooseWordSet {
    WordSet wordSet = WordSet::EasyWords;
    friend bool operator==(const ChooseWordSet&, const ChooseWordSet&) = default;
};

// Enter in the name dialog at the end of a game that earned a place: the name (UTF-8) takes
// the game's total into the high-score table; an empty name enters nothing.
struct EnterName {
    std::string name;
    friend bool operator==(const EnterName&, const EnterName&) = default;
};

using Move = std::variant<StartGame, PeekAt, StepFrom, TypeCharacter, EraseCharacter,
                          SelectAnswer, EditAnswer, SubmitAnswer, UseFreeLook, PlayAgain,
                          ChoosePlayLevel, ChooseWordSet, EnterName>;

// Runs the rule of a move on the game and returns what it made happen besides the state it
// left.
Events apply(GameContext& game, const Move& move);
