/*
 * Derives the word number and the bonus from the list of judged words, so that neither has to be
 * stored.
 */
#include "core/game/game_session.h"

#include <algorithm>

int wordNumber(const GameSession& session)
{
    const int judged = static_cast<int>(session.judged.size());
    // With two words judged this is 2 while the second is still on the board, and 3 once the next
    // is laid out.
    return session.wordJudged ? judged : judged + 1;
}

bool bonusEarned(const GameSession& session)
{
    // The size test keeps begin() + 5 inside the list; a sixth word, right or wrong, changes
    // nothing.
    return session.judged.size() >= kWordsPerGame
           && std::all_of(session.judged.begin(), session.judged.begin() + kWordsPerGame,
                          [](const JudgedWord& word) { return word.right; });
}
