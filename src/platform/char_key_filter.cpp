/*
 * Passes a widget's character key presses to a handler as codes and acts on the answer. The same
 * code leaves the original event alone, 0 swallows it, and a different code goes to the widget as
 * a new key press.
 */
#include "platform/char_key_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

CharKeyFilter::CharKeyFilter(QWidget* target, Handler handler)
    : QObject(target), handler_(std::move(handler))
{
    target->installEventFilter(this);
}

int CharKeyFilter::characterCode(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return -1;  // focus moves and deletion are no characters
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty() || text.at(0) == QChar(0x7f))
        return -1;
    return text.at(0).unicode();
}

bool CharKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || delivering_)
        return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int code = characterCode(*keyEvent);
    if (code < 0)
        return false;
    const int changed = handler_(code);
    if (changed == code)
        return false;
    if (changed != 0) {
        // Hand the widget the changed character in place of the typed one.
        const QString text(QChar(static_cast<char16_t>(changed)));
        // A typed 'a' (97) changed to 65 gets Qt::Key_A; codes outside A to Z travel as text with
        // key 0.
        const int key = (changed >= 'A' && changed <= 'Z') ? Qt::Key_A + (changed - 'A') : 0;
        QKeyEvent replacement(QEvent::KeyPress, key, Qt::NoModifier, text);
        // sendEvent runs this filter again before returning; the flag lets the replacement through
        // without a second handler call.
        delivering_ = true;
        QCoreApplication::sendEvent(watched, &replacement);
        delivering_ = false;
    }
    return true;
}
