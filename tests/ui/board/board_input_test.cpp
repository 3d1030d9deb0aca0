// Each key and click on the board read as a move of the game or a request to the window,
// without a display: the reading is a plain function of the key, the control and the view.
#include <gtest/gtest.h>

#include <string>

#include "ui/board/board_input.h"

namespace {

// Defaults make a bare key: no character and no modifiers, as the arrows and F1 are pressed. The
// keypad is told apart only by a modifier passed in, so key(Qt::Key_5, u'5', Qt::KeypadModifier)
// is the keypad's 5.
KeyPressed key(int code, std::optional<char16_t> character = std::nullopt,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The last member stays false for every key built here; the Ctrl+A row needs it true and so
    // spells out its KeyPressed by hand.
    return {code, modifiers, character, false};
}

const KeyPressed kEnter = key(Qt::Key_Return, u'\r');

Target square(int n)
{
    return {.control = Control::Square, .square = n};
}

// The selection travels with the target because moves carry it: a letter typed over {2, 4} must
// come back as TypeCharacter{u'a', {2, 4}}, and an empty range such as {3, 3} is just the caret.
Target answerBox(TextRange selection = {})
{
    return {.control = Control::AnswerBox, .selection = selection};
}

// Passing false for usable stands for a button that cannot be pressed: Enter on it must give no
// input and leave the key unused.
Target button(Control control, bool usable = true)
{
    return {.control = control, .usable = usable};
}

// Differs from a default GameView only in optionsEnabled, and Alt+O turns on that: explained under
// this view, left to the menu under GameView{}.
GameView underWay()
{
    GameView view;
    view.optionsEnabled = false;
    return view;
}

// With playAgainShown set, Enter on a square or on the window itself means PlayAgain, while Enter
// on Exit still quits.
GameView gameOver()
{
    GameView view;
    view.playAgainShown = true;
    view.answerLocked = true;
    return view;
}

} // namespace

