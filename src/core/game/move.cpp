/*
 * Runs one move at a time on the game. apply() empties the context's events, std::visit picks the
 * overload of Rules for the move's type, and that rule changes the session or the score book. Some
 * rules write their events through the context themselves, while others return a result that is
 * stored here. The caller gets a copy of the events, which the next move's reset leaves untouched.
 */
#include "core/game/move.h"

#include "core/game/guess.h"
#include "core/game/name_entry.h"
#include "core/game/peeks.h"
#include "core/game/placement.h"
#include "core/game/scoring.h"

namespace {

// One rule a move, each given the game to change and what it made happen.
struct Rules {
    // A reference, so that the rules change the caller's game although Rules itself is a
    // temporary.
    GameContext& game;

    void operator()(const StartGame&) { layOutWord(game); }
    void operator()(const PeekAt& move) { peek(game, move.square); }
    void operator()(const StepFrom& move)
    {
        // One of the two events is set, not both: right from 24 leaves squareReached empty and
        // reports the edge.
        game.events.squareReached = neighbour(move.square, move.direction);
        if (!game.events.squareReached)
            game.events.edgeMet = move.direction;
    }
    void operator()(const TypeCharacter& move)
    {
        game.events.answerEdited = typeCharacter(game.session, move.character, move.selection);
    }
    void operator()(const EraseCharacter& move)
    {
        if (move.byWord)
            game.session.hint = Hint::None;  // as for any key typed; the box erases
        else
            game.events.answerEdited = eraseCharacter(game.session, move.selection);
    }
    void operator()(const SelectAnswer&) { selectAnswer(game.session); }
    void operator()(const EditAnswer& move) { editAnswer(game.session, move.text); }
    void operator()(const SubmitAnswer&) { submitAnswer(game); }
    void operator()(const UseFreeLook&) { useFreeLook(game); }
    void operator()(const PlayAgain&) { playAgain(game); }
    void operator()(const ChoosePlayLevel& move)
    {
        // The word on the board stays where it lies, but peek() reads the level at each call, so
        // the new number of peeks counts at once.
        game.book.playLevel = move.level;
        game.events.optionChosen = Option::PlayLevel;
    }
    void operator()(const ChooseWordSet& move)
    {
        game.book.wordSet = move.wordSet;
        game.events.optionChosen = Option::WordSet;
    }
    void operator()(const EnterName& move)
    {
        // The total comes from the session, not from the move, and the event stays empty when no
        // place was taken.
        game.events.placeEntered = enterHighScore(game.book, gameTotal(game.session), move.name);
    }
};

} // namespace

Events apply(GameContext& game, const Move& move)
{
    // Without this, events of the previous move would be reported again.
    game.events = {};
    std::visit(Rules{game}, move);
    return game.events;
}
