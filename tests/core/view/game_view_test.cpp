// What the main window shows for a game and a score book.
#include <gtest/gtest.h>

#include "core/view/game_view.h"
#include "view_printers.h"

namespace {

// Returns the highest index whose mark is shown, or -1 when none is. It does not notice a hidden
// mark in between, so the play-level test also checks each mark from 0 up to the returned index.
int lastTryShown(const GameView& view)
{
    int last = -1;
    for (int i = 0; i < kMostTries; ++i)
        if (view.tryMarks[i].shown)
            last = i;
    return last;
}

// The points are cast because a brace list refuses to narrow an int variable to the 16-bit field.
// A value above 32767 would not survive the cast; the largest given here is 1100.
JudgedWord right(const char* word, int points)
{
    return {word, static_cast<std::int16_t>(points), true};
}

// A word judged wrong carries 0 points. The constant 0 fits the 16-bit field, so it needs no cast.
JudgedWord wrong(const char* word)
{
    return {word, 0, false};
}

} // namespace

// Pins what a default-constructed session and score book show before any play. The other tests
// change single fields from this same starting point.
TEST(ViewOf, AFreshGameShowsTheBoardAsDesigned)
{
    const GameView view = viewOf(GameSession{}, ScoreBook{});
    for (const std::string& square : view.squares)
        EXPECT_EQ(square, "");
    for (const MarkView& mark : view.tryMarks)
        EXPECT_EQ(mark, (MarkView{colours::Purple, true}));
    // Every mark has the unspent colour, but only the first kWordsPerGame are shown. The mark
    // beyond them belongs to the bonus word and stays hidden until that word is earned.
    for (int i = 0; i < kMostWords; ++i)
        EXPECT_EQ(view.wordMarks[i], (MarkView{colours::Purple, i < kWordsPerGame})) << i;
    EXPECT_EQ(view.answerText, "");
    EXPECT_EQ(view.answerFace, colours::AnswerAtStart);
    EXPECT_FALSE(view.answerLocked);
    // The joined text is empty only if all four columns are, so one comparison covers them.
    EXPECT_EQ(view.gameWords + view.gamePoints + view.highScoreNames + view.highScorePoints, "");
    EXPECT_FALSE(view.bonusSignShown);
    EXPECT_EQ(view.hintLine, "");
    EXPECT_FALSE(view.playAgainShown);
    // The button is visible but disabled, the same pair that FreeLook::Waiting gives in the test
    // of its states.
    EXPECT_TRUE(view.freeLookShown);
    EXPECT_FALSE(view.freeLookEnabled);
    EXPECT_TRUE(view.optionsEnabled);
}

// The play level decides the peeks, the try marks shown and the one checked play; a level
// from an edited settings file is kept but shows as the design does.
TEST(ViewOf, TheLevelShowsItsTryMarksAndOneCheckedPlay)
{
    using Checked = std::array<bool, kPlayLevels.size()>;  // Easy, Medium, Hard Play
    // The level is a plain int so that a row can hold numbers that no PlayLevel names, such as 0,
    // 4 or -1. The highest mark index is one less than the peeks of a known level: 8 peeks end at
    // index 7.
    struct Case { int level; int peeks; int lastTry; Checked checked; };
    const Case cases[] = {
        {1, 10, 9, {true, false, false}},  {2, 8, 7, {false, true, false}},
        {3, 7, 6, {false, false, true}},   {0, 0, 9, {true, false, false}},
        {4, 0, 9, {true, false, false}},   {-1, 0, 9, {true, false, false}},
        {32767, 0, 9, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "play level " << c.level);
        ScoreBook book;
        book.playLevel = static_cast<PlayLevel>(c.level);
        GameSession session;
        // Three spent tries are fewer than the smallest allowance, 7, so the spent marks lie
        // within the shown ones at every level.
        session.triesUsed = 3;
        const GameView view = viewOf(session, book);
        // For an unknown level the two answers differ: rulesOf gives 0 peeks, while the view shows
        // all ten marks and checks Easy. Level 4 therefore expects peeks 0 and last index 9.
        EXPECT_EQ(rulesOf(book.playLevel).peeks, c.peeks);
        EXPECT_EQ(lastTryShown(view), c.lastTry);
        for (int i = 0; i <= c.lastTry; ++i)
            EXPECT_TRUE(view.tryMarks[i].shown) << i;
        EXPECT_EQ(view.playLevelChecked, c.checked);
        // The spent tries show whatever the level, and the word set's check mark stays.
        for (int i = 0; i < kMostTries; ++i)
            EXPECT_EQ(view.tryMarks[i].face, i < 3 ? colours::Magenta : colours::Purple) << i;
        // The book's word set is left at its default, which checks the first item; changing the
        // level must not move that check.
        EXPECT_EQ(view.wordSetChecked, (std::array{true, false}));
    }
}

