/*
 * Builds the look of the window afresh on each call from the session and the score book, changing
 * neither. viewOf() goes from the squares to the menus and leaves the answer's colour, the hint
 * and the checked items to helpers. Names and points go into separate texts, so whatever adds a
 * line to one must add one to the other, or the rows no longer stand level.
 */
#include "core/view/game_view.h"

#include <algorithm>

#include "core/text/number_text.h"
#include "core/game/scoring.h"
#include "core/text/utf8.h"

namespace {

// The column shows a dozen characters of a name; a name of megabytes (an edited settings
// file, a huge paste) would only stall the window while it lays the line out unseen.
constexpr int kShownNameCharacters = 255;

// The menu item checked for an option's value: its row's, or the first for a value the game
// does not know, as the menu always shows one checked.
template <typename Value, typename Row, std::size_t N>
std::array<bool, N> checkedItems(const std::array<Row, N>& rows, Value value, Value Row::*key)
{
    std::array<bool, N> checked{};
    // key points to the member to compare, so one template serves both menus.
    const auto row = std::ranges::find(rows, value, key);
    checked[row != rows.end() ? row - rows.begin() : 0] = true;
    return checked;
}

Rgb answerFace(const GameSession& s)
{
    if (s.answer.empty())
        return colours::AnswerAtStart;
    // back() needs at least one judged word, so wordJudged may be true only when judged is not
    // empty.
    if (s.wordJudged && s.judged.back().right)
        return colours::AnswerRight;
    return colours::AnswerNewWord;
}

} // namespace

std::string shownName(const std::string& name)
{
    // Cutting at a character's first byte keeps a multi-byte character from being split; a shorter
    // name comes back whole.
    return name.substr(0, byteOfCharacter(name, kShownNameCharacters));
}

std::string hintText(Hint hint)
{
    switch (hint) {
    case Hint::None: return {};
    case Hint::WordLength: return "All words are " + signedNumberText(kGridSize) + " letters";
    case Hint::BonusEarned: return "5 right in a row!";
    }
    return {};
}

std::string tryMarksTip()
{
    std::string peeks;  // "Easy Play gives 10, Medium Play 8, ..."
    for (const PlayLevelRules& row : kPlayLevels) {
        const bool first = peeks.empty();
        peeks += (first ? "" : ", ") + std::string(row.name) + (first ? " gives " : " ")
                 + std::to_string(row.peeks);
    }
    return "Peeks at this word: every peek lights one box, whether the square holds a letter or "
           "stays blank. "
           + peeks + "; every peek left adds " + std::to_string(kPointsPerPeekLeft) + " points.";
}

GameView viewOf(const GameSession& s, const ScoreBook& book)
{
    GameView view;
    // A peeked square that holds 0 keeps its empty text, just like one not peeked.
    for (int i = 0; i < kSquareCount; ++i)
        if (s.uncovered[i] && s.letters[i] != 0)
            view.squares[i] = std::string(1, s.letters[i]);
    const int marksShown = rulesOf(book.playLevel).marksShown;
    for (int i = 0; i < kMostTries; ++i)
        view.tryMarks[i] = {i < s.triesUsed ? colours::Magenta : colours::Purple, i < marksShown};
    const int judged = static_cast<int>(s.judged.size());
    const bool bonus = bonusEarned(s);
    for (int i = 0; i < kMostWords; ++i)
        view.wordMarks[i] = {i < judged ? colours::Magenta : colours::Purple,
                             i < kWordsPerGame || bonus};

    view.answerText = s.guess;
    view.answerFace = answerFace(s);
    view.answerLocked = s.gameOver;

    for (const JudgedWord& word : s.judged) {
        view.gameWords += word.word + '\n';
        view.gamePoints += std::to_string(word.points) + '\n';
    }
    // Two lines on each side: the blank one stands beside the hyphens, so "score" falls level with
    // the total.
    if (s.gameOver) {
        view.gameWords += "\nscore\n";
        view.gamePoints += "-------\n" + std::to_string(gameTotal(s)) + '\n';
    }
    // A place with 0 points is left out of both columns, so later places move up together.
    for (const HighScore& place : book.highScores) {
        if (place.points == 0)
            continue;
        view.highScoreNames += shownName(place.name) + '\n';
        view.highScorePoints += signedNumberText(place.points) + '\n';
    }

    // The sign goes out when the game ends, while the bonus word's mark stays shown.
    view.bonusSignShown = bonus && !s.gameOver;
    view.hintLine = hintText(s.hint);
    view.playAgainShown = s.gameOver;
    // Until it is offered the button is shown but disabled; once spent it is gone.
    view.freeLookShown = s.freeLook != FreeLook::Spent;
    view.freeLookEnabled = s.freeLook == FreeLook::Offered;
    view.optionsEnabled = s.optionsOpen;
    view.wordSetChecked = checkedItems(kWordSets, book.wordSet, &WordSetRules::set);
    view.playLevelChecked = checkedItems(kPlayLevels, book.playLevel, &PlayLevelRules::level);
    return view;
}
