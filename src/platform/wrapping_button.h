// A push button whose caption wraps onto a second line when it is wider than the button,
// so that a long caption on a small button stays readable.
#pragma once

#include <QPushButton>

class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
