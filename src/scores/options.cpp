/*
 * Carries an Options menu choice into the book and the view, and a play level into the session's
 * allowed tries as well. The Apply functions touch the view alone, so calling one by itself leaves
 * the book and the session as they were.
 */
#include "scores/options.h"

#include "game/board.h"

void ApplyPlayLevel(BoardView& view, int playLevel)
{
    // Without this check a level of 7 would clear all three marks and still show the boxes as for
    // Hard Play.
    if (playLevel < 1 || playLevel > 3)
        return;
    view.EasyPlayChecked = playLevel == 1;
    view.MediumPlayChecked = playLevel == 2;
    view.HardPlayChecked = playLevel == 3;
    // Try(0) to Try(5) always show; each harder level hides the boxes above its last peek.
    const int lastShown = playLevel == 1 ? 9 : playLevel == 2 ? 7 : 6;
    // Visibility is set both ways, so going back to an easier level brings boxes back: level 2
    // shows 6 and 7 and hides 8 and 9.
    for (int i = 6; i <= 9; ++i)
        view.Try[i].visible = i <= lastShown;
}

void ApplyWordSet(BoardView& view, int wordSet)
{
    if (wordSet != 1 && wordSet != 2)
        return;
    view.EasyWordsChecked = wordSet == 1;
    view.AllWordsChecked = wordSet == 2;
}

namespace {

void choosePlayLevel(GameContext& game, int playLevel)
{
    game.book.PlayLevel = static_cast<std::int16_t>(playLevel);
    SetTriesAllowed(game.session, playLevel);
    ApplyPlayLevel(game.view, playLevel);
}

void chooseWordSet(GameContext& game, int wordSet)
{
    game.book.WordSet = static_cast<std::int16_t>(wordSet);
    ApplyWordSet(game.view, wordSet);
}

} // namespace

void EasyWords(GameContext& game) { chooseWordSet(game, 1); }
void AllWords(GameContext& game) { chooseWordSet(game, 2); }
void EasyPlay(GameContext& game) { choosePlayLevel(game, 1); }
void MediumPlay(GameContext& game) { choosePlayLevel(game, 2); }
void HardPlay(GameContext& game) { choosePlayLevel(game, 3); }
