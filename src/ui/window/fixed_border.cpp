#include "ui/window/fixed_border.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// The largest coordinate of an X11 screen: the step where the screen leaves no room.
constexpr int kNoRoomStep = 32767;

int stepFor(int room)
{
    return room > 0 ? room : kNoRoomStep;
}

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
    // The steps are the room beside the normal size, so they change with it.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        setResizeSteps();
}

bool FixedBorder::eventFilter(QObject* watched, QEvent* event)
{
    // The steps are hints on the native window, which exists from the first show on; the
    // show event comes before the window is mapped, so the window manager sees them in time.
    // The frame is known once the window manager has framed and mapped the window, which
    // exposes it; a new screen or work area moves or resizes it.  Only X11 window managers
    // read the steps; other platforms would merely warn of them.
    const bool onX11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (watched != window_) {
        if (onX11 && event->type() == QEvent::Expose && watched == window_->windowHandle())
            setResizeSteps();
        return false;
    }
    if (onX11 && event->type() == QEvent::Show) {
        if (QWindow* native = window_->windowHandle(); native && !watchingNative_) {
            native->installEventFilter(this);
            watchingNative_ = true;
        }
        setResizeSteps();
    }
    if (onX11 && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        setResizeSteps();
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

void FixedBorder::setResizeSteps()
{
    QWindow* native = window_->windowHandle();
    if (native == nullptr || !isNormalState(window_))
        return;
    const QSize largest = native->screen()->availableGeometry().size()
                          - (native->frameGeometry().size() - native->size());
    const QSize step(stepFor(largest.width() - normalSize_.width()),
                     stepFor(largest.height() - normalSize_.height()));
    if (native->baseSize() != normalSize_)
        native->setBaseSize(normalSize_);
    if (native->sizeIncrement() != step)
        native->setSizeIncrement(step);
}

void FixedBorder::keepNormalSize()
{
    checkPending_ = false;
    if (isNormalState(window_) && window_->size() != normalSize_)
        window_->resize(normalSize_);
}
