// The help window: its text, its two sizes, its locked box, closing, and a failed print.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <atomic>
#include <future>

#include "ui/accessibility/announcer.h"
#include "ui/help/help_window.h"
#include "core/speech/announcements.h"
#include "core/help/how_to_play_text.h"
#include "ui/help/print_module.h"
#include "core/help/printer_device.h"
#include "print_and_wait.h"

namespace {

class HelpWindowTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    HelpWindow* open()
    {
        HelpWindow* window = HelpWindow::showHowToPlay(help);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }

    QPointer<HelpWindow> help;
};

QString boxText(const HelpWindow* window)
{
    return window->textBox()->toPlainText();
}

QString expectedBoxText()
{
    return QString::fromStdString(howToPlayText());
}

TEST_F(HelpWindowTest, HowToPlayShowsTheRulesOnceInTheCreatedState)
{
    HelpWindow* window = open();
    EXPECT_EQ(window->windowTitle(), "Lexipeek Help");
    EXPECT_EQ(window->text(), howToPlayText());

    EXPECT_EQ(HelpWindow::showHowToPlay(help), window);  // the same window, the text once
    EXPECT_EQ(boxText(window), expectedBoxText());
    EXPECT_TRUE(boxText(window).endsWith("or just start looking."));

    QStringList captions;
    for (QAction* command : window->menuBar()->actions()) {
        captions << command->text();
        EXPECT_EQ(command->menu(), nullptr) << "commands sit on the bar itself";
    }
    EXPECT_EQ(captions, (QStringList{"&Large", "&Small", "&Print"}));
    EXPECT_TRUE(window->largeAction()->isEnabled());
    EXPECT_FALSE(window->smallAction()->isEnabled());
    EXPECT_TRUE(window->printAction()->isEnabled());

    // Inside area 3315 by 5715 twips at 6150, 930; box 120, 120, 3135 by 5295.
    const QWidget* inside = window->centralWidget();
    EXPECT_EQ(QRect(inside->mapToGlobal(QPoint(0, 0)), inside->size()), QRect(410, 62, 221, 381));
    EXPECT_EQ(window->textBox()->geometry(), QRect(8, 8, 209, 353));
    EXPECT_EQ(window->textBox()->font(), QApplication::font());

    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the player cannot resize it";
}

TEST_F(HelpWindowTest, LargeAndSmallSetFontWindowAndBox)
{
    HelpWindow* window = open();
    QPlainTextEdit* box = window->textBox();

    window->largeAction()->trigger();
    EXPECT_EQ(box->font().pointSizeF(), 12);
    EXPECT_EQ(window->frameGeometry(), QRect(20, 80, 600, 360));
    EXPECT_EQ(box->geometry(), QRect(7, 8, 586, 293));
    EXPECT_FALSE(window->largeAction()->isEnabled());
    EXPECT_TRUE(window->smallAction()->isEnabled());

    // How to Play again rebuilds the text and leaves the size alone.
    HelpWindow::showHowToPlay(help);
    EXPECT_EQ(box->font().pointSizeF(), 12);
    EXPECT_EQ(window->frameGeometry(), QRect(20, 80, 600, 360));
    EXPECT_EQ(boxText(window), expectedBoxText());

    // Small is not the created state: 9 points, box at Left 100 and 3125 wide.
    window->smallAction()->trigger();
    EXPECT_EQ(box->font().pointSizeF(), 9);
    EXPECT_EQ(window->frameGeometry(), QRect(406, 20, 229, 427));
    EXPECT_EQ(box->geometry(), QRect(7, 8, 208, 353));
    EXPECT_TRUE(window->largeAction()->isEnabled());
    EXPECT_FALSE(window->smallAction()->isEnabled());
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

TEST_F(HelpWindowTest, ClosingDiscardsTheWindowAndTheNextHowToPlayBuildsItAfresh)
{
    HelpWindow* window = open();
    window->largeAction()->trigger();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull());

    window = open();
    EXPECT_TRUE(window->largeAction()->isEnabled());
    EXPECT_FALSE(window->smallAction()->isEnabled());
    EXPECT_EQ(window->textBox()->font(), QApplication::font());
    EXPECT_EQ(window->textBox()->geometry(), QRect(8, 8, 209, 353));
}

TEST_F(HelpWindowTest, TheBoxIsLockedButScrollsAndSelects)
{
    HelpWindow* window = open();
    QPlainTextEdit* box = window->textBox();
    box->setFocus();
    QTest::keyClicks(box, "typed");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    QApplication::clipboard()->setText("pasted");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(boxText(window), expectedBoxText());

    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(box->verticalScrollBar()->value(), 0);
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->textCursor().selectedText().size(), expectedBoxText().size());
}

TEST_F(HelpWindowTest, EscapeClosesTheWindowAndNoMenuCommandShowsAShortcut)
{
    HelpWindow* window = open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (QAction* command : window->menuBar()->actions())
        EXPECT_TRUE(command->shortcut().isEmpty()) << command->text().toStdString();

    window->textBox()->setFocus();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);  // to the focused box
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull()) << "Escape left the help window open";
}

