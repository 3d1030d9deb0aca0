// The board's keyboard order: every control once, the stops in their order, and the presses
// that the sentences name counted along it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/view/tab_order.h"

namespace {

// Compares control and index together. A result of 1 proves at once that the place is present and
// that it is not repeated.
int count(BoardControl control, int index)
{
    return static_cast<int>(std::count(kTabChain.begin(), kTabChain.end(),
                                       ControlPlace{control, index}));
}

} // namespace

TEST(TabOrder, HoldsEveryControlOnceAndTheMarksInTheirOrder)
{
    for (int i = 0; i < kSquareCount; ++i)
        EXPECT_EQ(count(BoardControl::Square, i), 1) << "square " << i;
    for (int i = 0; i < kMostTries; ++i)
        EXPECT_EQ(count(BoardControl::TryMark, i), 1) << "try mark " << i;
    for (int i = 0; i < kMostWords; ++i)
        EXPECT_EQ(count(BoardControl::WordMark, i), 1) << "word mark " << i;
    // Controls that exist singly are held under index 0.
    for (BoardControl one : {BoardControl::PlayAgainButton, BoardControl::ExitButton,
                             BoardControl::BonusSign, BoardControl::AnswerBox,
                             BoardControl::FreeLookButton})
        EXPECT_EQ(count(one, 0), 1);

    // The stops are picked out of the full chain by takesTab, so their order is the chain's own.
    std::vector<ControlPlace> stops;
    std::vector<int> tries;
    for (const ControlPlace place : kTabChain) {
        if (takesTab(place))
            stops.push_back(place);
        if (place.control == BoardControl::TryMark)
            tries.push_back(place.index);
    }
    // Of all the squares only the middle one is a stop; with 25 squares the integer division gives
    // index 12. Try marks and word marks are in the chain but take no Tab.
    const std::vector<ControlPlace> order{
        {BoardControl::PlayAgainButton}, {BoardControl::ExitButton},
        {BoardControl::Square, kSquareCount / 2}, {BoardControl::AnswerBox},
        {BoardControl::FreeLookButton}};
    EXPECT_EQ(stops, order);
    EXPECT_TRUE(std::is_sorted(tries.begin(), tries.end()));
}

// The third argument chooses the direction, true meaning backwards, and the walk wraps round the
// chain. The corner square takes no Tab itself but can still be where the walk starts.
TEST(TabOrder, CountsThePressesFromOneControlToAnotherAsTheGameStands)
{
    const ControlPlace middle{BoardControl::Square, kSquareCount / 2};
    const ControlPlace corner{BoardControl::Square, 0};
    const ControlPlace box{BoardControl::AnswerBox};
    GameSession playing;
    GameSession offered;
    offered.freeLook = FreeLook::Offered;
    GameSession over;
    // Ending the game makes Play Again and Exit stops, so the forward walk from the corner goes
    // Play Again, Exit, middle square, answer box: 4 presses.
    over.gameOver = true;

    EXPECT_EQ(tabPresses(middle, box, false, playing), 1);
    EXPECT_EQ(tabPresses(corner, box, true, playing), 1);
    EXPECT_EQ(tabPresses(corner, box, true, offered), 2) << "the free-look button stands between";
    EXPECT_EQ(tabPresses(corner, box, false, playing), 2) << "by the middle square";
    EXPECT_EQ(tabPresses(corner, box, false, over), 4) << "by Play Again and Exit";
    // 0 means that the target cannot be reached by Tab.
    EXPECT_EQ(tabPresses(corner, {BoardControl::FreeLookButton}, false, playing), 0)
        << "a disabled button takes no Tab";
}
