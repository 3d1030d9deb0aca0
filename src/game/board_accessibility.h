// What a screen reader says about each control of the main window.
#pragma once

#include "game/board_view.h"

class QWidget;

// Gives the controls of the main window `window` (found by their names: "Text(7)",
// "Try(0)", "Answer", ...) accessible names and descriptions that tell what the board shows:
// a square its row, column and letter, a Try box whether it is spent, a score column its
// lines. Run after every change of the board so that a screen reader follows the game;
// nothing drawn on the screen changes.
void describeBoard(QWidget* window, const BoardView& view);
