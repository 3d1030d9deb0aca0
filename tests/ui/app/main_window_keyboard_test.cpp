// Keyboard play on the main window through real key events: moves and peeks on the grid,
// the pointer over the answer box, and the tab order in each state of a game.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>

#include <string>
#include <vector>

#include <QLabel>
#include <QMenuBar>

#include "core/speech/announcements.h"
#include "ui/help/help_window.h"
#include "ui/accessibility/announcer.h"
#include "ui/board/key_up_filter.h"
#include "shown_main_window.h"

namespace {

constexpr int kStay = -1;

// The squares a move reaches from one square, or kStay where the grid's bounds stop it.
struct Neighbours {
    int square;
    int up, down, left, right;
};

void PrintTo(const Neighbours& n, std::ostream* os) { *os << "square " << n.square; }

// One way of pressing a key: the key, its modifiers and, for the log, a name.
struct Press {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Every way the four directions can be typed: arrows on release with or without Shift, Ctrl
// or Alt, the keypad's arrows, and the digits 8, 2, 4 and 6 of the main row and the keypad.
std::vector<Press> pressesFor(Qt::Key arrow, Qt::Key digit)
{
    return {
        {"arrow", arrow},
        {"Shift+arrow", arrow, Qt::ShiftModifier},
        {"Ctrl+arrow", arrow, Qt::ControlModifier},
        {"Alt+arrow", arrow, Qt::AltModifier},
        {"keypad arrow", arrow, Qt::KeypadModifier},
        {"digit", digit},
        {"keypad digit", digit, Qt::KeypadModifier},
    };
}

class GridKeysOnMainWindow : public ::testing::TestWithParam<Neighbours> {
protected:
    void SetUp() override { ASSERT_TRUE(shown.active); }

    // Gives the square the focus, then presses and releases the key where the focus is.
    void pressOn(int square, const Press& press)
    {
        shown.square(square)->setFocus();
        QTest::keyClick(shown.focused(), press.key, press.modifiers);
    }
    int focusedSquare() const
    {
        for (int i = 0; i < 25; ++i)
            if (shown.focused() == shown.square(i))
                return i;
        return kStay - 1;
    }
    std::vector<std::string> squareTexts() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < 25; ++i)
            texts.push_back(shown.square(i)->text().toStdString());
        return texts;
    }

    ShownMainWindow shown;
};

TEST_P(GridKeysOnMainWindow, EveryDirectionMovesTheFocusAndNothingElse)
{
    const Neighbours& n = GetParam();
    struct Direction {
        Qt::Key arrow, digit;
        int target;
    };
    const Direction directions[] = {{Qt::Key_Up, Qt::Key_8, n.up},
                                    {Qt::Key_Down, Qt::Key_2, n.down},
                                    {Qt::Key_Left, Qt::Key_4, n.left},
                                    {Qt::Key_Right, Qt::Key_6, n.right}};
    for (const Direction& d : directions) {
        for (const Press& press : pressesFor(d.arrow, d.digit)) {
            pressOn(n.square, press);
            EXPECT_EQ(focusedSquare(), d.target == kStay ? n.square : d.target)
                << press.name << " " << QKeySequence(d.arrow).toString().toStdString();
        }
    }
    EXPECT_EQ(shown.window->session().triesUsed, 0);
    EXPECT_EQ(squareTexts(), std::vector<std::string>(25));
}

