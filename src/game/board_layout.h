// Where each control of the main window stands, in twips, and the enlarged layout of a
// maximized window.  Positions are single-precision so that halves of a twip survive.
#pragma once

#include <array>

#include "platform/geometry.h"

struct BoardLayout {
    std::array<Geometry, 25> Text;
    std::array<Geometry, 10> Try;
    std::array<Geometry, 6> WhichWord;
    Geometry Answer;
    Geometry ScoreWord, ScoreVal, HiPlayer, HiScore;
    Geometry BonusInfo, BonusSign;
    Geometry Command1, Command2, Command3;

    // The design layout.  defaultFontSize is the size of the toolkit's default font, which
    // the score and high-score columns use.
    static BoardLayout AtDesign(float defaultFontSize);

    friend bool operator==(const BoardLayout&, const BoardLayout&) = default;
};

// Window-state codes.
constexpr int kWindowNormal = 0;
constexpr int kWindowMinimized = 1;
constexpr int kWindowMaximized = 2;

// The client area of the main window at design size.
constexpr float kFormClientWidth = 4740;
constexpr float kFormClientHeight = 4410;

// The enlarged layout of a maximized window, and the way back.  Both move every control
// relative to where it stands now, so the two layouts are reached only by alternating them;
// the way back sets a few measures outright and so differs a little from the design layout.
void Enlarge(BoardLayout& layout);
void Restore(BoardLayout& layout);

// The window's size changed.  layoutState records which of the two layouts is in force
// (kWindowNormal or kWindowMaximized); windowState is the window's state code now.  Switches
// the layout when the two disagree and returns whether it did.  A minimized window, or a
// layoutState of any other value, changes nothing.
bool OnResize(int& layoutState, int windowState, BoardLayout& layout);
