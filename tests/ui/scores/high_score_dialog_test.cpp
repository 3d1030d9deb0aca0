// The name dialog: its look, the name box's filter, Enter, closing, and the main window's part.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <chrono>

#include "core/speech/announcements.h"
#include "ui/accessibility/announcer.h"
#include "ui/window/deliberate_input.h"
#include "ui/app/main_window.h"
#include "fixed_draws.h"
#include "ui/scores/high_score_dialog.h"
#include "core/saving/settings_file.h"
#include "scores_fixtures.h"
#include "shown_main_window.h"

namespace {

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

// Types text key by key as a keyboard would, letters beyond ASCII included; null types into
// the focused widget.
void type(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        const Qt::Key key = c == ' ' ? Qt::Key_Space : c.isLetter() && c.unicode() < 128
                                ? Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A'))
                                : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

// A dialog over a game, asked for a game of 750 points.
class NameDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = new HighScoreDialog([this](const Move& move) { return apply(game, move); });
        nameBox = form->nameBox();
    }
    void TearDown() override { delete form.data(); }
    // The game ended with the total given.
    void endGame(std::int16_t total)
    {
        session.judged = {{"APPLE", total, true}};
        session.gameOver = true;
    }
    void showDialog(std::int16_t total = 750)
    {
        endGame(total);
        form->ask();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    GameSession session;
    ScoreBook book;
    FixedDraws random;
    GameContext game{session, book, random};
    QPointer<HighScoreDialog> form;
    QLineEdit* nameBox = nullptr;
};

} // namespace

TEST_F(NameDialog, LooksAsDesigned)
{
    showDialog();
    EXPECT_EQ(form->windowTitle(), "Form2");
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);  // kept out of the taskbar
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form->geometry(), QRect(412, 346, 219, 99));  // 6180, 5190; 3285 x 1485 twips
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->palette().color(QPalette::Window), rgb(128, 128, 255));

    QLabel* message = form->message();
    EXPECT_EQ(message->text(), "Congratulations!" + QString(31, ' ')
                                  + "You have earned a new high score!  "
                                    "Enter your name or initials below:");
    EXPECT_TRUE(message->wordWrap());
    EXPECT_EQ(message->geometry(), QRect(16, 8, 185, 41));
    EXPECT_LE(message->heightForWidth(message->width()), message->height());  // all of it shows
    EXPECT_EQ(message->palette().color(QPalette::Window), rgb(255, 224, 192));
    EXPECT_EQ(message->focusPolicy(), Qt::NoFocus);

    EXPECT_EQ(nameBox->geometry(), QRect(16, 56, 185, 33));
    EXPECT_EQ(nameBox->palette().color(QPalette::Base), rgb(255, 255, 192));
    EXPECT_TRUE(nameBox->text().isEmpty());
    EXPECT_GE(nameBox->maxLength(), 1 << 30);
    EXPECT_TRUE(nameBox->hasFocus());
}

// A screen reader reads a dialog, named for what it asks, with how the game ended as it opens,
// and the name box by its own short name: the message, which says what the dialog's name and
// description say, is not read again.
TEST_F(NameDialog, ReadsAsADialogWithHowTheGameEndedAndAShortNameBox)
{
    endGame(750);
    form->ask("Game over: 750 points in all");
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(form.data());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Dialog);
    EXPECT_EQ(face->text(QAccessible::Name), "New high score");
    EXPECT_EQ(face->text(QAccessible::Description),
              "Game over: 750 points in all. Type your name and press Enter");

    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(nameBox);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->relations(QAccessible::Label).isEmpty());
    EXPECT_EQ(box->text(QAccessible::Name), "Your name or initials");
    QAccessibleInterface* message = QAccessible::queryAccessibleInterface(form->message());
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->role(), QAccessible::StaticText) << "read again as the dialog's label";

    // Asked again, with the name entered before offered.
    nameBox->setText("Kim");
    form->hide();
    endGame(800);
    form->ask("Game over: 800 points in all");
    EXPECT_EQ(face->text(QAccessible::Description),
              "Game over: 800 points in all. Press Enter to keep the name offered, or type "
              "another and press Enter");
}

// A window manager that minimizes the dialog whatever it asks takes the game with it: the
// dialog comes straight back, with the keys in its name box.
TEST_F(NameDialog, MinimizedItComesBackWithTheKeyboard)
{
    showDialog();
    form->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !(form->windowState() & Qt::WindowMinimized); }));
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_TRUE(nameBox->hasFocus());
}

