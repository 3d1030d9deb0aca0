// The main window after start-up, and a game played through it with mouse and keys.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "fixed_draws.h"
#include "ui/app/main_window.h"
#include "shown_main_window.h"

namespace {

// Drives a shown main window with simulated mouse and key events, then compares what the player
// sees (texts, palette colours, visibility, focus) with the session's state. Google Test builds a
// fresh fixture for each test, so a test starts at an untouched first word. Where later words must
// be known, draws are queued before the key that lays out the next word. Enter goes to whichever
// widget has the focus, so the tests depend on an active window and on where the previous step
// left the keyboard. Tests that reach the end of a game either fill the high-score table first,
// which keeps the name dialog away, or answer that dialog.
QColor face(QWidget* w)
{
    // Base is the palette role that line edits paint their background with; this reads the
    // palette, not painted pixels.
    return w->palette().color(QPalette::Base);
}

// The shown main window, whose first word is APPLE in row 1.
class MainWindowTest : public ::testing::Test, protected ShownMainWindow {
protected:
    // A fatal failure here skips the test body. Without an active window
    // QApplication::focusWidget() is null, and the keyboard steps would have no target.
    void SetUp() override { ASSERT_TRUE(active); }

    QLineEdit* tryBox(int i) const { return w().tryMarks[i]; }

    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Typing does not empty the box first, so a guess should start on a freshly laid-out word. The
    // focus stays in the box, which is what lets a following pressEnter() judge the word.
    void typeAnswer(const char* text)
    {
        answer()->setFocus();
        QTest::keyClicks(answer(), text);
    }
    // The target is looked up at the time of the press: the same call judges a word from the
    // answer box and presses Play Again from a square.
    void pressEnter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
};

} // namespace

