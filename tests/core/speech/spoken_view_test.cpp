// What a screen reader reads of each control, worked out from the game as the board shows it.
#include <gtest/gtest.h>

#include "core/speech/announcements.h"
#include "core/speech/spoken_view.h"
#include "game_fixture.h"

namespace {

SpokenView spokenOf(const GameFixture& g)
{
    return spokenViewOf(g.session, g.view());
}

} // namespace

TEST(SpokenView, SquaresAndMarksSayWhatTheyShow)
{
    GameFixture g;  // every word is APPLE in row 1
    g.layOut(1);
    g.play(PeekAt{3});
    g.play(PeekAt{12});
    SpokenView spoken = spokenOf(g);
    EXPECT_EQ(spoken.squares[0].name, "Row 1 column 1 blank");  // not yet peeked
    EXPECT_EQ(spoken.squares[3].name, "Row 1 column 4 L");
    EXPECT_EQ(spoken.squares[12].name, "Row 3 column 3 blank");
    EXPECT_EQ(spoken.squares[24].name, "Row 5 column 5 blank");
    EXPECT_EQ(spoken.squares[3].description, "");
    EXPECT_EQ(spoken.tryMarks[1].name, "Peek 2: spent");
    EXPECT_EQ(spoken.tryMarks[2].name, "Peek 3: not spent");
    EXPECT_EQ(spoken.tryMarks[9].name, "Peek 10: not spent");
    EXPECT_EQ(spoken.wordMarks[0].name, "Word 1: to come");
    EXPECT_EQ(spoken.wordMarks[4].name, "Word 5: to come");
    EXPECT_EQ(spoken.wordMarks[5].name, "Bonus word: to come");
    EXPECT_EQ(spoken.answerBox, (Spoken{"Answer", answerBoxAdvice(g.session)}));

    g.guess("APPLE");
    spoken = spokenOf(g);
    EXPECT_EQ(spoken.wordMarks[0].name, "Word 1: judged");
    EXPECT_EQ(spoken.squares[4].name, "Row 1 column 5 E");  // the judged word is shown whole
    EXPECT_EQ(spoken.answerBox.description, "Press Enter for the next word. F2 reads the scores");
    EXPECT_EQ(spoken.freeLookButton,
              (Spoken{"Free look",
                      "Gives back the last peek, once a game, when every peek of a word is spent"}));
    EXPECT_EQ(spoken.playAgainButton, (Spoken{"Play Again", "Start a new game"}));
    EXPECT_EQ(spoken.exitButton, (Spoken{"Exit", "Close Lexipeek"}));
    EXPECT_EQ(spoken.bonusSign, (Spoken{"Bonus word", ""}));
}

// A column reads as a list of its lines, without the rule above a total, the blank lines or
// the spaces a number is aligned by.
TEST(SpokenView, ColumnsReadTheirLinesAsAList)
{
    EXPECT_EQ(spokenLines(""), "empty");
    EXPECT_EQ(spokenLines("\n\n"), "empty");
    EXPECT_EQ(spokenLines("APPLE\nBREAD\n\nscore\n"), "APPLE, BREAD, score");
    EXPECT_EQ(spokenLines("900\n0\n-------\n900\n"), "900, 0, 900");
    EXPECT_EQ(spokenLines(" 2400\n  -5\n"), "2400, -5");
    EXPECT_EQ(spokenLines("-\nA-B\n"), "A-B");

    GameFixture g;
    g.book.highScores[0] = {"ANN", 2400};
    g.layOut(1);
    const SpokenView spoken = spokenOf(g);
    EXPECT_EQ(spoken.gameWords, (Spoken{"Words of this game", "empty"}));
    EXPECT_EQ(spoken.gamePoints, (Spoken{"Points of this game", "empty"}));
    EXPECT_EQ(spoken.highScoreNames, (Spoken{"High-score names", "ANN"}));
    EXPECT_EQ(spoken.highScorePoints, (Spoken{"High scores", "2400"}));
}
