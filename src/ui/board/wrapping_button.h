// A push button of the board: a flat face in exactly its palette's button colour with a
// bevel of that colour's lighter and darker shades (pressed in while held down), and a
// caption that wraps onto a second line when it is wider than the button, so that a long
// caption on a small button stays readable.
#pragma once

#include <QPushButton>

class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
