#include "settings_checks.h"

#include <utility>
#include <vector>

#include "scores/score_book.h"
#include "scores/settings_file.h"

namespace {

bool sameBook(const ScoreBook& a, const ScoreBook& b)
{
    return a.GameScore == b.GameScore && a.HiNames == b.HiNames && a.HiScores == b.HiScores
           && a.PlayLevel == b.PlayLevel && a.WordSet == b.WordSet && a.NL == b.NL;
}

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
    for (std::size_t i = 0; i < book.HiScores.size(); ++i)
        if (book.HiScores[i] > 0)
            places.emplace_back(book.HiNames[i], book.HiScores[i]);
    return places;
}

} // namespace

std::string CheckSettingsBytes(std::string_view bytes)
{
    ScoreBook book;
    if (!ReadSettings(bytes, book))
        return sameBook(book, ScoreBook{}) ? "" : "a file with another header changed the book";

    for (const auto& [name, score] : keptPlaces(book))
        if (!survivesTheFile(name))
            return "";  // such a name does not come back as written; nothing more to compare

    const std::string written = FormatSettings(book);
    ScoreBook again;
    if (!ReadSettings(written, again))
        return "the file written for a book does not begin with the header";
    if (again.PlayLevel != book.PlayLevel || again.WordSet != book.WordSet)
        return "the options did not read back as written";
    if (keptPlaces(again) != keptPlaces(book))
        return "the high-score places did not read back as written";
    if (FormatSettings(again) != written)
        return "writing the book read back gives other bytes";
    return "";
}
