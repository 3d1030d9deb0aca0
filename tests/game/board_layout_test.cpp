// The enlarged layout of a maximized window and the way back, measured in twips.
#include "game/board_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// GoogleTest finds this by argument-dependent lookup, so it must stand in Geometry's own namespace
// and not in the unnamed one below. Without it a failed comparison would not show readable
// numbers.
void PrintTo(const Geometry& g, std::ostream* os)
{
    *os << "{" << g.Left << ", " << g.Top << ", " << g.Width << " x " << g.Height << ", font "
        << g.FontSize << "}";
}

namespace {

// 8.25 and its double 16.5 are exact in binary, as are the halves in the tables, so the tests can
// compare with == and need no tolerance.
constexpr float kDefaultFont = 8.25f;

struct Expected {
    std::string name;
    Geometry actual;
    Geometry expected;
};

// EXPECT rather than ASSERT, so one run reports every control that is off, each by its name.
void expectAll(const std::vector<Expected>& table)
{
    for (const Expected& row : table)
        EXPECT_EQ(row.actual, row.expected) << row.name;
}

// Starts from the design layout each time, so the result does not depend on earlier maximizes. The
// tests also use it as the reference for a first enlargement.
BoardLayout maximizedOnce()
{
    BoardLayout layout = BoardLayout::AtDesign(kDefaultFont);
    Enlarge(layout);
    return layout;
}

TEST(EnlargeTest, FirstMaximizeFromTheDesignLayout)
{
    const BoardLayout design = BoardLayout::AtDesign(kDefaultFont);
    const BoardLayout big = maximizedOnce();

    for (int i = 0; i < 25; ++i) {
        // Both are integer operations, converted to float only afterwards. Square 24 has c = 4 and
        // r = 4, so it stands at 3040 + 4 * 735 = 5980 and 420 + 4 * 765 = 3480. The steps are
        // smaller than the 750 x 810 squares, so neighbours overlap by 15 twips across and 45
        // down.
        const float c = i % 5, r = i / 5;
        EXPECT_EQ(big.Text[i], (Geometry{3040 + 735 * c, 420 + 765 * r, 750, 810, 28}))
            << "Text(" << i << ")";
    }
    const float doubled = 2 * kDefaultFont;
    // The answer box, both bonus labels and the pair Command1 and Command2 share one centre line:
    // 2680 + 4335 / 2 = 4847.5, and likewise 3617.5 + 2460 / 2. The pair stands 150 below the
    // answer box: 4965 + 400 + 150 = 5515. Rows without a fifth value leave the font at Geometry's
    // default.
    expectAll({
        {"Text(0)", big.Text[0], {3040, 420, 750, 810, 28}},
        {"Text(24)", big.Text[24], {5980, 3480, 750, 810, 28}},
        {"Answer", big.Answer, {2680, 4965, 4335, 400, 24}},
        {"ScoreWord", big.ScoreWord, {235, 720, 1710, 3288, doubled}},
        {"ScoreVal", big.ScoreVal, {1810, 705, 990, 3288, doubled}},
        {"HiPlayer", big.HiPlayer, {6860, 720, 2430, 3288, doubled}},
        {"HiScore", big.HiScore, {8615, 735, 840, 3288, doubled}},
        {"BonusInfo", big.BonusInfo, {3617.5f, 4405, 2460, 210}},
        {"BonusSign", big.BonusSign, {4202.5f, 4630, 1290, 285}},
        {"Command1", big.Command1, {3192.5f, 5515, 1455, 375}},
        {"Command2", big.Command2, {5047.5f, 5515, 1455, 375}},
        {"Command3", big.Command3, {7305, 120, 405, 345}},
    });
    // The indicators move across only.
    for (int i = 0; i < 10; ++i) {
        // Copying the design geometry and changing Left alone makes the comparison fail if top,
        // size or font move too.
        Geometry moved = design.Try[i];
        moved.Left += 100;
        EXPECT_EQ(big.Try[i], moved) << "Try(" << i << ")";
    }
    EXPECT_EQ(big.Try[0].Left, 220);
    EXPECT_EQ(big.Try[9].Left, 2380);
    for (int i = 0; i < 6; ++i) {
        Geometry moved = design.WhichWord[i];
        moved.Left += 4500;
        EXPECT_EQ(big.WhichWord[i], moved) << "WhichWord(" << i << ")";
    }
    // Index 0 lies to the right of index 5, so this row of indicators runs from right to left.
    EXPECT_EQ(big.WhichWord[0].Left, 8925);
    EXPECT_EQ(big.WhichWord[5].Left, 7980);

    // The extent of the enlarged layout.
    EXPECT_EQ(big.HiScore.Left + big.HiScore.Width, 9455);
    EXPECT_EQ(big.Command1.Top + big.Command1.Height, 5890);
}

TEST(EnlargeTest, RestoreAfterOneMaximizeDiffersFromTheDesignInFiveControls)
{
    const BoardLayout design = BoardLayout::AtDesign(kDefaultFont);
    BoardLayout layout = maximizedOnce();
    Restore(layout);

    // These five are placed by the answer box, now centred on 1080 + 2535 / 2 = 2347.5. The
    // buttons again follow its lower edge: 3315 + 405 + 150 = 3870.
    expectAll({
        {"Answer", layout.Answer, {1080, 3315, 2535, 405, 12}},
        {"BonusInfo", layout.BonusInfo, {1117.5f, 2755, 2460, 210}},
        {"BonusSign", layout.BonusSign, {1702.5f, 2980, 1290, 285}},
        {"Command1", layout.Command1, {692.5f, 3870, 1455, 375}},
        {"Command2", layout.Command2, {2547.5f, 3870, 1455, 375}},
    });

    // Everything else is back at its design place, size and font.
    BoardLayout rest = layout;
    // With the five known differences replaced by design values, a single comparison covers the
    // whole remaining layout.
    rest.Answer = design.Answer;
    rest.BonusInfo = design.BonusInfo;
    rest.BonusSign = design.BonusSign;
    rest.Command1 = design.Command1;
    rest.Command2 = design.Command2;
    EXPECT_TRUE(rest == design);
    // Repeats part of the comparison control by control, because the one above can only say that
    // something differs, not what.
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(layout.Text[i], design.Text[i]) << "Text(" << i << ")";
    EXPECT_EQ(layout.ScoreWord, design.ScoreWord);
    EXPECT_EQ(layout.ScoreVal, design.ScoreVal);
    EXPECT_EQ(layout.HiPlayer, design.HiPlayer);
    EXPECT_EQ(layout.HiScore, design.HiScore);
}

TEST(EnlargeTest, LaterMaximizesKeepTheTallerAnswerBoxAndLaterRestoresRepeat)
{
    BoardLayout layout = maximizedOnce();
    const BoardLayout firstBig = layout;
    Restore(layout);
    const BoardLayout firstRestored = layout;

    // Starts at 2 because the first round differs: it begins with the design's answer box, the
    // later ones with the box that Restore left.
    for (int round = 2; round <= 4; ++round) {
        Enlarge(layout);
        BoardLayout expected = firstBig;
        // The answer box keeps the height of 405 from the restore where the first maximize gave
        // 400. The buttons below it move down by the same 5: 4965 + 405 + 150 = 5520.
        expected.Answer.Height = 405;
        expected.Command1.Top = 5520;
        expected.Command2.Top = 5520;
        EXPECT_TRUE(layout == expected) << "maximize " << round;
        EXPECT_EQ(layout.Answer, (Geometry{2680, 4965, 4335, 405, 24}));
        EXPECT_EQ(layout.Command1, (Geometry{3192.5f, 5520, 1455, 375}));
        EXPECT_EQ(layout.Command2, (Geometry{5047.5f, 5520, 1455, 375}));
        EXPECT_EQ(layout.Command1.Top + layout.Command1.Height, 5895);

        Restore(layout);
        EXPECT_TRUE(layout == firstRestored) << "restore " << round;
    }
}

// The window-state codes the resize rule reads, and what it does with each LayoutState.
struct ResizeCase {
    // The layout in force before the resize, in the same codes as windowState. It may also hold a
    // value that is no window state, such as 3 or -1.
    int layoutState;
    int windowState;
    bool changes;
    int layoutStateAfter;
};

class ResizeRuleTest : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ResizeRuleTest, SwitchesOnlyBetweenNormalAndMaximized)
{
    const ResizeCase& c = GetParam();
    const BoardLayout design = BoardLayout::AtDesign(kDefaultFont);
    // Start from the layout that LayoutState claims, or the design one for odd values.
    BoardLayout layout = c.layoutState == kWindowMaximized ? maximizedOnce() : design;
    const BoardLayout before = layout;
    int layoutState = c.layoutState;

