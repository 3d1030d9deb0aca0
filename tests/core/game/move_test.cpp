// Moves as data: each runs its rule, and what it made happen comes back as events.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

// The board of word 1 with every peek of Easy Play spent on blanks: the free look is offered
// and the next peek is refused.
GameFixture withEveryPeekSpent()
{
    GameFixture g;
    g.layOut(1);
    for (int square = 10; square < 20; ++square)
        g.play(PeekAt{square});
    return g;
}

} // namespace

TEST(Apply, EachMoveReportsWhatItMadeHappen)
{
    struct Case {
        const char* name;
        Move move;
        Events expected;
    };
    Events refused;
    refused.peekRefused = true;
    Events freeLook;
    freeLook.freeLookUsed = true;
    Events stepped;
    stepped.squareReached = 13;
    Events edge;
    edge.edgeMet = Direction::Down;
    Events level;
    level.optionChosen = Option::PlayLevel;
    Events wordSet;
    wordSet.optionChosen = Option::WordSet;
    Events typed;
    typed.answerEdited = AnswerEdit{{0, 0}, "Q"};
    const Case cases[] = {
        {"a peek with none left", PeekAt{20}, refused},
        {"the free look offered", UseFreeLook{}, freeLook},
        {"a step inside the grid", StepFrom{12, Direction::Right}, stepped},
        {"a step off the grid", StepFrom{24, Direction::Down}, edge},
        {"a level", ChoosePlayLevel{PlayLevel::Hard}, level},
        {"a word set", ChooseWordSet{WordSet::AllWords}, wordSet},
        {"a letter", TypeCharacter{U'q', {0, 0}}, typed},
        {"a word of the wrong length", SubmitAnswer{}, Events{}},
    };
    for (const Case& c : cases) {
        GameFixture g = withEveryPeekSpent();
        EXPECT_EQ(g.play(c.move), c.expected) << c.name;
    }
}

TEST(Apply, OptionsGoIntoTheScoreBookAndEventsDoNotCarryOver)
{
    GameFixture g = withEveryPeekSpent();
    EXPECT_TRUE(g.play(PeekAt{20}).peekRefused);
    EXPECT_EQ(g.play(ChoosePlayLevel{PlayLevel::Medium}).peekRefused, false);
    EXPECT_EQ(g.book.playLevel, PlayLevel::Medium);
    g.play(ChooseWordSet{WordSet::AllWords});
    EXPECT_EQ(g.book.wordSet, WordSet::AllWords);
    // The step changes nothing of the game: the keyboard's place is the window's.
    const GameSession before = g.session;
    g.play(StepFrom{0, Direction::Left});
    EXPECT_EQ(g.session.triesUsed, before.triesUsed);
    EXPECT_EQ(g.session.uncovered, before.uncovered);
}

TEST(Apply, TheLastWordEndsTheGameAndSaysWhetherItEarnsAPlace)
{
    GameFixture g;
    g.book.highScores[9].points = 5499;  // five right words without a peek make 5500
    for (int n = 0; n < 5; ++n) {
        g.layOut(1);
        g.type("APPLE");
        const Events judged = g.play(SubmitAnswer{});
        EXPECT_EQ(judged.gameEnded, false) << n;  // five right earn the bonus word
    }
    g.layOut(1);
    g.type("WRONG");
    const Events last = g.play(SubmitAnswer{});
    EXPECT_TRUE(last.gameEnded);
    EXPECT_TRUE(last.placeEarned);
    const Events again = g.play(PlayAgain{});
    EXPECT_TRUE(again.newGameStarted);
    EXPECT_FALSE(again.gameEnded);
}

// The events are the one record of what a move did to the board: a word laid out, a peek
// (and whether its square was peeked before), a word judged.
TEST(Apply, TheStartPeeksAndVerdictsSayWhatTheyDid)
{
    auto events = [](auto set) {
        Events e;
        set(e);
        return e;
    };
    GameFixture g;  // every word is APPLE in row 1
    EXPECT_EQ(g.play(StartGame{}), events([](Events& e) { e.wordLaidOut = true; }));
    EXPECT_EQ(g.session.answer, "APPLE");
    EXPECT_EQ(g.play(PeekAt{10}), events([](Events& e) { e.peeked = true; }));
    EXPECT_EQ(g.play(PeekAt{10}), events([](Events& e) { e.peeked = e.peekedBefore = true; }));
    g.type("APPLE");
    EXPECT_EQ(g.play(SubmitAnswer{}), events([](Events& e) { e.judged = true; }));
    // A peek after the verdict lays out the next word and peeks on it, at a square new to it.
    EXPECT_EQ(g.play(PeekAt{10}), events([](Events& e) { e.wordLaidOut = e.peeked = true; }));
    for (int square = 11; square < 19; ++square)
        g.play(PeekAt{square});
    EXPECT_EQ(g.play(PeekAt{19}),
              events([](Events& e) { e.peeked = e.freeLookOffered = true; }));
    // The fifth letter peeked judges the word with the peek.
    GameFixture found;
    found.play(StartGame{});
    for (int square = 0; square < 4; ++square)
        found.play(PeekAt{square});
    EXPECT_EQ(found.play(PeekAt{4}), events([](Events& e) { e.peeked = e.judged = true; }));
}

// The name dialog's Enter puts the game's total into the table under the name, and says
// which place it took; an empty name enters nothing.
TEST(Apply, ANameEnteredTakesTheGamesTotalIntoTheTable)
{
    GameFixture g;
    g.book.highScores[0] = {"OLD", 900};
    g.session.judged = {{"APPLE", 750, true}};
    g.session.gameOver = true;
    EXPECT_EQ(g.play(EnterName{""}).placeEntered, std::nullopt);
    EXPECT_EQ(g.book.highScores[1].points, 0);
    EXPECT_EQ(g.play(EnterName{"Zoë_A"}).placeEntered, 1);
    EXPECT_EQ(g.book.highScores[1].name, "Zoë_A");
    EXPECT_EQ(g.book.highScores[1].points, 750);
}
