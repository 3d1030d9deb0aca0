// Everything the game's rules work on, and what they ask of the window.
#pragma once

#include "core/game_session.h"
#include "core/random_source.h"
#include "core/score_book.h"

// What the rules tell the window they run in.
class GameEvents {
public:
    virtual ~GameEvents() = default;
    virtual void beep() = 0;                // a peek was refused: none is left
    virtual void highScoreEarned() = 0;     // the game is over and its total earns a place
    virtual void focusSquare(int square) = 0;  // the keyboard goes to a grid square
};

struct GameContext {
    GameSession& session;
    ScoreBook& book;
    RandomSource& random;
    GameEvents& events;
};
