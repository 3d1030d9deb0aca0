// What a screen reader says about each control of the main window.
#pragma once

#include "core/game_view.h"
#include "ui/board_widgets.h"
#include "core/game_session.h"

// Gives the controls of the main window accessible names and descriptions that tell what
// the board shows: a square its row, column and letter, a try mark whether it is spent, a
// score column its lines.  Run after every change of the board so that a screen reader
// follows the game; nothing drawn on the screen changes.
void describeBoard(const BoardWidgets& widgets, const GameSession& session,
                   const GameView& view);
