/*
 * Draws the next word and a line for it, then writes its letters onto a cleared board.
 * choosePlacement turns random draws into a kind of line, and squareOfLetter maps each letter to a
 * square.
 */
#include "core/game/placement.h"

#include "core/game/word_list.h"

int squareOfLetter(const Placement& placement, int k)
{
    switch (placement.kind) {
    // Letter 2 in row 3 lies at 5 * 2 + 1 = 11.
    case LineKind::Row: return kGridSize * (placement.line - 1) + (k - 1);
    case LineKind::Column: return kGridSize * (k - 1) + (placement.line - 1);
    case LineKind::FallingDiagonal: return (kGridSize + 1) * (k - 1);
    // Runs from the bottom left to the top right: 20, 16, 12, 8, 4.
    case LineKind::RisingDiagonal: return kGridSize * (kGridSize - k) + (k - 1);
    }
    return 0;
}

Placement choosePlacement(PlayLevel level, RandomSource& random)
{
    random.reseedFromClock();
    // Also decides which way a diagonal runs, should one be drawn below.
    const bool column = wholePartOf(2, random.draw()) == 1;
    bool diagonal = false;
    if (rulesOf(level).diagonals) {
        random.reseedFromClock();
        diagonal = wholePartOf(6, random.draw()) == 5;
    }
    if (diagonal)
        return {column ? LineKind::RisingDiagonal : LineKind::FallingDiagonal, 1};
    // The draw gives 0 to 4 and lines count from 1.
    return {column ? LineKind::Column : LineKind::Row, wholePartOf(kGridSize, random.draw()) + 1};
}

void layOutWord(GameContext& game)
{
    GameSession& s = game.session;
    // The hint, the free look and the judged words outlast a word and are not reset here.
    s.triesUsed = 0;
    s.lastPeek = -1;
    s.letterPeeks = 0;
    s.letters = {};
    s.uncovered = {};
    s.guess.clear();
    s.wordJudged = false;
    s.answer = drawWord(rulesOf(game.book.wordSet).words, game.random);
    const Placement placement = choosePlacement(game.book.playLevel, game.random);
    for (int k = 1; k <= kGridSize; ++k)
        s.letters[squareOfLetter(placement, k)] = s.answer[k - 1];
    game.events.wordLaidOut = true;
}