TEST_P(GridKeysOnMainWindow, EnterAndFivePeekAsAClickDoes)
{
    const int square = GetParam().square;
    const char letterAt = shown.window->session().letters[square];
    const std::string letter = letterAt != 0 ? std::string(1, letterAt) : std::string();
    const Press peeks[] = {{"Return", Qt::Key_Return},
                           {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                           {"5", Qt::Key_5},
                           {"keypad 5", Qt::Key_5, Qt::KeypadModifier}};
    int tries = 0;
    for (const Press& press : peeks) {
        pressOn(square, press);
        EXPECT_EQ(shown.window->session().triesUsed, ++tries) << press.name;
        EXPECT_EQ(shown.square(square)->text().toStdString(), letter) << press.name;
        EXPECT_EQ(focusedSquare(), square) << press.name;
    }
    EXPECT_EQ(shown.window->session().letterPeeks, letter.empty() ? 0 : 4);
}

TEST_P(GridKeysOnMainWindow, OtherKeysLeaveFocusTriesAndTextsAlone)
{
    const int square = GetParam().square;
    pressOn(square, {"5", Qt::Key_5});  // shows the letter, if the square holds one
    const std::vector<std::string> before = squareTexts();
    const Press others[] = {
        {"a", Qt::Key_A},          {"Shift+A", Qt::Key_A, Qt::ShiftModifier},
        {"0", Qt::Key_0},          {"1", Qt::Key_1},
        {"keypad 7", Qt::Key_7, Qt::KeypadModifier},
        {"9", Qt::Key_9},          {"space", Qt::Key_Space},
        {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete},
        {"Home", Qt::Key_Home},    {"End", Qt::Key_End},
        {"Page Down", Qt::Key_PageDown}, {"Escape", Qt::Key_Escape},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier}, {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
    };
    for (const Press& press : others) {
        pressOn(square, press);
        EXPECT_EQ(focusedSquare(), square) << press.name;
        EXPECT_EQ(squareTexts(), before) << press.name;
    }
    EXPECT_EQ(shown.window->session().triesUsed, 1);
}

// Corners, edges (the ends of rows among them) and the middle.  The word lies in row 1.
INSTANTIATE_TEST_SUITE_P(
    CornersEdgesMiddle, GridKeysOnMainWindow,
    ::testing::Values(Neighbours{0, kStay, 5, kStay, 1}, Neighbours{4, kStay, 9, 3, 5},
                      Neighbours{20, 15, kStay, 19, 21}, Neighbours{24, 19, kStay, 23, kStay},
                      Neighbours{2, kStay, 7, 1, 3}, Neighbours{22, 17, kStay, 21, 23},
                      Neighbours{5, 0, 10, 4, 6}, Neighbours{19, 14, 24, 18, 20},
                      Neighbours{10, 5, 15, 9, 11}, Neighbours{14, 9, 19, 13, 15},
                      Neighbours{12, 7, 17, 11, 13}));

class MainWindowKeyboard : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(shown.active); }

    // A game of five wrong guesses: a total of 0 earns no place in the high-score table, so
    // no name dialog takes the keyboard from the window.
    void playFiveWrongWords()
    {
        for (int word = 1; word <= 5; ++word) {
            if (word > 1)
                QTest::mouseClick(shown.square(24), Qt::LeftButton);  // the next word
            shown.answer()->setFocus();
            QTest::keyClicks(shown.answer(), "wrong");
            QTest::keyClick(shown.answer(), Qt::Key_Return);
        }
        ASSERT_TRUE(shown.window->isEnabled()) << "a total of 0 earned a place";
    }

    // A key event as the window system delivers it, with its timestamp.
    void send(QEvent::Type type, Qt::Key key, quint64 time, bool flaggedRepeat = false,
              const QString& text = {})
    {
        ASSERT_NE(shown.focused(), nullptr) << "no widget has the keyboard";
        QKeyEvent event(type, key, Qt::NoModifier, text, flaggedRepeat);
        event.setTimestamp(time);
        QApplication::sendEvent(shown.focused(), &event);
    }
    // Tab (or Shift+Tab) pressed where the focus is, as many times as the list is long; the
    // list names where the focus should be after each press.
    void expectTabs(const char* from, bool backwards, std::vector<QWidget*> expected)
    {
        for (size_t i = 0; i < expected.size(); ++i) {
            if (backwards)
                QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
            EXPECT_EQ(shown.focused(), expected[i])
                << (backwards ? "Shift+Tab " : "Tab ") << i + 1 << " from " << from << ": at "
                << (shown.focused() ? shown.focused()->objectName().toStdString() : "nothing");
        }
    }
    void tabsFromSquare(int square, bool backwards, std::vector<QWidget*> expected)
    {
        shown.square(square)->setFocus();
        expectTabs(qPrintable(QString("square %1").arg(square)), backwards, std::move(expected));
    }

    ShownMainWindow shown;
};

