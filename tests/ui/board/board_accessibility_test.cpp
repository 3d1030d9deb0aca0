// What a screen reader hears from the main window, read through Qt's accessibility interface
// as an assistive technology reads it, while a game goes on.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "core/speech/announcements.h"
#include "ui/accessibility/announcer.h"
#include "core/saving/settings_file.h"
#include "shown_main_window.h"

namespace {

QString spoken(QWidget* widget, QAccessible::Text part)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(part) : QStringLiteral("<no accessible interface>");
}

QString nameOf(QWidget* control)
{
    return spoken(control, QAccessible::Name);
}

QString descriptionOf(QWidget* control)
{
    return spoken(control, QAccessible::Description);
}

// A notification's sentence as Orca reads it, for speech and braille alike: the text of the
// label inside it.  The notification itself has no name, which Orca would speak but not
// braille, and which would hide a label holding the same text.
QString sentenceOf(QAccessibleInterface* notification)
{
    if (!notification->text(QAccessible::Name).isEmpty())
        return QStringLiteral("<named %1>").arg(notification->text(QAccessible::Name));
    QStringList labels;
    for (int i = 0; i < notification->childCount(); ++i)
        if (notification->child(i)->role() == QAccessible::StaticText)
            labels << notification->child(i)->text(QAccessible::Name);
    return labels.join(QStringLiteral(" + "));
}

// What a screen reader is told appears while it lasts: each notification and each dialog
// shown, as "role: name", with a dialog's description after its name.  Qt turns the showing
// of a widget into the accessibility event that a screen reader reads; on the offscreen
// platform no accessibility bridge runs, so the showing itself is what is recorded.
class ShownToScreenReader : public QObject {
public:
    ShownToScreenReader() { qApp->installEventFilter(this); }
    QStringList heard;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(watched);
        if (face == nullptr)
            return false;
        if (face->role() == QAccessible::Notification)
            heard << sentenceOf(face);
        else if (face->role() == QAccessible::Dialog)
            heard << QStringLiteral("dialog %1: %2")
                         .arg(face->text(QAccessible::Name), face->text(QAccessible::Description));
        return false;
    }
};

void enter(ShownMainWindow& shown, const char* word)
{
    shown.answer()->setFocus();
    QTest::keyClicks(shown.answer(), word);
    QTest::keyClick(shown.answer(), Qt::Key_Return);
}

TEST(BoardAccessibility, EveryControlAPlayerReadsOrUsesHasAName)
{
    ShownMainWindow shown;
    ASSERT_TRUE(shown.active);
    const auto controls = shown.window->centralWidget()->findChildren<QWidget*>(
        Qt::FindDirectChildrenOnly);
    ASSERT_GE(controls.size(), 51);  // 25 squares, 16 indicators, 4 columns, 3 buttons, ...
    for (QWidget* widget : controls) {
        if (qobject_cast<QLabel*>(widget))
            continue;  // a label speaks its own text
        if (qobject_cast<Announcer*>(widget))
            continue;  // no control: it is named by each sentence it says
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_FALSE(spoken(widget, QAccessible::Name).isEmpty());
    }
}