TEST_F(MainWindowTest, ShowsTheDesignedWindowAfterStartUp)
{
    EXPECT_EQ(window->windowTitle(), "Lexipeek");
    // The size is the board's alone; the menu bar lies outside the central widget.
    EXPECT_EQ(window->centralWidget()->size(), QSize(316, 294));
    EXPECT_EQ(window->centralWidget()->palette().color(QPalette::Window), qtColour(colours::Navy));

    // Geometry is relative to the parent widget, so these rectangles do not depend on the height
    // of the menu bar. Checking the first and last of a row or grid pins its spacing: squares 0
    // and 24 are four steps apart, (192 - 96) / 4 = 24 pixels across and (144 - 48) / 4 = 24 down.
    struct Placed { const char* name; QWidget* control; QRect pixels; };
    const Placed placed[] = {
        {"square 0", square(0), {96, 48, 25, 27}},        {"square 24", square(24), {192, 144, 25, 27}},
        {"try mark 0", tryBox(0), {8, 8, 17, 19}},        {"try mark 9", tryBox(9), {152, 8, 17, 19}},
        {"word mark 0", w().wordMarks[0], {295, 8, 13, 16}}, {"word mark 5", w().wordMarks[5], {232, 8, 13, 16}},
        {"free look", w().freeLookButton, {187, 8, 27, 23}},  {"answer box", answer(), {72, 221, 169, 27}},
        {"game words", w().gameWords, {9, 48, 57, 137}},    {"game points", w().gamePoints, {57, 47, 33, 137}},
        {"high-score names", w().highScoreNames, {224, 48, 81, 137}},
        {"high-score points", w().highScorePoints, {280, 49, 27, 137}},
        {"bonus sign", w().bonusSign, {113, 198, 86, 19}},  {"hint line", w().hintLine, {75, 178, 164, 14}},
        {"Play Again", w().playAgainButton, {48, 264, 97, 25}}, {"Exit", w().exitButton, {168, 264, 97, 25}},
    };
    for (const Placed& p : placed)
        EXPECT_EQ(p.control->geometry(), p.pixels) << p.name;

    for (int i = 0; i < 25; ++i) {
        EXPECT_TRUE(square(i)->isReadOnly());
        EXPECT_EQ(square(i)->text(), "");
        EXPECT_EQ(face(square(i)), qtColour(colours::SquareFace));
        EXPECT_EQ(square(i)->palette().color(QPalette::Text), qtColour(colours::SquareText));
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(tryBox(i)->isVisible());
        EXPECT_FALSE(tryBox(i)->isEnabled());
        EXPECT_EQ(face(tryBox(i)), qtColour(colours::Purple));
    }
    // Five words make a normal game; the sixth mark belongs to the bonus word and stays hidden at
    // the start.
    EXPECT_TRUE(w().wordMarks[4]->isVisible());
    EXPECT_FALSE(w().wordMarks[5]->isVisible());
    EXPECT_EQ(answer()->text(), "");
    EXPECT_FALSE(answer()->isReadOnly());
    EXPECT_EQ(face(answer()), qtColour(colours::AnswerNewWord));
    EXPECT_FALSE(w().bonusSign->isVisible());
    EXPECT_EQ(w().bonusSign->text(), "BONUS WORD!");
    EXPECT_FALSE(w().playAgainButton->isVisible());
    EXPECT_FALSE(w().exitButton->isVisible());
    // The free look is in view from the start but stays disabled until the tries are spent.
    EXPECT_TRUE(w().freeLookButton->isVisible());
    EXPECT_FALSE(w().freeLookButton->isEnabled());
    EXPECT_EQ(w().playAgainButton->text(), "&Play Again");
    EXPECT_EQ(w().exitButton->text(), "E&xit");
    EXPECT_EQ(w().freeLookButton->text(), "free look");
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (QWidget* control : {static_cast<QWidget*>(w().wordMarks[0]), static_cast<QWidget*>(w().gameWords),
                             static_cast<QWidget*>(w().highScorePoints)})
        EXPECT_EQ(control->cursor().shape(), Qt::ArrowCursor) << control->objectName().toStdString();
    EXPECT_EQ(w().highScoreNames->text(), "");

    // A later square lies in front of an earlier one; the words over their points, the
    // high-score points over the names.
    const QObjectList& stack = window->centralWidget()->children();
    // Qt paints siblings in the order of the parent's child list, so a higher index lies in front.
    // The order shows because the controls overlap: squares are 25 pixels wide but 24 apart, and
    // the game words reach x = 65 while their points begin at 57.
    auto depth = [&](QWidget* control) { return stack.indexOf(control); };
    EXPECT_LT(depth(square(12)), depth(square(13)));
    EXPECT_LT(depth(w().gamePoints), depth(w().gameWords));
    EXPECT_LT(depth(w().highScoreNames), depth(w().highScorePoints));

    // The other tests rely on this first answer, in capitals, for their guesses and square
    // numbers.
    EXPECT_EQ(window->session().answer, "APPLE");
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndCheckMarks)
{
    // The count is asserted, not just expected, because the lines below index both menus.
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&Options");
    EXPECT_EQ(menus[1]->text(), "&Help");
    QStringList options;
    for (QAction* a : menus[0]->menu()->actions())
        options << (a->isSeparator() ? QString("-") : a->text());
    EXPECT_EQ(options, QStringList({"Easy &Words", "&All Words", "-", "&Easy Play", "&Medium Play", "&Hard Play"}));
    QStringList help;
    for (QAction* a : menus[1]->menu()->actions())
        help << a->text();
    EXPECT_EQ(help, QStringList({"How to &Play", "&About Lexipeek"}));
    EXPECT_TRUE(menu().itemOf(WordSet::EasyWords)->isChecked());
    EXPECT_FALSE(menu().itemOf(WordSet::AllWords)->isChecked());
    EXPECT_TRUE(menu().itemOf(PlayLevel::Easy)->isChecked());
    EXPECT_FALSE(menu().itemOf(PlayLevel::Medium)->isChecked());
    EXPECT_FALSE(menu().itemOf(PlayLevel::Hard)->isChecked());
    // A key bound to an option could change the rules while the player is typing, so the option
    // items must carry none.
    for (QAction* a : menus[0]->menu()->actions())
        EXPECT_TRUE(a->shortcut().isEmpty());
}

