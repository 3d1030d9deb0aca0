// Where a word lies on the board, and laying out the next one.
#pragma once

#include "core/game/game_context.h"

enum class LineKind { Row, Column, FallingDiagonal, RisingDiagonal };

// Where a word lies: its kind of line and, for a row or a column, which one (1 to 5).
struct Placement {
    LineKind kind = LineKind::Row;
    int line = 1;
};

// The square of letter k (1 to 5) of a word laid in the given placement.
int squareOfLetter(const Placement& placement, int k);

// Draws a placement: rows and columns only, or on a level with diagonals a diagonal one time
// in six.
Placement choosePlacement(PlayLevel level, RandomSource& random);

// Draws the next word and lays it covered on a fresh board.
void layOutWord(GameContext& game);
