// What follows a move, in the order the window takes it: where the keyboard goes, what is
// said and when, the sound, the save and the name dialog.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/play/move_outcome.h"
#include "game_fixture.h"

namespace {

using S = FollowStep;

// Every word is APPLE in row 1: A on square 0; square 10 holds no letter.
void rightWords(GameFixture& g, int count)
{
    for (int i = 0; i < count; ++i) {
        g.guess("APPLE");
        // Unless the game is over, the helper ends with the next word laid out, so the caller's
        // following guess or typing belongs to that word.
        if (!g.session.gameOver)
            g.enter();  // the next word
    }
}

void everyPeekSpent(GameFixture& g)
{
    // Squares 10 to 19 are rows 3 and 4, ten peeks in all, which is what Easy Play allows. None of
    // them holds a letter, so the word is not judged on the way and square 20 is the first peek
    // refused.
    for (int square = 10; square < 20; ++square)
        g.play(PeekAt{square});
}

void gameOverWithoutPlace(GameFixture& g)
{
    // The four right words make 4400 points, which would earn a place in the list as it stands.
    // With 9000 in the last entry they fall short, so no name is asked for.
    g.book.highScores.back().points = 9000;
    rightWords(g, 4);
    g.guess("LEMON");
}

struct Case {
    const char* name;
    // Moves made in here are only preparation: their outcomes are not checked.
    std::function<void(GameFixture&)> before;  // brings the game to where the move starts
    Move move;
    // Compared as a sequence, so the same steps in another order fail.
    std::vector<FollowStep> steps;
    // Where the keyboard goes, counted from 0 along the rows: a step right from 12 gives 13.
    // nullopt means it stays where it is.
    std::optional<int> square;
    // Empty when nothing is said. It can be filled without a Say step: when a place is earned, it
    // goes with AskForName and the dialog says it.
    std::string sentence;
};

const Case kCases[] = {
    {"the first word: said once the window is active, after the board is drawn",
     [](GameFixture&) {}, StartGame{}, {S::Draw, S::SayWhenActive}, std::nullopt,
     "Easy Play. Word 1: 10 peeks left. The arrows move on the board, Enter peeks, Shift+Tab "
     "leads to the answer box, F2 reads the scores"},
    {"a peek: said before the board changes", [](GameFixture&) {}, PeekAt{0},
     {S::Say, S::Draw}, std::nullopt, "A, 9 peeks left"},
    {"a peek refused: the beep first", everyPeekSpent, PeekAt{20},
     {S::Beep, S::Say, S::Draw}, std::nullopt,
     "No peeks left. Shift+Tab reaches the free look, Shift+Tab twice the answer box"},
    {"the free look: the keyboard goes to the middle square before it is said", everyPeekSpent,
     UseFreeLook{}, {S::FocusSquare, S::Say, S::Draw}, 12, "Free look used: 1 peek left"},
    {"a step: the keyboard moves and nothing is said", [](GameFixture&) {},
     StepFrom{12, Direction::Right}, {S::FocusSquare, S::Draw}, 13, ""},
    {"a step off the grid: the keyboard stays", [](GameFixture&) {},
     StepFrom{24, Direction::Down}, {S::Say, S::Draw}, std::nullopt, "Row 5 is the bottom row"},
    {"a letter typed: drawn, nothing said", [](GameFixture&) {}, TypeCharacter{U'q', {0, 0}},
     {S::Draw}, std::nullopt, ""},
    {"an option: saved, and said once its item shows it checked", [](GameFixture&) {},
     ChoosePlayLevel{PlayLevel::Hard}, {S::Save, S::Draw, S::Say}, std::nullopt,
     "Hard Play chosen, 7 peeks left"},
    {"a game over without a place: said before the board changes",
     [](GameFixture& g) {
         g.book.highScores.back().points = 9000;
         rightWords(g, 4);
         // Typed but not submitted, because SubmitAnswer is the move under test. The EnterName
         // rows use guess instead, since their game must already be over.
         g.type("LEMON");
     },
     SubmitAnswer{}, {S::Say, S::Draw}, std::nullopt,
     "Wrong: the word was APPLE. Game over: 4400 points in all, no place in the high scores. "
     "Press Enter to play again"},
    {"play again: the held keys dropped, the keyboard on the first square",
     gameOverWithoutPlace, PlayAgain{}, {S::DropHeldKeys, S::FocusSquare, S::Say, S::Draw}, 0,
     "New game. Word 1: 10 peeks left"},
    {"a place earned: drawn, then the name dialog says how the game ended",
     [](GameFixture& g) { rightWords(g, 4); g.type("LEMON"); }, SubmitAnswer{},
     {S::Draw, S::AskForName}, std::nullopt,
     "Wrong: APPLE. Game over: 4400 points, a place in the high scores"},
    {"a name entered: saved, and its place said once the window is back",
     [](GameFixture& g) { rightWords(g, 4); g.guess("LEMON"); }, EnterName{"Kim"},
     {S::Save, S::Draw, S::KeysBack, S::SayWhenActive}, std::nullopt,
     "Kim entered in place 1. Press Enter to play again"},
    {"no name entered: nothing said", [](GameFixture& g) { rightWords(g, 4); g.guess("LEMON"); },
     EnterName{""}, {S::Save, S::Draw, S::KeysBack}, std::nullopt, ""},
};

} // namespace

TEST(PlayMove, WhatFollowsEachMoveComesInItsOrder)
{
    for (const Case& c : kCases) {
        GameFixture g;
        // StartGame is tested on a fixture with no word laid out; the other moves need one to act
        // on, and get APPLE before their own preparation runs.
        if (!std::holds_alternative<StartGame>(c.move))
            g.layOut(1);
        c.before(g);
        // Only this last move's outcome is looked at. Its three parts are checked with EXPECT, so
        // one row can report a wrong order, square and sentence together.
        const MoveOutcome outcome = playMove(g.game, c.move);
        EXPECT_EQ(outcome.steps, c.steps) << c.name;
        EXPECT_EQ(outcome.square, c.square) << c.name;
        EXPECT_EQ(outcome.sentence, c.sentence) << c.name;
    }
}
