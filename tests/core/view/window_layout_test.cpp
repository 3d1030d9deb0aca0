// The enlarged layout of a maximized window and the way back, measured in twips.
#include "core/view/window_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view_printers.h"

namespace {

// 8.25 and its double, 16.5, are exact in binary, so font sizes can be compared for equality.
constexpr float kDefaultFont = 8.25f;

// One row of a table of controls; the name is printed when the two geometries differ.
struct Expected {
    std::string name;
    Geometry actual;
    Geometry expected;
};

// EXPECT_EQ does not stop at a failure, so one run reports every control that is out of place.
void expectAll(const std::vector<Expected>& table)
{
    for (const Expected& row : table)
        EXPECT_EQ(row.actual, row.expected) << row.name;
}

// Starts from a new design layout on each call and returns it by value, so no test sees another's
// changes.
WindowLayout maximizedOnce()
{
    WindowLayout layout = WindowLayout::atDesign(kDefaultFont);
    enlarge(layout);
    return layout;
}

TEST(EnlargeTest, FirstMaximizeFromTheDesignLayout)
{
    const WindowLayout design = WindowLayout::atDesign(kDefaultFont);
    const WindowLayout big = maximizedOnce();

    // Neighbouring squares are 735 across and 765 down from each other but measure 750 by 810, so
    // they overlap slightly. Square 24 has column 4 and row 4: 3040 + 4 * 735 = 5980 and 420 + 4 *
    // 765 = 3480.
    for (int i = 0; i < 25; ++i) {
        // The row is an integer division done before the conversion to float, so it has no
        // fraction.
        const float c = i % 5, r = i / 5;
        EXPECT_EQ(big.squares[i], (Geometry{3040 + 735 * c, 420 + 765 * r, 750, 810, 28}))
            << "square(" << i << ")";
    }
    const float doubled = 2 * kDefaultFont;
    // The answer box, hint line, bonus sign and pair of buttons share one centre, 4847.5: for the
    // box, 2680 + 4335 / 2. That is where the half twips come from. Rows without a fifth number
    // expect Geometry's default font size.
    expectAll({
        {"square(0)", big.squares[0], {3040, 420, 750, 810, 28}},
        {"square(24)", big.squares[24], {5980, 3480, 750, 810, 28}},
        {"answer box", big.answerBox, {2680, 4965, 4335, 400, 24}},
        {"game words", big.gameWords, {235, 720, 1710, 3288, doubled}},
        {"game points", big.gamePoints, {1810, 705, 990, 3288, doubled}},
        {"high-score names", big.highScoreNames, {6860, 720, 2430, 3288, doubled}},
        {"high-score points", big.highScorePoints, {8615, 735, 840, 3288, doubled}},
        {"hint line", big.hintLine, {3617.5f, 4405, 2460, 210}},
        {"bonus sign", big.bonusSign, {4202.5f, 4630, 1290, 285}},
        {"Play Again", big.playAgainButton, {3192.5f, 5515, 1455, 375}},
        {"Exit", big.exitButton, {5047.5f, 5515, 1455, 375}},
        {"free look", big.freeLookButton, {7305, 120, 405, 345}},
    });
    // The indicators move across only.
    for (int i = 0; i < 10; ++i) {
        // Only the left edge of the copy changes, so the comparison also proves that top, size and
        // font stay as designed.
        Geometry moved = design.tryMarks[i];
        moved.left += 100;
        EXPECT_EQ(big.tryMarks[i], moved) << "try mark(" << i << ")";
    }
    EXPECT_EQ(big.tryMarks[0].left, 220);
    EXPECT_EQ(big.tryMarks[9].left, 2380);
    for (int i = 0; i < 6; ++i) {
        Geometry moved = design.wordMarks[i];
        moved.left += 4500;
        EXPECT_EQ(big.wordMarks[i], moved) << "word mark(" << i << ")";
    }
    // The sixth mark, index 5, lies to the left of the first.
    EXPECT_EQ(big.wordMarks[0].left, 8925);
    EXPECT_EQ(big.wordMarks[5].left, 7980);

    // The extent of the enlarged layout.
    EXPECT_EQ(big.highScorePoints.left + big.highScorePoints.width, 9455);
    EXPECT_EQ(big.playAgainButton.top + big.playAgainButton.height, 5890);
}

TEST(EnlargeTest, RestoreAfterOneMaximizeDiffersFromTheDesignInFiveControls)
{
    const WindowLayout design = WindowLayout::atDesign(kDefaultFont);
    WindowLayout layout = maximizedOnce();
    restore(layout);

    // The box comes back 405 high, not the 400 of the enlarged layout. The buttons stand 150 below
    // its lower edge: 3315 + 405 + 150 = 3870.
    expectAll({
        {"answer box", layout.answerBox, {1080, 3315, 2535, 405, 12}},
        {"hint line", layout.hintLine, {1117.5f, 2755, 2460, 210}},
        {"bonus sign", layout.bonusSign, {1702.5f, 2980, 1290, 285}},
        {"Play Again", layout.playAgainButton, {692.5f, 3870, 1455, 375}},
        {"Exit", layout.exitButton, {2547.5f, 3870, 1455, 375}},
    });

    // Everything else is back at its design place, size and font.
    WindowLayout rest = layout;
    // The five controls checked above are overwritten with their design values, so comparing the
    // whole layout proves that nothing else differs.
    rest.answerBox = design.answerBox;
    rest.hintLine = design.hintLine;
    rest.bonusSign = design.bonusSign;
    rest.playAgainButton = design.playAgainButton;
    rest.exitButton = design.exitButton;
    EXPECT_EQ(rest, design);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(layout.squares[i], design.squares[i]) << "square(" << i << ")";
    EXPECT_EQ(layout.gameWords, design.gameWords);
    EXPECT_EQ(layout.gamePoints, design.gamePoints);
    EXPECT_EQ(layout.highScoreNames, design.highScoreNames);
    EXPECT_EQ(layout.highScorePoints, design.highScorePoints);
}

// The first maximize starts from the design and the later ones from a restored layout, which is
// why their results differ. From then on the cycle repeats exactly.
TEST(EnlargeTest, LaterMaximizesKeepTheTallerAnswerBoxAndLaterRestoresRepeat)
{
    WindowLayout layout = maximizedOnce();
    const WindowLayout firstBig = layout;
    restore(layout);
    const WindowLayout firstRestored = layout;

    for (int round = 2; round <= 4; ++round) {
        enlarge(layout);
        WindowLayout expected = firstBig;
        // These three values are the whole difference from the first maximize. The box is 5 twips
        // taller and pushes the buttons down by as much: 4965 + 405 + 150 = 5520.
        expected.answerBox.height = 405;
        expected.playAgainButton.top = 5520;
        expected.exitButton.top = 5520;
        EXPECT_EQ(layout, expected) << "maximize " << round;
        EXPECT_EQ(layout.answerBox, (Geometry{2680, 4965, 4335, 405, 24}));
        EXPECT_EQ(layout.playAgainButton, (Geometry{3192.5f, 5520, 1455, 375}));
        EXPECT_EQ(layout.exitButton, (Geometry{5047.5f, 5520, 1455, 375}));
        EXPECT_EQ(layout.playAgainButton.top + layout.playAgainButton.height, 5895);

        restore(layout);
        EXPECT_EQ(layout, firstRestored) << "restore " << round;
    }
}

// What the layout does when the window's state changes, from either layout.
TEST(WindowStateTest, SwitchesOnlyBetweenNormalAndMaximized)
{
    using enum WindowState;
    // The state in force is only ever Normal or Maximized; Minimized occurs as the window's state
    // but is never taken over.
    struct Case { WindowState inForce, window; bool changes; WindowState inForceAfter; };
    const Case cases[] = {
        {Normal, Normal, false, Normal},       {Normal, Minimized, false, Normal},
        {Normal, Maximized, true, Maximized},  {Maximized, Normal, true, Normal},
        // Minimized while maximized, or maximized again: no second enlarge.
        {Maximized, Minimized, false, Maximized}, {Maximized, Maximized, false, Maximized},
    };
    const WindowLayout design = WindowLayout::atDesign(kDefaultFont);
    for (const Case& c : cases) {
        // The layout must match the state in force from the start, since followWindowState changes
        // the one on the strength of the other.
        WindowLayout layout = c.inForce == Maximized ? maximizedOnce() : design;
        const WindowLayout before = layout;
        // A copy, because followWindowState updates the state it is given while the table stays
        // constant.
        WindowState inForce = c.inForce;
        EXPECT_EQ(followWindowState(inForce, c.window, layout), c.changes);
        EXPECT_EQ(inForce, c.inForceAfter);
        // A restored layout is not equal to the design, so for that case only a square, which does
        // return to its design place, is compared.
        if (!c.changes)
            EXPECT_EQ(layout, before);
        else if (c.inForceAfter == Maximized)
            EXPECT_EQ(layout, maximizedOnce());
        else
            EXPECT_EQ(layout.squares[0], design.squares[0]);
    }
}

TEST(WindowStateTest, MinimizingBetweenLayoutsKeepsTheLayoutInForce)
{
    const WindowLayout design = WindowLayout::atDesign(kDefaultFont);
    // This layout and its state are carried through all the steps below, so each step depends on
    // those before it.
    WindowLayout layout = design;
    WindowState layoutState = WindowState::Normal;

    // Normal, minimized, normal again: nothing moves.
    for (WindowState state : {WindowState::Normal, WindowState::Minimized, WindowState::Normal})
        EXPECT_FALSE(followWindowState(layoutState, state, layout));
    EXPECT_EQ(layout, design);

    // Maximized, minimized, maximized again: enlarged once only.
    EXPECT_TRUE(followWindowState(layoutState, WindowState::Maximized, layout));
    // Minimizing leaves layoutState at Maximized. The next Maximized therefore counts as no change
    // and does not enlarge again.
    EXPECT_FALSE(followWindowState(layoutState, WindowState::Minimized, layout));
    EXPECT_FALSE(followWindowState(layoutState, WindowState::Maximized, layout));
    EXPECT_EQ(layout, maximizedOnce());

    // Minimized from maximized and restored to normal size: back to the normal layout.
    EXPECT_FALSE(followWindowState(layoutState, WindowState::Minimized, layout));
    // The remembered state is still Maximized although the window was minimized last, so going to
    // Normal counts as a change and restores the layout.
    EXPECT_TRUE(followWindowState(layoutState, WindowState::Normal, layout));
    EXPECT_EQ(layoutState, WindowState::Normal);
    // The box has its restored height of 405, while the last square is back at its design place.
    EXPECT_EQ(layout.answerBox, (Geometry{1080, 3315, 2535, 405, 12}));
    EXPECT_EQ(layout.squares[24], design.squares[24]);
}

} // namespace
