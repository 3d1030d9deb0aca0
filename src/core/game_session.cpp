#include "core/game_session.h"

#include <algorithm>
#include <limits>

namespace {

// Totals are 16-bit.  Valid options keep every score far inside that range; options read
// from an edited settings file could push a sum past it, and then it stops at the limit.
std::int16_t clampToInt16(int value)
{
    return static_cast<std::int16_t>(std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

} // namespace

int wordNumber(const GameSession& session)
{
    const int judged = static_cast<int>(session.judged.size());
    return session.wordJudged ? judged : judged + 1;
}

bool bonusEarned(const GameSession& session)
{
    // The size test comes first, keeping the iterator range inside the list.
    return session.judged.size() >= kWordsPerGame
           && std::all_of(session.judged.begin(), session.judged.begin() + kWordsPerGame,
                          [](const JudgedWord& word) { return word.right; });
}

std::int16_t gameTotal(const GameSession& session)
{
    std::int16_t total = 0;
    for (const JudgedWord& word : session.judged)
        total = clampToInt16(total + word.points);
    return total;
}

std::int16_t wordPoints(int points)
{
    return clampToInt16(points);
}

int triesAllowed(int playLevel)
{
    switch (playLevel) {
    case 1: return 10;
    case 2: return 8;
    case 3: return 7;
    default: return 0;
    }
}