TEST(ViewOf, TheWordsChosenCheckOneItemAndAnUnknownChoiceShowsEasyWords)
{
    using Checked = std::array<bool, kWordSets.size()>;  // Easy Words, All Words
    // As with the levels, an int lets the rows hold choices outside the enum. 0, 3 and -1 must all
    // check the first item, and never leave the menu with none checked.
    struct Case { int wordSet; Checked checked; };
    for (const Case& c : {Case{1, {true, false}}, Case{2, {false, true}}, Case{0, {true, false}},
                          Case{3, {true, false}}, Case{-1, {true, false}}}) {
        ScoreBook book;
        book.wordSet = static_cast<WordSet>(c.wordSet);
        // Medium is not the level that unknown values fall back to, so a check on the second item
        // shows that the book's level was read and that a bad word set did not disturb it.
        book.playLevel = PlayLevel::Medium;
        const GameView view = viewOf(GameSession{}, book);
        EXPECT_EQ(view.wordSetChecked, c.checked) << c.wordSet;
        EXPECT_EQ(view.playLevelChecked, (std::array{false, true, false})) << c.wordSet;
    }
}

// The try marks' tip is built from the levels' table and the scoring rule.
TEST(TryMarksTip, GivesThePeeksOfEveryLevelAndThePointsOfAPeekLeft)
{
    // The whole sentence is compared, so changing a level's peeks or the points for a peek left
    // means changing this text too.
    EXPECT_EQ(tryMarksTip(), "Peeks at this word: every peek lights one box, whether the square "
                             "holds a letter or stays blank. Easy Play gives 10, Medium Play 8, "
                             "Hard Play 7; every peek left adds 50 points.");
}

// The two columns are separate texts that must keep the same number of lines, or a name would
// stand beside another player's score.
TEST(ViewOf, HighScoresOneLinePerFilledPlaceWithTheSignsPlace)
{
    ScoreBook book;
    // A place needs more than a name to be listed: GONE has 0 points and is left out like the
    // empty place, while CY with 5 and NEG with -7 stay. A positive score gets a leading space
    // where a negative one has its minus.
    book.highScores = {{{"ANN", 2350}, {"BOB", 1200}, {"", 0}, {"CY", 5}, {"GONE", 0},
                        {"NEG", -7}}};  // a negative score comes only from a damaged file
    GameView view = viewOf(GameSession{}, book);
    EXPECT_EQ(view.highScoreNames, "ANN\nBOB\nCY\nNEG\n");
    EXPECT_EQ(view.highScorePoints, " 2350\n 1200\n 5\n-7\n");

    // A name of megabytes is cut for the column at a character's boundary.
    std::string huge;
    // Each of these characters takes two bytes, so the 255 characters kept are 510 bytes. Cutting
    // at 255 bytes would end in the middle of a character.
    for (int i = 0; i < 1'000'000; ++i)
        huge += "é";
    book.highScores[0].name = huge;
    view = viewOf(GameSession{}, book);
    EXPECT_EQ(view.highScoreNames, huge.substr(0, 2 * 255) + "\nBOB\nCY\nNEG\n");
    // Exactly 255 characters is the longest name that passes uncut, here at one byte each.
    book.highScores[0].name = std::string(255, 'L');
    EXPECT_EQ(viewOf(GameSession{}, book).highScoreNames, book.highScores[0].name + "\nBOB\nCY\nNEG\n");
}