TEST(BoardAccessibility, FollowsPeeksGuessesAndTheEndOfAGame)
{
    ShownMainWindow shown;  // every word is APPLE in row 1
    ASSERT_TRUE(shown.active);
    EXPECT_EQ(nameOf(shown.w().squares[3]), "Row 1 column 4 blank");
    EXPECT_EQ(descriptionOf(shown.w().squares[3]), "");  // how to peek is said once, at start
    EXPECT_EQ(nameOf(shown.w().tryMarks[0]), "Peek 1: not spent");
    EXPECT_EQ(nameOf(shown.w().wordMarks[0]), "Word 1: to come");
    EXPECT_EQ(nameOf(shown.w().wordMarks[5]), "Bonus word: to come");
    EXPECT_EQ(nameOf(shown.w().answerBox), "Answer");
    EXPECT_EQ(descriptionOf(shown.w().gameWords), "empty");

    QTest::mouseClick(shown.square(3), Qt::LeftButton);
    QTest::mouseClick(shown.square(10), Qt::LeftButton);  // no letter there
    EXPECT_EQ(nameOf(shown.w().squares[3]), "Row 1 column 4 L");
    // A screen reader reads a text box's line after its name: the letter is in the name only.
    QAccessibleTextInterface* squareText =
        QAccessible::queryAccessibleInterface(shown.w().squares[3])->textInterface();
    ASSERT_NE(squareText, nullptr);
    EXPECT_EQ(squareText->characterCount(), 0);
    int lineStart = -1, lineEnd = -1;
    EXPECT_EQ(squareText->textAtOffset(0, QAccessible::LineBoundary, &lineStart, &lineEnd), "");
    EXPECT_EQ(shown.w().squares[3]->text(), "L");
    EXPECT_EQ(nameOf(shown.w().squares[10]), "Row 3 column 1 blank");  // tried, but tells no more than the eye sees
    EXPECT_EQ(nameOf(shown.w().tryMarks[0]), "Peek 1: spent");
    EXPECT_EQ(nameOf(shown.w().tryMarks[1]), "Peek 2: spent");
    EXPECT_EQ(nameOf(shown.w().tryMarks[2]), "Peek 3: not spent");

    enter(shown, "APPLE");
    EXPECT_EQ(nameOf(shown.w().squares[0]), "Row 1 column 1 A");
    EXPECT_EQ(nameOf(shown.w().wordMarks[0]), "Word 1: judged");
    EXPECT_EQ(descriptionOf(shown.w().gameWords), "APPLE");
    EXPECT_EQ(descriptionOf(shown.w().gamePoints), "900");

    QTest::keyClick(shown.answer(), Qt::Key_Return);  // the next word
    EXPECT_EQ(nameOf(shown.w().squares[0]), "Row 1 column 1 blank");
    EXPECT_EQ(nameOf(shown.w().tryMarks[0]), "Peek 1: not spent");

    for (int word = 2; word <= 5; ++word) {
        enter(shown, "WRONG");
        if (word < 5)
            QTest::mouseClick(shown.square(20), Qt::LeftButton);  // on to the next word
    }
    ASSERT_TRUE(shown.window->session().gameOver);
    EXPECT_EQ(descriptionOf(shown.w().gameWords), "APPLE, APPLE, APPLE, APPLE, APPLE, score");
    EXPECT_EQ(descriptionOf(shown.w().gamePoints), "900, 0, 0, 0, 0, 900");  // without the rule above the total
    EXPECT_EQ(nameOf(shown.w().playAgainButton), "Play Again");
    EXPECT_EQ(nameOf(shown.w().exitButton), "Exit");
}

TEST(BoardAccessibility, EachActionIsSaidAsItHappensAndTheNameDialogAfterTheEnd)
{
    ShownMainWindow shown;  // every word is APPLE in row 1
    ASSERT_TRUE(shown.active);
    EXPECT_EQ(shown.announced(), startAnnouncement(shown.window->session(), shown.book));
    ShownToScreenReader reader;
    auto heardAfter = [&reader](auto action) {
        reader.heard.clear();
        action();
        return reader.heard.join(QStringLiteral(" | ")).toStdString();
    };

    shown.square(3)->setFocus();
    EXPECT_EQ(heardAfter([&] { QTest::keyClick(shown.square(3), Qt::Key_Return); }),
              "L, 9 peeks left");
    EXPECT_EQ(heardAfter([&] { QTest::keyClick(shown.square(3), Qt::Key_Right); }), "");
    shown.square(10)->setFocus();
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(shown.square(10), Qt::Key_5);
    EXPECT_EQ(shown.window->announcer()->lastAnnouncement(),
              "blank, peeked before, no peeks left, the free look is offered");
    EXPECT_EQ(heardAfter([&] { QTest::keyClick(shown.square(10), Qt::Key_5); }),
              refusedPeekAnnouncement(shown.window->session()));
    EXPECT_EQ(heardAfter([&] { enter(shown, "LEMON"); }),
              "Wrong: the word was APPLE. For the next word, press Ctrl+A, type any five "
              "letters and press Enter, or press Enter on a square, which peeks there too");
    EXPECT_EQ(heardAfter([&] { QTest::keyClick(shown.answer(), Qt::Key_Return); }),
              "All words are  5 letters. For the next word, press Ctrl+A, type any five "
              "letters and press Enter, or press Enter on a square, which peeks there too");
    EXPECT_EQ(descriptionOf(shown.answer()),
              "For the next word, press Ctrl+A, type any five letters and press Enter, or press "
              "Enter on a square, which peeks there too. F2 reads the scores");
    EXPECT_EQ(heardAfter([&] { QTest::keyClick(shown.answer(), Qt::Key_F2); }),
              "This game: APPLE 0, score so far 0. High scores: none yet.");

    for (int word = 2; word <= 4; ++word) {
        QTest::mouseClick(shown.square(20), Qt::LeftButton);  // on to the next word
        enter(shown, "APPLE");
    }
    QTest::keyClick(shown.answer(), Qt::Key_Return);
    // The dialog says how the game ended as it opens, before its prompt: a notification shown
    // just before it would be lost, or heard after the prompt.
    EXPECT_EQ(heardAfter([&] { enter(shown, "APPLE"); }),
              "dialog New high score: Right: APPLE. Game over: 4250 points, a place in the high "
              "scores. Type your name and press Enter");
}

