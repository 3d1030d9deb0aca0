// Laying out a word, peeks and the free look.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game_fixture.h"

// Squares count from 0 along the rows and letters k from 1. A row steps by 1 from (line - 1) * 5,
// a column by 5 from line - 1, the falling diagonal by 6 from 0 and the rising one by -4 from 20.
// Letter 2 in row 3 is thus square 11, and on the rising diagonal square 16.
TEST(Placement, SquaresOfEveryPlacement)
{
    struct Case { Placement placement; std::array<int, 5> squares; };
    const Case cases[] = {
        {{0, 1}, {0, 1, 2, 3, 4}},      {{0, 3}, {10, 11, 12, 13, 14}},
        {{0, 5}, {20, 21, 22, 23, 24}}, {{1, 1}, {0, 5, 10, 15, 20}},
        {{1, 2}, {1, 6, 11, 16, 21}},   {{1, 5}, {4, 9, 14, 19, 24}},
        {{2, 1}, {0, 6, 12, 18, 24}},   {{3, 1}, {20, 16, 12, 8, 4}},
    };
    for (const Case& c : cases)
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(SquareOfLetter(c.placement, k), c.squares[k - 1])
                << "kind " << c.placement.kind << " line " << c.placement.line << " k " << k;
}

TEST(Placement, DrawsByPlayLevel)
{
    struct Case { int level; std::initializer_list<double> draws; int kind; int line; };
    const Case cases[] = {
        {1, {0.49, 0.0}, 0, 1},          // Easy: r < 1/2 a row
        {1, {0.5, 0.99}, 1, 5},          // r >= 1/2 a column, line 5
        {1, {0.0, 0.99, 0.0}, 0, 5},     // Easy never draws the diagonal test: the second draw is the line
        {2, {0.0, 5.0 / 6, 0.0}, 2, 1},  // Medium: a six on the second draw, falling diagonal
        {3, {0.5, 0.99}, 3, 1},          // Hard: rising diagonal
        {2, {0.5, 0.8, 0.4}, 1, 3},      // no six: a column, line from the third draw
    };
    for (const Case& c : cases) {
        FixedDraws draws(c.draws);
        const Placement placement = ChoosePlacement(c.level, draws);
        EXPECT_EQ(placement.kind, c.kind) << "level " << c.level;
        // A diagonal has no choice of line, so the line is compared for rows and columns only.
        if (placement.kind < 2) {
            EXPECT_EQ(placement.line, c.line) << "level " << c.level;
        }
    }
}

TEST(Placement, ReseedsBeforeTheFirstTwoDrawsOnly)
{
    FixedDraws easy{0.1, 0.1};
    ChoosePlacement(1, easy);
    EXPECT_EQ(easy.reseeds, 1);
    FixedDraws hard{0.1, 0.1, 0.1};
    ChoosePlacement(3, hard);
    // 0.1 throws no six, so a third draw picks the line. It is taken without a reseed, and
    // pending() shows that it was used.
    EXPECT_EQ(hard.reseeds, 2);
    EXPECT_EQ(hard.pending(), 0u);
}

TEST(Placement, DiagonalsOnlyAboveEasyAndAlwaysThroughTheMiddle)
{
    ClockRandom random;
    for (int level : {1, 2, 3}) {
        std::set<int> kinds;
        // Each diagonal comes about once in twelve Medium placements, so in 3000 tries a missing
        // kind is no matter of chance.
        for (int i = 0; i < 3000; ++i) {
            const Placement placement = ChoosePlacement(level, random);
            kinds.insert(placement.kind);
            if (placement.kind >= 2) {
                // Letter 3 falls on the middle square both ways: 2 * 6 = 12 and 20 - 2 * 4 = 12.
                EXPECT_EQ(SquareOfLetter(placement, 3), 12);
            }
        }
        const std::set<int> expected = level == 1 ? std::set<int>{0, 1} : std::set<int>{0, 1, 2, 3};
        EXPECT_EQ(kinds, expected);
    }
}

