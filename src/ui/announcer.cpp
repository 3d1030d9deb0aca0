#include "ui/announcer.h"

#include <QApplication>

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
    QWidget* sentence = sentences_[next_];
    next_ = (next_ + 1) % sentences_.size();
    sentence->setVisible(false);
    sentence->setAccessibleName(said);
    sentence->setVisible(true);
}

QString Announcer::lastAnnouncement() const
{
    return sentences_[(next_ + sentences_.size() - 1) % sentences_.size()]->accessibleName();
}