    // OnResize takes the state and the layout by reference and returns whether it switched, so all
    // three results are checked.
    EXPECT_EQ(OnResize(layoutState, c.windowState, layout), c.changes);
    EXPECT_EQ(layoutState, c.layoutStateAfter);
    if (!c.changes)
        EXPECT_TRUE(layout == before);
    else if (c.layoutStateAfter == kWindowMaximized)
        EXPECT_TRUE(layout == maximizedOnce());
    else
        EXPECT_EQ(layout.Text[0], design.Text[0]);
}

INSTANTIATE_TEST_SUITE_P(
    AllStates, ResizeRuleTest,
    ::testing::Values(
        // Shown at normal size, minimized or restored to normal: no change.
        ResizeCase{0, 0, false, 0}, ResizeCase{0, 1, false, 0},
        ResizeCase{0, 2, true, 2},
        ResizeCase{2, 0, true, 0},
        // Minimized while maximized, or maximized again: no second enlarge.
        ResizeCase{2, 1, false, 2}, ResizeCase{2, 2, false, 2},
        // Any other LayoutState matches neither rule.
        ResizeCase{1, 0, false, 1}, ResizeCase{1, 1, false, 1}, ResizeCase{1, 2, false, 1},
        ResizeCase{3, 0, false, 3}, ResizeCase{3, 2, false, 3},
        ResizeCase{-1, 0, false, -1}, ResizeCase{-1, 2, false, -1}));