// A screen reader reads a notification's name a while after it appeared: each sentence has a
// notification of its own, not renamed by the next few, and they lie in a status line, which
// Orca does not announce as "notification" before each.
TEST(BoardAccessibility, SentencesTakeTurnsAmongNotificationsOfAStatusLine)
{
    ShownMainWindow shown;  // every word is APPLE in row 1
    ASSERT_TRUE(shown.active);
    ShownToScreenReader reader;
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(
        const_cast<Announcer*>(shown.window->announcer()));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::StatusBar);

    shown.square(3)->setFocus();
    QTest::keyClick(shown.square(3), Qt::Key_Return);
    QTest::keyClick(shown.square(3), Qt::Key_Return);
    EXPECT_EQ(reader.heard.join(" | ").toStdString(), "L, 9 peeks left | L, 8 peeks left");
    QStringList held;
    for (int i = 0; i < line->childCount(); ++i) {
        QAccessibleInterface* sentence = line->child(i);
        EXPECT_EQ(sentence->role(), QAccessible::Notification);
        if (!sentenceOf(sentence).isEmpty())
            held << sentenceOf(sentence);
    }
    EXPECT_EQ(held.join(" | ").toStdString(),
              "Easy Play. Word 1: 10 peeks left. The arrows move on the board, Enter peeks, "
              "Shift+Tab leads to the answer box, F2 reads the scores | L, 9 peeks left | "
              "L, 8 peeks left");
    EXPECT_EQ(shown.announced(), "L, 8 peeks left");
}

// A sentence shown while its window is not active is lost: it waits for the window, and is
// said once the control that takes the keyboard with the window has been named.
TEST(BoardAccessibility, ASentenceForAWindowNotYetActiveWaitsForIt)
{
    QWidget window;
    auto* announcer = new Announcer(&window);
    announcer->announceWhenActive("Word 1: 10 peeks left");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(announcer->lastAnnouncement(), "");

    ShownToScreenReader reader;
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(announcer->lastAnnouncement(), "") << "said before the window was done activating";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(reader.heard.join(" | ").toStdString(), "Word 1: 10 peeks left");

    announcer->announceWhenActive("Kim entered in place 1");  // active: said at once
    EXPECT_EQ(announcer->lastAnnouncement(), "Kim entered in place 1");
}