TEST(ReadInput, EachKeyAndClickBecomesOneMoveOrRequest)
{
    // The input and usedUp are checked apart because neither follows from the other. Left pressed
    // on a square gives no input yet is used up; Ctrl+Backspace gives an EraseCharacter move yet
    // is not, so the key still reaches the box.
    struct Case {
        const char* name;
        PlayerAction action;
        Target target;
        GameView view;
        std::optional<Input> input;
        bool usedUp;
    };
    // Rows come in near pairs that pin one condition each. Left steps on KeyLetGo and not on
    // KeyPressed, so one press and release from square 7 makes one StepFrom. Ctrl+Q quits, but
    // adding Shift or Alt gives nothing, so modifiers must match exactly there.
    const Case cases[] = {
        {"Enter on a square peeks", kEnter, square(7), underWay(), Move{PeekAt{7}}, true},
        {"the keypad's 5 peeks", key(Qt::Key_5, u'5', Qt::KeypadModifier), square(7), underWay(),
         Move{PeekAt{7}}, true},
        {"the keypad's 8 steps up", key(Qt::Key_8, u'8'), square(7), underWay(),
         Move{StepFrom{7, Direction::Up}}, true},
        {"an arrow steps when let go", KeyLetGo{Qt::Key_Left}, square(7), underWay(),
         Move{StepFrom{7, Direction::Left}}, true},
        {"an arrow pressed only stays on the square", key(Qt::Key_Left), square(7), underWay(),
         std::nullopt, true},
        {"Up pressed goes on to the square", key(Qt::Key_Up), square(7), underWay(),
         std::nullopt, false},
        {"a letter on a square says where letters go", key(Qt::Key_A, u'a'), square(7),
         underWay(), Request{Request::AdviseAnswerBox, 7}, false},
        {"a letter on a square once the game is over", key(Qt::Key_A, u'a'), square(7),
         gameOver(), std::nullopt, false},
        {"a click on a square peeks", Clicked{}, square(3), underWay(), Move{PeekAt{3}}, true},
        {"a letter in the answer box", key(Qt::Key_A, u'a'), answerBox({2, 4}), underWay(),
         Move{TypeCharacter{u'a', {2, 4}}}, true},
        {"Backspace in the answer box", key(Qt::Key_Backspace, u'\b'), answerBox({3, 3}),
         underWay(), Move{EraseCharacter{{3, 3}}}, true},
        {"Ctrl+Backspace is the box's own", key(Qt::Key_Backspace, u'\b', Qt::ControlModifier),
         answerBox({3, 3}), underWay(), Move{EraseCharacter{{3, 3}, true}}, false},
        {"Alt+Backspace is the box's own", key(Qt::Key_Backspace, u'\b', Qt::AltModifier),
         answerBox({3, 3}), underWay(), Move{EraseCharacter{{3, 3}, true}}, false},
        {"Enter in the answer box", kEnter, answerBox(), underWay(), Move{SubmitAnswer{}}, true},
        {"Ctrl+A in the answer box", KeyPressed{Qt::Key_A, Qt::ControlModifier, u'\x01', true},
         answerBox(), underWay(), Move{SelectAnswer{}}, false},
        {"Delete in the answer box is the box's own", key(Qt::Key_Delete), answerBox(),
         underWay(), std::nullopt, false},
        {"Enter on the free-look button", kEnter, button(Control::FreeLookButton), underWay(),
         Move{UseFreeLook{}}, true},
        {"Enter on the hidden free-look button", kEnter,
         button(Control::FreeLookButton, false), underWay(), std::nullopt, false},
        {"Enter on Exit", kEnter, button(Control::ExitButton), gameOver(), Request::Quit, true},
        {"Enter anywhere once the game is over", kEnter, square(0), gameOver(),
         Move{PlayAgain{}}, true},
        {"Enter on the window once the game is over", kEnter, Target{}, gameOver(),
         Move{PlayAgain{}}, true},
        {"Play Again clicked", Clicked{}, button(Control::PlayAgainButton), gameOver(),
         Move{PlayAgain{}}, true},
        {"F1", key(Qt::Key_F1), square(0), underWay(), Request::ShowHelp, true},
        {"F2", key(Qt::Key_F2), answerBox(), underWay(), Request::ReadScores, true},
        {"Ctrl+Q", key(Qt::Key_Q, u'\x11', Qt::ControlModifier), answerBox(), underWay(),
         Request::Quit, true},
        {"Ctrl+Shift+Q is no quit key",
         key(Qt::Key_Q, u'\x11', Qt::ControlModifier | Qt::ShiftModifier), square(0), underWay(),
         std::nullopt, false},
        {"Ctrl+Alt+Q is no quit key", key(Qt::Key_Q, u'\x11', Qt::ControlModifier | Qt::AltModifier),
         square(0), underWay(), std::nullopt, false},
        {"Shift+F1 is no help key", key(Qt::Key_F1, std::nullopt, Qt::ShiftModifier), square(0),
         underWay(), std::nullopt, false},
        {"Alt+O while the word is under way", key(Qt::Key_O, u'o', Qt::AltModifier), square(0),
         underWay(), Request::ExplainLockedOptions, true},
        {"Alt+O once the word is judged opens the menu", key(Qt::Key_O, u'o', Qt::AltModifier),
         Target{}, GameView{}, std::nullopt, false},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the streamed
    // name tells which row failed.
    for (const Case& c : cases) {
        const ReadInput read = readInput(c.action, c.target, c.view);
        EXPECT_EQ(read.input, c.input) << c.name;
        EXPECT_EQ(read.usedUp, c.usedUp) << c.name;
    }
}

// The keys the window keeps from the menu bar, whose Options menu would take the keyboard:
// the shortcuts of the table above, read as they are there.
TEST(ReadInput, TheWindowsShortcutsAreTheKeysKeptFromTheMenuBar)
{
    const KeyPressed altO = key(Qt::Key_O, u'o', Qt::AltModifier);
    EXPECT_EQ(shortcutOf(altO, underWay()), Request::ExplainLockedOptions);
    // Shift does not spoil Alt+O, unlike Ctrl+Q in the table above.
    EXPECT_EQ(shortcutOf(key(Qt::Key_O, u'O', Qt::AltModifier | Qt::ShiftModifier), underWay()),
              Request::ExplainLockedOptions);
    EXPECT_EQ(shortcutOf(altO, GameView{}), std::nullopt);  // the menu opens
    EXPECT_EQ(shortcutOf(key(Qt::Key_F1), gameOver()), Request::ShowHelp);
    // The same key and view make readInput return PlayAgain; shortcutOf must not, since Enter is a
    // move and no window shortcut.
    EXPECT_EQ(shortcutOf(kEnter, gameOver()), std::nullopt);
    EXPECT_EQ(shortcutOf(key(Qt::Key_A, u'a'), underWay()), std::nullopt);
}

TEST(ReadInput, AnEditOfTheAnswerBoxIsAMoveOnlyWhenItChangesTheAnswer)
{
    GameView view;
    view.answerText = "APP";
    // Text equal to the view's answer yields nothing, so a box refilled with the answer already
    // held makes no second move.
    EXPECT_EQ(readAnswerEdited("APP", view), std::nullopt);
    // The move carries the whole new text, "APPLE", not the added "LE".
    EXPECT_EQ(readAnswerEdited("APPLE", view), Input{Move{EditAnswer{"APPLE"}}});
}
