// Placing a total in the table and typing a name for it.
#include <gtest/gtest.h>

#include "core/view/game_view.h"
#include "core/game/high_score_table.h"
#include "core/game/name_entry.h"
#include "scores_fixtures.h"

namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// Fills the table from the top in the order given and does not sort, so callers list entries
// highest first and give no more than the table has places.
ScoreBook bookWith(const Entries& entries)
{
    ScoreBook book;
    int i = 0;
    for (const auto& [name, points] : entries)
        book.highScores[i++] = {name, static_cast<std::int16_t>(points)};
    return book;
}

// Lists the filled places from the top. A place is skipped only when it has neither points nor a
// name, so one left half filled still shows up as a difference.
Entries entriesOf(const ScoreBook& book)
{
    Entries out;
    for (const HighScore& place : book.highScores)
        if (place.points != 0 || !place.name.empty())
            out.emplace_back(place.name, place.points);
    return out;
}

} // namespace

TEST(HighScoreTable, PlacesBelowEveryEntryWithTheSameOrAHigherScore)
{
    struct Case {
        const char* what;
        ScoreBook before;
        int points;
        Entries after;
    };
    // Ten entries fill every place, so one more pushes the last out: 5000 goes in at the top and J
    // with 100 is lost.
    const ScoreBook full = bookWith({{"A", 1000}, {"B", 900}, {"C", 800}, {"D", 700}, {"E", 600},
                                     {"F", 500}, {"G", 400}, {"H", 300}, {"I", 200}, {"J", 100}});
    // The second label counts places from 0: D with 600 stands at index 3, so NEW with 600 lands
    // at index 4. "Ninth" and "tenth" in the later labels count from 1.
    const Case cases[] = {
        {"first entry", ScoreBook{}, 750, {{"NEW", 750}}},
        {"equal to place 3 goes to place 4", bookWith({{"A", 900}, {"B", 800}, {"C", 700},
                                                       {"D", 600}, {"E", 100}}),
         600, {{"A", 900}, {"B", 800}, {"C", 700}, {"D", 600}, {"NEW", 600}, {"E", 100}}},
        {"above all, the tenth drops out", full, 5000,
         {{"NEW", 5000}, {"A", 1000}, {"B", 900}, {"C", 800}, {"D", 700}, {"E", 600},
          {"F", 500}, {"G", 400}, {"H", 300}, {"I", 200}}},
        {"just above the tenth replaces it", full, 101,
         {{"A", 1000}, {"B", 900}, {"C", 800}, {"D", 700}, {"E", 600}, {"F", 500},
          {"G", 400}, {"H", 300}, {"I", 200}, {"NEW", 101}}},
        {"equal to the ninth goes last", full, 200,
         {{"A", 1000}, {"B", 900}, {"C", 800}, {"D", 700}, {"E", 600}, {"F", 500},
          {"G", 400}, {"H", 300}, {"I", 200}, {"NEW", 200}}},
        {"after the filled places of a short table", bookWith({{"A", 50}, {"B", 40}}), 40,
         {{"A", 50}, {"B", 40}, {"NEW", 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case is const and placing changes the book itself, so each case works on a copy.
        ScoreBook book = c.before;
        placeHighScore(book, static_cast<std::int16_t>(c.points), "NEW");
        EXPECT_EQ(entriesOf(book), c.after);
    }
}

TEST(NameEntry, TypedCharactersAreFilteredSoEveryNameReadsBack)
{
    // A result of 0 means the key is dropped. Backspace (8) must pass for editing to work, and
    // 0xD83D is the first half of a UTF-16 surrogate pair, which arrives as a unit of its own.
    const std::pair<int, int> keys[] = {{' ', '_'}, {',', 0},     {'"', '"'},    {'\n', 0},
                                        {'\r', 0},  {'A', 'A'},   {'_', '_'},   {0x00E9, 0x00E9},
                                        {8, 8},     {'\'', '\''}, {0xD83D, 0xD83D}};
    for (const auto& [typed, received] : keys)
        EXPECT_EQ(nameCharacter(typed), received) << typed;
    // Each space becomes an underscore while the comma and both line break characters vanish, so
    // "the" and "best" close up with nothing between them.
    EXPECT_EQ(cleanName(u"Jo Ann, \"the\r\nbest\""), u"Jo_Ann_\"thebest\"");
}

TEST(NameEntry, EnterPlacesTheTotalAndTheTableShowsIt)
{
    ScoreBook book;
    EXPECT_TRUE(enterHighScore(book, 750, "Zoë_A"));
    EXPECT_EQ(entriesOf(book), (Entries{{"Zoë_A", 750}}));
    const GameView view = viewOf(GameSession{}, book);
    // Only the filled place gives a line; the empty places add none to either column.
    EXPECT_EQ(view.highScoreNames, "Zoë_A\n");
    EXPECT_EQ(view.highScorePoints, " 750\n");
}

TEST(NameEntry, AnEmptyNameOrAStaleTotalEntersNothing)
{
    ScoreBook book = bookWith({{"A", 900}, {"B", 800}, {"C", 700}, {"D", 600}, {"E", 500},
                               {"F", 400}, {"G", 300}, {"H", 200}, {"I", 100}, {"J", 50}});
    const ScoreBook before = book;
    // 750 would take third place, between 800 and 700, so the empty name alone is what refuses it.
    EXPECT_FALSE(enterHighScore(book, 750, ""));
    EXPECT_EQ(book.highScores, before.highScores);

    // A total that no longer beats the tenth place is not entered: one equal to it, or the
    // total of a game cleared meanwhile.
    EXPECT_FALSE(enterHighScore(book, 50, "LATE"));
    EXPECT_EQ(book.highScores, before.highScores);

    ScoreBook empty;
    // Empty places hold 0 points, so a total of 0 only equals the tenth place and does not beat
    // it.
    EXPECT_FALSE(enterHighScore(empty, 0, "LATE"));
    EXPECT_EQ(empty.highScores, ScoreBook{}.highScores);
}