// The name entered: the board kept its looks meanwhile, the keyboard goes back where the game
// ended, and the place taken is said.
TEST(BoardAccessibility, TheNameEnteredIsSaidWithItsPlaceAndTheKeyboardComesBack)
{
    ShownMainWindow shown;  // every word is APPLE in row 1
    ASSERT_TRUE(shown.active);
    const BoardWidgets& w = shown.w();
    for (int word = 1; word <= 4; ++word) {
        enter(shown, word == 1 ? "APPLE" : "WRONG");
        QTest::mouseClick(shown.square(20), Qt::LeftButton);  // the next word
    }
    shown.answer()->setFocus();
    QTest::keyClicks(shown.answer(), "WRONG");
    const QImage squareBefore = w.squares[7]->grab().toImage();
    QTest::keyClick(shown.answer(), Qt::Key_Return);
    ASSERT_TRUE(shown.window->session().gameOver);
    ASSERT_FALSE(shown.window->isEnabled());
    EXPECT_EQ(w.squares[7]->grab().toImage(), squareBefore);
    const QImage playAgainWhileAsked = w.playAgainButton->grab().toImage();
    const QImage exitWhileAsked = w.exitButton->grab().toImage();
    const QImage menuWhileAsked = shown.window->menuBar()->grab().toImage();

    QWidget* dialog = QApplication::activeWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { dialog = QApplication::activeWindow();
                                      return dialog && dialog != shown.window.get(); }));
    QTest::keyClicks(static_cast<QWidget*>(nullptr), "Kim");
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    ASSERT_TRUE(shown.window->isEnabled());
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown.window.get()));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(shown.focused(), shown.answer());
    EXPECT_EQ(shown.announced(), "Kim entered in place 1. Press Enter to play again");
    EXPECT_EQ(w.playAgainButton->grab().toImage(), playAgainWhileAsked);
    EXPECT_EQ(w.exitButton->grab().toImage(), exitWhileAsked);
    EXPECT_EQ(shown.window->menuBar()->grab().toImage(), menuWhileAsked);
}

// A text box reads as one run of text, so that a screen reader reading it run by run loses
// no character of it.
TEST(BoardAccessibility, TextBoxesReadTheirWholeTextAsOneRun)
{
    ShownMainWindow shown;
    ASSERT_TRUE(shown.active);
    shown.answer()->setFocus();
    QTest::keyClicks(shown.answer(), "apple");
    shown.answer()->setSelection(1, 3);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shown.answer());
    ASSERT_NE(face, nullptr);
    QAccessibleTextInterface* text = face->textInterface();
    ASSERT_NE(text, nullptr);
    for (int offset : {0, 2, 4}) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0) << offset;
        EXPECT_EQ(end, 5) << offset;
    }
    EXPECT_EQ(text->text(0, text->characterCount()), "APPLE");
    int start = -1, end = -1;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 4);
    EXPECT_EQ(face->role(), QAccessible::EditableText);
    EXPECT_TRUE(face->state().editable);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(shown.square(0))->state().readOnly);
}

// An option without its check mark says so: a screen reader says only "checked" of the other.
TEST(BoardAccessibility, OptionsSayWhetherTheyAreChecked)
{
    ShownMainWindow shown;
    ASSERT_TRUE(shown.active);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(shown.menu().optionsMenu);
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(menu->indexOfChild(item), i);
        if (item->role() == QAccessible::MenuItem)
            items << item->text(QAccessible::Name)
                         + (item->state().checked ? QStringLiteral(" (checked)") : QString());
    }
    EXPECT_EQ(items.join(QStringLiteral(" | ")).toStdString(),
              "Easy Words (checked) | All Words, not checked | Easy Play (checked) | "
              "Medium Play, not checked | Hard Play, not checked");
}

TEST(BoardAccessibility, HighScoreColumnsReadTheirEntries)
{
    QTemporaryDir dir;
    const auto settings = std::filesystem::path(dir.path().toStdString()) / "LEXPK.INI";
    ScoreBook saved;
    saved.highScores[0] = {"ANN", 2400};
    saved.highScores[1] = {"BOB SMITH", 975};
    saveSettings(saved, settings);

    ScoreBook book;
    FixedDraws random;
    MainWindow form(book, random, settings);
    ASSERT_TRUE(startOrFail(form));
    EXPECT_EQ(spoken(form.widgets().highScoreNames, QAccessible::Name), "High-score names");
    EXPECT_EQ(spoken(form.widgets().highScoreNames, QAccessible::Description), "ANN, BOB SMITH");
    EXPECT_EQ(spoken(form.widgets().highScorePoints, QAccessible::Description), "2400, 975");
    EXPECT_EQ(spoken(form.widgets().answerBox, QAccessible::Description),
              QString::fromStdString(answerBoxAdvice(form.session())));
    form.close();
}

} // namespace
