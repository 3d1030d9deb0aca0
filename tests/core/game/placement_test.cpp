// Where words lie, and laying out the next one.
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
    struct Case { PlayLevel level; std::initializer_list<double> draws; LineKind kind; int line; };
    const Case cases[] = {
        {PlayLevel::Easy, {0.49, 0.0}, LineKind::Row, 1},              // Easy: r < 1/2 a row
        {PlayLevel::Easy, {0.5, 0.99}, LineKind::Column, 5},           // r >= 1/2 a column, line 5
        {PlayLevel::Easy, {0.0, 0.99, 0.0}, LineKind::Row, 5},         // Easy never draws the diagonal test: the second draw is the line
        {PlayLevel::Medium, {0.0, 5.0 / 6, 0.0}, LineKind::FallingDiagonal, 1},  // Medium: a six on the second draw
        {PlayLevel::Hard, {0.5, 0.99}, LineKind::RisingDiagonal, 1},   // Hard: a column's draw and a six
        {PlayLevel::Medium, {0.5, 0.8, 0.4}, LineKind::Column, 3},     // no six: a column, line from the third draw
        {PlayLevel{4}, {0.0, 0.99}, LineKind::FallingDiagonal, 1},     // a level from an edited file above 1: a six
        {PlayLevel{0}, {0.0, 0.99, 0.0}, LineKind::Row, 5},            // and one below 2: no diagonal test
    };
    for (const Case& c : cases) {
        FixedDraws draws(c.draws);
        const Placement placement = choosePlacement(c.level, draws);
        const int level = static_cast<int>(c.level);
        EXPECT_EQ(placement.kind, c.kind) << "level " << level << ": " << nameOf(placement.kind);
        if (!isDiagonal(placement.kind)) {
            EXPECT_EQ(placement.line, c.line) << "level " << level;
        }
    }
}

TEST(Placement, ReseedsBeforeTheFirstTwoDrawsOnly)
{
    FixedDraws easy{0.1, 0.1};
    choosePlacement(PlayLevel::Easy, easy);
    EXPECT_EQ(easy.reseeds, 1);
    FixedDraws hard{0.1, 0.1, 0.1};
    choosePlacement(PlayLevel::Hard, hard);
    EXPECT_EQ(hard.reseeds, 2);
    EXPECT_EQ(hard.pending(), 0u);
}

TEST(Placement, DiagonalsOnlyAboveEasyAndAlwaysThroughTheMiddle)
{
    ClockRandom random;
    for (PlayLevel level : {PlayLevel::Easy, PlayLevel::Medium, PlayLevel::Hard}) {
        std::set<LineKind> kinds;
        for (int i = 0; i < 3000; ++i) {
            const Placement placement = choosePlacement(level, random);
            kinds.insert(placement.kind);
            if (isDiagonal(placement.kind)) {
                EXPECT_EQ(squareOfLetter(placement, 3), 12);
            }
        }
        const std::set<LineKind> expected =
            level == PlayLevel::Easy ? std::set{LineKind::Row, LineKind::Column}
                       : std::set{LineKind::Row, LineKind::Column, LineKind::FallingDiagonal,
                                  LineKind::RisingDiagonal};
        EXPECT_EQ(kinds, expected) << "level " << static_cast<int>(level);
    }
}

TEST(LayOutWord, LaysTheWordCoveredAndClearsTheLastOne)
{
    GameFixture g;
    g.book.playLevel = PlayLevel::Medium;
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
