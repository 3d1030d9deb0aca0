// The word table and drawing a word from it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "fixed_draws.h"
#include "core/game/options.h"
#include "core/game/word_list.h"

TEST(WordList, TwoThousandFiveLetterCapitalWords)
{
    // Word numbers start at 1, so the last valid one is kAllWordCount itself.
    for (int i = 1; i <= kAllWordCount; ++i) {
        const std::string_view word = wordAt(i);
        ASSERT_EQ(word.size(), 5u) << i;
        for (char c : word)
            ASSERT_TRUE(c >= 'A' && c <= 'Z') << i << " " << word;
    }
}

TEST(WordList, BlocksLieAtTheirNumbers)
{
    // The pairs 50/51 and 400/401 stand on either side of a block's edge, so a word added or lost
    // in one block shows as a shift in the next.
    const std::pair<int, const char*> landmarks[] = {
        {1, "APPLE"}, {50, "ZEBRA"}, {51, "ABOUT"}, {400, "YOUNG"},
        {401, "ABIDE"}, {1234, "MYTHS"}, {1235, "NAKED"}, {2000, "ZESTY"},
        {37, "JUMPS"}, {168, "JUMPS"},
        // the three swapped pairs of block 1
        {10, "CATCH"}, {11, "CARRY"}, {12, "CLOCK"}, {13, "CHAIR"}, {28, "GRASS"}, {29, "GRADE"},
    };
    for (const auto& [number, word] : landmarks)
        EXPECT_EQ(wordAt(number), word) << number;
}

TEST(WordList, OrderedButForTheKnownQuirksAndJumpsStandsTwice)
{
    // Numbers whose word sorts after the one that follows: CATCH at 10 comes before CARRY at 11.
    // The landmarks above pin these pairs instead.
    const std::set<int> swappedFirsts{10, 12, 28};
    for (int i = 1; i < 50; ++i) {
        if (!swappedFirsts.count(i)) {
            EXPECT_LT(wordAt(i), wordAt(i + 1)) << i;
        }
    }
    // Each block is sorted on its own, so the loops stop short of comparing across an edge, where
    // ZEBRA at 50 is followed by ABOUT at 51.
    for (int i = 51; i < 400; ++i)
        EXPECT_LT(wordAt(i), wordAt(i + 1)) << i;
    for (int i = 401; i < 2000; ++i)
        EXPECT_LT(wordAt(i), wordAt(i + 1)) << i;

    // A multiset keeps repeats. With 2000 words, two of them JUMPS and 1999 distinct, no other
    // word can stand twice.
    std::multiset<std::string_view> all;
    for (int i = 1; i <= kAllWordCount; ++i)
        all.insert(wordAt(i));
    EXPECT_EQ(all.count("JUMPS"), 2u);
    EXPECT_EQ(std::set<std::string_view>(all.begin(), all.end()).size(), 1999u);
}

TEST(DrawWord, DrawsFromTheActiveSet)
{
    struct Case { WordSet wordSet; double r; const char* expected; };
    // The number drawn is the whole part of r times the set's size, plus 1: 36/400 gives 37 and
    // 167/400 gives 168, the two places of JUMPS.
    const Case cases[] = {
        {WordSet::EasyWords, 0.0, "APPLE"},
        {WordSet::EasyWords, std::nextafter(1.0, 0.0), "YOUNG"},   // number 400, never 401
        {WordSet::AllWords, 0.0, "APPLE"},
        {WordSet::AllWords, std::nextafter(1.0, 0.0), "ZESTY"},   // number 2000
        {WordSet::AllWords, 0.2, "ABIDE"},                        // 2000 * 0.2 + 1 = 401
        {WordSet{7}, std::nextafter(1.0, 0.0), "ZESTY"},          // any other set draws from all 2000
        {WordSet{-1}, 0.2, "ABIDE"},
        {WordSet::EasyWords, 36.0 / 400, "JUMPS"},
        {WordSet::EasyWords, 167.0 / 400, "JUMPS"},
    };
    for (const Case& c : cases) {
        FixedDraws draws{c.r};
        EXPECT_EQ(drawWord(rulesOf(c.wordSet).words, draws), c.expected)
            << "set " << static_cast<int>(c.wordSet) << " r " << c.r;
        // Drawing a word reseeds once, before its single draw.
        EXPECT_EQ(draws.reseeds, 1);
    }
}
