/*
 * Spends peeks at the word on the board and gives one back through the free look, which moves from
 * Waiting to Offered to Spent.
 */
#include "core/game/peeks.h"

#include "core/game/placement.h"
#include "core/game/guess.h"

void peek(GameContext& game, int square)
{
    GameSession& s = game.session;
    s.hint = Hint::None;
    s.optionsOpen = false;
    if (s.gameOver)
        return;
    // Comes before the limit is tested, as layOutWord sets triesUsed back to 0 and this peek
    // belongs to the new word.
    if (s.wordJudged)
        layOutWord(game);
    const int allowed = rulesOf(game.book.playLevel).peeks;
    if (s.triesUsed >= allowed) {
        game.events.peekRefused = true;
        return;
    }
    ++s.triesUsed;
    if (s.triesUsed == allowed && s.freeLook == FreeLook::Waiting) {
        s.freeLook = FreeLook::Offered;
        game.events.freeLookOffered = true;
    }
    game.events.peeked = true;
    // Read before the square is marked uncovered below, or every peek would seem a repeat.
    game.events.peekedBefore = s.uncovered[square];
    s.lastPeek = square;
    s.uncovered[square] = true;
    if (s.letters[square] != 0)
        ++s.letterPeeks;
    if (s.letterPeeks == kGridSize) {
        // Filling in the answer makes judgeGuess count the word as right.
        s.guess = s.answer;
        judgeGuess(game);
    }
}

void useFreeLook(GameContext& game)
{
    GameSession& s = game.session;
    if (s.freeLook != FreeLook::Offered || s.triesUsed == 0)
        return;
    // Only the count goes back; the square stays uncovered.
    --s.triesUsed;
    s.freeLook = FreeLook::Spent;
    game.events.freeLookUsed = true;
}
