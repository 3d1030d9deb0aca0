#include "ui/frame_buttons.h"

#include <QCloseEvent>
#include <QObject>
#include <QWidget>

namespace {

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
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void keepToFrameButtons(QWidget* window)
{
    window->installEventFilter(new FrameButtons(window));
}
