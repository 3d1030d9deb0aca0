// The name dialog: its look, the name box's filter, Enter, closing, and the main window's part.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "game/form1.h"
#include "platform/random_source.h"
#include "scores/hi_score_form.h"
#include "scores/settings_file.h"
#include "scores_fixtures.h"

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

// A dialog over a book whose game just ended with 750 points, saving into the test's folder.
class NameDialog : public ConfigFolder {
protected:
    void SetUp() override
    {
        ConfigFolder::SetUp();
        book.GameScore = 750;
        form = new HiScoreForm(book, view, file());
        text1 = form->findChild<QLineEdit*>("Text1");
        ASSERT_NE(text1, nullptr);
    }
    void TearDown() override
    {
        delete form.data();
        ConfigFolder::TearDown();
    }
    void showDialog()
    {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ScoreBook book;
    BoardView view;
    QPointer<HiScoreForm> form;
    QLineEdit* text1 = nullptr;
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

    auto* label1 = form->findChild<QLabel*>("Label1");
    ASSERT_NE(label1, nullptr);
    EXPECT_EQ(label1->text(), "Congratulations!" + QString(31, ' ')
                                  + "You have earned a new high score!  "
                                    "Enter your name or initials below:");
    EXPECT_TRUE(label1->wordWrap());
    EXPECT_EQ(label1->geometry(), QRect(16, 8, 185, 41));
    EXPECT_LE(label1->heightForWidth(label1->width()), label1->height());  // all of it shows
    EXPECT_EQ(label1->palette().color(QPalette::Window), rgb(255, 224, 192));
    EXPECT_EQ(label1->focusPolicy(), Qt::NoFocus);

    EXPECT_EQ(text1->geometry(), QRect(16, 56, 185, 33));
    EXPECT_EQ(text1->palette().color(QPalette::Base), rgb(255, 255, 192));
    EXPECT_TRUE(text1->text().isEmpty());
    EXPECT_GE(text1->maxLength(), 1 << 30);
    EXPECT_TRUE(text1->hasFocus());
}

TEST_F(NameDialog, SpacesBecomeUnderscoresAndFieldBreakersNeverReachTheName)
{
    showDialog();
    type(text1, "\"Jo Ann, \"K\"");
    EXPECT_EQ(text1->text(), "Jo_Ann_\"K\"");

    // A double quote that deleting would leave first goes too.
    text1->setText("A\"B");
    text1->home(false);
    QTest::keyClick(text1, Qt::Key_Delete);
    EXPECT_EQ(text1->text(), "B");

    text1->clear();
    QGuiApplication::clipboard()->setText("Zoë \"Z\", the\r\nbest");
    text1->paste();
    EXPECT_EQ(text1->text(), QString::fromUtf8("Zoë_\"Z\"_thebest"));
    EXPECT_EQ(text1->cursorPosition(), text1->text().size());
}

TEST_F(NameDialog, EnterWithANameEntersItHidesTheDialogAndSaves)
{
    showDialog();
    QSignalSpy returned(form.data(), &HiScoreForm::mainWindowReturned);
    type(text1, QString::fromUtf8("Zoë Å"));
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(returned.count(), 1);
    EXPECT_EQ(book.HiNames[0], "Zoë_Å");
    EXPECT_EQ(book.HiScores[0], 750);
    EXPECT_EQ(view.HiPlayer.text, "Zoë_Å\r\n");

    ScoreBook saved;
    ASSERT_TRUE(ReadSettings(readFile(file()), saved));
    EXPECT_EQ(saved.HiNames[0], "Zoë_Å");
    EXPECT_EQ(saved.HiScores[0], 750);

    // The next qualifying game finds the name still in the box; Enter takes it unchanged.
    book.GameScore = 900;
    showDialog();
    EXPECT_EQ(text1->text(), QString::fromUtf8("Zoë_Å"));
    QTest::keyClick(text1, Qt::Key_Enter);
    EXPECT_EQ(book.HiScores[0], 900);
    EXPECT_EQ(book.HiScores[1], 750);
    EXPECT_EQ(text1->text(), QString::fromUtf8("Zoë_Å"));  // the Enter did not reach the box
}

TEST_F(NameDialog, EnterOnAnEmptyBoxGivesTheMainWindowBackAndHidesTheDialog)
{
    showDialog();
    QSignalSpy returned(form.data(), &HiScoreForm::mainWindowReturned);
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(returned.count(), 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(book.HiScores, ScoreBook{}.HiScores);
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(NameDialog, ClosingTheShownDialogCountsAsEnterAndForgetsTheName)
{
    showDialog();
    QSignalSpy returned(form.data(), &HiScoreForm::mainWindowReturned);
    QTest::keyClicks(text1, "AL");
    EXPECT_TRUE(form->close());
    flushDeletes();
    EXPECT_TRUE(form.isNull());  // the next NewHighScore makes a new one with an empty box
    EXPECT_EQ(returned.count(), 1);
    EXPECT_EQ(book.HiNames[0], "AL");
    EXPECT_EQ(book.HiScores[0], 750);
    EXPECT_NE(readFile(file()).find("AL, 750 \r\n"), std::string::npos);
}

TEST_F(NameDialog, ClosingAHiddenDialogEntersNothing)
{
    showDialog();
    QTest::keyClicks(text1, "AL");
    QTest::keyClick(text1, Qt::Key_Return);
    book.GameScore = 500;  // the next game's total, which never got the dialog
    QSignalSpy returned(form.data(), &HiScoreForm::mainWindowReturned);
    form->close();
    flushDeletes();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(returned.count(), 0);
    EXPECT_EQ(book.HiScores[1], 0);
}

// The main window's part: NewHighScore disables it, and Enter gives it back with the table.
TEST_F(ConfigFolder, NewHighScoreDisablesTheMainWindowUntilTheNameIsEntered)
{
    ScoreBook book;
    ClockRandom random;
    Form1 form(book, random, file());
    form.Load();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    book.GameScore = 750;
    form.NewHighScore();

    HiScoreForm* dialog = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<HiScoreForm*>(window); d && d->isVisible())
            dialog = d;
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_FALSE(form.isEnabled());
    EXPECT_TRUE(dialog->isEnabled());
    // Modal to the main window: not even a close from the window manager reaches it.
    EXPECT_EQ(QGuiApplication::modalWindow(), dialog->windowHandle());
    EXPECT_EQ(dialog->windowHandle()->transientParent(), form.windowHandle());

    auto* text1 = dialog->findChild<QLineEdit*>("Text1");
    ASSERT_TRUE(QTest::qWaitFor([text1] { return text1->hasFocus(); }));
    // A window manager activates the main window when it is clicked: the dialog takes the
    // activation straight back, and the name box the keys.
    QSignalSpy focusMoves(qApp, &QGuiApplication::focusWindowChanged);
    form.windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !focusMoves.isEmpty(); }));
    EXPECT_EQ(focusMoves.at(0).at(0).value<QWindow*>(), form.windowHandle());
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }, 1000));
    EXPECT_TRUE(text1->hasFocus());
    type(nullptr, "Ann B");
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    EXPECT_EQ(form.findChild<QPlainTextEdit*>("HiPlayer")->toPlainText(), "Ann_B\n");
    EXPECT_EQ(form.findChild<QPlainTextEdit*>("HiScore")->toPlainText(), " 750\n");
    EXPECT_EQ(readFile(file()), "Lexipeek Initialization Data\r\n 1             1 \r\nAnn_B, 750 \r\n");

    // Shutting down closes the hidden dialog, which enters nothing more.
    QPointer<HiScoreForm> watched(dialog);
    form.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(book.HiScores[1], 0);
}
