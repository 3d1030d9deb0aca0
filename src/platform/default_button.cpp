#include "platform/default_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

DefaultButton::DefaultButton(QWidget* window, QPushButton* button)
    : QObject(window), window_(window), button_(button)
{
    // Key events go to the focused control first; watching the application sees them
    // before any control of the window does.
    qApp->installEventFilter(this);
}

bool DefaultButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->key() != Qt::Key_Return && keyEvent->key() != Qt::Key_Enter)
        return false;
    auto* target = static_cast<QWidget*>(watched);
    if (!window_ || target->window() != window_)
        return false;
    // A key the focused control leaves alone travels on to its parents, and the application
    // sees it again at each of them: only its first delivery counts, or one Enter that
    // ended the game on a square would press Play Again as well.
    const QWidget* focus = QApplication::focusWidget();
    if (target != (focus != nullptr ? focus : window_.data()))
        return false;
    if (auto* focused = qobject_cast<QPushButton*>(target);
        focused && focused->isVisible() && focused->isEnabled()) {
        focused->click();
        return true;
    }
    if (button_ && button_->isVisible() && button_->isEnabled()) {
        button_->click();
        return true;
    }
    return false;
}
