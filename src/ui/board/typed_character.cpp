/*
 * Settles the keys with a fixed answer by key code first, then falls back on the event's text.
 */
#include "ui/board/typed_character.h"

#include <QKeyEvent>

std::optional<char16_t> typedCharacter(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return u'\r';
    case Qt::Key_Backspace:
        return u'\b';
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;  // focus moves and deletion are no characters
    default:
        break;
    }
    const QString text = event.text();
    // 0x7f is ASCII's delete control character, so it types nothing.
    if (text.isEmpty() || text.at(0) == QChar(0x7f))
        return std::nullopt;
    return text.at(0).unicode();
}
