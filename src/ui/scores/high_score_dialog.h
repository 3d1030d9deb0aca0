// The name dialog of the high-score table: "Form2", its message and one name box.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

#include "core/speech/announcements.h"

#include "core/game/move.h"
#include "ui/window/deliberate_input.h"

class Announcer;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;

class HighScoreDialog : public QWidget {
    Q_OBJECT

public:
    // The dialog is no child of the main window, so that disabling the main window leaves it
    // usable, but it belongs to it: it stays in front of it and out of the taskbar, and while
    // it is shown the main window takes no input but the window manager's close (which ends
    // the game with the name in the box entered), nor keeps the keyboard when a click
    // activates it.  It deletes itself when closed.  The
    // name is entered by the move EnterName, which play runs on the game.
    using Play = std::function<Events(const Move&)>;
    explicit HighScoreDialog(Play play, QWidget* mainWindow = nullptr);

    // Shows the dialog in front with the keyboard, to enter the game's total.  It takes
    // no key pressed before the player could see or hear it: the keys count from a moment
    // after it has the keyboard (ui/window/deliberate_input.h).  A screen reader reads the dialog's
    // description as it opens: the lead-in (how the game ended) and how to enter the name,
    // then the message.  Orca drops a notification shown just before a window opens amid many
    // other changes, so what leads to the dialog is said with it.
    void ask(const QString& spokenLeadIn = {});

    QLineEdit* nameBox() const { return nameBox_; }
    // What the last confirmation made happen; the place (0 for the best) and the name it
    // entered, -1 when it entered nothing.
    const Events& nameEntered() const { return nameEntered_; }
    const Announcer* announcer() const { return announcer_; }
    int enteredPlace() const { return nameEntered_.placeEntered.value_or(-1); }
    QString enteredName() const { return enteredName_; }
    QLabel* message() const { return message_; }

signals:
    // Enter in the name box, or closing the dialog, gave the main window back; the
    // high-score table may have changed, and saving it is the main window's part.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing a shown dialog counts as Enter in the name box; a hidden one enters nothing.
    void closeEvent(QCloseEvent* event) override;
    // The first activation after the dialog is shown starts its keys.  Some window managers
    // offer to minimize the dialog whatever it asks, and take the main window with it: it
    // comes straight back.
    void changeEvent(QEvent* event) override;

private:
    // A key that does nothing in the dialog says so, and what to do.
    static std::optional<NameDialogKey> idleKey(const QKeyEvent& key);
    void say(NameDialogKey key);
    void confirm();
    void comeForward();

    Play play_;
    DeliberateKeys keys_;
    bool keysStartOnActivation_ = false;  // shown, and not yet given the keyboard
    bool nameOffered_ = false;            // the name entered before, offered as it opened
    Events nameEntered_;
    QString enteredName_;
    QLabel* message_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    Announcer* announcer_ = nullptr;  // what a key that does nothing there says
};
