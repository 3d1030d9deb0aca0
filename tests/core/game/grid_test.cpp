// Moving about the grid: which square lies next to another in each direction.
#include "core/game/grid.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const char* nameOf(Direction direction)
{
    switch (direction) {
    case Direction::Left: return "left";
    case Direction::Up: return "up";
    case Direction::Right: return "right";
    case Direction::Down: return "down";
    }
    return "?";
}

// One step and the square it should reach; an empty expected means that the grid ends there.
struct Move {
    int square;
    Direction direction;
    std::optional<int> expected;
};

// Squares count from 0 to 24 along the rows, five to a row. Left and right therefore take or add
// one even at a row's end (4 goes right to 5, 20 goes left to 19), and only 0 has nothing to its
// left and only 24 nothing to its right. Up and down take or add five and never wrap.
TEST(Neighbour, MovesWithinTheGridBounds)
{
    using enum Direction;
    constexpr std::nullopt_t none = std::nullopt;
    const Move moves[] = {
        // Corners.
        {0, Left, none}, {0, Up, none}, {0, Right, 1}, {0, Down, 5},
        {4, Right, 5}, {4, Up, none}, {4, Left, 3}, {4, Down, 9},
        {20, Left, 19}, {20, Down, none}, {20, Up, 15}, {20, Right, 21},
        {24, Right, none}, {24, Down, none}, {24, Left, 23}, {24, Up, 19},
        // Edges: left and right run across the ends of the rows.
        {5, Left, 4}, {5, Up, 0}, {19, Right, 20}, {19, Down, 24},
        {2, Up, none}, {22, Down, none}, {10, Left, 9}, {14, Right, 15},
        // The middle.
        {12, Left, 11}, {12, Up, 7}, {12, Right, 13}, {12, Down, 17},
    };
    for (const Move& m : moves)
        EXPECT_EQ(neighbour(m.square, m.direction), m.expected)
            << nameOf(m.direction) << " from square " << m.square;
}

// Goes through all five columns: with i = 3, square 3 has nothing above and 8 below, while square
// 23 has nothing below and 18 above.
TEST(Neighbour, UpAndDownStopOnEveryTopAndBottomSquare)
{
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(neighbour(i, Direction::Up), std::nullopt) << i;
        EXPECT_EQ(neighbour(20 + i, Direction::Down), std::nullopt) << 20 + i;
        EXPECT_EQ(neighbour(i, Direction::Down), i + 5) << i;
        EXPECT_EQ(neighbour(20 + i, Direction::Up), 15 + i) << 20 + i;
    }
}

} // namespace
