/*
 * Takes the player's input in the answer box and moves the game from word to word. submitAnswer is
 * the way in for a finished guess: the wordJudged flag decides whether it lays out the next word
 * or passes the guess to judgeGuess. That function records the result in the session's judged
 * list, from which the bonus, the end of the game and the total are then worked out. Each input
 * clears the last hint first, so a hint lasts until the next one.
 */
#include "core/guess.h"

#include "core/placement.h"
#include "core/number_text.h"
#include "core/scoring.h"

namespace {

void endGame(GameContext& game)
{
    game.session.gameOver = true;
    // The total is taken from the judged list, so the last word must be in it before this runs.
    if (earnsPlace(game.book, gameTotal(game.session)))
        game.events.highScoreEarned();
}

} // namespace

std::optional<char> typeCharacter(GameSession& session, char32_t character)
{
    session.hint = Hint::None;
    if (character >= 'a' && character <= 'z')
        return static_cast<char>(character - 'a' + 'A');
    if (character >= 'A' && character <= 'Z')
        return static_cast<char>(character);
    return std::nullopt;
}

void eraseCharacter(GameSession& session)
{
    session.hint = Hint::None;
}

void selectAnswer(GameSession& session)
{
    session.hint = Hint::None;
}

void submitAnswer(GameContext& game)
{
    GameSession& s = game.session;
    s.hint = Hint::None;
    if (s.gameOver)
        return;
    if (characterCount(s.guess) != kGridSize) {
        s.hint = Hint::WordLength;
        return;
    }
    if (s.wordJudged)
        layOutWord(game);
    else
        judgeGuess(game);
}

void judgeGuess(GameContext& game)
{
    GameSession& s = game.session;
    for (int i = 0; i < kSquareCount; ++i)
        if (s.letters[i] != 0)
            s.uncovered[i] = true;

    // Compared before the guess is overwritten below; the result is kept for the score and the
    // record.
    const bool right = s.guess == s.answer;
    if (!right)
        s.guess = "* * * * *";
    s.judged.push_back({s.answer, right ? wordScore(s, game.book) : std::int16_t{0}, right});
    s.wordJudged = true;
    s.optionsOpen = true;
    if (s.freeLook == FreeLook::Offered)
        s.freeLook = FreeLook::Waiting;

    // The hint comes with the fifth right word, and once more when the bonus word is missed:
    // the game still has five right then.
    const bool bonus = bonusEarned(s);
    // Five right out of five gives the hint; a sixth word that is right gives none, a sixth that
    // is wrong gives it again.
    if (bonus && (s.judged.size() == kWordsPerGame || !s.judged.back().right))
        s.hint = Hint::BonusEarned;
    // Uses the list with this word already added: one miss among the first five ends the game at
    // the fifth word.
    if (static_cast<int>(s.judged.size()) >= (bonus ? kMostWords : kWordsPerGame))
        endGame(game);
}

void playAgain(GameContext& game)
{
    GameSession& s = game.session;
    s.gameOver = false;
    // Emptied before the word is laid out, so that the new game counts its words and points from
    // nothing.
    s.judged.clear();
    s.freeLook = FreeLook::Waiting;
    layOutWord(game);
    game.events.focusSquare(0);
}
