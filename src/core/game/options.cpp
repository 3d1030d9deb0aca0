#include "core/game/options.h"

#include <algorithm>

#include "core/game/game_session.h"

// The try marks are made for the most peeks any level allows.
static_assert(std::ranges::all_of(kPlayLevels, [](const PlayLevelRules& row) {
    return row.peeks <= kMostTries && row.marksShown <= kMostTries;
}));

namespace {

// The bonus of a value the game does not know: 25 points a step from the first value's.
int bonusOfUnknown(std::int16_t value)
{
    return 25 * (value - 1);
}

} // namespace

PlayLevelRules rulesOf(PlayLevel level)
{
    const auto row = std::ranges::find(kPlayLevels, level, &PlayLevelRules::level);
    if (row != kPlayLevels.end())
        return *row;
    return {level, {}, {}, {}, 0, kMostTries, bonusOfUnknown(static_cast<std::int16_t>(level)),
            level > PlayLevel::Easy};
}

WordSetRules rulesOf(WordSet set)
{
    const auto row = std::ranges::find(kWordSets, set, &WordSetRules::set);
    if (row != kWordSets.end())
        return *row;
    return {set, {}, {}, {}, kAllWordCount, bonusOfUnknown(static_cast<std::int16_t>(set))};
}