TEST_F(NameDialog, SpacesBecomeUnderscoresAndFieldBreakersNeverReachTheName)
{
    showDialog();
    type(nameBox, "\"Jo Ann, \"K\"");
    EXPECT_EQ(nameBox->text(), "Jo_Ann_\"K\"");

    // A double quote that deleting would leave first goes too.
    nameBox->setText("A\"B");
    nameBox->home(false);
    QTest::keyClick(nameBox, Qt::Key_Delete);
    EXPECT_EQ(nameBox->text(), "B");

    nameBox->clear();
    QGuiApplication::clipboard()->setText("Zoë \"Z\", the\r\nbest");
    nameBox->paste();
    EXPECT_EQ(nameBox->text(), QString::fromUtf8("Zoë_\"Z\"_thebest"));
    EXPECT_EQ(nameBox->cursorPosition(), nameBox->text().size());
}

TEST_F(NameDialog, EnterWithANameEntersItAndHidesTheDialog)
{
    showDialog();
    QSignalSpy returned(form.data(), &HighScoreDialog::finished);
    type(nameBox, QString::fromUtf8("Zoë Å"));
    QTest::keyClick(nameBox, Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(returned.count(), 1);
    EXPECT_EQ(book.highScores[0].name, "Zoë_Å");
    EXPECT_EQ(book.highScores[0].points, 750);

    EXPECT_EQ(form->enteredPlace(), 0);
    EXPECT_EQ(form->enteredName(), QString::fromUtf8("Zoë_Å"));

    // The next qualifying game finds the name still in the box, selected: Enter takes it
    // unchanged, typing replaces it.
    showDialog(900);
    EXPECT_EQ(nameBox->text(), QString::fromUtf8("Zoë_Å"));
    EXPECT_EQ(nameBox->selectedText(), QString::fromUtf8("Zoë_Å"));
    QTest::keyClick(nameBox, Qt::Key_Enter);
    EXPECT_EQ(book.highScores[0].points, 900);
    EXPECT_EQ(book.highScores[1].points, 750);
    EXPECT_EQ(nameBox->text(), QString::fromUtf8("Zoë_Å"));  // the Enter did not reach the box
    EXPECT_EQ(form->enteredPlace(), 0);

    showDialog(800);
    type(nameBox, "Kim");
    QTest::keyClick(nameBox, Qt::Key_Return);
    EXPECT_EQ(book.highScores[1].name, "Kim");
    EXPECT_EQ(form->enteredPlace(), 1);
    EXPECT_EQ(form->enteredName(), "Kim");
}

// Enters as the display stamps them, with the moment a player needs to see the dialog: an
// Enter made as the dialog came up that reaches it only after the moment (the program was
// busy meanwhile), and a held key's repeat, whether Qt marked it as one or not, enter
// nothing; the first says why, the repeat nothing.  Letters typed ahead within the moment are
// the name's.  A new press after the moment enters it.
TEST_F(NameDialog, TakesNoEnterMadeBeforeTheMomentNorAHeldOne)
{
    using namespace std::chrono;
    setDeliberateMoment(std::nullopt);
    const auto keepTheTestsPace = qScopeGuard([] { setDeliberateMoment(milliseconds(0)); });
    // The display's stamps: milliseconds of the steady clock, in 32 bits.
    const auto now = [] {
        return static_cast<quint32>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
    const auto enter = [this](QEvent::Type type, quint32 stamp, bool markedRepeat = false) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, 36, Qt::Key_Return, 0, "\r",
                      markedRepeat);
        key.setTimestamp(stamp);
        QApplication::sendEvent(nameBox, &key);
    };
    const auto said = [this] { return form->announcer()->lastAnnouncement().toStdString(); };
    showDialog();
    const quint32 cameUp = now();
    type(nameBox, "Ki");
    QTest::qWait(static_cast<int>(deliberateMoment().count()) + 50);
    type(nameBox, "m");
    EXPECT_EQ(nameBox->text(), "Kim") << "letters typed ahead were lost";
    enter(QEvent::KeyPress, cameUp);
    EXPECT_TRUE(form->isVisible()) << "an Enter made as the dialog came up entered the name";
    EXPECT_EQ(said(), nameDialogKeyAnnouncement(NameDialogKey::EarlyEnter, false));
    const quint32 repeated = now();
    enter(QEvent::KeyRelease, repeated);
    enter(QEvent::KeyPress, repeated);
    EXPECT_TRUE(form->isVisible()) << "a held Enter entered the name";
    QTest::qWait(5);
    enter(QEvent::KeyPress, now(), true);  // a repeat that Qt marked as one
    EXPECT_TRUE(form->isVisible()) << "a held Enter marked as a repeat entered the name";

    QTest::qWait(5);
    enter(QEvent::KeyPress, now());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(book.highScores[0].name, "Kim");
}