// By ear: the window says its keys once it is active, and a command chosen by its key leaves
// the keyboard in the text.  (That a screen reader hears the keyboard back there is checked
// with Orca itself: the offscreen platform has no accessibility bridge.)
TEST_F(HelpWindowTest, ItSaysItsKeysAsItOpensAndTheKeysStayInTheTextAfterACommand)
{
    HelpWindow* window = open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window->announcer()->lastAnnouncement().toStdString(), helpWindowAnnouncement());

    window->textBox()->setFocus();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_L, Qt::AltModifier);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(window->largeAction()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), window->textBox());
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_S, Qt::AltModifier);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(window->smallAction()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), window->textBox());
}

class JammedPrinter : public PrinterDevice {
public:
    explicit JammedPrinter(bool& ended) : ended_(ended) {}
    void killDoc() override {}
    void setOrientation(Orientation) override {}
    void setCopies(int) override {}
    void setScaleMode(ScaleMode) override {}
    void setCurrentX(float) override {}
    float textWidth(const std::string&) override { return 1; }
    void printLine(const std::string&) override { throw PrinterError("The printer jammed."); }
    void endDoc() override { ended_ = true; }

private:
    bool& ended_;
};

// The box the failed print left, checked as the player sees it.
void expectFailureShown(HelpWindow* window, const QString& message)
{
    auto* box = window->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), "Lexipeek");
    EXPECT_EQ(box->text(), message);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
}

TEST_F(HelpWindowTest, AFailedPrintIsShownInAMessageBox)
{
    bool ended = false;
    int opened = 0;
    help = new HelpWindow([&] {
        ++opened;
        return std::make_unique<JammedPrinter>(ended);
    });
    HelpWindow::showHowToPlay(help);
    EXPECT_EQ(opened, 0) << "the printer is opened when Print is first chosen";

    ASSERT_TRUE(printAndWait(help));
    expectFailureShown(help, "The printer jammed.");
    EXPECT_FALSE(ended);
    EXPECT_EQ(opened, 1);
}

TEST_F(HelpWindowTest, APrintModuleThatCannotBeLoadedIsShownInAMessageBox)
{
    help = new HelpWindow([] { return openSystemPrinter("/nonexistent/liblexipeek-print.so"); });
    HelpWindow::showHowToPlay(help);
    ASSERT_TRUE(printAndWait(help));
    auto* box = help->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    const QString message = box->text();
    EXPECT_TRUE(message.startsWith("Lexipeek cannot print")) << message.toStdString();
    EXPECT_TRUE(message.contains("\"/nonexistent/liblexipeek-print.so\"")) << message.toStdString();
    EXPECT_TRUE(message.contains("Installing Lexipeek again")) << message.toStdString();
}

// A printer whose first call waits until the test lets it go, as one on a print server that
// has stopped answering does.
class HungPrinter : public PrinterDevice {
public:
    HungPrinter(std::shared_future<void> released, std::atomic<int>& lines,
                std::atomic<bool>& gone)
        : released_(std::move(released)), lines_(lines), gone_(gone)
    {
    }
    ~HungPrinter() override { gone_ = true; }
    void killDoc() override { released_.wait(); }
    void setOrientation(Orientation) override {}
    void setCopies(int) override {}
    void setScaleMode(ScaleMode) override {}
    void setCurrentX(float) override {}
    float textWidth(const std::string&) override { return 1; }
    void printLine(const std::string&) override { ++lines_; }
    void endDoc() override {}

private:
    std::shared_future<void> released_;
    std::atomic<int>& lines_;
    std::atomic<bool>& gone_;
};

// The window waits for a print without stopping: the busy pointer shows over it, and after
// the wait limit it gives the job up and says the print service is not answering.  The job,
// let go later, prints nothing, and the next Print opens a printer of its own.
TEST_F(HelpWindowTest, APrintThatHangsIsGivenUpAfterTheWaitLimit)
{
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> opened{0}, lines{0};
    std::atomic<bool> firstGone{false}, laterGone{false};
    help = new HelpWindow([&] {
        return std::make_unique<HungPrinter>(released, lines, opened++ == 0 ? firstGone : laterGone);
    });
    HelpWindow* window = open();
    window->setPrintWaitLimit(std::chrono::milliseconds(300));
    const Qt::CursorShape textPointer = window->textBox()->viewport()->cursor().shape();

    QSignalSpy ended(window, &HelpWindow::printEnded);
    window->printAction()->trigger();
    EXPECT_TRUE(window->printing());
    EXPECT_EQ(window->cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(window->textBox()->viewport()->cursor().shape(), Qt::BusyCursor);
    window->printAction()->trigger();  // a second Print while one is on its way does nothing
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_EQ(ended.size(), 1);
    EXPECT_FALSE(window->printing());
    EXPECT_NE(window->cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(window->textBox()->viewport()->cursor().shape(), textPointer);
    expectFailureShown(window,
                       "The print service of this computer is not answering, so nothing was "
                       "printed. Check that printing is running, then choose Print again.");
    window->findChild<QMessageBox*>()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The server answers at last: the given-up job ends without printing or telling.
    release.set_value();
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstGone.load(); }, 10000));
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(window->findChild<QMessageBox*>(), nullptr);
    EXPECT_EQ(ended.size(), 1);

    ASSERT_TRUE(printAndWait(window));
    EXPECT_EQ(opened, 2);
    EXPECT_GT(lines, 0);
    EXPECT_EQ(window->findChild<QMessageBox*>(), nullptr);
    // The window keeps its printer, which counts on this test's variables: it goes first.
    delete window;
}

} // namespace
