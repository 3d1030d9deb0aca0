// Everything the game's operations work on, and what they ask of the window.
#pragma once

#include "game/board_view.h"
#include "game/game_session.h"
#include "platform/random_source.h"
#include "scores/score_book.h"

// The requests that the rules make of the window they run in.
class GameEvents {
public:
    virtual ~GameEvents() = default;
    virtual void Beep() = 0;
    virtual void NewHighScore() = 0;          // the total earned a place in the table
    virtual void FocusSquare(int square) = 0; // give the keyboard focus to a grid square
};

struct GameContext {
    GameSession& session;
    ScoreBook& book;
    BoardView& view;
    RandomSource& random;
    GameEvents& events;
};
