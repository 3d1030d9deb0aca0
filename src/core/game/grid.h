// Moving about the grid with the arrow keys and the keypad's digits.
#pragma once

#include <optional>

enum class Direction { Left, Up, Right, Down };

// The square next to square in a direction, or nothing at the edge.  Left and right run on
// across the ends of the rows, so that only the first and the last square of the whole grid
// stop them; up and down stop at the top and bottom rows.
std::optional<int> neighbour(int square, Direction direction);
