/*
 * Filters the characters bound for the name box and, on Enter, decides whether the running total
 * joins the high-score table.
 */
#include "scores/name_entry.h"

#include "scores/high_score_table.h"

int NameCharacter(int code)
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

std::u16string CleanName(std::u16string_view text)
{
    // The quote test looks at what has been kept so far, not at the input position, so a whole
    // leading run goes: ,""A"b becomes A"b.
    std::u16string clean;
    clean.reserve(text.size());
    for (char16_t unit : text) {
        const int code = NameCharacter(unit);
        // A double quote is kept anywhere but first, where it would open a quoted field.
        if (code != 0 && !(code == '"' && clean.empty()))
            clean.push_back(static_cast<char16_t>(code));
    }
    return clean;
}

NameKeyOutcome EnterHighScore(ScoreBook& book, BoardView& view, const std::string& name, int code)
{
    if (code != 13)
        return {NameCharacter(code), false, false};
    if (name.empty())
        return {code, true, false};
    // PlaceHighScore overwrites the tenth place without comparing it, so a tie must stop here:
    // with 120 in tenth, 120 is refused and 121 goes in.
    if (book.GameScore <= book.HiScores[9])
        return {0, true, false};
    PlaceHighScore(book, book.GameScore, name);
    ShowHighScores(book, view);
    return {0, true, true};
}
