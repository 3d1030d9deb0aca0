// Judging guesses, scoring and the flow from word to word.
#pragma once

#include <cstdint>

#include "game/game_context.h"

// The KeyPress handler of the answer box: returns the character code that the box receives,
// 0 for nothing.  Enter (13) checks the length, moves on or judges the entry.
int JudgeGuess(GameContext& game, int keyCode);

// The score of a right guess with the fields as they stand.
std::int16_t WordScore(const GameSession& session, const ScoreBook& book);

void PlayAgain(GameContext& game);
