// A game on plain data: the records, the board's view, fixed draws and recorded requests.
#pragma once

#include <vector>

#include "fixed_draws.h"
#include "game/board.h"
#include "game/guess.h"
#include "game/word_list.h"

class RecordedEvents : public GameEvents {
public:
    void Beep() override { ++beeps; }
    void NewHighScore() override { ++highScores; }
    void FocusSquare(int square) override { focused.push_back(square); }
    int beeps = 0;
    int highScores = 0;
    std::vector<int> focused;
};

class GameFixture {
public:
    GameFixture()
    {
        FillWordList(session);
        SetTriesAllowed(session, book.PlayLevel);
    }

    // Lays out the next word: word number wordIndex of the active set, in row 1 (squares 0
    // to 4) or in the placement the draws after it choose.
    void layOut(int wordIndex, std::initializer_list<double> placementDraws = {0.0, 0.0})
    {
        if (session.NextWordPending) {
            session.NextWordPending = false;
            ++session.WordNumber;
        }
        random.push({(wordIndex - 1 + 0.5) / (book.WordSet == 1 ? 400.0 : 2000.0)});
        random.push(placementDraws);
        Play(game);
    }

    // Types text into the answer box as a player would, then Enter.
    void type(const std::string& text)
    {
        for (char c : text) {
            const int k = JudgeGuess(game, static_cast<unsigned char>(c));
            if (k == 8 && !view.Answer.text.empty())
                view.Answer.text.pop_back();
            else if (k != 0)
                view.Answer.text += static_cast<char>(k);
        }
    }
    void enter() { JudgeGuess(game, 13); }
    void guess(const std::string& text)
    {
        type(text);
        enter();
    }

    GameSession session;
    ScoreBook book;
    BoardView view = BoardView::AtDesign();
    FixedDraws random;
    RecordedEvents events;
    GameContext game{session, book, view, random, events};
};