TEST(Play, LaysTheWordCoveredAndResetsTheBoard)
{
    GameFixture g;
    // Leftovers of an earlier game, put there so that the checks below see a real reset and not
    // just the initial state.
    g.view.Text[7].text = "X";
    g.view.Try[9].background = colours::Magenta;
    g.view.Try[9].visible = false;
    g.view.ScoreWord.text = "OLD\r\n";
    g.layOut(1, {0.5, 0.3});  // APPLE in column 2
    EXPECT_EQ(g.session.HiddenWord, "APPLE");
    EXPECT_EQ(g.session.Cells[1], "A");
    EXPECT_EQ(g.session.Cells[21], "E");
    EXPECT_EQ(std::count(g.session.Cells.begin(), g.session.Cells.end(), ""), 20);
    for (const TextBoxView& square : g.view.Text)
        EXPECT_EQ(square.text, "");
    for (const TextBoxView& box : g.view.Try)
        EXPECT_EQ(box.background, colours::Purple);
    EXPECT_FALSE(g.view.Try[9].visible);  // recoloured but left hidden
    EXPECT_EQ(g.view.Answer.background, colours::AnswerNewWord);
    EXPECT_FALSE(g.view.Answer.locked);
    EXPECT_EQ(g.view.ScoreWord.text, "");  // word 1 starts a new game
}

TEST(PeekCell, SpendsATryAndShowsTheLetter)
{
    GameFixture g;
    g.layOut(1);
    PeekCell(g.game, 2);
    PeekCell(g.game, 17);  // an empty square stays blank
    EXPECT_EQ(g.session.TriesUsed, 2);
    // The peek at the blank square cost a try but does not count as a letter shown.
    EXPECT_EQ(g.session.LettersShown, 1);
    EXPECT_EQ(g.view.Text[2].text, "P");
    EXPECT_EQ(g.view.Text[17].text, "");
    EXPECT_EQ(g.view.Try[0].background, colours::Magenta);
    EXPECT_EQ(g.view.Try[1].background, colours::Magenta);
    EXPECT_EQ(g.view.Try[2].background, colours::Purple);
    EXPECT_FALSE(g.view.OptionsEnabled);
}

TEST(PeekCell, RepeatedPeeksCountAgainAndFiveLettersJudgeTheWord)
{
    GameFixture g;
    g.layOut(1);
    // LettersShown counts peeks that hit a letter, not different letters. Five peeks at the same A
    // therefore reach five and end the word as if all of it had been seen.
    for (int i = 0; i < 5; ++i)
        PeekCell(g.game, 0);
    EXPECT_EQ(g.view.Answer.text, "APPLE");
    EXPECT_EQ(g.session.WordsRight, 1);
    EXPECT_TRUE(g.session.NextWordPending);
    // All letters seen, five peeks left: 100 + 5 * 50.
    EXPECT_EQ(g.view.ScoreVal.text, "350\r\n");
    EXPECT_TRUE(g.view.OptionsEnabled);
}

TEST(PeekCell, NoTryLeftOnlyBeeps)
{
    GameFixture g;
    g.book.PlayLevel = 3;
    g.layOut(1);
    // Squares 10 to 12 lie off the word, so no letter count can end it before the seven Hard tries
    // are spent.
    for (int i = 0; i < 7; ++i)
        PeekCell(g.game, 10 + i % 3);  // all empty squares
    EXPECT_EQ(g.session.TriesAllowed, 7);
    EXPECT_TRUE(g.view.Command3.enabled);  // the free look is offered
    // Set by hand so that the refused peek can be seen to clear the hint and disable the menu
    // before it beeps.
    g.view.BonusInfo = "hint";
    g.view.OptionsEnabled = true;
    const BoardView before = [&] { BoardView v = g.view; v.BonusInfo.clear(); v.OptionsEnabled = false; return v; }();
    PeekCell(g.game, 0);
    EXPECT_EQ(g.events.beeps, 1);
    EXPECT_EQ(g.session.TriesUsed, 7);
    EXPECT_EQ(g.view.Text[0].text, "");
    EXPECT_EQ(g.view.BonusInfo, "");
    EXPECT_FALSE(g.view.OptionsEnabled);
    // Index 7 would be the eighth try; its unchanged colour shows that the refused peek marked
    // nothing.
    EXPECT_EQ(g.view.Try[7].background, before.Try[7].background);
}

