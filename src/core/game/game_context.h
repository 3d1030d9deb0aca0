// Everything the game's rules work on, and what they report beyond the state they leave.
#pragma once

#include <optional>

#include "core/game/answer_edit.h"
#include "core/game/game_session.h"
#include "core/game/grid.h"
#include "core/game/random_source.h"
#include "core/game/score_book.h"

// What a move made happen besides the state it left: what the window answers with a sound,
// a dialog or the keyboard's place, and what a screen reader is told.
struct Events {
    bool wordLaidOut = false;     // a new word: the first of all, the next, or the first of a new game
    bool peeked = false;          // a peek was spent, at the session's last peek
    bool peekedBefore = false;    // on a square of this word peeked at before
    bool freeLookOffered = false; // the peek spent the last one, and the free look is offered
    bool judged = false;          // the word on the board was judged
    bool peekRefused = false;     // a peek was asked for with none left
    bool gameEnded = false;       // the last word of the game was judged
    bool placeEarned = false;     // and the game's total earns a place in the high-score table
    bool newGameStarted = false;  // Play Again laid out the first word of a new game
    bool freeLookUsed = false;    // the free look gave a peek back
    std::optional<int> squareReached;        // a step about the grid arrived at this square
    std::optional<Direction> edgeMet;        // a step about the grid met its edge: no square there
    std::optional<AnswerEdit> answerEdited;  // a key typed into the answer box changed it
    std::optional<Option> optionChosen;      // an option was chosen
    std::optional<int> placeEntered;         // a name took this place (0 the best) in the high scores
    friend bool operator==(const Events&, const Events&) = default;
};

struct GameContext {
    GameSession& session;
    ScoreBook& book;
    RandomSource& random;
    Events events{};
};
