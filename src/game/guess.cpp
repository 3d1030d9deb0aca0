/*
 * Filters each character typed in the answer box and carries the game from guess to guess. An
 * Enter that passes the length check either lays out the next word or has Judge score the entry.
 * Judge then sets NextWordPending, which steers a later Enter, or calls EndGame. PlayAgain relies
 * on EndGame having put the word counters back.
 */
#include "game/guess.h"

#include <algorithm>
#include <limits>

#include "game/board.h"
#include "platform/number_text.h"

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

// Totals are 16-bit.  Valid options keep every score far inside that range; options read
// from an edited settings file could push a sum past it, and then it stops at the limit.
std::int16_t clampToInt16(int value)
{
    return static_cast<std::int16_t>(std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

// Only letters, Backspace and Enter reach the answer box; small letters become capitals.
int filterCharacter(int k)
{
    // 'a' (97) becomes 65, while '[' (91) becomes 59 and fails the lower bound below.
    if (k > 90)
        k -= 32;
    if (k > 90 || (k < 65 && k != kEnter && k != kBackspace))
        k = 0;
    return k;
}

void EndGame(GameContext& game)
{
    GameSession& s = game.session;
    BoardView& v = game.view;
    const std::string& NL = game.book.NL;
    v.ScoreWord.text += NL + "score" + NL;
    v.ScoreVal.text += "-------" + NL + std::to_string(game.book.GameScore) + NL;
    // A total equal to entry 9 earns no place.
    if (game.book.HiScores[9] < game.book.GameScore)
        game.events.NewHighScore();
    s.WordNumber = 1;
    s.WordsRight = 0;
    v.Answer.locked = true;
    v.Command1.visible = true;
    v.Command2.visible = true;
    v.BonusSign.visible = false;
    s.GameOver = true;
}

void Judge(GameContext& game)
{
    GameSession& s = game.session;
    BoardView& v = game.view;
    ScoreBook& book = game.book;
    for (int i = 0; i < s.GridSize * s.GridSize; ++i)
        if (!s.Cells[i].empty())
            v.Text[i].text = s.Cells[i];

    // A wrong guess keeps 0 and still gets its line in the score column.
    std::int16_t score = 0;
    if (v.Answer.text == s.HiddenWord) {
        ++s.WordsRight;
        v.Answer.background = colours::AnswerRight;
        score = WordScore(s, book);
    } else {
        v.Answer.text = "* * * * *";
    }
    v.OptionsEnabled = true;
    v.Command3.enabled = false;
    v.WhichWord[s.WordNumber - 1].background = colours::Magenta;
    v.ScoreWord.text += s.HiddenWord + book.NL;
    v.ScoreVal.text += std::to_string(score) + book.NL;
    book.GameScore = clampToInt16(book.GameScore + score);

    // With five right at word 5 the limit is 6, so play goes on. At word 6 a right guess makes
    // WordsRight 6 and the limit 5, a wrong one leaves the limit at 6, and both end the game.
    int limit = s.WordsPerGame;
    if (s.WordsRight == s.WordsPerGame) {
        limit = s.WordsPerGame + 1;
        v.BonusSign.visible = true;
        v.WhichWord[s.WordsPerGame].visible = true;
        v.BonusInfo = "5 right in a row!";
    }
    if (s.WordNumber >= limit)
        EndGame(game);
    else
        s.NextWordPending = true;
}

} // namespace

std::int16_t WordScore(const GameSession& s, const ScoreBook& book)
{
    // With 4 of 10 tries used, 2 of 5 letters shown, PlayLevel 1 and WordSet 1, this gives 100 +
    // 300 + 300 = 700. Repeated peeks can push LettersShown past GridSize, and that term then
    // takes points away.
    return clampToInt16(100 + 50 * (s.TriesAllowed - s.TriesUsed)
                        + 100 * (s.GridSize - s.LettersShown) + 25 * (book.PlayLevel - 1)
                        + 25 * (book.WordSet - 1));
}

int JudgeGuess(GameContext& game, int keyCode)
{
    GameSession& s = game.session;
    game.view.BonusInfo.clear();
    const int k = filterCharacter(keyCode);
    if (k != kEnter)
        return k;
    if (CharacterCount(game.view.Answer.text) != s.GridSize) {
        game.view.BonusInfo = "All words are " + SignedNumberText(s.GridSize) + " letters";
        return 0;
    }
    // The word on the board is already judged, so this Enter moves on instead of scoring it twice.
    if (s.NextWordPending) {
        s.NextWordPending = false;
        ++s.WordNumber;
        Play(game);
        return 0;
    }
    Judge(game);
    return 0;  // the Enter character never reaches the box
}

void PlayAgain(GameContext& game)
{
    GameSession& s = game.session;
    BoardView& v = game.view;
    s.GameOver = false;
    game.book.GameScore = 0;
    v.WhichWord[s.WordsPerGame].visible = false;
    // Runs up to WordsPerGame itself, so the hidden bonus marker is recoloured too.
    for (int i = 0; i <= s.WordsPerGame; ++i)
        v.WhichWord[i].background = colours::Purple;
    v.Command3.visible = true;
    Play(game);
    game.events.FocusSquare(0);
}
