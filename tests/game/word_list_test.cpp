// The word table and drawing a word from it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "fixed_draws.h"
#include "game/new_word.h"
#include "game/word_list.h"

namespace {

GameSession filledSession()
{
    GameSession session;
    FillWordList(session);
    return session;
}

} // namespace

TEST(WordList, FillsTwoThousandFiveLetterCapitalWords)
{
    const GameSession session = filledSession();
    // Words are numbered from 1, so slot 0 stays empty and code that walks the table must skip it.
    EXPECT_TRUE(session.WordList[0].empty());
    for (int i = 1; i <= 2000; ++i) {
        const std::string& word = session.WordList[i];
        ASSERT_EQ(word.size(), 5u) << i;
        for (char c : word)
            ASSERT_TRUE(c >= 'A' && c <= 'Z') << i << " " << word;
    }
}

TEST(WordList, BlocksLieAtTheirIndices)
{
    const GameSession session = filledSession();
    // The first pairs are the ends of the four blocks: 1 to 50, 51 to 400, 401 to 1234 and 1235 to
    // 2000.
    const std::pair<int, const char*> landmarks[] = {
        {1, "APPLE"}, {50, "ZEBRA"}, {51, "ABOUT"}, {400, "YOUNG"},
        {401, "ABIDE"}, {1234, "MYTHS"}, {1235, "NAKED"}, {2000, "ZESTY"},
        {37, "JUMPS"}, {168, "JUMPS"},
        // the three swapped pairs of block 1
        {10, "CATCH"}, {11, "CARRY"}, {12, "CLOCK"}, {13, "CHAIR"}, {28, "GRASS"}, {29, "GRADE"},
    };
    for (const auto& [index, word] : landmarks)
        EXPECT_EQ(session.WordList[index], word) << index;
}

TEST(WordList, FillsHandTheIndexOnAndTheLastLeavesIt)
{
    GameSession session;
    InitFreeWords(session);
    EXPECT_EQ(session.WordFillIndex, 51);
    // The fills advance this copy, and it ends at 2001, one past the last word. They must run in
    // this order, as each block starts where the one before it stopped.
    int index = session.WordFillIndex;
    InitEasyWords(session, index);
    EXPECT_EQ(session.WordFillIndex, 401);
    InitHardWords(session, index);
    EXPECT_EQ(session.WordFillIndex, 1235);
    InitMoreHardWords(session, index);
    EXPECT_EQ(index, 2001);
    EXPECT_EQ(session.WordFillIndex, 1235);
}

TEST(WordList, OrderedButForTheKnownQuirksAndJumpsStandsTwice)
{
    const GameSession session = filledSession();
    // Each is the first index of a swapped pair: CATCH at 10 sorts after CARRY at 11. The step out
    // of a pair, such as CARRY to CLOCK, is in order and still checked.
    const std::set<int> swappedFirsts{10, 12, 28};
    // Stops at 49 because the alphabet starts again at 51, after ZEBRA. It does so at 401 too, but
    // not at 1235, where NAKED follows MYTHS, so the last loop runs across that border.
    for (int i = 1; i < 50; ++i) {
        if (!swappedFirsts.count(i)) {
            EXPECT_LT(session.WordList[i], session.WordList[i + 1]) << i;
        }
    }
    for (int i = 51; i < 400; ++i)
        EXPECT_LT(session.WordList[i], session.WordList[i + 1]) << i;
    for (int i = 401; i < 2000; ++i)
        EXPECT_LT(session.WordList[i], session.WordList[i + 1]) << i;

    // Leaves out the empty slot 0, which would otherwise count as one more distinct entry and hide
    // the repeated word.
    std::multiset<std::string> all(session.WordList.begin() + 1, session.WordList.end());
    EXPECT_EQ(all.count("JUMPS"), 2u);
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 1999u);
}

TEST(NewWord, DrawsFromTheActiveSet)
{
    const GameSession session = filledSession();
    ScoreBook book;
    std::string word;
    struct Case { int wordSet; double r; const char* expected; };
    // The largest double below 1 stands for the highest possible draw. JUMPS is reached through
    // both 37 and 168, so it is twice as likely as another word of the easy set.
    const Case cases[] = {
        {1, 0.0, "APPLE"},
        {1, std::nextafter(1.0, 0.0), "YOUNG"},   // index 400, never 401
        {2, 0.0, "APPLE"},
        {2, std::nextafter(1.0, 0.0), "ZESTY"},   // index 2000
        {2, 0.2, "ABIDE"},                        // 2000 * 0.2 + 1 = 401
        {7, std::nextafter(1.0, 0.0), "ZESTY"},   // any other set draws from all 2000
        {1, 36.0 / 400, "JUMPS"},
        {1, 167.0 / 400, "JUMPS"},
    };
    for (const Case& c : cases) {
        book.WordSet = static_cast<std::int16_t>(c.wordSet);
        // A new source for each case, so the reseed count below belongs to a single call.
        FixedDraws draws{c.r};
        NewWord(word, session, book, draws);
        EXPECT_EQ(word, c.expected) << "set " << c.wordSet << " r " << c.r;
        EXPECT_EQ(draws.reseeds, 1);
    }
}
