#include "ui/window/frame_buttons.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace {

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

class FrameButtons : public QObject {
public:
    explicit FrameButtons(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_)
            return false;
        const Qt::WindowFlags flags = window_->windowFlags();
        // A close the window system sends comes spontaneously; close() does not.
        if (event->type() == QEvent::Close && event->spontaneous()
            && !(flags & Qt::WindowCloseButtonHint)) {
            event->ignore();
            return true;
        }
        // The state is put back once the change at hand is handled, so that the window
        // system's own answer to the maximize comes first and is undone with it.
        if (event->type() == QEvent::WindowStateChange
            && (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            && !(flags & Qt::WindowMaximizeButtonHint))
            QMetaObject::invokeMethod(
                window_,
                [window = window_] {
                    window->setWindowState(window->windowState()
                                           & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
                },
                Qt::QueuedConnection);
        // Qt's own frame minimizes through the native window, and on Wayland takes the state
        // back at once (a client never learns whether it is minimized): the window hears of
        // the minimize only there.
        if (event->type() == QEvent::Show && !watchingNative_ && window_->windowHandle()) {
            watchingNative_ = true;
            connect(window_->windowHandle(), &QWindow::windowStateChanged, this,
                    [this](Qt::WindowState state) {
                        if (state == Qt::WindowMinimized
                            && !(window_->windowFlags() & Qt::WindowMinimizeButtonHint))
                            QMetaObject::invokeMethod(this, &FrameButtons::comeBack,
                                                      Qt::QueuedConnection);
                    });
        }
        return false;
    }

private:
    // A Wayland client cannot bring a minimized window back, but a window shown anew is
    // shown, in front.
    void comeBack()
    {
        if (!window_->isVisible())
            return;
        // Qt's frame set the native window's state alone.
        window_->windowHandle()->setWindowStates(window_->windowHandle()->windowStates()
                                                 & ~Qt::WindowMinimized);
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
        if (onWayland()) {
            window_->hide();
            window_->show();
        }
    }

    QWidget* window_;
    bool watchingNative_ = false;
};

} // namespace

void keepToFrameButtons(QWidget* window)
{
    window->installEventFilter(new FrameButtons(window));
}
