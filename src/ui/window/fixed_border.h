// A main window with a fixed border that can still be maximized.
//
// Window managers offer to maximize only a window they may resize, so a window that asks
// for one fixed size (equal minimum and maximum) loses its maximize button.  This one asks
// instead to be resized only in steps counted from its normal size, each as large as the
// room between that size and the largest its screen's work area holds inside the window
// manager's frame: no drag on its border reaches the next step short of the work area's
// edges, while maximizing fills the work area as usual and restoring brings the normal size
// back.  Most managers take no notice of the steps as they maximize; KWin keeps to them then
// too, and with steps larger than the room it leaves a maximized window at its normal size.
// The step follows the frame, the screen and its work area as they change.
//
// Wayland knows no such steps, and a window of one fixed size cannot be maximized there
// either: the desktops do not offer it, and Weston, which does, leaves such a window at its
// small size while calling it maximized.  On Wayland the window therefore takes its normal
// size back whenever it is resized while neither maximized, minimized nor full screen, as a
// client may: the sizes a compositor offers while the border is dragged are upper limits,
// never below the minimum size, which is the normal size.  The game runs on Wayland only
// when the session offers no X server or the user asks for it (see session_platform.h).
#pragma once

#include <QObject>
#include <QSize>

class QWidget;

class FixedBorder : public QObject {
public:
    // Installs itself on window; lives as long as window does.
    FixedBorder(QWidget* window, QSize normalSize);

    // The window's normal size changed (its menu bar took another font): the window is
    // resized by the caller, and maximizing and restoring count from the new size.
    void setNormalSize(QSize normalSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepNormalSize();
    void setResizeSteps();

    QWidget* window_;
    QSize normalSize_;
    bool onWayland_;
    bool checkPending_ = false;
    bool watchingNative_ = false;
};
