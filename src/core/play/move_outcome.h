// What follows a move, as data: the move runs on the game, and what the window does after it
// comes back as steps in the order they are taken.  The order matters to a screen reader:
// the keyboard reaches its place before anything is said, so that the control is named
// first; most sentences go before the board is drawn, the first thing the screen reader has
// to handle, but an option's once its menu item shows it checked; and what the window opens
// or comes back to is said once it is active.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game/game_context.h"
#include "core/game/move.h"

// One thing the window does after a move.
enum class FollowStep {
    Beep,           // no peek was left
    Save,           // the option chosen, or the high scores, go to the settings file
    DropHeldKeys,   // a key's release held back belongs to the game that ended
    FocusSquare,    // the keyboard goes to the square named
    KeysBack,       // the name dialog has closed: the board takes input again, and the
                    // keyboard goes back where the game ended
    Draw,           // the board and the menus drawn anew, a change typed as that change
    Say,            // the sentence, at once
    SayWhenActive,  // the sentence, once the window is active
    AskForName,     // the name dialog opens, and says the sentence as it does
};

struct MoveOutcome {
    Events events;                  // what the move made happen
    std::vector<FollowStep> steps;  // what the window does, in order
    std::string sentence;           // what Say, SayWhenActive or AskForName says
    std::optional<int> square;      // where FocusSquare puts the keyboard
    friend bool operator==(const MoveOutcome&, const MoveOutcome&) = default;
};

// Runs the move on the game, and works out what follows it.
MoveOutcome playMove(GameContext& game, const Move& move);
