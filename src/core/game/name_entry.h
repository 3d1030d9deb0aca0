// Typing a name into the high-score table.
//
// A name is written into the settings file as typed and without quotes, and the reader ends a
// text field at a comma or a line end, skips the spaces in front of it and takes a leading
// double quote as the start of a quoted field.  So that every saved name reads back exactly
// as it was entered, a typed space becomes "_", and the comma, CR, LF and a double quote at
// the start never reach the name: typed, they are dropped, and pasted text loses them too.
// A double quote after the first character is kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game/score_book.h"

// The code the name box receives for a typed character code (a UTF-16 unit): "_" for a
// space, 0 (nothing) for a character a name may not hold anywhere, any other code unchanged.
// A double quote passes: whether it would stand first is for cleanName to judge.
int nameCharacter(int code);

// The name box's text with the rule applied: to text put in one piece (pasted or dropped) and
// to the text after every edit, so that no double quote is left standing first, however it
// got there (typed at the start, or uncovered by deleting what stood before it).
std::u16string cleanName(std::u16string_view text);

// Enter in the name box, name being its text (UTF-8): a name puts the game's total into the
// table, unless the total no longer beats the tenth place; an empty box enters nothing.
// Returns the place the name took (0 for the best), or nothing when the table is unchanged.
std::optional<int> enterHighScore(ScoreBook& book, std::int16_t total, const std::string& name);
