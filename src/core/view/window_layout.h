// Where each control of the main window stands, in twips, and the enlarged layout of a
// maximized window.
#pragma once

#include <array>

#include "core/game/game_session.h"
#include "core/view/geometry.h"

struct WindowLayout {
    std::array<Geometry, kSquareCount> squares;
    std::array<Geometry, kMostTries> tryMarks;
    std::array<Geometry, kMostWords> wordMarks;
    Geometry answerBox;
    Geometry gameWords, gamePoints, highScoreNames, highScorePoints;
    Geometry hintLine, bonusSign;
    Geometry playAgainButton, exitButton, freeLookButton;

    // The design layout.  defaultFontSize is the size of the toolkit's default font, which
    // the score and high-score columns use.
    static WindowLayout atDesign(float defaultFontSize);

    friend bool operator==(const WindowLayout&, const WindowLayout&) = default;
};

enum class WindowState { Normal, Minimized, Maximized };

// The client area of the main window at design size.
constexpr float kClientWidth = 4740;
constexpr float kClientHeight = 4410;

// The enlarged layout of a maximized window, and the way back.  Both move every control
// relative to where it stands now, so the two layouts are reached only by alternating them;
// the way back sets a few measures outright and so differs a little from the design layout.
void enlarge(WindowLayout& layout);
void restore(WindowLayout& layout);

// The window's state changed.  inForce is the layout now shown: Normal for the design one,
// Maximized for the enlarged one.  Switches the layout when the window is maximized or
// restored to normal size, and returns whether it did; minimizing changes nothing.
bool followWindowState(WindowState& inForce, WindowState window, WindowLayout& layout);