TEST_F(MainWindowTest, AClickPeeksAndTypedLettersArriveAsCapitals)
{
    // APPLE fills squares 0 to 4, so square 3 holds the L.
    click(square(3));
    EXPECT_EQ(square(3)->text(), "L");
    // Each peek turns the next try mark from purple to magenta, in order from mark 0. The peek at
    // an empty square below costs a try just the same.
    EXPECT_EQ(face(tryBox(0)), qtColour(colours::Magenta));
    EXPECT_EQ(face(tryBox(1)), qtColour(colours::Purple));
    // The first peek locks the Options menu, and judging the word opens it again, as the end of
    // this test checks.
    EXPECT_FALSE(window->menuBar()->actions()[0]->isEnabled());

    click(square(10));  // no letter there
    EXPECT_EQ(square(10)->text(), "");
    EXPECT_EQ(face(tryBox(1)), qtColour(colours::Magenta));

    // The digit, space, hyphen and full stop are dropped as they are typed and the letters are
    // raised to capitals, which leaves exactly five.
    typeAnswer("a1p p-l.e");
    EXPECT_EQ(answer()->text(), "APPLE");
    pressEnter();
    EXPECT_EQ(face(answer()), qtColour(colours::AnswerRight));
    // Square 0 was never peeked at: judging the word uncovers its remaining letters.
    EXPECT_EQ(square(0)->text(), "A");
    // Each finished word adds a line ending in a newline, and its points do the same in the next
    // column. In the sum below, 8 is the tries left of ten after two peeks, and 4 the letters
    // still covered, since only the L was shown.
    EXPECT_EQ(w().gameWords->text(), "APPLE\n");
    // 100 + 8 * 50 + 4 * 100
    EXPECT_EQ(w().gamePoints->text(), "900\n");
    EXPECT_TRUE(window->menuBar()->actions()[0]->isEnabled());
}

TEST_F(MainWindowTest, EnterWithTheWrongLengthShowsTheHint)
{
    // Four letters are not judged: Enter leaves the text in the box and shows the hint, and the
    // next edit clears it.
    typeAnswer("appl");
    pressEnter();
    EXPECT_EQ(w().hintLine->text(), "All words are  5 letters");
    QTest::keyClick(answer(), Qt::Key_Backspace);
    EXPECT_EQ(answer()->text(), "APP");
    EXPECT_EQ(w().hintLine->text(), "");
}

TEST_F(MainWindowTest, NoTryLeftBeeps)
{
    QSignalSpy beeps(window.get(), &MainWindow::beeped);
    // Square 20 lies outside row 1 and is empty. Peeking at the same square again still costs a
    // try, so ten clicks spend all ten.
    for (int i = 0; i < 10; ++i)
        click(square(20));
    EXPECT_TRUE(w().freeLookButton->isEnabled());
    EXPECT_EQ(beeps.count(), 0);
    // The eleventh click is refused: it beeps and the A under square 0 stays covered.
    click(square(0));
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(square(0)->text(), "");
}

TEST_F(MainWindowTest, TheFreeLookShowsUseWhileFocusedAndGivesATryBack)
{
    for (int i = 0; i < 10; ++i)
        click(square(20));
    auto* freeLook = w().freeLookButton;
    // The caption follows the focus, so it must be read before the click, which moves the keyboard
    // to square 12 and brings the old caption back.
    freeLook->setFocus();
    EXPECT_EQ(freeLook->text(), "USE");
    click(freeLook);
    EXPECT_FALSE(freeLook->isVisible());
    // The try given back is the last one spent, so mark 9 is the one that returns to purple.
    EXPECT_EQ(face(tryBox(9)), qtColour(colours::Purple));
    EXPECT_EQ(QApplication::focusWidget(), square(12));
    EXPECT_EQ(freeLook->text(), "free look");
}

