/*
 * Works out points from the session and the score book. wordScore prices one right word, gameTotal
 * adds up the points already stored with the judged words, and earnsPlace sets that total against
 * the table. Both sums pass through clampToInt16, so a large one stops at the limit instead of
 * wrapping round.
 */
#include "core/game/scoring.h"

#include <algorithm>
#include <limits>

#include "core/game/options.h"

std::int16_t wordScore(const GameSession& s, const ScoreBook& book)
{
    const PlayLevelRules level = rulesOf(book.playLevel);
    // The sum is worked out in int and narrowed only at the end. Peeks and letters count
    // separately: with two peeks left and three letters unseen, the first three terms give 100 +
    // 100 + 300 = 500, before the two bonuses.
    return clampToInt16(kPointsForTheWord + kPointsPerPeekLeft * (level.peeks - s.triesUsed)
                        + kPointsPerLetterUnseen * (kGridSize - s.letterPeeks)
                        + level.bonusPoints + rulesOf(book.wordSet).bonusPoints);
}

std::int16_t clampToInt16(int value)
{
    return static_cast<std::int16_t>(std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

std::int16_t gameTotal(const GameSession& session)
{
    std::int16_t total = 0;
    // The addition is done in int, so it cannot overflow before the clamp: 32000 + 1000 gives
    // 33000, which is stored as 32767. Because the clamp acts at each step, a later negative score
    // counts down from the limit and not from the true sum.
    for (const JudgedWord& word : session.judged)
        total = clampToInt16(total + word.points);
    return total;
}

bool earnsPlace(const ScoreBook& book, std::int16_t total)
{
    // The table must not be empty, since back() needs an entry, and its lowest score must stand
    // last. A total equal to that score earns no place.
    return book.highScores.back().points < total;
}
