// A main window with a fixed border that can still be maximized.
//
// Window managers offer to maximize only a window they may resize, so a window that asks
// for one fixed size (equal minimum and maximum) loses its maximize button.  This one asks
// instead to be resized only in steps larger than any screen, counted from its normal size:
// no drag on its border reaches the next step, while maximizing, which takes no notice of
// the steps, fills the screen as usual and restoring brings the normal size back.
#pragma once

#include <QObject>
#include <QSize>

class QWidget;

class FixedBorder : public QObject {
public:
    // Installs itself on window; lives as long as window does.
    FixedBorder(QWidget* window, QSize normalSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QSize normalSize_;
};