// However the free look is pressed, the keyboard goes to the centre square: here by a screen
// reader's or a switch's press, which leaves the keyboard where it was.
TEST_F(MainWindowTest, TheFreeLookPutsTheKeyboardOnTheCentreSquare)
{
    square(20)->setFocus();
    // Enter on a focused square peeks as a click does, which spends the ten tries without the
    // mouse.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(square(20), Qt::Key_Return);
    QPushButton* freeLook = w().freeLookButton;
    ASSERT_TRUE(freeLook->isEnabled());
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(freeLook);
    ASSERT_NE(button, nullptr);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // An accessible press on a push button is animated and releases on a timer, so the click comes
    // only after the event loop has run.
    ASSERT_TRUE(QTest::qWaitFor([freeLook] { return !freeLook->isVisible(); }));
    EXPECT_EQ(QApplication::focusWidget(), square(12));
}

// A double click on a square, as the window system reports it (press, release, press, double
// click, release), is one peek.
TEST_F(MainWindowTest, ADoubleClickOnASquarePeeksOnce)
{
    // The events go to the native window, so the point must be in window coordinates, not the
    // square's own.
    const QPoint at = square(7)->mapTo(window.get(), square(7)->rect().center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(window->session().triesUsed, 1);
}

TEST_F(MainWindowTest, AWholeGameEndsAndEnterPlaysAgain)
{
    fillHighScores(book, 9000);  // no place in the table: no name to ask for
    for (int n = 0; n < 5; ++n) {
        // The draws for the next word must be waiting before the Enter that lays it out; three
        // zeros give APPLE in row 1 again.
        random.push({0.0, 0.0, 0.0});
        // One wrong word is enough to rule out the bonus word, so the game ends with the fifth.
        typeAnswer(n == 4 ? "WRONG" : "APPLE");
        pressEnter();  // judges
        if (n < 4)
            pressEnter();  // the five letters still in the box lay out the next word
    }
    EXPECT_EQ(answer()->text(), "* * * * *");
    EXPECT_TRUE(answer()->isReadOnly());
    auto* playAgain = w().playAgainButton;
    EXPECT_TRUE(playAgain->isVisible());
    EXPECT_TRUE(w().exitButton->isVisible());
    // A word guessed with no peek earns 100 + 10 * 50 + 5 * 100 = 1100. Four of them and a 0 make
    // the total of 4400 under the dashes.
    EXPECT_EQ(w().gamePoints->text(),
              "1100\n1100\n1100\n1100\n0\n-------\n4400\n");

    // Play Again is the default button: Enter on a square presses it.
    random.push({0.0, 0.0, 0.0});
    square(7)->setFocus();
    pressEnter();
    EXPECT_FALSE(playAgain->isVisible());
    EXPECT_EQ(w().gamePoints->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), square(0));
    EXPECT_FALSE(window->session().gameOver);
    EXPECT_EQ(window->session().triesUsed, 0);  // the Enter did not also peek
}

TEST_F(MainWindowTest, PastedTextIsNotFilteredAndJudgedExactly)
{
    // Letters are filtered and capitalised as keys arrive, and a paste bypasses that. The
    // lower-case text has the right length, so it is judged, but it does not match APPLE and earns
    // 0.
    QApplication::clipboard()->setText("apple");
    answer()->setFocus();
    answer()->paste();
    EXPECT_EQ(answer()->text(), "apple");
    pressEnter();
    EXPECT_EQ(answer()->text(), "* * * * *");
    EXPECT_EQ(w().gamePoints->text(), "0\n");
}

TEST_F(MainWindowTest, ExitClosesTheWindowAndShutsDown)
{
    // The spy must be connected before the close, or the signal would be missed.
    QSignalSpy shutDown(window.get(), &MainWindow::shutDown);
    window->close();
    EXPECT_EQ(shutDown.count(), 1);
    EXPECT_FALSE(window->isVisible());
}

