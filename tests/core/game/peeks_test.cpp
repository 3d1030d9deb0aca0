// Peeks at the squares, and the free look that gives one back.
#include <gtest/gtest.h>

#include "game_fixture.h"

TEST(Peek, SpendsATryAndShowsTheLetter)
{
    GameFixture g;
    g.layOut(1);
    peek(g.game, 2);
    peek(g.game, 17);  // an empty square stays blank
    EXPECT_EQ(g.session.triesUsed, 2);
    EXPECT_EQ(g.session.letterPeeks, 1);
    const GameView view = g.view();
    EXPECT_EQ(view.squares[2], "P");
    EXPECT_EQ(view.squares[17], "");
    EXPECT_FALSE(view.optionsEnabled);
}

TEST(Peek, RepeatedPeeksCountAgainAndFiveLettersJudgeTheWord)
{
    GameFixture g;
    g.layOut(1);
    for (int i = 0; i < 5; ++i)
        peek(g.game, 0);
    EXPECT_EQ(g.session.guess, "APPLE");
    ASSERT_EQ(g.session.judged.size(), 1u);
    EXPECT_TRUE(g.session.judged[0].right);
    // All letters seen, five peeks left: 100 + 5 * 50.
    EXPECT_EQ(g.session.judged[0].points, 350);
    EXPECT_TRUE(g.session.wordJudged);
    EXPECT_TRUE(g.session.optionsOpen);
}

TEST(Peek, NoTryLeftOnlyBeepsAndClearsTheHintAndTheMenu)
{
    GameFixture g;
    g.book.playLevel = PlayLevel::Hard;
    g.layOut(1);
    for (int i = 0; i < 7; ++i)
        peek(g.game, 10 + i % 3);  // all empty squares
    EXPECT_EQ(g.session.freeLook, FreeLook::Offered);
    g.session.hint = Hint::WordLength;
    g.session.optionsOpen = true;
    GameView expected = g.view();
    expected.hintLine.clear();
    expected.optionsEnabled = false;

    EXPECT_TRUE(g.play(PeekAt{0}).peekRefused);
    EXPECT_EQ(g.session.triesUsed, 7);
    EXPECT_FALSE(g.session.uncovered[0]);
    EXPECT_EQ(g.view(), expected);
}

TEST(Peek, AfterTheGameEndsOnlyClearsTheHintAndTheMenu)
{
    GameFixture g;
    g.layOut(1);
    g.session.gameOver = true;
    g.session.hint = Hint::BonusEarned;
    GameView expected = g.view();
    expected.hintLine.clear();
    expected.optionsEnabled = false;

    EXPECT_FALSE(g.play(PeekAt{0}).peekRefused);
    EXPECT_EQ(g.session.triesUsed, 0);
    EXPECT_EQ(g.view(), expected);
}

TEST(Peek, BetweenWordsLaysOutTheNextWordAndPeeksOnIt)
{
    GameFixture g;
    g.layOut(1);
    g.guess("apple");
    ASSERT_TRUE(g.session.wordJudged);
    g.random.push({(2 - 1 + 0.5) / 400, 0.0, 0.0});  // AWAKE in row 1
    peek(g.game, 1);
    EXPECT_FALSE(g.session.wordJudged);
    EXPECT_EQ(wordNumber(g.session), 2);
    EXPECT_EQ(g.session.answer, "AWAKE");
    EXPECT_EQ(g.session.triesUsed, 1);
    EXPECT_EQ(g.view().squares[1], "W");
    EXPECT_EQ(g.view().squares[0], "");  // the last word's letters are gone
}

TEST(Peek, TakesThePeeksAllowedFromTheLevelAtEveryPeek)
{
    GameFixture g;
    g.layOut(1);
    g.book.playLevel = PlayLevel::Medium;  // changed while the menu was open, before the first peek
    for (int i = 0; i < 8; ++i)
        peek(g.game, 20);
    EXPECT_EQ(g.session.freeLook, FreeLook::Offered);
    EXPECT_TRUE(g.play(PeekAt{20}).peekRefused);
    EXPECT_EQ(g.session.triesUsed, 8);
}

TEST(Peek, AnUnknownLevelFromAnEditedFileAllowsNoPeek)
{
    GameFixture g;
    g.book.playLevel = PlayLevel{4};
    g.layOut(1);
    EXPECT_TRUE(g.play(PeekAt{0}).peekRefused);
    EXPECT_EQ(g.session.triesUsed, 0);
    EXPECT_EQ(g.session.freeLook, FreeLook::Waiting);
}

TEST(UseFreeLook, GivesBackTheLastTryOncePerGame)
{
    GameFixture g;
    g.layOut(1);
    // Nothing spent, nothing offered: nothing happens.
    EXPECT_FALSE(g.play(UseFreeLook{}).freeLookUsed);
    EXPECT_EQ(g.session.freeLook, FreeLook::Waiting);

    for (int i = 0; i < 10; ++i)
        peek(g.game, 24);
    ASSERT_TRUE(g.view().freeLookEnabled);
    EXPECT_TRUE(g.play(UseFreeLook{}).freeLookUsed);
    EXPECT_EQ(g.session.triesUsed, 9);
    EXPECT_TRUE(g.session.uncovered[24]);  // the last peek's square stays uncovered
    EXPECT_FALSE(g.view().freeLookShown);

    peek(g.game, 0);  // the regained try
    EXPECT_EQ(g.view().squares[0], "A");
    useFreeLook(g.game);  // spent for the rest of the game
    EXPECT_EQ(g.session.triesUsed, 10);
    EXPECT_FALSE(g.view().freeLookShown);
    g.guess("APPLE");
    g.layOut(2);
    EXPECT_FALSE(g.view().freeLookShown);  // hidden until the next game
}

// The free look is offered by the peek that spends the last try, not one peek earlier, and
// judging the word takes the offer back.
class FreeLookOffer : public ::testing::TestWithParam<std::pair<PlayLevel, int>> {};

TEST_P(FreeLookOffer, ComesWithTheLastTryOfTheLevel)
{
    const auto [playLevel, tries] = GetParam();
    GameFixture g;
    g.book.playLevel = playLevel;
    g.layOut(1);
    for (int i = 1; i < tries; ++i) {
        peek(g.game, 20);  // no letter there
        EXPECT_FALSE(g.view().freeLookEnabled) << "after peek " << i << " of " << tries;
    }
    peek(g.game, 20);
    EXPECT_TRUE(g.view().freeLookEnabled) << "after the last of " << tries << " peeks";
    g.guess("WRONG");
    EXPECT_FALSE(g.view().freeLookEnabled);
    EXPECT_TRUE(g.view().freeLookShown);
}

INSTANTIATE_TEST_SUITE_P(EachLevel, FreeLookOffer,
                         ::testing::Values(std::pair{PlayLevel::Easy, 10},
                                           std::pair{PlayLevel::Medium, 8},
                                           std::pair{PlayLevel::Hard, 7}));
