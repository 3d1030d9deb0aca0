/*
 * Turns each sentence into the appearance of an invisible notification widget.
 */
#include "ui/announcer.h"

#include "ui/accessible_role.h"

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    setObjectName("announcer");
    setAccessibleRole(this, QAccessible::Notification);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(0, 0, 0, 0);
    setVisible(false);
}

void Announcer::announce(const QString& text)
{
    if (text.isEmpty())
        return;
    // Showing a widget that is already visible does nothing, so it is hidden first, even to repeat
    // a sentence.
    setVisible(false);
    setAccessibleName(text);
    setVisible(true);
}
