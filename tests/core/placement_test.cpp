// Laying out a word, peeks and the free look.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game_fixture.h"

namespace {

const char* nameOf(LineKind kind)
{
    switch (kind) {
    case LineKind::Row: return "row";
    case LineKind::Column: return "column";
    case LineKind::FallingDiagonal: return "falling diagonal";
    case LineKind::RisingDiagonal: return "rising diagonal";
    }
    return "?";
}

bool isDiagonal(LineKind kind)
{
    return kind == LineKind::FallingDiagonal || kind == LineKind::RisingDiagonal;
}

} // namespace

TEST(Placement, SquaresOfEveryPlacement)
{
    struct Case { Placement placement; std::array<int, 5> squares; };
    const Case cases[] = {
        {{LineKind::Row, 1}, {0, 1, 2, 3, 4}},
        {{LineKind::Row, 3}, {10, 11, 12, 13, 14}},
        {{LineKind::Row, 5}, {20, 21, 22, 23, 24}},
        {{LineKind::Column, 1}, {0, 5, 10, 15, 20}},
        {{LineKind::Column, 2}, {1, 6, 11, 16, 21}},
        {{LineKind::Column, 5}, {4, 9, 14, 19, 24}},
        {{LineKind::FallingDiagonal, 1}, {0, 6, 12, 18, 24}},
        {{LineKind::RisingDiagonal, 1}, {20, 16, 12, 8, 4}},
    };
    for (const Case& c : cases)
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(squareOfLetter(c.placement, k), c.squares[k - 1])
                << nameOf(c.placement.kind) << " " << c.placement.line << " letter " << k;
}

TEST(Placement, DrawsByTheLevelOfPlay)
{
    struct Case { int level; std::initializer_list<double> draws; LineKind kind; int line; };
    const Case cases[] = {
        {1, {0.49, 0.0}, LineKind::Row, 1},              // Easy: r < 1/2 a row
        {1, {0.5, 0.99}, LineKind::Column, 5},           // r >= 1/2 a column, line 5
        {1, {0.0, 0.99, 0.0}, LineKind::Row, 5},         // Easy never draws the diagonal test: the second draw is the line
        {2, {0.0, 5.0 / 6, 0.0}, LineKind::FallingDiagonal, 1},  // Medium: a six on the second draw
        {3, {0.5, 0.99}, LineKind::RisingDiagonal, 1},   // Hard: a column's draw and a six
        {2, {0.5, 0.8, 0.4}, LineKind::Column, 3},       // no six: a column, line from the third draw
    };
    for (const Case& c : cases) {
        FixedDraws draws(c.draws);
        const Placement placement = choosePlacement(c.level, draws);
        EXPECT_EQ(placement.kind, c.kind) << "level " << c.level << ": " << nameOf(placement.kind);
        if (!isDiagonal(placement.kind)) {
            EXPECT_EQ(placement.line, c.line) << "level " << c.level;
        }
    }
}

TEST(Placement, ReseedsBeforeTheFirstTwoDrawsOnly)
{
    FixedDraws easy{0.1, 0.1};
    choosePlacement(1, easy);
    EXPECT_EQ(easy.reseeds, 1);
    FixedDraws hard{0.1, 0.1, 0.1};
    choosePlacement(3, hard);
    EXPECT_EQ(hard.reseeds, 2);
    EXPECT_EQ(hard.pending(), 0u);
}

TEST(Placement, DiagonalsOnlyAboveEasyAndAlwaysThroughTheMiddle)
{
    ClockRandom random;
    for (int level : {1, 2, 3}) {
        std::set<LineKind> kinds;
        for (int i = 0; i < 3000; ++i) {
            const Placement placement = choosePlacement(level, random);
            kinds.insert(placement.kind);
            if (isDiagonal(placement.kind)) {
                EXPECT_EQ(squareOfLetter(placement, 3), 12);
            }
        }
        const std::set<LineKind> expected =
            level == 1 ? std::set{LineKind::Row, LineKind::Column}
                       : std::set{LineKind::Row, LineKind::Column, LineKind::FallingDiagonal,
                                  LineKind::RisingDiagonal};
        EXPECT_EQ(kinds, expected) << "level " << level;
    }
}

TEST(LayOutWord, LaysTheWordCoveredAndClearsTheLastOne)
{
    GameFixture g;
    g.book.playLevel = 2;
    g.layOut(2);  // AWAKE in row 1, judged, with the bonus of a game still running
    for (int square : {0, 1, 7})
        peek(g.game, square);
    g.guess("awake");
    ASSERT_TRUE(g.session.wordJudged);

    g.layOut(1, {0.5, 0.0, 0.3});  // APPLE in column 2
    EXPECT_EQ(g.session.answer, "APPLE");
    EXPECT_EQ(g.session.letters[1], 'A');
    EXPECT_EQ(g.session.letters[21], 'E');
    EXPECT_EQ(std::count(g.session.letters.begin(), g.session.letters.end(), 0), 20);
    EXPECT_FALSE(g.session.wordJudged);
    EXPECT_EQ(g.session.triesUsed, 0);
    EXPECT_EQ(g.session.letterPeeks, 0);

    const GameView view = g.view();
    for (const std::string& square : view.squares)
        EXPECT_EQ(square, "");
    for (const MarkView& mark : view.tryMarks)
        EXPECT_EQ(mark.face, colours::Purple);
    EXPECT_FALSE(view.tryMarks[9].shown);  // unspent, and still hidden on Medium Play
    EXPECT_EQ(view.answerText, "");
    EXPECT_EQ(view.answerFace, colours::AnswerNewWord);
    EXPECT_FALSE(view.answerLocked);
    EXPECT_FALSE(view.playAgainShown);
    // The game goes on: its columns keep the word judged before.
    EXPECT_EQ(view.gameWords, "AWAKE\n");
    EXPECT_EQ(view.wordMarks[0].face, colours::Magenta);
}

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
    g.book.playLevel = 3;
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
    g.book.playLevel = 2;  // changed while the menu was open, before the first peek
    for (int i = 0; i < 8; ++i)
        peek(g.game, 20);
    EXPECT_EQ(g.session.freeLook, FreeLook::Offered);
    EXPECT_TRUE(g.play(PeekAt{20}).peekRefused);
    EXPECT_EQ(g.session.triesUsed, 8);
}

TEST(Peek, AnUnknownLevelFromAnEditedFileAllowsNoPeek)
{
    GameFixture g;
    g.book.playLevel = 4;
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
class FreeLookOffer : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(FreeLookOffer, ComesWithTheLastTryOfTheLevel)
{
    const auto [playLevel, tries] = GetParam();
    GameFixture g;
    g.book.playLevel = static_cast<std::int16_t>(playLevel);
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
                         ::testing::Values(std::pair{1, 10}, std::pair{2, 8}, std::pair{3, 7}));
