#include "ui/fixed_border.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// The largest coordinate of an X11 screen: a step no screen can hold.
constexpr int kResizeStep = 32767;

bool isNormalState(const QWidget* window)
{
    return !(window->windowState()
             & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

} // namespace

FixedBorder::FixedBorder(QWidget* window, QSize normalSize)
    : QObject(window), window_(window), normalSize_(normalSize),
      onWayland_(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
{
    window->setMinimumSize(normalSize);
    window->installEventFilter(this);
}

void FixedBorder::setNormalSize(QSize normalSize)
{
    normalSize_ = normalSize;
    window_->setMinimumSize(normalSize);
    QWindow* native = window_->windowHandle();
    if (native != nullptr && QGuiApplication::platformName() == QLatin1String("xcb"))
        native->setBaseSize(normalSize);
}

bool FixedBorder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    // The steps are hints on the native window, which exists from the first show on; the
    // show event comes before the window is mapped, so the window manager sees them in time.
    // Only X11 window managers read the steps; other platforms would merely warn of them.
    if (event->type() == QEvent::Show
        && QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (QWindow* native = window_->windowHandle()) {
            native->setBaseSize(normalSize_);
            native->setSizeIncrement(QSize(kResizeStep, kResizeStep));
        }
    }
    // On Wayland a resize in the normal state is a drag on the border: Qt reports the state
    // that a compositor's configure brings before its size, and the check waits until the
    // events at hand are handled, so a maximize is never taken for one.  The normal size is
    // put back if it is still wrong by then.
    if (onWayland_ && event->type() == QEvent::Resize && !checkPending_
        && isNormalState(window_) && window_->size() != normalSize_) {
        checkPending_ = true;
        QTimer::singleShot(0, this, &FixedBorder::keepNormalSize);
    }
    return false;
}

void FixedBorder::keepNormalSize()
{
    checkPending_ = false;
    if (isNormalState(window_) && window_->size() != normalSize_)
        window_->resize(normalSize_);
}