TEST_F(MainWindowKeyboard, AHeldArrowMovesOnceOnRelease)
{
    // A held key repeats as a release and a press with one timestamp; Qt flags some pairs
    // as repeats and misses others.
    shown.square(7)->setFocus();
    send(QEvent::KeyPress, Qt::Key_Right, 1000);
    EXPECT_EQ(shown.focused(), shown.square(7));  // nothing on the press
    for (int repeat = 0; repeat < 6; ++repeat) {
        const quint64 time = 1500 + 40 * repeat;
        const bool flagged = repeat % 2 == 0;
        send(QEvent::KeyRelease, Qt::Key_Right, time, flagged);
        send(QEvent::KeyPress, Qt::Key_Right, time, flagged);
        QTest::qWait(2 * KeyUpFilter::kRepeatWaitMs);
        EXPECT_EQ(shown.focused(), shown.square(7)) << "repeat " << repeat;
    }
    send(QEvent::KeyRelease, Qt::Key_Right, 1800);
    QTRY_COMPARE(shown.focused(), shown.square(8));
    QTest::qWait(2 * KeyUpFilter::kRepeatWaitMs);
    EXPECT_EQ(shown.focused(), shown.square(8));
    EXPECT_EQ(shown.window->session().triesUsed, 0);
}

TEST_F(MainWindowKeyboard, TwoQuickTapsOfAnArrowMoveTwoSquares)
{
    shown.square(7)->setFocus();
    send(QEvent::KeyPress, Qt::Key_Right, 1000);
    send(QEvent::KeyRelease, Qt::Key_Right, 1050);
    send(QEvent::KeyPress, Qt::Key_Right, 1060);
    send(QEvent::KeyRelease, Qt::Key_Right, 1110);
    QTRY_COMPARE(shown.focused(), shown.square(9));
    QTest::qWait(2 * KeyUpFilter::kRepeatWaitMs);
    EXPECT_EQ(shown.focused(), shown.square(9));
}

// A locked square: Left and Right pressed move no caret, which a screen reader would read as
// if the square held the letter beside it; the move comes on release.
TEST_F(MainWindowKeyboard, ArrowsPressedOnASquareMoveNoCaret)
{
    QTest::mouseClick(shown.square(3), Qt::LeftButton);  // L
    ASSERT_EQ(shown.square(3)->text(), "L");
    shown.square(3)->setFocus();
    shown.square(3)->setCursorPosition(1);
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Home}) {
        send(QEvent::KeyPress, key, 0);
        EXPECT_EQ(shown.square(3)->cursorPosition(), 1);
    }
    send(QEvent::KeyRelease, Qt::Key_Left, 0);
    EXPECT_EQ(shown.focused(), shown.square(2));
}

TEST_F(MainWindowKeyboard, AKeyPressedRightAfterAnArrowActsOnTheSquareTheArrowReached)
{
    // Down from square 1, and within a moment "5": the peek is at square 6.
    shown.square(1)->setFocus();
    send(QEvent::KeyPress, Qt::Key_Down, 1000);
    send(QEvent::KeyRelease, Qt::Key_Down, 1090);
    send(QEvent::KeyPress, Qt::Key_5, 1095, false, "5");
    EXPECT_EQ(shown.focused(), shown.square(6));
    EXPECT_EQ(shown.window->session().triesUsed, 1);
    EXPECT_EQ(shown.square(1)->text(), "");
    EXPECT_EQ(shown.square(6)->text(), "");
    send(QEvent::KeyRelease, Qt::Key_5, 1150, false, "5");

    // A click right after an arrow comes after its move, too.
    send(QEvent::KeyPress, Qt::Key_Up, 2000);
    send(QEvent::KeyRelease, Qt::Key_Up, 2090);
    QTest::mouseClick(shown.square(3), Qt::LeftButton);
    EXPECT_EQ(shown.focused(), shown.square(3));
    EXPECT_EQ(shown.square(3)->text(), "L");
    QTest::qWait(2 * KeyUpFilter::kRepeatWaitMs);
    EXPECT_EQ(shown.focused(), shown.square(3));
}

