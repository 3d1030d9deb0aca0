#include "settings_checks.h"

#include <utility>
#include <vector>

#include "core/score_book.h"
#include "core/settings_file.h"

namespace {

// A name the writer puts into the file unquoted comes back the same only when it holds no
// separator and does not begin with what the reader skips or takes as a quote.
bool survivesTheFile(const std::string& name)
{
    if (!name.empty() && (name.front() == ' ' || name.front() == '"'))
        return false;
    return name.find_first_of(",\r\n") == std::string::npos;
}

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

    for (const auto& [name, score] : keptPlaces(book))
        if (!survivesTheFile(name))
            return "";  // such a name does not come back as written; nothing more to compare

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
    return "";
}