// The key that ends a game, pressed as the player would: on the last covered letter of the
// last word (a peek that uncovers the word judges it), or in the answer box with the last
// guess.  The game-over state stays until the next Enter, which presses Play Again.
namespace {

enum class Where { OnTheLastLetter, InTheAnswerBox };
// One way to finish a game. The event text is not stored here, because press() derives it from the
// key.
struct LastKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Where where;
    bool earnsAPlace;  // the total enters the high-score table: the name dialog opens
};

// Google Test finds this by argument-dependent lookup and prints the case's name in failures
// instead of the struct's raw bytes.
void PrintTo(const LastKey& k, std::ostream* os) { *os << k.name; }

class TheKeyThatEndsTheGame : public MainWindowTest, public ::testing::WithParamInterface<LastKey> {
protected:
    // Press and release are sent separately because the press may end the game and move the focus
    // or open the dialog. The release then goes to the widget that has the focus by that time, as
    // with a real keyboard; sending both to the first widget would not show whether a stray
    // release starts a new game.
    void press(const LastKey& k)
    {
        const QString text = k.key == Qt::Key_5 ? QString("5") : QString("\r");
        QKeyEvent keyPress(QEvent::KeyPress, k.key, k.modifiers, text);
        QKeyEvent keyRelease(QEvent::KeyRelease, k.key, k.modifiers, text);
        QApplication::sendEvent(QApplication::focusWidget(), &keyPress);
        // The press can leave no widget with the focus, and sending an event to a null receiver is
        // not allowed.
        if (QApplication::focusWidget() != nullptr)
            QApplication::sendEvent(QApplication::focusWidget(), &keyRelease);
    }
};

} // namespace

TEST_P(TheKeyThatEndsTheGame, LeavesTheGameOverStateForTheNextEnter)
{
    const LastKey k = GetParam();
    // The table must beat any total this game can reach. The first four words bring 0, 100 + 9 *
    // 50 + 5 * 100 = 1050, 1100 and 1100, and the fifth at most 1100: 4350 in all, below 9000.
    if (!k.earnsAPlace)
        fillHighScores(book, 9000);
    // A wrong first word, so that the fifth is the last; every word is APPLE, in row 1.
    for (int n = 0; n < 4; ++n) {
        random.push({0.0, 0.0, 0.0});
        typeAnswer(n == 0 ? "WRONG" : "APPLE");
        pressEnter();
        // After a wrong word the box holds "* * * * *", nine characters, so Enter there would not
        // go on to the next word; a click on the grid does.
        if (n == 0)
            click(square(24));  // lays out the next word and peeks on it
        else
            pressEnter();  // the five letters in the box lay out the next word
    }
    ASSERT_EQ(wordNumber(window->session()), 5);
    if (k.where == Where::OnTheLastLetter) {
        // Four clicks uncover A, P, P and L. The last square only gets the focus, so that the key
        // under test makes the deciding peek.
        for (int i = 0; i < 4; ++i)
            click(square(i));
        square(4)->setFocus();
    } else {
        typeAnswer("APPLE");
    }
    press(k);

    // The press and its release are both over by now, so this fails if either of them also pressed
    // Play Again.
    EXPECT_TRUE(window->session().gameOver) << k.name;
    EXPECT_TRUE(w().playAgainButton->isVisible()) << k.name;
    EXPECT_TRUE(w().gamePoints->text().contains("-------\n"))
        << k.name;
    // The dialog is a top-level window of its own and is found by object name; the visibility
    // check passes over one that is hidden.
    QWidget* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "highScoreDialog" && w->isVisible())
            dialog = w;
    EXPECT_EQ(dialog != nullptr, k.earnsAPlace) << k.name;
    // The expectation above does not stop the test, so the pointer is checked again before it is
    // used.
    if (k.earnsAPlace && dialog != nullptr) {
        auto* name = dialog->findChild<QLineEdit*>("nameBox");
        QTest::keyClicks(name, "Pat");
        QTest::keyClick(name, Qt::Key_Return);
        ASSERT_TRUE(window->isEnabled());
        // Closing the dialog need not make the main window active at once. Without the wait, the
        // Enter below could find no focused widget.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_TRUE(window->session().gameOver) << k.name;
    }

    random.push({0.0, 0.0, 0.0});
    pressEnter();
    EXPECT_FALSE(window->session().gameOver) << k.name;
    EXPECT_FALSE(w().playAgainButton->isVisible()) << k.name;
    // Zero tries shows that the Enter that started the new game did not also peek at a square.
    EXPECT_EQ(window->session().triesUsed, 0) << k.name;
}

