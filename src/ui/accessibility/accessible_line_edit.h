// How a screen reader reads a one-line text box.
//
// Qt 6.4 reports the text attributes of a QLineEdit as empty runs, one at each offset, and
// Orca 43, which reads a text run by run, then drops the last character: "Ki" for "Kim",
// four stars of five.  From the call on, every QLineEdit reads through an interface that
// reports its whole text as one run, and the selection of a locked box as none, and is
// otherwise what Qt's own is.
#pragma once

class QLineEdit;

void readLineEditsWhole();

// A locked box whose accessible name already says what it shows, as a square's does
// ("Row 2 column 2 R"): a screen reader reads a text box's line after its name, so the box
// offers no text of its own and its letter is heard once.  It reads as a plain part of the
// window (AT-SPI's "filler"), which Orca names with no role word, in speech and on a braille
// display alike, where a text box ends in "read only text" and a button in "push button".
// (A cell, as it read before, is said the same, but with no table around it Orca's braille
// finds nothing to show.)
void sayTextInNameOnly(QLineEdit* box);
