// Placing a total in the table, the two columns, and the name box's key handling.
#include <gtest/gtest.h>

#include "scores/high_score_table.h"
#include "scores/name_entry.h"

namespace {

// Fills places from 0 up in the order given, neither sorting nor checking the count, so callers
// list scores from high to low and pass at most ten. Places left over keep their defaults.
ScoreBook bookWith(std::initializer_list<std::pair<const char*, int>> entries)
{
    ScoreBook book;
    int i = 0;
    for (const auto& [name, score] : entries) {
        book.HiNames[i] = name;
        // The index moves on only here, after the name is stored, so a name and its score share a
        // place.
        book.HiScores[i++] = static_cast<std::int16_t>(score);
    }
    return book;
}

// Skips a place only when its score is 0 and its name is empty. Gaps close up in the result, so
// comparing two lists checks order and content but not the index of each entry.
std::vector<std::pair<std::string, int>> entriesOf(const ScoreBook& book)
{
    std::vector<std::pair<std::string, int>> out;
    for (int i = 0; i < 10; ++i)
        if (book.HiScores[i] != 0 || !book.HiNames[i].empty())
            out.emplace_back(book.HiNames[i], book.HiScores[i]);
    return out;
}

using Entries = std::vector<std::pair<std::string, int>>;

} // namespace

TEST(PlaceHighScore, PlacesBelowEveryEntryWithTheSameOrAHigherScore)
{
    struct Case {
        const char* what;
        ScoreBook before;
        int score;
        Entries after;
    };
    // All ten places are taken, so each insertion into this table must push one entry out.
    const ScoreBook full = bookWith({{"A", 1000}, {"B", 900}, {"C", 800}, {"D", 700}, {"E", 600},
                                     {"F", 500}, {"G", 400}, {"H", 300}, {"I", 200}, {"J", 100}});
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
        // PlaceHighScore changes the book it is given, so each case works on a copy.
        ScoreBook book = c.before;
        PlaceHighScore(book, static_cast<std::int16_t>(c.score), "NEW");
        EXPECT_EQ(entriesOf(book), c.after);
    }
}

TEST(ShowHighScores, OneLinePerFilledPlaceWithTheSignsPlace)
{
    // The blank third place gets no line in either column, so CY follows BOB directly.
    ScoreBook book = bookWith({{"ANN", 2350}, {"BOB", 1200}, {"", 0}, {"CY", 5}});
    book.HiScores[5] = -7;  // only a damaged file gives this; it is still a filled place
    book.HiNames[5] = "NEG";
    BoardView view;
    // Old text must be replaced, not added to.
    view.HiPlayer.text = "stale\r\n";
    ShowHighScores(book, view);
    EXPECT_EQ(view.HiPlayer.text, "ANN\r\nBOB\r\nCY\r\nNEG\r\n");
    // A score of zero or more starts with a space where a negative one has its minus.
    EXPECT_EQ(view.HiScore.text, " 2350\r\n 1200\r\n 5\r\n-7\r\n");
    // A name of megabytes is cut for the column at a character's boundary, kept whole in the table.
    std::string huge;
    for (int i = 0; i < 1'000'000; ++i)
        huge += "é";
    book.HiNames[0] = huge;
    ShowHighScores(book, view);
    // substr counts bytes and é takes two in UTF-8, so 510 bytes are 255 whole characters.
    EXPECT_EQ(view.HiPlayer.text, huge.substr(0, 2 * 255) + "\r\nBOB\r\nCY\r\nNEG\r\n");
    EXPECT_EQ(book.HiNames[0], huge);

    ShowHighScores(ScoreBook{}, view);
    EXPECT_EQ(view.HiPlayer.text, "");
    EXPECT_EQ(view.HiScore.text, "");
}

TEST(EnterHighScore, KeysOtherThanEnterAreFilteredSoEveryNameReadsBack)
{
    ScoreBook book;
    book.GameScore = 750;
    BoardView view;
    // Each pair is the code typed and the code handed back, where 0 swallows the key. Backspace
    // (8) must pass or the box could not be corrected, and 0xD83D is half of a surrogate pair,
    // which arrives as a unit of its own.
    const std::pair<int, int> keys[] = {{' ', '_'}, {',', 0},     {'"', '"'},    {'\n', 0},
                                        {'A', 'A'}, {'_', '_'},   {0x00E9, 0x00E9}, {8, 8},
                                        {'\'', '\''}, {0xD83D, 0xD83D}};
    for (const auto& [typed, received] : keys) {
        // The name is filled in and 750 would qualify, so a key wrongly taken for Enter would show
        // up in the table below.
        const NameKeyOutcome outcome = EnterHighScore(book, view, "AB", typed);
        EXPECT_EQ(outcome.code, received) << typed;
        EXPECT_FALSE(outcome.confirmed);
    }
    EXPECT_EQ(book.HiScores, ScoreBook{}.HiScores);
    EXPECT_EQ(CleanName(u"Jo Ann, \"the\r\nbest\""), u"Jo_Ann_\"thebest\"");
}

TEST(EnterHighScore, EnterPlacesTheTotalAndShowsTheTable)
{
    ScoreBook book;
    book.GameScore = 750;
    BoardView view;
    const NameKeyOutcome outcome = EnterHighScore(book, view, "Zoë_A", 13);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_TRUE(outcome.confirmed);
    EXPECT_TRUE(outcome.entered);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(entriesOf(book), (Entries{{"Zoë_A", 750}}));
    EXPECT_EQ(view.HiPlayer.text, "Zoë_A\r\n");
    EXPECT_EQ(view.HiScore.text, " 750\r\n");
}

TEST(EnterHighScore, EnterOnAnEmptyNameOrAStaleTotalEntersNothing)
{
    ScoreBook book;
    book.GameScore = 750;
    BoardView view;
    NameKeyOutcome outcome = EnterHighScore(book, view, "", 13);
    EXPECT_TRUE(outcome.confirmed);
    EXPECT_FALSE(outcome.entered);
    // Enter comes back as 13 when nothing was entered, but as 0 after a successful entry.
    EXPECT_EQ(outcome.code, 13);
    EXPECT_EQ(book.HiScores, ScoreBook{}.HiScores);

    // A total that no longer beats the tenth place (the game was cleared) is not entered.
    book.GameScore = 0;
    // The name is filled in this time, so only the total can stop the entry: 0 does not beat the 0
    // in the empty tenth place.
    outcome = EnterHighScore(book, view, "LATE", 13);
    EXPECT_TRUE(outcome.confirmed);
    EXPECT_FALSE(outcome.entered);
    EXPECT_EQ(book.HiScores, ScoreBook{}.HiScores);
    EXPECT_EQ(view.HiPlayer.text, "");
}
