// Typing a name into the high-score table.
//
// A name is written into the settings file as typed and without quotes, and the reader ends a
// text field at a comma or a line end, skips the spaces in front of it and takes a leading
// double quote as the start of a quoted field.  So that every saved name reads back exactly
// as it was entered, a typed space becomes "_", and the comma, CR, LF and a double quote at
// the start never reach the name: typed, they are dropped, and pasted text loses them too.
// A double quote after the first character is kept.
#pragma once

#include <string>
#include <string_view>

#include "game/board_view.h"
#include "scores/score_book.h"

// The code the name box receives for a typed character code (a UTF-16 unit): "_" for a
// space, 0 (nothing) for a character a name may not hold anywhere, any other code unchanged.
// A double quote passes: whether it would stand first is for CleanName to judge.
int NameCharacter(int code);

// The name box's text with the rule applied: to text put in one piece (pasted or dropped) and
// to the text after every edit, so that no double quote is left standing first, however it
// got there (typed at the start, or uncovered by deleting what stood before it).
std::u16string CleanName(std::u16string_view text);

struct NameKeyOutcome {
    int code = 0;            // what the box receives, 0 for nothing
    bool confirmed = false;  // Enter: the dialog goes and the main window comes back
    bool entered = false;    // the total went into the table; its columns are rebuilt
};

// The KeyPress handler of the name box, name being the box's text (UTF-8).  Enter (13) with a
// name places GameScore in the table and shows the table anew; Enter on an empty box only
// confirms.  A total that no longer beats the tenth place is never entered.
NameKeyOutcome EnterHighScore(ScoreBook& book, BoardView& view, const std::string& name, int code);
