#include "core/speech/spoken_view.h"

#include <algorithm>

#include "core/speech/announcements.h"
#include "core/view/game_view.h"

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

std::string spokenLines(const std::string& text)
{
    std::string spoken;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::size_t first = start, last = end;
        while (first < last && isSpace(text[first]))
            ++first;
        while (last > first && isSpace(text[last - 1]))
            --last;
        const bool rule = text.find_first_not_of('-', first) >= last;
        if (first < last && !rule) {
            if (!spoken.empty())
                spoken += ", ";
            spoken.append(text, first, last - first);
        }
        start = end + 1;
    }
    return spoken.empty() ? "empty" : spoken;
}

SpokenView spokenViewOf(const GameSession& session, const GameView& view)
{
    SpokenView spoken;
    // A tried square without a letter stays as blank as an untried one, to the ear as to the
    // eye.  Said without a pause, "Row 3 column 3 blank", a step takes half a second less than
    // with commas and a colon; a square reads as a cell, with no role after its letter that
    // would make "A" the article.  How to peek is said once, when the window opens.
    for (int i = 0; i < kSquareCount; ++i) {
        const std::string& letter = view.squares[i];
        spoken.squares[i].name = "Row " + std::to_string(i / kGridSize + 1) + " column "
                                 + std::to_string(i % kGridSize + 1) + ' '
                                 + (letter.empty() ? "blank" : letter);
    }
    for (int i = 0; i < kMostTries; ++i)
        spoken.tryMarks[i].name = "Peek " + std::to_string(i + 1)
                                  + (i < session.triesUsed ? ": spent" : ": not spent");
    const int judged = static_cast<int>(session.judged.size());
    for (int i = 0; i < kMostWords; ++i)
        spoken.wordMarks[i].name = (i < kWordsPerGame ? "Word " + std::to_string(i + 1) : "Bonus word")
                                   + (i < judged ? ": judged" : ": to come");

    // What the answer box is for as the game stands; F2 reads the score columns, which the
    // keyboard does not reach.
    spoken.answerBox = {"Answer", answerBoxAdvice(session)};
    spoken.gameWords = {"Words of this game", spokenLines(view.gameWords)};
    spoken.gamePoints = {"Points of this game", spokenLines(view.gamePoints)};
    spoken.highScoreNames = {"High-score names", spokenLines(view.highScoreNames)};
    spoken.highScorePoints = {"High scores", spokenLines(view.highScorePoints)};
    spoken.bonusSign = {"Bonus word", {}};

    spoken.playAgainButton = {"Play Again", "Start a new game"};
    spoken.exitButton = {"Exit", "Close Lexipeek"};
    // Its caption reads "USE" while it has the focus; the name stays what the button is.
    spoken.freeLookButton = {
        "Free look", "Gives back the last peek, once a game, when every peek of a word is spent"};
    return spoken;
}
