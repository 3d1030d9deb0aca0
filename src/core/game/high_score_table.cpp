#include "core/game/high_score_table.h"

#include <algorithm>

int placeHighScore(ScoreBook& book, std::int16_t total, const std::string& name)
{
    auto& places = book.highScores;
    // The tenth place is never compared: the caller only places a total that beats it, so it
    // is overwritten either by the entry moving down from the ninth or by the new one.
    int i = kHighScorePlaces - 2;
    while (i >= 0 && places[i].points < total) {
        places[i + 1] = places[i];
        --i;
    }
    places[i + 1] = {name, total};
    return i + 1;
}

std::vector<HighScore> entriesSince(const ScoreBook& book, const ScoreBook& before)
{
    std::vector<HighScore> known;
    for (const HighScore& place : before.highScores)
        if (place.points > 0)
            known.push_back(place);
    std::vector<HighScore> fresh;
    for (const HighScore& place : book.highScores) {
        if (place.points <= 0)
            continue;
        const auto same = std::find(known.begin(), known.end(), place);
        if (same != known.end())
            known.erase(same);
        else
            fresh.push_back(place);
    }
    return fresh;
}