TEST_F(MainWindowKeyboard, ThePointerOverTheAnswerBoxTakesTheFocusThere)
{
    shown.square(3)->setFocus();
    QTest::mouseMove(shown.answer(), QPoint(10, 10));
    EXPECT_EQ(shown.focused(), shown.answer());

    // With a button held, too.
    shown.square(3)->setFocus();
    QMouseEvent drag(QEvent::MouseMove, QPointF(20, 5), shown.answer()->mapToGlobal(QPointF(20, 5)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(shown.answer(), &drag);
    EXPECT_EQ(shown.focused(), shown.answer());

    // Enter typed next judges the guess and peeks nowhere.
    QTest::keyClicks(shown.focused(), "apple");
    QTest::keyClick(shown.focused(), Qt::Key_Return);
    EXPECT_EQ(shown.window->session().triesUsed, 0);
    EXPECT_TRUE(shown.window->session().wordJudged);
    EXPECT_EQ(shown.answer()->text(), "APPLE");
    EXPECT_EQ(shown.square(3)->text(), "L");  // uncovered by the judging, not by a peek
}

// The help window active: the pointer over the answer box brings the keyboard back to it.
TEST_F(MainWindowKeyboard, ThePointerOverTheAnswerBoxTakesTheKeyboardFromAnotherWindow)
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_F1);
    QWidget* help = QApplication::activeWindow();
    ASSERT_NE(help, shown.window.get());
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    // The help window may lie over the box on the offscreen screen: the movement is sent to it.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), shown.answer()->mapToGlobal(QPointF(10, 10)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(shown.answer(), &move);
    EXPECT_TRUE(QTest::qWaitForWindowActive(shown.window.get()));
    EXPECT_EQ(shown.focused(), shown.answer());
    QTest::keyClicks(static_cast<QWidget*>(nullptr), "ab");
    EXPECT_EQ(shown.answer()->text(), "AB");
    help->close();
}

