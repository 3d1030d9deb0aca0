#include "ui/accessibility/announcer.h"

#include <QApplication>
#include <QLabel>

#include <QAccessibleWidget>

#include <utility>

#include "ui/accessibility/accessible_role.h"

namespace {

constexpr char kUnnamed[] = "lexipeekUnnamedLabel";

// A label that offers its text and no name.
class UnnamedLabel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit UnnamedLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString shown() const { return static_cast<QLabel*>(widget())->text(); }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        return start < 0 || end < start ? QString() : shown().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }
};

QAccessibleInterface* unnamedLabel(const QString&, QObject* object)
{
    if (object == nullptr || !object->property(kUnnamed).toBool())
        return nullptr;
    return new UnnamedLabel(static_cast<QLabel*>(object));
}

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
    for (std::size_t i = 0; i < sentences_.size(); ++i) {
        QWidget* sentence = new QWidget(this);
        setAccessibleRole(sentence, QAccessible::Notification);
        makeInvisible(sentence);
        sentence->setVisible(false);
        auto* text = new QLabel(sentence);
        text->setTextFormat(Qt::PlainText);
        makeInvisible(text);
        sentences_[i] = sentence;
        texts_[i] = text;
    }
    static const bool installed = [] {
        QAccessible::installFactory(unnamedLabel);
        return true;
    }();
    (void)installed;
    shown_ = new QWidget(this);
    setAccessibleRole(shown_, QAccessible::Notification);
    makeInvisible(shown_);
    shown_->setVisible(false);
    shownText_ = new QLabel(shown_);
    shownText_->setTextFormat(Qt::PlainText);
    shownText_->setProperty(kUnnamed, true);
    makeInvisible(shownText_);
    connect(qApp, &QApplication::focusChanged, this, [this] { run_.moveOn(); });
    window()->installEventFilter(this);
    QAccessible::installActivationObserver(this);
    setVisible(true);  // shown with its window, or at once in a window already shown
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
    QLabel* shown = texts_[next_];
    next_ = (next_ + 1) % sentences_.size();
    saidAt_ = SentenceRun::Clock::now();
    sentence->setVisible(false);
    shown->setText(said);
    sentence->setVisible(true);
}

void Announcer::display(const QString& text)
{
    // A sentence just said is the news, which the display keeps.
    if (text.isEmpty() || SentenceRun::Clock::now() - saidAt_ < SentenceRun::kUnheardFor)
        return;
    shown_->setVisible(false);
    shownText_->setText(text);
    shown_->setVisible(true);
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
    return texts_[(next_ + texts_.size() - 1) % texts_.size()]->text();
}

QString Announcer::lastDisplayed() const
{
    return shownText_->text();
}