// The keys that do nothing in the dialog say so, and what to do; the dialog stays, and the
// name as typed.
TEST_F(NameDialog, KeysThatDoNothingThereSaySo)
{
    struct Case { const char* name; Qt::Key key; Qt::KeyboardModifiers held; NameDialogKey said; };
    const Case cases[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, NameDialogKey::Tab},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, NameDialogKey::Tab},
        {"F2", Qt::Key_F2, Qt::NoModifier, NameDialogKey::Scores},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, NameDialogKey::Escape},
        {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, NameDialogKey::Quit},
    };
    showDialog();
    type(nameBox, "Kim");
    for (const Case& c : cases) {
        QTest::keyClick(nameBox, c.key, c.held);
        EXPECT_EQ(form->announcer()->lastAnnouncement().toStdString(),
                  nameDialogKeyAnnouncement(c.said, false)) << c.name;
        EXPECT_TRUE(form->isVisible()) << c.name;
        EXPECT_EQ(nameBox->text(), "Kim") << c.name;
        EXPECT_TRUE(nameBox->hasFocus()) << c.name;
    }
}

TEST_F(NameDialog, EnterOnAnEmptyBoxGivesTheMainWindowBackAndHidesTheDialog)
{
    showDialog();
    QSignalSpy returned(form.data(), &HighScoreDialog::finished);
    QTest::keyClick(nameBox, Qt::Key_Return);
    EXPECT_EQ(returned.count(), 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(book.highScores[0].points, 0);
    EXPECT_EQ(form->enteredPlace(), -1);
}

TEST_F(NameDialog, ClosingTheShownDialogCountsAsEnterAndForgetsTheName)
{
    showDialog();
    QSignalSpy returned(form.data(), &HighScoreDialog::finished);
    QTest::keyClicks(nameBox, "AL");
    EXPECT_TRUE(form->close());
    flushDeletes();
    EXPECT_TRUE(form.isNull());  // the next NewHighScore makes a new one with an empty box
    EXPECT_EQ(returned.count(), 1);
    EXPECT_EQ(book.highScores[0].name, "AL");
    EXPECT_EQ(book.highScores[0].points, 750);
}

TEST_F(NameDialog, ClosingAHiddenDialogEntersNothing)
{
    showDialog();
    QTest::keyClicks(nameBox, "AL");
    QTest::keyClick(nameBox, Qt::Key_Return);
    QSignalSpy returned(form.data(), &HighScoreDialog::finished);
    form->close();
    flushDeletes();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(returned.count(), 0);
    EXPECT_EQ(book.highScores[1].points, 0);
}

class NameDialogAndMainWindow : public ConfigFolder {};

// The main window's part: a total that earns a place disables it, and Enter gives it back
// with the table.
TEST_F(NameDialogAndMainWindow, AnEarnedPlaceDisablesTheMainWindowUntilTheNameIsEntered)
{
    ScoreBook book;
    FixedDraws random;  // every word is APPLE, in row 1
    MainWindow form(book, random, file());
    ASSERT_TRUE(startOrFail(form));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The first word guessed with no peek (1100 points), the other four wrongly.
    HighScoreDialog* dialog = playAGameOf1100(form);
    ASSERT_TRUE(form.session().gameOver);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_FALSE(form.isEnabled());
    EXPECT_TRUE(dialog->isEnabled());
    // In front of the main window but not modal to it, so that a close from the window
    // manager still reaches it (tests/desktop/saving_test.cpp closes it so).
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    EXPECT_EQ(dialog->windowHandle()->transientParent(), form.windowHandle());

    QLineEdit* nameBox = dialog->nameBox();
    ASSERT_TRUE(QTest::qWaitFor([nameBox] { return nameBox->hasFocus(); }));
    // A window manager activates the main window when it is clicked: the dialog takes the
    // activation straight back, and the name box the keys.
    QSignalSpy focusMoves(qApp, &QGuiApplication::focusWindowChanged);
    form.windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !focusMoves.isEmpty(); }));
    EXPECT_EQ(focusMoves.at(0).at(0).value<QWindow*>(), form.windowHandle());
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }, 1000));
    EXPECT_TRUE(nameBox->hasFocus());
    type(nullptr, "Ann B");
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    EXPECT_EQ(form.widgets().highScoreNames->text(), "Ann_B\n");
    EXPECT_EQ(form.widgets().highScorePoints->text(), " 1100\n");
    ASSERT_TRUE(waitForSaves(form));
    EXPECT_EQ(readFile(file()), "Lexipeek Initialization Data\r\n 1             1 \r\nAnn_B, 1100 \r\n");

    // Shutting down closes the hidden dialog, which enters nothing more.
    QPointer<HighScoreDialog> watched(dialog);
    form.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(book.highScores[1].points, 0);
}
