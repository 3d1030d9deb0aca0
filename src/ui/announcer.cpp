#include "ui/announcer.h"

#include <QApplication>

#include <utility>

#include "ui/accessible_role.h"

namespace {

// A widget that draws nothing, takes no input and no room.
void makeInvisible(QWidget* widget)
{
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    widget->setGeometry(0, 0, 0, 0);
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    setObjectName("announcer");
    setAccessibleRole(this, QAccessible::StatusBar);
    makeInvisible(this);
    for (QWidget*& sentence : sentences_) {
        sentence = new QWidget(this);
        setAccessibleRole(sentence, QAccessible::Notification);
        makeInvisible(sentence);
        sentence->setVisible(false);
    }
    connect(qApp, &QApplication::focusChanged, this, [this] { run_.moveOn(); });
    window()->installEventFilter(this);
    QAccessible::installActivationObserver(this);
}

Announcer::~Announcer()
{
    QAccessible::removeActivationObserver(this);
}

void Announcer::announce(const QString& text)
{
    if (text.isEmpty())
        return;
    // With no screen reader listening nothing is lost.
    const QString said = QAccessible::isActive()
                             ? QString::fromStdString(
                                   run_.say(text.toStdString(), SentenceRun::Clock::now()))
                             : text;
    showSentence(said);
}

void Announcer::showSentence(const QString& said)
{
    QWidget* sentence = sentences_[next_];
    next_ = (next_ + 1) % sentences_.size();
    sentence->setVisible(false);
    sentence->setAccessibleName(said);
    sentence->setVisible(true);
}

void Announcer::announceWhenActive(const QString& text)
{
    if (window()->isActiveWindow()) {
        announce(text);
        return;
    }
    waiting_ = text;
    window()->installEventFilter(this);  // once: a filter installed again replaces itself
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    // Activated before Qt has joined the accessibility bus: no screen reader has heard of it.
    if (watched == window() && event->type() == QEvent::WindowActivate && !QAccessible::isActive())
        activatedUnheard_ = true;
    // Said after the control that takes the keyboard with the window has been named, so that
    // its name does not cut the sentence short.
    if (watched == window() && event->type() == QEvent::WindowActivate && !waiting_.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this] {
                announce(waiting_);
                waiting_.clear();
            },
            Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

// Qt turns accessibility on before its link to the screen reader is made: what is sent then
// is lost, so it is told once the event loop comes round again, after any sentence that was
// waiting for the window.
void Announcer::accessibilityActiveChanged(bool active)
{
    if (active)
        QMetaObject::invokeMethod(this, &Announcer::tellWhereThePlayerIs, Qt::QueuedConnection);
}

// A screen reader that has not heard of the window's activation takes nothing said in it
// for the player's: it hears the window, the control with the keyboard, and then the last
// sentence said.
void Announcer::tellWhereThePlayerIs()
{
    QWidget* shown = window();
    if (!std::exchange(activatedUnheard_, false) || !QAccessible::isActive()
        || !shown->isActiveWindow())
        return;
    QAccessible::State activated;
    activated.active = true;
    QAccessibleStateChangeEvent activation(shown, activated);
    QAccessible::updateAccessibility(&activation);
    if (QWidget* focused = QApplication::focusWidget()) {
        QAccessibleEvent focus(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    if (const QString last = lastAnnouncement(); !last.isEmpty())
        showSentence(last);
}

QString Announcer::lastAnnouncement() const
{
    return sentences_[(next_ + sentences_.size() - 1) % sentences_.size()]->accessibleName();
}
