// Every key and click of the player read in one place: what was done, and where, becomes a
// move of the game or a request to the window.
#pragma once

#include <qnamespace.h>

#include <optional>
#include <variant>

#include "core/view/game_view.h"
#include "core/game/move.h"

class QKeyEvent;

// What the window does itself rather than the game.
struct Request {
    enum Kind {
        Quit,                  // Ctrl+Q, or the Exit button
        ShowHelp,              // F1
        ReadScores,            // F2: the score columns, read out
        ExplainLockedOptions,  // Alt+O while the Options menu is locked
        AdviseAnswerBox,       // a letter typed on a square: the way to the answer box
    };
    Request(Kind kind, int square = -1) : kind(kind), square(square) {}

    Kind kind;
    int square;  // for AdviseAnswerBox, the square the letter was typed on
    friend bool operator==(const Request&, const Request&) = default;
};

using Input = std::variant<Move, Request>;

// The control a key or a click came to.
enum class Control { Square, AnswerBox, FreeLookButton, PlayAgainButton, ExitButton, Other };

struct Target {
    Control control = Control::Other;
    int square = -1;           // for a square, which
    bool usable = true;        // for a button: shown and enabled
    TextRange selection{};     // for the answer box: its selection, or its caret
};

// A key pressed, as the key reads to the board.
struct KeyPressed {
    int key = 0;                                   // Qt's key code
    Qt::KeyboardModifiers modifiers;
    std::optional<char16_t> character;             // what it types, as a text box receives it
    bool selectsAll = false;                       // the desktop's key to select all
};

// A key let go after it was held, however long it repeated (arrows act then).
struct KeyLetGo {
    int key = 0;
};

// A button pressed, or a square clicked.
struct Clicked {};

using PlayerAction = std::variant<KeyPressed, KeyLetGo, Clicked>;

struct ReadInput {
    std::optional<Input> input;
    bool usedUp = false;  // the key goes no further: the control does not also act on it
};

// What an action on a control does, with the game as the view shows it.
ReadInput readInput(const PlayerAction& action, const Target& target, const GameView& view);

// The window's request that a key pressed stands for wherever it is pressed, if any: F1, F2,
// Ctrl+Q, and Alt+O while the Options menu is locked.  Such a key is the board's: the
// window keeps it from the menu bar, whose Options menu would take the keyboard and the next
// Enter, and readInput reads it as this request.
std::optional<Request> shortcutOf(const KeyPressed& key, const GameView& view);

// What the answer box made its text by its own means (pasting, deleting forward, undoing)
// changes, if it differs from the answer drawn there.
std::optional<Input> readAnswerEdited(const std::string& text, const GameView& view);

// A key press as readInput takes it.
KeyPressed keyPressedOf(const QKeyEvent& event);
