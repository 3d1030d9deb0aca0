// Peeks at the squares, and the free look that gives one back.
#pragma once

#include "core/game/game_context.h"

// The player peeks at a square.  After a judged word this first lays out the next one; with
// no peek left it beeps.  A peek that uncovers the fifth letter judges the word as found.
void peek(GameContext& game, int square);

// The offered free look gives back the last peek; it is then spent for the rest of the game.
void useFreeLook(GameContext& game);