TEST(OnResizeTest, MinimizingBetweenLayoutsKeepsTheLayoutInForce)
{
    const BoardLayout design = BoardLayout::AtDesign(kDefaultFont);
    BoardLayout layout = design;
    int layoutState = kWindowNormal;

    // Normal, minimized, normal again: nothing moves.
    for (int state : {kWindowNormal, kWindowMinimized, kWindowNormal})
        EXPECT_FALSE(OnResize(layoutState, state, layout));
    EXPECT_TRUE(layout == design);

    // Maximized, minimized, maximized again: enlarged once only.
    EXPECT_TRUE(OnResize(layoutState, kWindowMaximized, layout));
    // Minimizing leaves layoutState at maximized. That is why the next maximize does not enlarge
    // twice, and why a later return to normal still knows it has to restore.
    EXPECT_FALSE(OnResize(layoutState, kWindowMinimized, layout));
    EXPECT_FALSE(OnResize(layoutState, kWindowMaximized, layout));
    EXPECT_TRUE(layout == maximizedOnce());

    // Minimized from maximized and restored to normal size: back to the normal layout.
    EXPECT_FALSE(OnResize(layoutState, kWindowMinimized, layout));
    EXPECT_TRUE(OnResize(layoutState, kWindowNormal, layout));
    EXPECT_EQ(layoutState, kWindowNormal);
    // The restored answer box, not the design one; the squares do return to their design place.
    EXPECT_EQ(layout.Answer, (Geometry{1080, 3315, 2535, 405, 12}));
    EXPECT_EQ(layout.Text[24], design.Text[24]);
}

} // namespace
