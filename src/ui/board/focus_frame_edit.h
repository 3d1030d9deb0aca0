// A locked text box that shows clearly when it has the keyboard focus: a frame two pixels
// wide in its text colour, just inside its border.  Its face keeps its colour, so a board of
// such boxes still reads as one board, and the player finds the focused one at a glance.
#pragma once

#include <QLineEdit>

class FocusFrameEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    static constexpr int kFrameWidth = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
};
