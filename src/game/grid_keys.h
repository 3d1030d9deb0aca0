// Keyboard play on the grid: the arrow keys move the focus when they are released, and the
// characters of a numeric keypad peek ("5", Enter) or move it ("8", "2", "4", "6").
#pragma once

struct GridKeyAction {
    enum Kind { Nothing, Peek, Focus };
    Kind kind = Nothing;
    int square = -1;  // the square to peek at or to give the focus to

    friend bool operator==(const GridKeyAction&, const GridKeyAction&) = default;
};

// Key codes of the arrow keys, as the key-release event reports them.
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;

// A key released on the given square (0 to 24).  Only the arrow keys act; Shift, Ctrl and
// Alt make no difference, so the caller passes no shift state.
GridKeyAction GridKeyUp(int square, int keyCode);

// A character typed on the given square: Enter (13) and "5" peek at it, "8", "2", "4" and "6"
// move as the arrows do.  Any other character does nothing.
GridKeyAction GridKeyPress(int square, int charCode);
