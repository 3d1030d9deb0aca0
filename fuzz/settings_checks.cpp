#include "settings_checks.h"

#include <utility>
#include <vector>

#include "core/game/score_book.h"
#include "core/saving/settings_file.h"

namespace {

// The places the file keeps: those with a score above 0, in order.
std::vector<std::pair<std::string, int>> keptPlaces(const ScoreBook& book)
{
    std::vector<std::pair<std::string, int>> places;
    for (const HighScore& place : book.highScores)
        if (place.points > 0)
            places.emplace_back(place.name, place.points);
    return places;
}

} // namespace

std::string checkSettingsBytes(std::string_view bytes)
{
    ScoreBook book;
    if (!readSettings(bytes, book))
        return book == ScoreBook{} ? "" : "a file with another header changed the book";

    // Every name the reader gives comes back as it was, in quotes where it needs them.
    const std::string written = formatSettings(book);
    ScoreBook again;
    if (!readSettings(written, again))
        return "the file written for a book does not begin with the header";
    if (again.playLevel != book.playLevel || again.wordSet != book.wordSet)
        return "the options did not read back as written";
    if (keptPlaces(again) != keptPlaces(book))
        return "the high-score places did not read back as written";
    if (formatSettings(again) != written)
        return "writing the book read back gives other bytes";
    if (lineNotUnderstood(written))
        return "the file written for a book holds a line the reader cannot take";
    return "";
}
