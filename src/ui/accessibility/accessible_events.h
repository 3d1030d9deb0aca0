// Which of the accessibility events that Qt sends on its own reach a screen reader.
//
// Orca 43 takes a caret or selection change of a text box as the news that the box has the
// focus, moves there silently, and then passes over the focus event that follows as already
// handled: Qt 6.4 sends those changes before the focus event when a box selects its text on
// taking the focus.  And a text that the program itself sets in a box that has the focus is
// read out as if typed, over what the program is saying about it.  So, from the moment the
// filter is installed:
//  - a caret or selection change of a control that the screen reader has not been told has
//    the focus, or of a locked text box, goes no further;
//  - while a QuietTextChanges lives, no change of a text, its caret or its selection goes
//    further.  Names, descriptions and states always pass: screen readers keep them.
#pragma once

// Puts the filter in front of whatever received the events so far; once per program.
void filterAccessibleEvents();

// Text changes that the program makes to redraw what a screen reader hears in other words.
class QuietTextChanges {
public:
    QuietTextChanges();
    ~QuietTextChanges();
    QuietTextChanges(const QuietTextChanges&) = delete;
    QuietTextChanges& operator=(const QuietTextChanges&) = delete;
};