// The 5 keys appear only with the squares, where they peek like Enter; in the answer box a digit
// is dropped.
INSTANTIATE_TEST_SUITE_P(
    ReturnEnterAndFive, TheKeyThatEndsTheGame,
    ::testing::Values(
        LastKey{"Return on the square", Qt::Key_Return, Qt::NoModifier, Where::OnTheLastLetter, false},
        LastKey{"keypad Enter on the square", Qt::Key_Enter, Qt::KeypadModifier, Where::OnTheLastLetter, false},
        LastKey{"5 on the square", Qt::Key_5, Qt::NoModifier, Where::OnTheLastLetter, false},
        LastKey{"keypad 5 on the square", Qt::Key_5, Qt::KeypadModifier, Where::OnTheLastLetter, false},
        LastKey{"Return in the answer box", Qt::Key_Return, Qt::NoModifier, Where::InTheAnswerBox, false},
        LastKey{"keypad Enter in the answer box", Qt::Key_Enter, Qt::KeypadModifier, Where::InTheAnswerBox, false},
        LastKey{"Return on the square, a place earned", Qt::Key_Return, Qt::NoModifier, Where::OnTheLastLetter, true},
        LastKey{"keypad Enter on the square, a place earned", Qt::Key_Enter, Qt::KeypadModifier, Where::OnTheLastLetter, true},
        LastKey{"5 on the square, a place earned", Qt::Key_5, Qt::NoModifier, Where::OnTheLastLetter, true},
        LastKey{"Return in the answer box, a place earned", Qt::Key_Return, Qt::NoModifier, Where::InTheAnswerBox, true}),
    [](const ::testing::TestParamInfo<LastKey>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores and must differ, so spaces and
        // commas are left out: "5 on the square" becomes "5onthesquare". The cast matters because
        // isalnum is undefined for negative char values.
        for (const char* c = info.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

TEST_F(MainWindowTest, TheBoardsCornerStandsWhereItIsPlacedBelowTheMenuBar)
{
    // The point is taken from the board itself, so a change in the menu bar's height must not move
    // it on the screen.
    EXPECT_EQ(window->centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(162, 100));
}

TEST_F(MainWindowTest, ButtonFacesAreFlatInTheirColours)
{
    // Play Again and Exit show at game over; the free look's face shows while disabled too.
    fillHighScores(book, 9000);
    // Five wrong guesses end the game without a bonus word, whichever words come up; the click
    // lays out the next one.
    for (int n = 0; n < 5; ++n) {
        typeAnswer("WRONG");
        pressEnter();
        if (n < 4)
            click(square(24));
    }
    struct Face { const char* name; QColor colour; };
    for (const Face& f : {Face{"Play Again", qtColour(colours::Silver)},
                          Face{"Exit", qtColour(colours::Silver)},
                          Face{"free look", qtColour(colours::Blue)}}) {
        // The first letter of the name picks the button: P, E, and the free look for anything
        // else.
        QPushButton* button = f.name[0] == 'P' ? w().playAgainButton
                              : f.name[0] == 'E' ? w().exitButton : w().freeLookButton;
        button->show();  // the free look is hidden after a game; its face is what counts here
        // The grab renders the button into an image. For one 97 pixels wide the right-hand samples
        // are at x = 94, as far from their edge as x = 2 is from the left.
        const QImage image = button->grab().toImage();
        // Just inside the bevel, away from the caption: the corners of the face.
        for (QPoint p : {QPoint(2, 2), QPoint(image.width() - 3, 2), QPoint(2, image.height() - 3),
                         QPoint(image.width() - 3, image.height() - 3)})
            EXPECT_EQ(image.pixelColor(p), f.colour) << f.name << " at " << p.x() << "," << p.y();
    }
}

TEST_F(MainWindowTest, TheFocusedSquareIsFramedAndKeepsItsFace)
{
    square(12)->setFocus();
    const QImage focused = square(12)->grab().toImage();
    // Moving the focus to a neighbour takes the frame off square 12 without changing anything else
    // about it.
    square(11)->setFocus();
    const QImage unfocused = square(12)->grab().toImage();
    const QPoint centre(focused.width() / 2, focused.height() / 2);
    // Square 12 is outside row 1 and uncovered by nothing here, so no letter covers its centre.
    EXPECT_EQ(focused.pixelColor(centre), qtColour(colours::SquareFace));
    EXPECT_EQ(unfocused.pixelColor(centre), qtColour(colours::SquareFace));
    // The frame runs two pixels wide just inside the border, all round, in the text colour.
    for (QPoint p : {QPoint(2, centre.y()), QPoint(focused.width() - 3, centre.y()),
                     QPoint(centre.x(), 2), QPoint(centre.x(), focused.height() - 3)}) {
        EXPECT_EQ(focused.pixelColor(p), qtColour(colours::SquareText)) << p.x() << "," << p.y();
        EXPECT_EQ(unfocused.pixelColor(p), qtColour(colours::SquareFace)) << p.x() << "," << p.y();
    }
}

TEST_F(MainWindowTest, TheIndicatorsAndTheFreeLookExplainThemselves)
{
    for (QWidget* control : {static_cast<QWidget*>(tryBox(0)), static_cast<QWidget*>(tryBox(9)),
                             static_cast<QWidget*>(w().wordMarks[0]), static_cast<QWidget*>(w().wordMarks[5]),
                             static_cast<QWidget*>(w().freeLookButton)})
        EXPECT_FALSE(control->toolTip().isEmpty()) << control->objectName().toStdString();
    // The case is ignored because the word may open the sentence.
    EXPECT_TRUE(w().tryMarks[3]->toolTip().contains("peek", Qt::CaseInsensitive));
    EXPECT_TRUE(w().wordMarks[2]->toolTip().contains("word"));
    EXPECT_TRUE(w().freeLookButton->toolTip().contains("free look"));

    // The tip shows over a disabled try box as over the enabled button.
    QLineEdit* mark = tryBox(2);
    // The event is sent straight to the mark, with the same point in its own and in screen
    // coordinates, so the test need not wait for the hover delay.
    QHelpEvent tip(QEvent::ToolTip, QPoint(4, 4), mark->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(mark, &tip);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), mark->toolTip());
    // The tip is shared by the whole application and would otherwise still be showing in the next
    // test.
    QToolTip::hideText();
}

TEST_F(MainWindowTest, F1OpensHowToPlayAndCtrlQEndsTheGame)
{
    square(12)->setFocus();
    // The cast picks the widget overload of keyClick. With no widget named, Qt Test sends the key
    // to the focused one, here square 12, so the zero tries below show that F1 does not peek.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_F1);
    QWidget* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "HelpWindow" && w->isVisible())
            help = w;
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(window->session().triesUsed, 0);
    help->close();

    QSignalSpy shutDown(window.get(), &MainWindow::shutDown);
    // The help window took the activation, and a window shortcut works only while its window is
    // active.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    square(7)->setFocus();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(shutDown.count(), 1);
    EXPECT_EQ(window->session().triesUsed, 0);
}
