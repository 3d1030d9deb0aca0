// The word table and its four fills.
#pragma once

#include "game/game_session.h"

constexpr int kEasyWordCount = 400;
constexpr int kAllWordCount = 2000;

// Block 1 at indices 1 to 50; leaves WordFillIndex at 51.
void InitFreeWords(GameSession& session);
// Each writes its block from index on and advances index past it.
void InitEasyWords(GameSession& session, int& index);
void InitHardWords(GameSession& session, int& index);
void InitMoreHardWords(GameSession& session, int& index);

// The four fills in order, each going on where the one before stopped.
void FillWordList(GameSession& session);
