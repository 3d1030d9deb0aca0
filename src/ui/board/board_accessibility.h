// What a screen reader says about each control of the main window.
#pragma once

#include "core/speech/spoken_view.h"
#include "ui/board/board_widgets.h"

// Gives the controls of the main window the accessible names and descriptions of the spoken
// view (core/speech/spoken_view.h).  Run after every change of the board so that a screen reader
// follows the game; nothing drawn on the screen changes.
void describeBoard(const BoardWidgets& widgets, const SpokenView& spoken);