TEST(PeekCell, AfterTheGameEndsOnlyClearsTheHintAndTheMenu)
{
    GameFixture g;
    g.layOut(1);
    g.session.GameOver = true;
    g.view.BonusInfo = "5 right in a row!";
    PeekCell(g.game, 0);
    EXPECT_EQ(g.session.TriesUsed, 0);
    EXPECT_EQ(g.view.Text[0].text, "");
    EXPECT_EQ(g.view.BonusInfo, "");
    EXPECT_FALSE(g.view.OptionsEnabled);
}

TEST(PeekCell, BetweenWordsLaysOutTheNextWordAndPeeksOnIt)
{
    GameFixture g;
    g.layOut(1);
    g.guess("apple");
    ASSERT_TRUE(g.session.NextWordPending);
    g.random.push({(2 - 1 + 0.5) / 400, 0.0, 0.0});  // AWAKE in row 1
    PeekCell(g.game, 1);
    EXPECT_FALSE(g.session.NextWordPending);
    EXPECT_EQ(g.session.WordNumber, 2);
    EXPECT_EQ(g.session.HiddenWord, "AWAKE");
    // One call both lays out the word and peeks, so the new word starts with a try already spent.
    EXPECT_EQ(g.session.TriesUsed, 1);
    EXPECT_EQ(g.view.Text[1].text, "W");
    EXPECT_EQ(g.view.Text[0].text, "");  // the last word's letters are gone
}

TEST(PeekCell, TakesTheTriesAllowedFromThePlayLevelAtEveryPeek)
{
    GameFixture g;
    g.layOut(1);
    // The word was laid out under the old level. The peek has to read the level again to arrive at
    // 8.
    g.book.PlayLevel = 2;  // changed while the menu was open, before the first peek
    PeekCell(g.game, 20);
    EXPECT_EQ(g.session.TriesAllowed, 8);
}

TEST(UseFreeLook, GivesBackTheLastTryOncePerGame)
{
    GameFixture g;
    g.layOut(1);
    UseFreeLook(g.game);  // nothing spent yet: nothing happens
    EXPECT_TRUE(g.view.Command3.visible);
    EXPECT_TRUE(g.events.focused.empty());

    // Square 24 is blank, so ten peeks use up the tries without judging the word.
    for (int i = 0; i < 10; ++i)
        PeekCell(g.game, 24);
    ASSERT_TRUE(g.view.Command3.enabled);
    UseFreeLook(g.game);
    EXPECT_EQ(g.session.TriesUsed, 9);
    EXPECT_EQ(g.view.Try[9].background, colours::Purple);
    EXPECT_FALSE(g.view.Command3.visible);
    // A single entry: the call made before any try was spent must not have moved the focus.
    EXPECT_EQ(g.events.focused, std::vector<int>{12});

    PeekCell(g.game, 0);  // the regained try
    EXPECT_EQ(g.view.Text[0].text, "A");
    // Spending the regained try enables the button once more. Only its being hidden keeps a second
    // free look from being offered in this game.
    EXPECT_TRUE(g.view.Command3.enabled);
    EXPECT_FALSE(g.view.Command3.visible);  // hidden until the next game
}

// The free look is offered by the peek that spends the last try, not one peek earlier.
class FreeLookOffer : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(FreeLookOffer, ComesWithTheLastTryOfTheLevel)
{
    const auto [playLevel, tries] = GetParam();
    GameFixture g;
    g.book.PlayLevel = playLevel;
    g.layOut(1);
    // Stops one short of the last try, so on Hard the button must stay disabled through peeks 1 to
    // 6 and come on with peek 7 below. A blank square is used because five letters shown would
    // judge the word first.
    for (int i = 1; i < tries; ++i) {
        PeekCell(g.game, 20);  // no letter there
        EXPECT_FALSE(g.view.Command3.enabled) << "after peek " << i << " of " << tries;
    }
    PeekCell(g.game, 20);
    EXPECT_TRUE(g.view.Command3.enabled) << "after the last of " << tries << " peeks";
}

INSTANTIATE_TEST_SUITE_P(EachPlayLevel, FreeLookOffer,
                         ::testing::Values(std::pair{1, 10}, std::pair{2, 8}, std::pair{3, 7}));
