#include "core/high_score_table.h"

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
