// Laying out a word on the board, peeks and the free look.
#pragma once

#include "game/game_context.h"

// Placements of a word: 0 a row, 1 a column, 2 the falling diagonal, 3 the rising diagonal.
struct Placement {
    int kind = 0;
    int line = 1;  // the row or column, 1 to 5, for kinds 0 and 1
};

// The square of letter k (1 to 5) of a word laid in the given placement.
int SquareOfLetter(const Placement& placement, int k, int gridSize = 5);

// Draws a placement: rows and columns only on Easy Play, a diagonal one time in six above it.
Placement ChoosePlacement(int playLevel, RandomSource& random);

// TriesAllowed from the play level: 10, 8 or 7; any other level leaves it unchanged.
void SetTriesAllowed(GameSession& session, int playLevel);

void Play(GameContext& game);
void PeekCell(GameContext& game, int square);
void UseFreeLook(GameContext& game);
