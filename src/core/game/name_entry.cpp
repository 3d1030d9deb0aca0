/*
 * Filters names for the high-score table and enters them. nameCharacter judges a unit by itself,
 * and cleanName adds the one rule that depends on position.
 */
#include "core/game/name_entry.h"

#include "core/game/high_score_table.h"
#include "core/game/scoring.h"

int nameCharacter(int code)
{
    switch (code) {
    case ' ':
        return '_';
    case ',':
    case '\r':
    case '\n':
        return 0;
    default:
        return code;
    }
}

std::u16string cleanName(std::u16string_view text)
{
    // The text ,"a b becomes a_b: the comma is dropped, so the quote would still stand first and
    // goes too.
    std::u16string clean;
    clean.reserve(text.size());
    for (char16_t unit : text) {
        const int code = nameCharacter(unit);
        // A double quote is kept anywhere but first, where it would open a quoted field.
        if (code != 0 && !(code == '"' && clean.empty()))
            clean.push_back(static_cast<char16_t>(code));
    }
    return clean;
}

std::optional<int> enterHighScore(ScoreBook& book, std::int16_t total, const std::string& name)
{
    // The place is checked here because placeHighScore gives up the tenth entry without comparing
    // it.
    if (name.empty() || !earnsPlace(book, total))
        return std::nullopt;
    return placeHighScore(book, total, name);
}
