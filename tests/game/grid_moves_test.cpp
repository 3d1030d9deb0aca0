// Keyboard play on the grid: which square each key and character leads to.
#include "game/grid_keys.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

void PrintTo(const GridKeyAction& a, std::ostream* os)
{
    static const char* const kinds[] = {"Nothing", "Peek", "Focus"};
    *os << kinds[a.kind] << "(" << a.square << ")";
}

namespace {

constexpr GridKeyAction nothing{};
constexpr GridKeyAction focus(int square) { return {GridKeyAction::Focus, square}; }
constexpr GridKeyAction peek(int square) { return {GridKeyAction::Peek, square}; }

// Each direction once as an arrow key code and once as a keypad character.
struct Move {
    int square;
    int keyCode;
    int character;
    GridKeyAction expected;
};

TEST(GridKeysTest, ArrowsAndKeypadDigitsMoveAlikeWithinTheGridBounds)
{
    const Move moves[] = {
        // Corners.
        {0, kKeyLeft, '4', nothing}, {0, kKeyUp, '8', nothing},
        {0, kKeyRight, '6', focus(1)}, {0, kKeyDown, '2', focus(5)},
        {4, kKeyRight, '6', focus(5)}, {4, kKeyUp, '8', nothing},
        {4, kKeyLeft, '4', focus(3)}, {4, kKeyDown, '2', focus(9)},
        {20, kKeyLeft, '4', focus(19)}, {20, kKeyDown, '2', nothing},
        {20, kKeyUp, '8', focus(15)}, {20, kKeyRight, '6', focus(21)},
        {24, kKeyRight, '6', nothing}, {24, kKeyDown, '2', nothing},
        {24, kKeyLeft, '4', focus(23)}, {24, kKeyUp, '8', focus(19)},
        // Edges: left and right run across the ends of the rows.
        {5, kKeyLeft, '4', focus(4)}, {5, kKeyUp, '8', focus(0)},
        {19, kKeyRight, '6', focus(20)}, {19, kKeyDown, '2', focus(24)},
        {2, kKeyUp, '8', nothing}, {22, kKeyDown, '2', nothing},
        {10, kKeyLeft, '4', focus(9)}, {14, kKeyRight, '6', focus(15)},
        // The middle.
        {12, kKeyLeft, '4', focus(11)}, {12, kKeyUp, '8', focus(7)},
        {12, kKeyRight, '6', focus(13)}, {12, kKeyDown, '2', focus(17)},
    };
    for (const Move& m : moves) {
        EXPECT_EQ(GridKeyUp(m.square, m.keyCode), m.expected)
            << "key " << m.keyCode << " on square " << m.square;
        EXPECT_EQ(GridKeyPress(m.square, m.character), m.expected)
            << "character " << char(m.character) << " on square " << m.square;
    }
}

TEST(GridKeysTest, UpAndDownStopOnEveryTopAndBottomSquare)
{
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(GridKeyUp(i, kKeyUp), nothing) << i;
        EXPECT_EQ(GridKeyPress(i, '8'), nothing) << i;
        EXPECT_EQ(GridKeyUp(20 + i, kKeyDown), nothing) << 20 + i;
        EXPECT_EQ(GridKeyPress(20 + i, '2'), nothing) << 20 + i;
    }
}

TEST(GridKeysTest, EnterAndFivePeekAtTheSquareItself)
{
    for (int square : {0, 4, 12, 20, 24}) {
        EXPECT_EQ(GridKeyPress(square, 13), peek(square));
        EXPECT_EQ(GridKeyPress(square, '5'), peek(square));
    }
}

TEST(GridKeysTest, EveryOtherKeyOrCharacterDoesNothing)
{
    // Key codes: the digits' and Enter's codes on release, letters, Home/End, keypad arrows'
    // neighbours 36 and 41.
    for (int code : {13, 36, 41, 50, 53, 56, 65, 0, 100, 104})
        EXPECT_EQ(GridKeyUp(12, code), nothing) << code;
    // Characters: letters, other digits, the arrow codes themselves, Backspace, space.
    for (int code : std::initializer_list<int>{'A', 'a', 'z', '0', '1', '3', '7', '9', 37, 38, 39,
                                               40, 8, ' ', 10})
        EXPECT_EQ(GridKeyPress(12, code), nothing) << code;
}

} // namespace
