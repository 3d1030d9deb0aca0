// The word-set and play-level choices of the Options menu.
#pragma once

#include "game/game_context.h"

// The five menu handlers; the caller saves the settings after each.
void EasyWords(GameContext& game);
void AllWords(GameContext& game);
void EasyPlay(GameContext& game);
void MediumPlay(GameContext& game);
void HardPlay(GameContext& game);

// Bring the check marks and the Try boxes into line with an option, as the handlers do;
// a value out of range changes nothing.
void ApplyPlayLevel(BoardView& view, int playLevel);
void ApplyWordSet(BoardView& view, int wordSet);
