// The high-score table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game/score_book.h"

// Puts a total that beats the tenth place into the table below every older entry with the
// same or a higher score; the places below move down one and the tenth drops out.  Returns
// the place it took, 0 for the best.
int placeHighScore(ScoreBook& book, std::int16_t total, const std::string& name);

// The places of book that were not in the table before: the entries made since, best first.
// An entry never equals one that dropped out of the table since, as every entry placed beats
// the tenth place of its time and the tenth place only ever rises.
std::vector<HighScore> entriesSince(const ScoreBook& book, const ScoreBook& before);
