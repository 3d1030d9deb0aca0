// What a right word scores, and the game's total.
#include <gtest/gtest.h>

#include "core/game/scoring.h"

TEST(WordScore, ExamplesOfTheRules)
{
    struct Case { PlayLevel level; WordSet set; int tries; int letters; int expected; };
    const Case cases[] = {
        {PlayLevel::Easy, WordSet::EasyWords, 3, 2, 750},     // 100 + 7 * 50 + 3 * 100
        {PlayLevel::Hard, WordSet::AllWords, 3, 2, 675},      // 100 + 4 * 50 + 3 * 100 + 50 + 25
        {PlayLevel::Easy, WordSet::EasyWords, 0, 0, 1100},
        {PlayLevel::Medium, WordSet::AllWords, 8, 5, 150},    // every try spent, every letter seen, + 25 + 25
        {PlayLevel::Easy, WordSet::AllWords, 0, 0, 1125},     // the most a word can score
        // Values from a hand-edited file: no peek allowed, and 25 a step from the first value.
        {PlayLevel{4}, WordSet::EasyWords, 0, 0, 675},        // 100 + 5 * 100 + 75
        {PlayLevel{0}, WordSet::EasyWords, 0, 3, 275},        // 100 + 2 * 100 - 25
        {PlayLevel::Easy, WordSet{-3}, 0, 0, 1000},           // 100 + 10 * 50 + 5 * 100 - 100
    };
    for (const Case& c : cases) {
        GameSession s;
        ScoreBook book;
        book.playLevel = c.level;
        book.wordSet = c.set;
        s.triesUsed = c.tries;
        s.letterPeeks = c.letters;
        EXPECT_EQ(wordScore(s, book), c.expected)
            << "level " << static_cast<int>(c.level) << ", word set " << static_cast<int>(c.set)
            << ", " << c.tries << " tries, " << c.letters << " letters";
    }
}

TEST(WordScore, OptionsFromAnEditedFileCannotOverflowTheTotal)
{
    GameSession s;
    ScoreBook book;
    book.playLevel = PlayLevel{32767};
    EXPECT_EQ(wordScore(s, book), 32767);
    book.playLevel = PlayLevel{-32768};
    EXPECT_EQ(wordScore(s, book), -32768);
    book.playLevel = PlayLevel::Easy;
    book.wordSet = WordSet{32767};
    EXPECT_EQ(wordScore(s, book), 32767);

    // Sums stop at the limit at every step, as the old running total did.
    s.judged = {{"A", 32767, true}, {"B", 32767, true}, {"C", -32768, true}};
    EXPECT_EQ(gameTotal(s), -1);
}
