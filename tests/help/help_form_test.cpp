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

#include "help/help_form.h"
#include "help/how_to_play_text.h"
#include "platform/printer_device.h"
#include "scores/score_book.h"

namespace {

// Drives a real help window over a ScoreBook and checks its text, its created, Large and Small
// layouts, the locked box, closing and a failed print. PlayHelp fills the shared help pointer, and
// later calls find the open window there. Closing only queues the window's deletion, so that event
// must be delivered before the pointer reads null. TearDown does the same after each test, while
// book still exists.
class HelpFormTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    HelpForm* open()
    {
        HelpForm* form = HelpForm::PlayHelp(help, book);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        return form;
    }

    ScoreBook book;
    QPointer<HelpForm> help;
};

QString boxText(const HelpForm* form)
{
    return form->HelpTextBox->toPlainText();
}

// toPlainText() gives a single \n for each line break, so the CR LF text is brought to that form
// before comparing.
QString expectedBoxText()
{
    return QString::fromStdString(HowToPlayTextContent("\r\n")).replace("\r\n", "\n");
}

TEST_F(HelpFormTest, HowToPlayShowsTheRulesOnceInTheCreatedState)
{
    book.NL = "";  // creating the window sets the line break again
    HelpForm* form = open();
    EXPECT_EQ(book.NL, "\r\n");
    EXPECT_EQ(form->windowTitle(), "Lexipeek Help");
    EXPECT_EQ(form->text(), HowToPlayTextContent("\r\n"));

    EXPECT_EQ(HelpForm::PlayHelp(help, book), form);  // the same window, the text once
    EXPECT_EQ(boxText(form), expectedBoxText());
    EXPECT_TRUE(boxText(form).endsWith("or just start looking."));

    QStringList captions;
    for (QAction* command : form->menuBar()->actions()) {
        captions << command->text();
        EXPECT_EQ(command->menu(), nullptr) << "commands sit on the bar itself";
    }
    EXPECT_EQ(captions, (QStringList{"&Large", "&Small", "&Print"}));
    EXPECT_TRUE(form->Widen->isEnabled());
    EXPECT_FALSE(form->Narrow->isEnabled());
    EXPECT_TRUE(form->Print->isEnabled());

    // Inside area 3315 by 5715 twips at 6150, 930; box 120, 120, 3135 by 5295.
    const QWidget* inside = form->centralWidget();
    // At 15 twips a pixel, 6150 and 930 give 410 and 62, and 3315 by 5715 gives 221 by 381.
    // Measuring the central widget leaves out the title bar and menu bar.
    EXPECT_EQ(QRect(inside->mapToGlobal(QPoint(0, 0)), inside->size()), QRect(410, 62, 221, 381));
    EXPECT_EQ(form->HelpTextBox->geometry(), QRect(8, 8, 209, 353));
    EXPECT_EQ(form->HelpTextBox->font(), QApplication::font());

    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the player cannot resize it";
}

TEST_F(HelpFormTest, LargeAndSmallSetFontWindowAndBox)
{
    HelpForm* form = open();
    QPlainTextEdit* box = form->HelpTextBox;

    form->Widen->trigger();
    EXPECT_EQ(box->font().pointSizeF(), 12);
    EXPECT_EQ(form->frameGeometry(), QRect(20, 80, 600, 360));
    EXPECT_EQ(box->geometry(), QRect(7, 8, 586, 293));
    EXPECT_FALSE(form->Widen->isEnabled());
    EXPECT_TRUE(form->Narrow->isEnabled());

    // How to Play again rebuilds the text and leaves the size alone.
    HelpForm::PlayHelp(help, book);
    EXPECT_EQ(box->font().pointSizeF(), 12);
    EXPECT_EQ(form->frameGeometry(), QRect(20, 80, 600, 360));
    EXPECT_EQ(boxText(form), expectedBoxText());

    // Small is not the created state: 9 points, box at Left 100 and 3125 wide.
    form->Narrow->trigger();
    EXPECT_EQ(box->font().pointSizeF(), 9);
    EXPECT_EQ(form->frameGeometry(), QRect(406, 20, 229, 427));
    // Left 100 / 15 = 6.67 rounds to 7, and width 3125 / 15 = 208.33 to 208, each one pixel less
    // than in the created box.
    EXPECT_EQ(box->geometry(), QRect(7, 8, 208, 353));
    EXPECT_TRUE(form->Widen->isEnabled());
    EXPECT_FALSE(form->Narrow->isEnabled());
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
}

TEST_F(HelpFormTest, ClosingDiscardsTheWindowAndTheNextHowToPlayBuildsItAfresh)
{
    HelpForm* form = open();
    form->Widen->trigger();
    form->close();
    // No event loop runs between these lines, so the queued deletion is delivered by hand; the
    // QPointer turns null when the window is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull());

    form = open();
    EXPECT_TRUE(form->Widen->isEnabled());
    EXPECT_FALSE(form->Narrow->isEnabled());
    EXPECT_EQ(form->HelpTextBox->font(), QApplication::font());
    EXPECT_EQ(form->HelpTextBox->geometry(), QRect(8, 8, 209, 353));
}

TEST_F(HelpFormTest, TheBoxIsLockedButScrollsAndSelects)
{
    HelpForm* form = open();
    QPlainTextEdit* box = form->HelpTextBox;
    box->setFocus();
    QTest::keyClicks(box, "typed");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    QApplication::clipboard()->setText("pasted");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(boxText(form), expectedBoxText());

    // The caret must reach the end first, so that Ctrl+Shift+Home then selects back over the whole
    // text.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(box->verticalScrollBar()->value(), 0);
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    // selectedText() marks line breaks with U+2029 rather than \n, one character for one, so
    // lengths are compared and not the strings.
    EXPECT_EQ(box->textCursor().selectedText().size(), expectedBoxText().size());
}

TEST_F(HelpFormTest, EscapeClosesTheWindowAndNoMenuCommandShowsAShortcut)
{
    HelpForm* form = open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    for (QAction* command : form->menuBar()->actions())
        EXPECT_TRUE(command->shortcut().isEmpty()) << command->text().toStdString();

    form->HelpTextBox->setFocus();
    // A null widget sends the key to whichever widget has the focus, which is why the window had
    // to become active first. The cast picks the QWidget overload.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);  // to the focused box
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull()) << "Escape left the help window open";
}

// Accepts every setting but throws at the first line, and notes in ended whether the document was
// finished anyway.
class JammedPrinter : public PrinterDevice {
public:
    void KillDoc() override {}
    void SetOrientation(int) override {}
    void SetCopies(int) override {}
    void SetScaleMode(int) override {}
    void SetCurrentX(float) override {}
    float TextWidth(const std::string&) override { return 1; }
    void PrintLine(const std::string&) override { throw PrinterError("The printer jammed."); }
    void EndDoc() override { ended = true; }
    bool ended = false;
};

TEST_F(HelpFormTest, AFailedPrintIsShownInAMessageBox)
{
    auto printer = std::make_unique<JammedPrinter>();
    // The form takes the printer over, so this plain pointer is kept to look at it, and is good
    // only while the form lives.
    const JammedPrinter* jammed = printer.get();
    // Putting the form in help beforehand makes PlayHelp fill this one instead of building another
    // with a different printer.
    help = new HelpForm(book, std::move(printer));
    HelpForm::PlayHelp(help, book);

    help->Print->trigger();
    // The box must not hold up trigger() in a modal loop, or this line would wait for a click.
    auto* box = help->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), "Lexipeek");
    EXPECT_EQ(box->text(), "The printer jammed.");
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_FALSE(jammed->ended);
}

} // namespace
