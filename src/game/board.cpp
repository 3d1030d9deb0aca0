/*
 * Hides a word in a square grid of letters and runs the player's peeks at it. Play resets the
 * counters, fetches a word and stores its letters in the session's cells along a chosen line,
 * while the squares of the view stay blank. PeekCell spends a try and copies one cell to the view,
 * and it calls Play itself when a judged word is still waiting to be followed by the next.
 * UseFreeLook returns the last try spent.
 */
#include "game/board.h"

#include "game/guess.h"
#include "game/new_word.h"

int SquareOfLetter(const Placement& placement, int k, int gridSize)
{
    switch (placement.kind) {
    case 0:
        return gridSize * (placement.line - 1) + (k - 1);
    case 1:
        return gridSize * (k - 1) + (placement.line - 1);
    case 2:
        return (gridSize + 1) * (k - 1);
    default:
        // With a grid of 5, letter 1 lands in square 20 and letter 5 in square 4.
        return gridSize * (gridSize - k) + (k - 1);
    }
}

Placement ChoosePlacement(int playLevel, RandomSource& random)
{
    Placement placement;
    random.reseedFromClock();
    placement.kind = wholePartOf(2, random.draw());
    if (playLevel > 1) {
        random.reseedFromClock();
        // Adding 2 turns row 0 into falling diagonal 2 and column 1 into rising diagonal 3, which
        // need no line number.
        if (wholePartOf(6, random.draw()) == 5)
            placement.kind += 2;
    }
    if (placement.kind < 2)
        placement.line = wholePartOf(5, random.draw()) + 1;
    return placement;
}

void SetTriesAllowed(GameSession& session, int playLevel)
{
    switch (playLevel) {
    case 1: session.TriesAllowed = 10; break;
    case 2: session.TriesAllowed = 8; break;
    case 3: session.TriesAllowed = 7; break;
    default: break;
    }
}

void Play(GameContext& game)
{
    GameSession& s = game.session;
    BoardView& v = game.view;
    s.TriesUsed = 0;
    s.LettersShown = 0;
    for (int i = 0; i < s.GridSize * s.GridSize; ++i) {
        s.Cells[i].clear();
        v.Text[i].text.clear();
    }
    v.Answer.background = colours::AnswerNewWord;
    v.Answer.text.clear();
    for (TextBoxView& box : v.Try)
        box.background = colours::Purple;
    v.Answer.locked = false;
    v.Command1.visible = false;
    v.Command2.visible = false;
    NewWord(s.HiddenWord, s, game.book, game.random);
    if (s.WordNumber == 1) {
        v.ScoreWord.text.clear();
        v.ScoreVal.text.clear();
    }
    const Placement placement = ChoosePlacement(game.book.PlayLevel, game.random);
    for (int k = 1; k <= s.GridSize; ++k)
        s.Cells[SquareOfLetter(placement, k, s.GridSize)] = s.HiddenWord.substr(k - 1, 1);
}

void PeekCell(GameContext& game, int square)
{
    GameSession& s = game.session;
    BoardView& v = game.view;
    v.BonusInfo.clear();
    v.OptionsEnabled = false;
    if (s.GameOver)
        return;
    SetTriesAllowed(s, game.book.PlayLevel);
    // The next word is laid out only at this peek, so the judged one stays on view until then;
    // Play zeroes TriesUsed and so must run before the limit is tested.
    if (s.NextWordPending) {
        s.NextWordPending = false;
        ++s.WordNumber;
        Play(game);
    }
    if (s.TriesUsed >= s.TriesAllowed) {
        game.events.Beep();
        return;
    }
    v.Try[s.TriesUsed].background = colours::Magenta;
    ++s.TriesUsed;
    if (s.TriesUsed == s.TriesAllowed)
        v.Command3.enabled = true;
    if (!s.Cells[square].empty()) {
        v.Text[square].text = s.Cells[square];
        ++s.LettersShown;
    }
    if (s.LettersShown == s.GridSize) {
        v.Answer.text = s.HiddenWord;
        JudgeGuess(game, 13);
    }
}

void UseFreeLook(GameContext& game)
{
    GameSession& s = game.session;
    if (s.TriesUsed == 0)
        return;
    // The count goes down first because boxes are numbered from 0: after 10 tries the last painted
    // one is Try[9].
    --s.TriesUsed;
    game.view.Try[s.TriesUsed].background = colours::Purple;
    game.view.Command3.visible = false;
    game.events.FocusSquare(12);
}
