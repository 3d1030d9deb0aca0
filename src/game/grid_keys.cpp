#include "game/grid_keys.h"

namespace {

constexpr int kLastSquare = 24;
constexpr int kRowLength = 5;

GridKeyAction focus(int square)
{
    return {GridKeyAction::Focus, square};
}

// Left and right run on across the ends of the rows, so that only the first and the last
// square of the whole grid stop them; up and down stop at the top and bottom rows.
GridKeyAction left(int square)
{
    return square == 0 ? GridKeyAction{} : focus(square - 1);
}

GridKeyAction right(int square)
{
    return square >= kLastSquare ? GridKeyAction{} : focus(square + 1);
}

GridKeyAction up(int square)
{
    return square < kRowLength ? GridKeyAction{} : focus(square - kRowLength);
}

GridKeyAction down(int square)
{
    return square > kLastSquare - kRowLength ? GridKeyAction{} : focus(square + kRowLength);
}

} // namespace

GridKeyAction GridKeyUp(int square, int keyCode)
{
    switch (keyCode) {
    case kKeyLeft: return left(square);
    case kKeyUp: return up(square);
    case kKeyRight: return right(square);
    case kKeyDown: return down(square);
    default: return {};
    }
}

GridKeyAction GridKeyPress(int square, int charCode)
{
    switch (charCode) {
    case 13:
    case '5': return {GridKeyAction::Peek, square};
    case '8': return up(square);
    case '2': return down(square);
    case '4': return left(square);
    case '6': return right(square);
    default: return {};
    }
}