// Ctrl+A selects the stars of a wrong guess, so that five letters typed over them and Enter
// lay out the next word, as the player is told.
TEST_F(MainWindowKeyboard, CtrlASelectsTheAnswerSoThatTypingReplacesIt)
{
    shown.answer()->setFocus();
    QTest::keyClicks(shown.answer(), "lemon");
    QTest::keyClick(shown.answer(), Qt::Key_Return);
    ASSERT_EQ(shown.answer()->text(), "* * * * *");
    QTest::keyClick(shown.answer(), Qt::Key_Return);
    ASSERT_FALSE(shown.w().hintLine->text().isEmpty());
    QTest::keyClick(shown.answer(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(shown.answer()->selectedText(), "* * * * *");
    EXPECT_TRUE(shown.w().hintLine->text().isEmpty());
    QTest::keyClicks(shown.answer(), "abcde");
    EXPECT_EQ(shown.answer()->text(), "ABCDE");
    QTest::keyClick(shown.answer(), Qt::Key_Return);
    EXPECT_EQ(shown.window->session().judged.size(), 1U);
    EXPECT_FALSE(shown.window->session().wordJudged);  // word 2 laid out
    EXPECT_EQ(shown.announced(), "Word 2: 10 peeks left");
}

// The game holds the answer and the box shows it: a letter goes in at the caret or over the
// selection, Backspace takes the character before the caret, and what the box changes by its
// own means (undoing, deleting forward, pasting) becomes the answer.
TEST_F(MainWindowKeyboard, TheAnswerBoxAndTheGameAgreeWhereverTheCaretIs)
{
    QLineEdit* box = shown.answer();
    box->setFocus();
    auto agree = [&](const char* expected) {
        EXPECT_EQ(box->text().toStdString(), expected);
        EXPECT_EQ(shown.window->session().guess, expected);
    };
    QTest::keyClicks(box, "aple");
    box->setCursorPosition(1);
    QTest::keyClicks(box, "p");
    agree("APPLE");
    EXPECT_EQ(box->cursorPosition(), 2);
    box->setSelection(3, 2);
    QTest::keyClick(box, Qt::Key_Backspace);
    agree("APP");
    box->undo();  // as the box's menu does
    agree("APPLE");
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_Delete);
    agree("PPLE");
    box->selectAll();
    box->insert("Plum");  // as a paste does
    agree("Plum");
}

TEST_F(MainWindowKeyboard, TypingIntoTheLockedAnswerBoxChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(playFiveWrongWords());
    ASSERT_TRUE(shown.answer()->isReadOnly());
    const QString text = shown.answer()->text();
    const std::string guess = shown.window->session().guess;
    shown.answer()->setFocus();
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Z, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space}) {
        QTest::keyClick(shown.answer(), key);
        EXPECT_EQ(shown.answer()->text(), text);
        EXPECT_EQ(shown.window->session().guess, guess);
    }
    QTest::keyClick(shown.answer(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(shown.answer(), "x");
    EXPECT_EQ(shown.answer()->text(), text);
    EXPECT_EQ(shown.window->session().guess, guess);
}

// The score columns are locked boxes: a click takes the keyboard there, and Enter there does
// nothing until Play Again shows, which it then presses.
TEST_F(MainWindowKeyboard, AClickOnAScoreColumnTakesTheKeyboard)
{
    const BoardWidgets& w = shown.w();
    for (QLabel* column : {w.gameWords, w.gamePoints, w.highScoreNames, w.highScorePoints}) {
        SCOPED_TRACE(column->objectName().toStdString());
        shown.square(12)->setFocus();
        QTest::mouseClick(column, Qt::LeftButton);
        EXPECT_EQ(shown.focused(), column);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
        EXPECT_EQ(shown.window->session().triesUsed, 0);
        EXPECT_EQ(shown.focused(), column);
    }
    ASSERT_NO_FATAL_FAILURE(playFiveWrongWords());
    QTest::mouseClick(w.gameWords, Qt::LeftButton);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    EXPECT_FALSE(shown.window->session().gameOver);  // Play Again pressed
}

// While a word is under way the Options menu is locked: its key says why and leaves the
// keyboard on the board, where the next Enter peeks.
TEST_F(MainWindowKeyboard, TheLockedOptionsKeySaysWhyAndLeavesTheKeyboardOnTheBoard)
{
    shown.square(12)->setFocus();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    ASSERT_FALSE(shown.menu().optionsMenu->menuAction()->isEnabled());
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(shown.announced(), lockedOptionsAnnouncement());
    EXPECT_EQ(shown.focused(), shown.square(12));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    EXPECT_EQ(shown.window->session().triesUsed, 2);

    // Once the word is judged, a level chosen is confirmed with the peeks it gives.
    shown.answer()->setFocus();
    QTest::keyClicks(shown.answer(), "apple");
    QTest::keyClick(shown.answer(), Qt::Key_Return);
    ASSERT_TRUE(shown.menu().optionsMenu->menuAction()->isEnabled());
    shown.menu().itemOf(PlayLevel::Medium)->trigger();
    EXPECT_EQ(shown.announced(), "Medium Play chosen, 8 peeks a word");
    shown.menu().itemOf(WordSet::AllWords)->trigger();
    EXPECT_EQ(shown.announced(), "All Words chosen");
}

// Escape out of a menu opened by its key gives the keys back to the board, which shows no
// trace of a menu bar holding them: F1 opens the help and Enter peeks, as before the menu.
TEST_F(MainWindowKeyboard, EscapeOutOfAMenuGivesTheKeysBackToTheBoard)
{
    shown.square(12)->setFocus();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_H, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(shown.focused(), shown.square(12));
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(shown.window->session().triesUsed, 1);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_F1);
    HelpWindow* help = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* shownHelp = qobject_cast<HelpWindow*>(window); shownHelp && shownHelp->isVisible())
            help = shownHelp;
    EXPECT_NE(help, nullptr);
    if (help)
        help->close();
}

