/*
 * Edits the guess, judges it and moves the game from word to word. Typing and erasing go through
 * edited() and return the same edit they applied, so that the box can follow the session.
 * submitAnswer reads wordJudged to choose between judging this word and laying out the next, and
 * judgeGuess sets that flag, which layOutWord clears again. The list of judged words decides when
 * the bonus is due and when the game ends.
 */
#include "core/game/guess.h"

#include "core/game/game_context.h"
#include "core/game/placement.h"
#include "core/game/scoring.h"
#include "core/text/utf8.h"

namespace {

void endGame(GameContext& game)
{
    game.session.gameOver = true;
    game.events.gameEnded = true;
    // judgeGuess has already added the last word to the list when the total is taken.
    game.events.placeEarned = earnsPlace(game.book, gameTotal(game.session));
}

} // namespace

std::optional<AnswerEdit> typeCharacter(GameSession& session, char32_t character,
                                        TextRange selection)
{
    // Cleared ahead of the checks below, so that a key which types nothing removes the hint too.
    session.hint = Hint::None;
    char capital = 0;
    if (character >= 'a' && character <= 'z')
        capital = static_cast<char>(character - 'a' + 'A');
    else if (character >= 'A' && character <= 'Z')
        capital = static_cast<char>(character);
    if (capital == 0 || session.gameOver)
        return std::nullopt;
    const AnswerEdit edit{selection, std::string(1, capital)};
    session.guess = edited(session.guess, edit);
    return edit;
}

std::optional<AnswerEdit> eraseCharacter(GameSession& session, TextRange selection)
{
    session.hint = Hint::None;
    if (session.gameOver)
        return std::nullopt;
    // A bare caret is widened to the character before it: a caret at 3 erases 2 to 3, and at 0
    // there is nothing to erase.
    if (selection.from == selection.to) {
        if (selection.from == 0)
            return std::nullopt;
        selection.from -= 1;
    }
    const AnswerEdit edit{selection, {}};
    session.guess = edited(session.guess, edit);
    return edit;
}

void selectAnswer(GameSession& session)
{
    session.hint = Hint::None;
}

void editAnswer(GameSession& session, const std::string& text)
{
    session.guess = text;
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

    // Compared before the guess is overwritten with asterisks below.
    const bool right = s.guess == s.answer;
    if (!right)
        s.guess = "* * * * *";
    s.judged.push_back({s.answer, right ? wordScore(s, game.book) : std::int16_t{0}, right});
    s.wordJudged = true;
    game.events.judged = true;
    s.optionsOpen = true;
    // An offer not taken lapses with its word and can be made again at a later one; Spent is left
    // as it is.
    if (s.freeLook == FreeLook::Offered)
        s.freeLook = FreeLook::Waiting;

    // The hint comes with the fifth right word, and once more when the bonus word is missed:
    // the game still has five right then.
    const bool bonus = bonusEarned(s);
    // At five words the bonus alone is enough; at six the last word must be wrong, so a bonus word
    // found shows no hint.
    if (bonus && (s.judged.size() == kWordsPerGame || !s.judged.back().right))
        s.hint = Hint::BonusEarned;
    // Four right out of five ends the game at the fifth word, while five right raise the limit to
    // six.
    if (static_cast<int>(s.judged.size()) >= (bonus ? kMostWords : kWordsPerGame))
        endGame(game);
}

void playAgain(GameContext& game)
{
    GameSession& s = game.session;
    s.gameOver = false;
    s.judged.clear();
    // layOutWord resets only what belongs to a word, so the free look and the list are renewed
    // here.
    s.freeLook = FreeLook::Waiting;
    layOutWord(game);
    game.events.newGameStarted = true;
}
