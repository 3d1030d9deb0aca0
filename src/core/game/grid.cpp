/*
 * Finds the square an arrow step leads to by arithmetic on the numbers 0 to 24, counted row by
 * row.
 */
#include "core/game/grid.h"

#include "core/game/game_session.h"

std::optional<int> neighbour(int square, Direction direction)
{
    constexpr int kLast = kSquareCount - 1;
    switch (direction) {
    // From 5, the start of the second row, left gives 4, the end of the first.
    case Direction::Left: return square == 0 ? std::nullopt : std::optional(square - 1);
    case Direction::Right: return square >= kLast ? std::nullopt : std::optional(square + 1);
    case Direction::Up:
        return square < kGridSize ? std::nullopt : std::optional(square - kGridSize);
    case Direction::Down:
        // 24 - 5 = 19 is the last square with a row below it, so 20 to 24 stop here.
        return square > kLast - kGridSize ? std::nullopt : std::optional(square + kGridSize);
    }
    return std::nullopt;
}
