// A game on plain data: the session, the score book, fixed draws and recorded events.
#pragma once

#include <string>
#include <vector>

#include "fixed_draws.h"
#include "core/placement.h"
#include "core/game_view.h"
#include "core/guess.h"
#include "core/peeks.h"
#include "view_printers.h"

class RecordedEvents : public GameEvents {
public:
    void beep() override { ++beeps; }
    void highScoreEarned() override { ++highScoresEarned; }
    void focusSquare(int square) override { focused.push_back(square); }
    int beeps = 0;
    int highScoresEarned = 0;
    std::vector<int> focused;
};

class GameFixture {
public:
    // Lays out a word: word number wordIndex of the active set, in row 1 (squares 0 to 4) or
    // in the placement the draws after it choose.
    void layOut(int wordIndex, std::initializer_list<double> placementDraws = {0.0, 0.0})
    {
        random.push({(wordIndex - 1 + 0.5) / (book.wordSet == 1 ? 400.0 : 2000.0)});
        random.push(placementDraws);
        layOutWord(game);
    }

    // Types text into the answer box as a player would: each character goes through the
    // rules and the box takes the capital they return; '\b' is Backspace.
    void type(const std::string& text)
    {
        for (char c : text) {
            if (c == '\b') {
                eraseCharacter(session);
                if (!session.guess.empty())
                    session.guess.pop_back();
            } else if (const auto capital = typeCharacter(session, static_cast<unsigned char>(c))) {
                session.guess += *capital;
            }
        }
    }
    void enter() { submitAnswer(game); }
    void guess(const std::string& text)
    {
        type(text);
        enter();
    }

    GameView view() const { return viewOf(session, book); }

    GameSession session;
    ScoreBook book;
    FixedDraws random;
    RecordedEvents events;
    GameContext game{session, book, random, events};
};
