// Drawing the next hidden word.
#pragma once

#include <string>

#include "game/game_session.h"
#include "platform/random_source.h"
#include "scores/score_book.h"

// Draws from the first 400 words when WordSet is 1, from all 2000 otherwise.
void NewWord(std::string& word, const GameSession& session, const ScoreBook& book,
             RandomSource& random);
