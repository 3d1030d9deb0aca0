#include "ui/board/key_up_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <memory>

KeyUpFilter::KeyUpFilter(QObject* parent, Handler handler)
    : QObject(parent), handler_(std::move(handler))
{
    wait_.setSingleShot(true);
    wait_.setInterval(kRepeatWaitMs);
    connect(&wait_, &QTimer::timeout, this, &KeyUpFilter::deliverWaiting);
}

void KeyUpFilter::watch(QWidget* widget)
{
    widget->installEventFilter(this);
}

bool KeyUpFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!waiting_)
            break;
        if (key->key() == waiting_->key && key->timestamp() == waiting_->timestamp) {
            // The press of a repeat: the key is still held.
            wait_.stop();
            waiting_.reset();
            break;
        }
        // Another key, pressed after the release: the release goes first, and where it
        // moved the focus the key goes too.
        deliverWaiting();
        QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr && focus != watched) {
            const std::unique_ptr<QEvent> moved(event->clone());
            QCoreApplication::sendEvent(focus, moved.get());
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            break;
        deliverWaiting();
        auto* widget = static_cast<QWidget*>(watched);
        if (key->timestamp() == 0) {
            // No timestamp (a synthetic event) to match a repeat by: trust the repeat flag.
            handler_(widget, key->key());
        } else {
            waiting_ = Release{widget, key->key(), key->timestamp()};
            wait_.start();
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (waiting_) {
            // Qt has given the pressed widget the focus already; the release goes first,
            // and the press then takes the focus back.
            deliverWaiting();
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->focusPolicy() & Qt::ClickFocus)
                widget->setFocus(Qt::MouseFocusReason);
        }
        break;
    default:
        break;
    }
    return false;
}

void KeyUpFilter::deliverWaiting()
{
    wait_.stop();
    if (!waiting_)
        return;
    const Release release = *waiting_;
    waiting_.reset();
    if (release.widget)
        handler_(release.widget, release.key);
}

void KeyUpFilter::discardWaiting()
{
    wait_.stop();
    waiting_.reset();
}