// Unlike the high scores, these points have no leading space for a sign.
TEST(ViewOf, GameColumnsListTheJudgedWordsAndAtTheEndTheTotal)
{
    GameSession session;
    session.judged = {right("APPLE", 1100), wrong("AWAKE")};
    // While the game runs the columns hold judged words only, with no rule or total.
    GameView view = viewOf(session, ScoreBook{});
    EXPECT_EQ(view.gameWords, "APPLE\nAWAKE\n");
    EXPECT_EQ(view.gamePoints, "1100\n0\n");

    session.judged = {right("APPLE", 1100), wrong("AWAKE"), right("BEGIN", 675), wrong("BERRY"),
                      right("BIRDS", 150)};
    // The end of the game adds two lines to both columns, which keeps them level: the blank line
    // stands beside the rule, and "score" beside the total, 1100 + 675 + 150 = 1925.
    session.gameOver = true;
    view = viewOf(session, ScoreBook{});
    EXPECT_EQ(view.gameWords, "APPLE\nAWAKE\nBEGIN\nBERRY\nBIRDS\n\nscore\n");
    EXPECT_EQ(view.gamePoints, "1100\n0\n675\n0\n150\n-------\n1925\n");
}

TEST(ViewOf, PlayAgainAndTheLockedAnswerBoxExactlyAtGameOver)
{
    // Both rounds have a judged word and differ only in gameOver, so a judged word alone must
    // neither lock the box nor show Play Again.
    for (bool over : {false, true}) {
        GameSession session;
        session.answer = "APPLE";
        session.judged = {wrong("AWAKE")};
        session.wordJudged = true;
        session.gameOver = over;
        const GameView view = viewOf(session, ScoreBook{});
        EXPECT_EQ(view.playAgainShown, over);
        EXPECT_EQ(view.answerLocked, over);
    }
}

TEST(ViewOf, FreeLookShownAndEnabledByItsState)
{
    // Being shown and being enabled are separate: the button is visible in two states but can be
    // pressed only while Offered, and Spent hides it.
    struct Case { FreeLook state; bool shown, enabled; };
    for (const Case& c : {Case{FreeLook::Waiting, true, false}, Case{FreeLook::Offered, true, true},
                          Case{FreeLook::Spent, false, false}}) {
        GameSession session;
        session.freeLook = c.state;
        const GameView view = viewOf(session, ScoreBook{});
        EXPECT_EQ(view.freeLookShown, c.shown) << static_cast<int>(c.state);
        EXPECT_EQ(view.freeLookEnabled, c.enabled) << static_cast<int>(c.state);
    }
}

