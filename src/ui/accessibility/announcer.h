// Says a sentence to a screen reader at the moment something happens, or once its window is
// active.
#pragma once

#include <QAccessible>
#include <QWidget>

#include <array>

#include "core/speech/sentence_run.h"

// Qt 6.4 has no announcement event, and Orca 43 says nothing for a changed name or
// description: Qt sends it the object where it reads text.  What Orca does read out is a
// notification that appears.  So the announcer holds notifications that draw nothing, no
// pixel wide, each holding a sentence and shown to say it.
//
// - Orca speaks a notification's name and the labels inside it, but brailles only the labels
//   (and drops one whose text is the name): a notification has no name of its own, and a
//   label inside holds its sentence, so that a braille display shows what is said.
//
// - Orca reads a notification's name some time after it appeared, under load a few tenths of
//   a second: the sentences take turns among a few notifications, so that one is not renamed
//   by the next before it has been read.
// - Orca says "notification" before each one, unless it lies in a status bar: the announcer
//   reads as one, a status line of the window.
// - Orca speaks the labels of a notification by their names and brailles them by their
//   text: a label with no name is shown and not said.
// - A sentence that follows another before that one can have been heard begins with it
//   (SentenceRun), while a screen reader is listening.
// - Qt joins the accessibility bus a moment after the program starts, on a busy machine only
//   after the window has come up and been activated; a screen reader then hears nothing of
//   it.  Once Qt has joined, it is told of the active window and of the control that has the
//   keyboard, and hears the last sentence said again.
class QLabel;

class Announcer : public QWidget, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);
    ~Announcer() override;

    // Says the text; an empty text says nothing.
    void announce(const QString& text);

    // Says the text once the announcer's window is active: a sentence shown while another
    // window is being activated, or before this one is, is lost.  A window already active
    // hears it at once.
    void announceWhenActive(const QString& text);

    // Shows the text on a braille display for a moment, without a word said: what a screen
    // reader speaks from a control's description, which it never brailles.  An empty text
    // shows nothing.
    void display(const QString& text);

    // The last text said, empty before any, and the last one only shown.
    QString lastAnnouncement() const;
    QString lastDisplayed() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSentence(const QString& said);  // in the next notification
    void accessibilityActiveChanged(bool active) override;
    void tellWhereThePlayerIs();

    std::array<QWidget*, 4> sentences_{};
    std::array<QLabel*, 4> texts_{};  // the sentence of each notification
    SentenceRun::Clock::time_point saidAt_{};  // when the last sentence was said
    QWidget* shown_ = nullptr;        // a notification for the display alone
    QLabel* shownText_ = nullptr;
    std::size_t next_ = 0;  // the notification that says the next sentence
    SentenceRun run_;
    QString waiting_;  // said when the window is next activated
    bool activatedUnheard_ = false;  // the window was activated with no screen reader told
};