// A letter typed on a square goes nowhere: once a word, the player hears the way to the
// answer box from there.
TEST_F(MainWindowKeyboard, ALetterTypedOnASquareSaysOnceAWordWhereLettersGo)
{
    shown.square(12)->setFocus();
    QTest::keyClicks(static_cast<QWidget*>(nullptr), "k");
    EXPECT_EQ(shown.announced(), squareLetterAdvice(12, shown.window->session()));
    shown.square(3)->setFocus();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_5);
    QTest::keyClicks(static_cast<QWidget*>(nullptr), "k");
    EXPECT_EQ(shown.announced(), "L, 9 peeks left");  // said once this word

    shown.answer()->setFocus();
    QTest::keyClicks(shown.answer(), "apple");
    QTest::keyClick(shown.answer(), Qt::Key_Return);
    QTest::keyClick(shown.answer(), Qt::Key_Return);  // word 2
    shown.square(3)->setFocus();
    QTest::keyClicks(static_cast<QWidget*>(nullptr), "k");
    EXPECT_EQ(shown.announced(), squareLetterAdvice(3, shown.window->session()));
    EXPECT_EQ(shown.answer()->text(), "");
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(shown.focused(), shown.answer());

    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(shown.square(20), Qt::LeftButton);
    shown.answer()->setFocus();
    QTest::keyClicks(shown.answer(), "lemon");
    QTest::keyClick(shown.answer(), Qt::Key_Return);
    QTest::mouseClick(shown.square(20), Qt::LeftButton);  // word 3, and a peek
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(shown.square(20), Qt::Key_5);
    ASSERT_TRUE(shown.w().freeLookButton->isEnabled());
    shown.square(20)->setFocus();
    QTest::keyClicks(static_cast<QWidget*>(nullptr), "k");
    EXPECT_EQ(shown.announced(), squareLetterAdvice(20, shown.window->session()));
}

TEST_F(MainWindowKeyboard, TabWhileAWordIsInPlay)
{
    QWidget* centre = shown.square(12);
    QWidget* answer = shown.answer();
    // The free look is shown but disabled, Play Again and Exit hidden.
    tabsFromSquare(3, false, {centre, answer, centre, answer});
    tabsFromSquare(24, false, {centre});
    tabsFromSquare(3, true, {answer, centre, answer});
    tabsFromSquare(12, true, {answer});
}

TEST_F(MainWindowKeyboard, TabWhileTheFreeLookIsOffered)
{
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(shown.square(20), Qt::LeftButton);
    QPushButton* freeLook = shown.w().freeLookButton;
    ASSERT_TRUE(freeLook->isEnabled());
    QWidget* centre = shown.square(12);
    QWidget* answer = shown.answer();

    tabsFromSquare(3, false, {centre, answer, freeLook, centre});
    shown.answer()->setFocus();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
    EXPECT_EQ(freeLook->text(), "USE");
    tabsFromSquare(0, true, {freeLook, answer, centre, freeLook});
    EXPECT_EQ(freeLook->text(), "USE");
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(freeLook->text(), "free look");
}

TEST_F(MainWindowKeyboard, TabWhenTheGameIsOver)
{
    ASSERT_NO_FATAL_FAILURE(playFiveWrongWords());
    ASSERT_TRUE(shown.window->session().gameOver);
    QWidget* playAgain = shown.w().playAgainButton;
    QWidget* exit = shown.w().exitButton;
    QWidget* centre = shown.square(12);
    QWidget* answer = shown.answer();

    tabsFromSquare(3, false, {playAgain, exit, centre, answer, playAgain});
    tabsFromSquare(20, false, {playAgain});
    tabsFromSquare(3, true, {answer, centre, exit, playAgain, answer});
    EXPECT_TRUE(shown.window->session().gameOver);  // no Tab pressed a button
}

TEST_F(MainWindowKeyboard, EnterRightAfterAnArrowAtGameOverStartsTheNewGameOnTheFirstSquare)
{
    ASSERT_NO_FATAL_FAILURE(playFiveWrongWords());
    ASSERT_TRUE(shown.window->session().gameOver);

    // Down and Return in quick succession: the arrow's release is still held back when
    // Return presses Play Again.
    shown.square(12)->setFocus();
    send(QEvent::KeyPress, Qt::Key_Down, 1000);
    send(QEvent::KeyRelease, Qt::Key_Down, 1060);
    send(QEvent::KeyPress, Qt::Key_Return, 1065, false, "\r");
    send(QEvent::KeyRelease, Qt::Key_Return, 1120, false, "\r");
    EXPECT_FALSE(shown.window->session().gameOver);
    QTest::qWait(3 * KeyUpFilter::kRepeatWaitMs);
    EXPECT_EQ(shown.focused(), shown.square(0));
}

} // namespace
