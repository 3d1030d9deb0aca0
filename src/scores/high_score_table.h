// The high-score table and its two columns in the main window.
#pragma once

#include <cstdint>
#include <string>

#include "game/board_view.h"
#include "scores/score_book.h"

// Rebuilds the names and scores columns from the table: one line for each place with a
// score other than 0, best first.  A name longer than the column could ever show is cut
// to its first 255 characters there; the table keeps it whole.
void ShowHighScores(const ScoreBook& book, BoardView& view);

// Puts a total that beats the tenth place into the table below every older entry with the
// same or a higher score; the places below move down one and the tenth drops out.
void PlaceHighScore(ScoreBook& book, std::int16_t score, const std::string& name);