TEST(ViewOf, TheSignOfTheBonusWordAndTheSixthWordMark)
{
    // The sign and the sixth mark appear together but do not leave together. Once the bonus word
    // is judged the sign goes, while its mark stays.
    struct Case {
        const char* what;
        std::vector<JudgedWord> judged;
        bool gameOver;
        bool sign, sixthMark;
    };
    const std::vector<JudgedWord> fiveRight = {right("A", 1), right("B", 1), right("C", 1),
                                               right("D", 1), right("E", 1)};
    // Copied first, so that fiveRight still holds five words for its own row of the table.
    std::vector<JudgedWord> sixJudged = fiveRight;
    sixJudged.push_back(wrong("F"));
    const Case cases[] = {
        {"four right", {right("A", 1), right("B", 1), right("C", 1), right("D", 1)}, false, false,
         false},
        {"five right", fiveRight, false, true, true},
        {"four right and a wrong fifth", {right("A", 1), right("B", 1), right("C", 1),
                                          right("D", 1), wrong("E")}, true, false, false},
        {"the bonus word judged", sixJudged, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSession session;
        session.judged = c.judged;
        session.wordJudged = true;
        session.gameOver = c.gameOver;
        const GameView view = viewOf(session, ScoreBook{});
        EXPECT_EQ(view.bonusSignShown, c.sign);
        EXPECT_EQ(view.wordMarks[5].shown, c.sixthMark);
        // Colours are compared on hidden marks as well. With four words judged, marks 0 to 3 are
        // magenta and 4 and 5 purple, though the sixth is not shown.
        for (int i = 0; i < kMostWords; ++i)
            EXPECT_EQ(view.wordMarks[i].face,
                      i < static_cast<int>(c.judged.size()) ? colours::Magenta : colours::Purple)
                << i;
    }
}

TEST(ViewOf, HintTexts)
{
    EXPECT_EQ(hintText(Hint::None), "");
    // The two spaces before the 5 are part of the expected text.
    EXPECT_EQ(hintText(Hint::WordLength), "All words are  5 letters");
    EXPECT_EQ(hintText(Hint::BonusEarned), "5 right in a row!");
    GameSession session;
    session.hint = Hint::WordLength;
    EXPECT_EQ(viewOf(session, ScoreBook{}).hintLine, "All words are  5 letters");
}

TEST(ViewOf, AnswerBoxTextAndColour)
{
    // A wrong answer keeps the colour of a word in play; only a right one changes the face. The
    // guess is shown as the session holds it, even when it is a row of asterisks.
    struct Case { const char* what; bool judged, right; const char* guess; Rgb face; };
    const Case cases[] = {
        {"a word in play", false, false, "APP", colours::AnswerNewWord},
        {"judged right", true, true, "APPLE", colours::AnswerRight},
        {"judged wrong", true, false, "* * * * *", colours::AnswerNewWord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSession session;
        session.answer = "APPLE";
        session.guess = c.guess;
        session.wordJudged = c.judged;
        // A word still in play leaves the judged list empty, so the session agrees with its
        // wordJudged flag.
        if (c.judged)
            session.judged = {c.right ? right("APPLE", 1100) : wrong("APPLE")};
        const GameView view = viewOf(session, ScoreBook{});
        EXPECT_EQ(view.answerText, c.guess);
        EXPECT_EQ(view.answerFace, c.face);
    }
}

TEST(ViewOf, ASquareShowsItsLetterOnlyOnceUncovered)
{
    // Three squares cover the cases: 3 has a letter and is uncovered, 4 has a letter but is
    // covered, and 9 is uncovered without a letter. The last two look alike in the view.
    GameSession session;
    session.letters[3] = 'P';
    session.letters[4] = 'L';
    session.uncovered[3] = true;
    session.uncovered[9] = true;  // peeked at, no letter there
    const GameView view = viewOf(session, ScoreBook{});
    EXPECT_EQ(view.squares[3], "P");
    EXPECT_EQ(view.squares[4], "");
    EXPECT_EQ(view.squares[9], "");
}

// The one place a test writes colours as numbers: every other test names them, so a wrong
// value fails here.
TEST(Colours, EachNameHoldsTheDesignedValue)
{
    // The colour under test stands beside its literal value, and the name tells which row failed.
    struct Named { const char* name; Rgb colour; Rgb designed; };
    const Named named[] = {
        {"Navy", colours::Navy, {0, 0, 128}},
        {"Purple", colours::Purple, {128, 0, 128}},
        {"Magenta", colours::Magenta, {255, 0, 255}},
        {"SquareFace", colours::SquareFace, {192, 192, 255}},
        {"SquareText", colours::SquareText, {128, 0, 128}},
        {"AnswerAtStart", colours::AnswerAtStart, {128, 255, 255}},
        {"AnswerNewWord", colours::AnswerNewWord, {0, 192, 192}},
        {"AnswerRight", colours::AnswerRight, {0, 255, 255}},
        {"ScoreText", colours::ScoreText, {255, 128, 0}},
        {"Red", colours::Red, {255, 0, 0}},
        {"Blue", colours::Blue, {0, 0, 255}},
        {"Silver", colours::Silver, {192, 192, 192}},
    };
    for (const Named& n : named)
        EXPECT_EQ(n.colour, n.designed) << n.name;
}
