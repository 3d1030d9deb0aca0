#include "platform/fixed_border.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// The largest coordinate of an X11 screen: a step no screen can hold.
constexpr int kResizeStep = 32767;

} // namespace

FixedBorder::FixedBorder(QWidget* window, QSize normalSize)
    : QObject(window), window_(window), normalSize_(normalSize)
{
    window->setMinimumSize(normalSize);
    window->installEventFilter(this);
}

bool FixedBorder::eventFilter(QObject* watched, QEvent* event)
{
    // The steps are hints on the native window, which exists from the first show on; the
    // show event comes before the window is mapped, so the window manager sees them in time.
    // Only X11 window managers read the steps; other platforms would merely warn of them.
    if (watched == window_ && event->type() == QEvent::Show
        && QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (QWindow* native = window_->windowHandle()) {
            native->setBaseSize(normalSize_);
            native->setSizeIncrement(QSize(kResizeStep, kResizeStep));
        }
    }
    return false;
}
