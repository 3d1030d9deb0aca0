// Typing and judging guesses, scoring, and the flow from word to word.
#pragma once

#include <optional>

#include "core/game_context.h"

// A character typed into the answer box.  Only letters reach it, as capitals; whatever is
// typed there clears the hint.
std::optional<char> typeCharacter(GameSession& session, char32_t character);

// Backspace in the answer box: the box erases, and the hint is cleared.
void eraseCharacter(GameSession& session);

// Ctrl+A in the answer box: the box selects its text, to be typed over, and the hint is
// cleared.
void selectAnswer(GameSession& session);

// Enter in the answer box: a guess of the wrong length shows the hint; after a judged word
// the next one is laid out; otherwise the guess is judged.
void submitAnswer(GameContext& game);

// Judges the guess against the hidden word, uncovers the word and moves the game on: to the
// next word, to the bonus word after five right, or to the end of the game.
void judgeGuess(GameContext& game);

// A new game from the first word, the keyboard on the first square.
void playAgain(GameContext& game);
