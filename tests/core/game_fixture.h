// A game on plain data: the session, the score book and fixed draws.
#pragma once

#include <string>
#include <vector>

#include "fixed_draws.h"
#include "core/game/placement.h"
#include "core/view/game_view.h"
#include "core/game/guess.h"
#include "core/game/move.h"
#include "core/game/peeks.h"
#include "core/text/utf8.h"
#include "view_printers.h"

class GameFixture {
public:
    // Lays out a word: word number wordIndex of the active set, in row 1 (squares 0 to 4) or
    // in the placement the draws after it choose.
    void layOut(int wordIndex, std::initializer_list<double> placementDraws = {0.0, 0.0})
    {
        random.push({(wordIndex - 1 + 0.5) / rulesOf(book.wordSet).words});
        random.push(placementDraws);
        layOutWord(game);
    }

    // Types text at the end of the answer box as a player would: each character goes
    // through the rules; '\b' is Backspace.  Returns what the last key made happen.
    Events type(const std::string& text)
    {
        Events happened;
        for (char c : text) {
            const int end = characterCount(session.guess);
            if (c == '\b')
                happened = play(EraseCharacter{{end, end}});
            else
                happened = play(TypeCharacter{static_cast<unsigned char>(c), {end, end}});
        }
        return happened;
    }
    // A move, as the window makes it, and what it made happen.
    Events play(const Move& move) { return apply(game, move); }
    Events enter() { return play(SubmitAnswer{}); }
    Events guess(const std::string& text)
    {
        type(text);
        return enter();
    }

    GameView view() const { return viewOf(session, book); }

    GameSession session;
    ScoreBook book;
    FixedDraws random;
    GameContext game{session, book, random};
};
