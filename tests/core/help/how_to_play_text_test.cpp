// The How to Play text: byte for byte the golden file beside this test, and its scoring lines
// the scoring rule's own figures.
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "core/help/how_to_play_text.h"
#include "core/game/options.h"
#include "core/game/scoring.h"

namespace {

std::string goldenFile(const char* name)
{
    std::ifstream in(std::string(LEXIPEEK_GOLDEN_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The scoring table of the help text, by what each line pays for: " 100 - getting the word"
// gives "getting the word" 100.
std::map<std::string, int> scoringLines(const std::string& text)
{
    const std::string heading = "Scoring is a follows: \n";
    const std::size_t start = text.find(heading);
    EXPECT_NE(start, std::string::npos) << "no scoring table";
    std::map<std::string, int> lines;
    if (start == std::string::npos)
        return lines;
    std::istringstream table(text.substr(start + heading.size()));
    for (std::string line; std::getline(table, line) && !line.empty();) {
        const std::size_t digits = line.find_first_not_of(' ');
        const std::size_t dash = line.find(" - ");
        int points = 0;
        const auto [end, error] = std::from_chars(line.data() + digits, line.data() + line.size(), points);
        if (dash == std::string::npos || error != std::errc{} || end != line.data() + dash) {
            ADD_FAILURE() << "not a scoring line: \"" << line << '"';
            continue;
        }
        lines[line.substr(dash + 3)] = points;
    }
    return lines;
}

// What the scoring table should say, worked out through the scoring rule: a right word's
// points less those of the same word with one thing changed.
std::map<std::string, int> scoringByTheRule()
{
    auto score = [](PlayLevel level, WordSet set, int peeksLeft, int lettersUnseen) {
        ScoreBook book;
        book.playLevel = level;
        book.wordSet = set;
        GameSession session;
        session.triesUsed = rulesOf(level).peeks - peeksLeft;
        session.letterPeeks = kGridSize - lettersUnseen;
        return int{wordScore(session, book)};
    };
    const PlayLevel easy = kPlayLevels.front().level;
    const WordSet fewest = kWordSets.front().set;
    const int base = score(easy, fewest, 0, 0);
    std::map<std::string, int> lines = {
        {"getting the word", base},
        {"each undisplayed letter", score(easy, fewest, 0, 1) - base},
        {"each unused \"peek\" remaining", score(easy, fewest, 1, 0) - base},
    };
    // Every level and word set that adds points has its line.
    for (const PlayLevelRules& row : kPlayLevels)
        if (const int bonus = score(row.level, fewest, 0, 0) - base; bonus != 0)
            lines[std::string(row.name)] = bonus;
    for (const WordSetRules& row : kWordSets)
        if (const int bonus = score(easy, row.set, 0, 0) - base; bonus != 0)
            lines[std::string(row.name)] = bonus;
    return lines;
}

} // namespace

TEST(HowToPlayText, IsTheGoldenFileExactlyWithNoBreakAtTheEnd)
{
    EXPECT_EQ(howToPlayText(), goldenFile("how_to_play.txt"));
}

TEST(HowToPlayText, PromisesThePointsTheGameScores)
{
    EXPECT_EQ(scoringLines(howToPlayText()), scoringByTheRule());
}

TEST(HowToPlayText, CountsTheWordsOfEachSet)
{
    const std::string counts = "There are " + std::to_string(rulesOf(WordSet::AllWords).words)
                               + " words, " + std::to_string(rulesOf(WordSet::EasyWords).words)
                               + " of which are in the Easy category.";
    EXPECT_NE(howToPlayText().find(counts), std::string::npos) << counts;
}
