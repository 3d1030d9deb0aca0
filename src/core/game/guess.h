// Typing and judging guesses, and the flow from word to word (a word's points: core/game/scoring.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/game/answer_edit.h"
#include "core/game/game_session.h"
#include "core/game/score_book.h"

struct GameContext;

// A character typed into the answer box over its selection.  Only letters reach it, as
// capitals, and only while a game is under way; whatever is typed clears the hint.  Returns
// the change made to the box, if any.
std::optional<AnswerEdit> typeCharacter(GameSession& session, char32_t character,
                                        TextRange selection);

// Backspace in the answer box: the selection, or else the character before the caret, is
// erased, and the hint is cleared.  Returns the change made to the box, if any.
std::optional<AnswerEdit> eraseCharacter(GameSession& session, TextRange selection);

// Ctrl+A in the answer box: the box selects its text, to be typed over, and the hint is
// cleared.
void selectAnswer(GameSession& session);

// A change the answer box made by its own means (pasting, deleting forward, undoing): its
// text is the answer now.
void editAnswer(GameSession& session, const std::string& text);

// Enter in the answer box: a guess of the wrong length shows the hint; after a judged word
// the next one is laid out; otherwise the guess is judged.
void submitAnswer(GameContext& game);

// Judges the guess against the hidden word, uncovers the word and moves the game on: to the
// next word, to the bonus word after five right, or to the end of the game.
void judgeGuess(GameContext& game);

// A new game from the first word.
void playAgain(GameContext& game);
