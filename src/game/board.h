// Laying out a word on the board, peeks and the free look.
#pragma once

#include "game/game_context.h"

enum class LineKind { Row, Column, FallingDiagonal, RisingDiagonal };

// Where a word lies: its kind of line and, for a row or a column, which one (1 to 5).
struct Placement {
    LineKind kind = LineKind::Row;
    int line = 1;
};

// The square of letter k (1 to 5) of a word laid in the given placement.
int squareOfLetter(const Placement& placement, int k);

// Draws a placement: rows and columns only on Easy Play, a diagonal one time in six above it.
Placement choosePlacement(int playLevel, RandomSource& random);

// Draws the next word and lays it covered on a fresh board.
void layOutWord(GameContext& game);

// The player peeks at a square.  After a judged word this first lays out the next one; with
// no peek left it beeps.  A peek that uncovers the fifth letter judges the word as found.
void peek(GameContext& game, int square);

// The offered free look gives back the last peek; it is then spent for the rest of the game.
void useFreeLook(GameContext& game);
