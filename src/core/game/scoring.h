// What a right word scores, what a game totals, and whether the total earns a place.
#pragma once

#include <cstdint>

#include "core/game/game_session.h"
#include "core/game/score_book.h"

inline constexpr int kPointsForTheWord = 100;
inline constexpr int kPointsPerPeekLeft = 50;
inline constexpr int kPointsPerLetterUnseen = 100;

// The points of a right guess with the word as it stands: the points for the word, for every
// peek left and for each of its letters less one for every peek that showed a letter (a
// repeat peek on a letter counting again), and the bonuses of the play level and the word set.
std::int16_t wordScore(const GameSession& session, const ScoreBook& book);

// Scores and totals are 16-bit.  The options of the menu keep every score far inside that
// range; options read from an edited settings file could push one past it, and then it stops
// at the limit.
std::int16_t clampToInt16(int value);

// The sum of the points of the words judged, kept within 16 bits at every step.
std::int16_t gameTotal(const GameSession& session);

// Whether a game total earns a place in the high-score table: it must beat the tenth.
bool earnsPlace(const ScoreBook& book, std::int16_t total);
