// The settings file: its exact layout, the reader's rules on damaged files, and the file on disk.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "core/view/game_view.h"
#include "core/game/name_entry.h"
#include "core/saving/settings_file.h"
#include "scores_fixtures.h"

namespace fs = std::filesystem;

// Each number takes a space in front for its sign and one behind, so 2350 is written as " 2350 ".
// The second option's field starts 14 columns into its line, which puts its digit in column 16.
// The eight places left empty here add no lines.
TEST(SettingsFormat, ExampleFileByteForByte)
{
    ScoreBook book;
    book.playLevel = PlayLevel::Medium;
    book.wordSet = WordSet::EasyWords;
    book.highScores[0].name = "ANN";
    book.highScores[0].points = 2350;
    book.highScores[1].name = "BOB";
    book.highScores[1].points = 1200;
    EXPECT_EQ(formatSettings(book),
              "Lexipeek Initialization Data\r\n"
              " 2             1 \r\n"
              "ANN, 2350 \r\n"
              "BOB, 1200 \r\n");
}

// The places with 0 and -3 points drop out without leaving a gap, so B, third in the book, follows
// A directly and would read back as second.
TEST(SettingsFormat, OnlyPlacesAboveZeroAreWrittenAndWideOptionsKeepThePrintZone)
{
    ScoreBook book;
    // The widest values of 16 bits test the padding: "-32768" fills six columns and nine spaces
    // follow, so 32767 still begins in column 16, just where a one-digit option stands.
    book.playLevel = PlayLevel{-32768};
    book.wordSet = WordSet{32767};
    book.highScores = {{{"A", 900}, {"ZERO", 0}, {"B", 5}, {"NEG", -3}}};
    EXPECT_EQ(formatSettings(book),
              "Lexipeek Initialization Data\r\n"
              "-32768         32767 \r\n"
              "A, 900 \r\n"
              "B, 5 \r\n");
    // An empty book still gives a header and an options line. Both options start at 1, the values
    // the reader tests also expect when nothing could be read.
    EXPECT_EQ(formatSettings(ScoreBook{}), "Lexipeek Initialization Data\r\n 1             1 \r\n");
}

TEST(SettingsRoundTrip, WhatIsWrittenReadsBackAsItWas)
{
    ScoreBook full;
    full.playLevel = PlayLevel::Hard;
    full.wordSet = WordSet::AllWords;
    // None of these names needs quotes in the file. They cover multi-byte letters, marks that
    // other file formats treat specially, a tab inside a name, and a name of 100000 letters.
    const std::string names[10] = {"ANN",    "Zoë_Åsa", "李小龙", "__",  "a'b;c:d", "tab\there",
                                   "x=1|y",  "O'Neil",  "Émile", std::string(100000, 'L')};
    // All ten places need points above zero, or the writer would leave them out and the tables
    // would differ. The formula runs from 32767 down to 5767, and the last place is then set to 1,
    // so both ends of the range that gets written are covered.
    for (int i = 0; i < 10; ++i) {
        full.highScores[i].name = names[i];
        full.highScores[i].points = static_cast<std::int16_t>(32767 - 3000 * i);
    }
    full.highScores[9].points = 1;

    ScoreBook few;
    few.playLevel = PlayLevel{7};  // out of range: kept as it is, shown nowhere
    few.wordSet = WordSet{-1};
    few.highScores[0].name = "Solo";
    few.highScores[0].points = 750;

    for (const ScoreBook& written : {full, few, ScoreBook{}}) {
        // A fresh book for every round, so that a value the reader failed to set can't be hidden
        // by one left from the book before.
        ScoreBook read;
        ASSERT_TRUE(readSettings(formatSettings(written), read));
        EXPECT_EQ(read.playLevel, written.playLevel);
        EXPECT_EQ(read.wordSet, written.wordSet);
        EXPECT_EQ(read.highScores, written.highScores);
    }
}

// A name that a hand-edited file gives the reader in quotes (a comma, a line end, leading
// spaces) goes back into quotes, and reads back the same however often it is written.
TEST(SettingsRoundTrip, EveryNameTheReaderGivesIsWrittenSoThatItReadsBackTheSame)
{
    // Each entry tries one rule of the reader. Quotes at the start of a name protect commas, line
    // ends and leading spaces, and text after the closing quote, the x here, is dropped. A quote
    // further in, as in O"Neil, is an ordinary character. Trailing spaces and an empty name are
    // kept.
    const std::string hand = "Lexipeek Initialization Data\r\n 1             1 \r\n"
                             "\"Ann, Lee\", 1200 \r\n\"  Sue\"x, 1150 \r\n\"two\r\nlines\", 1100 \r\n"
                             "O\"Neil, 1050 \r\nJo  , 1000 \r\n, 950 \r\n\",\", 900 \r\n";
    ScoreBook book;
    ASSERT_TRUE(readSettings(hand, book));
    ASSERT_EQ(tableOf(book), "Ann, Lee 1200;   Sue 1150; two\r\nlines 1100; O\"Neil 1050; Jo   1000; "
                             " 950; , 900; ");
    const std::string written = formatSettings(book);
    // The only difference from the hand-made text is the lost x after "  Sue". Names that read
    // back unchanged without quotes, such as O"Neil and "Jo  ", are written without them.
    EXPECT_EQ(written, "Lexipeek Initialization Data\r\n 1             1 \r\n"
                       "\"Ann, Lee\", 1200 \r\n\"  Sue\", 1150 \r\n\"two\r\nlines\", 1100 \r\n"
                       "O\"Neil, 1050 \r\nJo  , 1000 \r\n, 950 \r\n\",\", 900 \r\n");
    ScoreBook again;
    ASSERT_TRUE(readSettings(written, again));
    EXPECT_EQ(again.highScores, book.highScores);
    // The line end inside the quoted name must not count as a damaged line, and writing the table
    // a second time must give the same bytes, so repeated saves don't make the file drift.
    EXPECT_EQ(lineNotUnderstood(written), std::nullopt);
    EXPECT_EQ(formatSettings(again), written);
}

namespace {

// UTF-8 for text of the Basic Multilingual Plane, as the name box hands its text over.
std::string utf8(std::u16string_view text)
{
    std::string out;
    for (const char16_t unit : text) {
        // The size of the unit decides the number of bytes. U+00E9 takes two: 0xC0 | 3 and 0x80 |
        // 0x29 give C3 A9. U+674E takes three: E6 9D 8E. Every unit is encoded by itself, so the
        // text must hold no surrogate pairs.
        if (unit < 0x80) {
            out += static_cast<char>(unit);
        } else if (unit < 0x800) {
            out += static_cast<char>(0xC0 | (unit >> 6));
            out += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (unit >> 12));
            out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    return out;
}

// Names as they leave the name box, in a full table: each must read back as it was.
void expectNamesReadBack(const std::vector<std::string>& names)
{
    ScoreBook written;
    // The list is repeated until ten places are full, so six names fill places 1 to 6 and the
    // first four come again; it must hold at least one name. Points run from 1000 down to 991, so
    // every place is written and two swapped places would show.
    for (std::size_t i = 0; i < 10; ++i) {
        written.highScores[i].name = names[i % names.size()];
        written.highScores[i].points = static_cast<std::int16_t>(1000 - i);
    }
    ScoreBook read;
    ASSERT_TRUE(readSettings(formatSettings(written), read));
    EXPECT_EQ(read.highScores, written.highScores);
}

} // namespace

TEST(SettingsRoundTrip, EveryNameTheNameBoxLetsThroughReadsBackExactly)
{
    // On the left is what is typed, on the right what cleanName must leave of it. Commas and line
    // ends go, a space becomes an underscore, and quotes at the start go because the reader would
    // take them as opening a quoted name. Once an underscore stands in front, as in the fourth
    // pair, the quote may stay.
    const std::pair<std::u16string, std::string> typed[] = {
        {u"O\"Neil", "O\"Neil"},
        {u"\"Jo\"", "Jo\""},
        {u"\"\",\"A\"", "A\""},
        {u" \"A", "_\"A"},
        {u"Jo Ann, \"the\r\nbest\"", "Jo_Ann_\"thebest\""},
        {u"A\"\"", "A\"\""},
    };
    std::vector<std::string> names;
    for (const auto& [text, kept] : typed) {
        EXPECT_EQ(utf8(cleanName(text)), kept);
        names.push_back(kept);
    }
    expectNamesReadBack(names);

    // Random text, heavy in the characters the file gives a meaning to.
    const char16_t alphabet[] = {u'A', u'z', u' ', u',', u'"', u'\r', u'\n', u'_',
                                 u'\t', u'\'', u'=', u'\u00E9', u'\u674E'};
    // The fixed seed makes a failing round come up again on the next run with the same library.
    // The trace shows only the first of the round's ten names.
    std::mt19937 draw(7);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 1), length(1, 12);
    for (int round = 0; round < 500; ++round) {
        names.clear();
        for (int i = 0; i < 10; ++i) {
            std::u16string text(length(draw), u' ');
            for (char16_t& unit : text)
                unit = alphabet[pick(draw)];
            const std::string name = utf8(cleanName(text));
            // Cleaning can leave nothing, for instance of a text made of commas alone; "X" then
            // takes the place, so every round tests ten names that aren't empty.
            names.push_back(name.empty() ? "X" : name);
        }
        SCOPED_TRACE(names[0]);
        expectNamesReadBack(names);
    }
}

namespace {

// One damaged file and all that must come of it: what readSettings returns, both options, the
// table, and what lineNotUnderstood reports. Rows that omit the last field expect no line to be
// reported.
struct Damaged {
    const char* what;
    std::string bytes;
    bool headerMatches;
    int playLevel, wordSet;
    std::vector<std::pair<std::string, int>> entries;  // the places read; the rest stay empty
    int lineNotUnderstood = 0;  // the line a save may not write back, 0 for none
};

std::string repeated(const std::string& line, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += line;
    return out;
}

// Holds no line end, so that each case can add its own kind, or none.
const std::string H = "Lexipeek Initialization Data";

} // namespace

// Two kinds of bad number are told apart. A score that is no number reads as 0 and reading goes
// on, while one outside 16 bits ends the reading: after "B, 32768" B keeps its name with 0 points
// and C is never reached. Bad options end it as well, and an option not reached stays at 1.
TEST(SettingsReader, DamagedFilesKeepWhatWasReadBeforeTheFirstFailure)
{
    using namespace std::string_literals;
    const std::vector<Damaged> cases = {
        {"empty file", "", true, 1, 1, {}},
        {"header alone", H + "\r\n", true, 1, 1, {}},
        {"header without line end", H, true, 1, 1, {}},
        {"header and options", H + "\r\n 2             2 \r\n", true, 2, 2, {}},
        {"header differs in case", "lexipeek initialization data\r\n 3 2 \r\n", false, 1, 1, {}},
        {"other file", "[Settings]\nLevel=3\n", false, 1, 1, {}},
        {"LF line ends", H + "\n 3             2 \nANN, 40 \nBOB, 30 \n", true, 3, 2,
         {{"ANN", 40}, {"BOB", 30}}},
        {"CR line ends", H + "\r 3             2 \rANN, 40 \rBOB, 30 \r", true, 3, 2,
         {{"ANN", 40}, {"BOB", 30}}},
        {"fields across lines and commas", H + "\r\n3,2\r\nANN\r\n40,BOB,30", true, 3, 2,
         {{"ANN", 40}, {"BOB", 30}}},
        {"quoted name", H + "\r\n 1 1 \r\n\"A, \"\"B\"x\r\n 77 \r\n", true, 1, 1, {{"A, ", 77}}},
        {"unterminated quote", H + "\r\n 2 2 \r\nANN, 5 \r\n\"BOB, 4 \r\n", true, 2, 2,
         {{"ANN", 5}}},
        {"score that is no number reads 0", H + "\r\n 1 2 \r\nANN,lots\r\nBOB, 9 \r\n", true, 1, 2,
         {{"ANN", 0}, {"BOB", 9}}, 3},
        {"the last score no number", H + "\r\n 1 2 \r\nBOB, 9 \r\nANN,lots\r\n\r\n", true, 1, 2,
         {{"BOB", 9}, {"ANN", 0}}},
        {"an empty score reads 0", H + "\r\n 1 2 \r\nANN,\r\nBOB, 9 \r\n", true, 1, 2,
         {{"ANN", 0}, {"BOB", 9}}},
        {"a name with a comma, unquoted", H + "\r\n 1 1 \r\nAnn, Lee, 1200 \r\nBob, 1100 \r\n", true,
         1, 1, {{"Ann", 0}, {"1200 ", 0}, {"1100 ", 0}}, 3},
        {"a name with a comma, quoted", H + "\r\n 1 1 \r\n\"Ann, Lee\", 1200 \r\nBob, 1100 \r\n", true,
         1, 1, {{"Ann, Lee", 1200}, {"Bob", 1100}}},
        {"score 32767 and -32768 fit", H + "\r\n 1 1 \r\nA, 32767 \r\nB,-32768 \r\n", true, 1, 1,
         {{"A", 32767}, {"B", -32768}}},
        {"score 32768 fails", H + "\r\n 2 2 \r\nA, 10 \r\nB, 32768 \r\nC, 5 \r\n", true, 2, 2,
         {{"A", 10}, {"B", 0}}, 4},
        {"score -32769 fails", H + "\r\n 2 2 \r\nA,-32769 \r\nC, 5 \r\n", true, 2, 2, {{"A", 0}}, 3},
        {"option out of 16 bits fails", H + "\r\n 3 99999 \r\nA, 10 \r\n", true, 3, 1, {}, 2},
        {"option that is no number fails", H + "\r\n hard 2 \r\nA, 10 \r\n", true, 1, 1, {}, 2},
        {"options cut short", H + "\r\n 3  \r\n", true, 3, 1, {}},
        {"out-of-range option kept", H + "\r\n 9 0 \r\n", true, 9, 0, {}},
        {"name without score", H + "\r\n 2 1 \r\nANN, 5 \r\nBOB", true, 2, 1,
         {{"ANN", 5}, {"BOB", 0}}},
        {"NUL bytes", H + "\r\n 2 1 \r\nA\0B, 5 \r\n\0\0\0"s, true, 2, 1,
         {{"A\0B"s, 5}, {"\0\0\0"s, 0}}},
        {"binary garbage after header", H + "\r\n\x01\xff\xfe\x80,\x1b[0m", true, 1, 1, {}, 2},
        {"binary garbage", "\x7f" "ELF\x02\x01\x01\0\0\r\n\xff"s, false, 1, 1, {}},
        {"thousand entries", H + "\r\n 2 2 \r\n" + repeated("X, 3 \r\n", 1000), true, 2, 2,
         std::vector<std::pair<std::string, int>>(10, {"X", 3})},
        {"byte-order mark before the header", "\xEF\xBB\xBF" + H + "\r\n 3 2 \r\nANN, 5 \r\n", true, 3,
         2, {{"ANN", 5}}},
        {"byte-order mark before another header", "\xEF\xBB\xBF[Settings]\r\n", false, 1, 1, {}},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + H + "\r\n 3 2 \r\n", false, 1, 1, {}},
        {"half a byte-order mark", "\xEF\xBB" + H + "\r\n 3 2 \r\n", false, 1, 1, {}},
    };
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreBook book;
        // The result tells only whether the header was accepted, not whether the rest was sound: a
        // file cut off by a bad score still gives true, and so does an empty one.
        EXPECT_EQ(readSettings(c.bytes, book), c.headerMatches);
        EXPECT_EQ(static_cast<int>(book.playLevel), c.playLevel);
        EXPECT_EQ(static_cast<int>(book.wordSet), c.wordSet);
        ScoreBook expected;
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            expected.highScores[i].name = c.entries[i].first;
            expected.highScores[i].points = static_cast<std::int16_t>(c.entries[i].second);
        }
        EXPECT_EQ(book.highScores, expected.highScores);
        // Lines count from 1, which leaves 0 free to mean that no line is reported.
        EXPECT_EQ(lineNotUnderstood(c.bytes).value_or(0), c.lineNotUnderstood);
    }
}

TEST(SettingsReader, ALineOfSeveralMegabytesIsReadQuickly)
{
    // Eight megabytes tell a reader whose work grows with the length from one that goes over the
    // text again for each character, which would need some 35 million million steps. The limit of
    // two seconds leaves room for slow machines and sanitized builds.
    const std::string name(8 * 1024 * 1024, 'M');
    ScoreBook book;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(readSettings(H + "\r\n 1 1 \r\n" + name + ", 12 \r\nB, 3 \r\n", book));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(book.highScores[0].name, name);
    EXPECT_EQ(book.highScores[0].points, 12);
    EXPECT_EQ(book.highScores[1].name, "B");

    // The same long text with no header in front must be turned down rather than taken for a
    // table.
    ScoreBook mismatch;
    EXPECT_FALSE(readSettings(name, mismatch));
}

// ---- The file on disk ----

class SettingsFileOnDisk : public ConfigFolder {};

TEST_F(SettingsFileOnDisk, LoadingReadsTheTableAndTheOptionsForTheWindowToShow)
{
    writeFile(file(), H + "\r\n 3             2 \r\nANN, 2350 \r\nBOB,-12 \r\nCY, 5 \r\n");
    ScoreBook book;
    ASSERT_TRUE(SettingsFile(file()).load(book));
    EXPECT_EQ(book.playLevel, PlayLevel::Hard);
    EXPECT_EQ(book.wordSet, WordSet::AllWords);
    // Goes on from the loaded book to what the window shows, so a value read correctly but shown
    // wrongly fails here too. BOB's -12 appears in the list although formatSettings would leave it
    // out; its minus sign takes the column where the other scores have a space.
    const GameView view = viewOf(GameSession{}, book);
    EXPECT_EQ(view.playLevelChecked, (std::array{false, false, true}));
    EXPECT_TRUE(view.tryMarks[6].shown);
    EXPECT_FALSE(view.tryMarks[7].shown);
    EXPECT_FALSE(view.tryMarks[9].shown);
    EXPECT_EQ(view.wordSetChecked, (std::array{false, true}));
    EXPECT_EQ(view.highScoreNames, "ANN\nBOB\nCY\n");
    EXPECT_EQ(view.highScorePoints, " 2350\n-12\n 5\n");
}

// A file an editor saved with a byte-order mark keeps its table through the next save, which
// writes the file without one.
TEST_F(SettingsFileOnDisk, AByteOrderMarkBeforeTheHeaderKeepsTheTableAndIsNotWrittenBack)
{
    writeFile(file(), "\xEF\xBB\xBF" + H + "\r\n 1             1 \r\nANN, 2350 \r\nBOB, 1200 \r\n");
    ScoreBook book;
    SettingsFile settings(file());
    ASSERT_TRUE(settings.load(book));
    book.playLevel = PlayLevel::Medium;
    // Saves with the one option that was changed. The scores must come through untouched, and the
    // three bytes before the header must be gone.
    ASSERT_TRUE(settings.save(book, Option::PlayLevel).written());
    EXPECT_EQ(readFile(file()), H + "\r\n 2             1 \r\nANN, 2350 \r\nBOB, 1200 \r\n");
}

TEST_F(SettingsFileOnDisk, AMismatchedOrMissingFileLeavesTheStartUpValues)
{
    // Compares the whole book with a new one, so a single option or name taken from a file that
    // should be ignored is noticed.
    auto loadsNothing = [&](const fs::path& path) {
        SCOPED_TRACE(path);
        ScoreBook book;
        EXPECT_FALSE(SettingsFile(path).load(book));
        EXPECT_EQ(book, ScoreBook{});
    };
    loadsNothing(file());  // no file yet
    loadsNothing(fs::path());
    // Only the case of the header is wrong here. The options and the entry would read well, so
    // they show that nothing after a refused header is used.
    writeFile(file(), "LEXIPEEK INITIALIZATION DATA\r\n 3 2 \r\nANN, 5 \r\n");
    loadsNothing(file());
    fs::remove(file());
    fs::create_directories(file() / "inner");  // a folder where the file should be
    loadsNothing(file());
}

TEST_F(SettingsFileOnDisk, AFileThatCannotBeReadKeepsTheStartUpValues)
{
    // Reading /proc/self/mem at offset 0 fails even for root: a regular file that cannot be read.
    ScoreBook book;
    // The result of load is not checked here, only that the book keeps its start-up values.
    SettingsFile("/proc/self/mem").load(book);
    EXPECT_EQ(book, ScoreBook{});

    // Root may read a file whatever its mode, so taking the permissions away proves something only
    // for an ordinary user.
    if (::geteuid() != 0) {
        writeFile(file(), H + "\r\n 3 2 \r\n");
        ::chmod(file().c_str(), 0);
        SettingsFile(file()).load(book);
        EXPECT_EQ(book, ScoreBook{});
    }
}

TEST_F(SettingsFileOnDisk, APipeInPlaceOfTheFileDoesNotHang)
{
    // Nothing ever opens the other end, and a plain open of a pipe for reading waits until a
    // writer comes.
    ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
    ScoreBook book;
    SettingsFile(file()).load(book);  // would block for ever if it opened the pipe
    EXPECT_EQ(book, ScoreBook{});
}

TEST_F(SettingsFileOnDisk, TheFirstSaveCreatesTheFolderAndAfterAMismatchWritesAWholeFile)
{
    // Neither "new" nor "lexipeek" exists yet, so the save has to make more than one level of
    // folders.
    const fs::path deep = root() / "new" / "lexipeek" / "LEXPK.INI";
    ScoreBook book;
    book.playLevel = PlayLevel::Medium;
    ASSERT_TRUE(saveSettings(book, deep).written());
    EXPECT_EQ(readFile(deep), formatSettings(book));

    writeFile(file(), "something else entirely\r\n");
    ScoreBook loaded;
    SettingsFile settings(file());
    EXPECT_FALSE(settings.load(loaded));
    loaded.wordSet = WordSet::AllWords;
    // Though only one option is named as changed, the file on disk has nothing that could be kept,
    // so a complete file with header and both options must replace the foreign text.
    ASSERT_TRUE(settings.save(loaded, Option::WordSet).written());
    EXPECT_EQ(readFile(file()), H + "\r\n 1             2 \r\n");
    EXPECT_EQ(leftovers(), (std::vector<std::string>{"LEXPK.INI", "new"}));
}

// A disk with no space or no inodes left, made for the test: a small file system of its own in
// a mount namespace of its own (which needs root), filled up.  The save fails with the
// system's reason, the old file stays whole and nothing is left beside it.
TEST_F(SettingsFileOnDisk, AFullDiskFailsWithItsReasonAndKeepsTheOldFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const std::string old = H + "\r\n 1             1 \r\nANN, 2350 \r\n";
    const fs::path disk = root() / "disk";
    // Lies outside the small disk on purpose: that is mounted only in the child's namespace, so
    // the parent can't look into it and learns the result from this file.
    const fs::path report = root() / "report";
    fs::create_directory(disk);
    for (const char* limit : {"size=64k", "nr_inodes=6"}) {
        SCOPED_TRACE(limit);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child alone changes namespace, so the test process keeps its own mounts. It leaves
        // through _exit, which runs no destructors, so the fixture it shares with the parent is
        // not torn down twice.
        if (child == 0) {
            // The order matters. After the new namespace is made, every mount in it is set
            // private, and only then is the small disk mounted; otherwise the mount could spread
            // to the rest of the system. Exit code 77 tells the parent to skip the test.
            if (::unshare(CLONE_NEWNS) != 0
                || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::mount("tmpfs", disk.c_str(), "tmpfs", 0, limit) != 0)
                ::_exit(77);
            const fs::path settings = disk / "lexipeek" / "LEXPK.INI";
            fs::create_directory(disk / "lexipeek");
            // The old file is written and loaded while there is still room; only the save meets
            // the full disk.
            writeFile(settings, old);
            ScoreBook book;
            SettingsFile file(settings);
            file.load(book);
            // Filled with one file growing until the space runs out, or with empty files until
            // the inodes do.
            if (limit[0] == 's') {
                std::ofstream filler(disk / "filler", std::ios::binary);
                const std::string block(4096, 'x');
                // Flushing after each block brings the error out at once instead of leaving it in
                // the stream's buffer. The file stays when the stream closes, so the disk remains
                // full for the save.
                while (filler.write(block.data(), block.size()) && filler.flush()) {
                }
            } else {
                // Each stream is closed again at once, since the file it made is what uses up an
                // inode. With six inodes in all the loop ends long before 100, which is only a
                // stop in case the limit has no effect.
                for (int i = 0; i < 100 && std::ofstream(disk / ("f" + std::to_string(i))); ++i) {
                }
            }
            book.playLevel = PlayLevel::Hard;
            const WriteResult result = file.save(book, Option::PlayLevel);
            std::vector<std::string> beside;
            for (const auto& entry : fs::directory_iterator(disk / "lexipeek"))
                beside.push_back(entry.path().filename().string());
            // The child's findings go into one line: outcome, reason, whether the old bytes are
            // still there, and the number of names in the folder. The parent expects 1 for the
            // last, the settings file itself.
            writeFile(report, std::to_string(static_cast<int>(result.outcome)) + "|" + result.reason
                                  + "|" + (readFile(settings) == old ? "kept" : "changed") + "|"
                                  + std::to_string(beside.size()));
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77)
            GTEST_SKIP() << "no mount namespace to be had here";
        EXPECT_EQ(readFile(report), std::to_string(static_cast<int>(WriteResult::Outcome::Failed))
                                        + "|No space left on device|kept|1");
    }
}

TEST_F(SettingsFileOnDisk, AnUnwritablePlaceFailsAndKeepsTheBookAndTheOldState)
{
    ScoreBook book;
    book.highScores[0].name = "ANN";
    book.highScores[0].points = 40;
    // Kept for comparison at the end: none of the three unsuccessful saves may alter the book in
    // memory.
    const ScoreBook before = book;

    // The config folder's place is taken by a file: the folder cannot be made.
    writeFile(root() / "blocked", "x");
    const WriteResult blocked = saveSettings(book, root() / "blocked" / "lexipeek" / "LEXPK.INI");
    EXPECT_EQ(blocked.outcome, WriteResult::Outcome::Failed);
    EXPECT_EQ(blocked.reason, "Not a directory");

    // A folder where the file should be stays as it was.
    fs::create_directories(file() / "inner");
    // Declined is expected where something other than a regular file holds the name, Failed where
    // the save itself can't be carried out, as with the blocked folder above or the empty path
    // below.
    EXPECT_EQ(saveSettings(book, file()).outcome, WriteResult::Outcome::Declined);
    EXPECT_TRUE(fs::is_directory(file() / "inner"));
    EXPECT_EQ(leftovers(), (std::vector<std::string>{"LEXPK.INI", "blocked"}));

    EXPECT_EQ(saveSettings(book, fs::path()).outcome, WriteResult::Outcome::Failed);
    EXPECT_EQ(book, before);
}

namespace {

// What stands at a name, without following a link: "link", "file", "fifo", "socket",
// "device", "folder", or "none".
std::string standing(const fs::path& path)
{
    struct stat info {};
    // Any failure of lstat counts as "none", not only a missing name.
    if (::lstat(path.c_str(), &info) != 0)
        return "none";
    switch (info.st_mode & S_IFMT) {
    case S_IFLNK: return "link";
    case S_IFREG: return "file";
    case S_IFIFO: return "fifo";
    case S_IFSOCK: return "socket";
    case S_IFCHR: return "device";
    case S_IFDIR: return "folder";
    default: return "other";
    }
}

// Every name under a folder with what stands there, so that nothing made or lost goes unseen.
std::vector<std::string> namesUnder(const fs::path& folder)
{
    std::vector<std::string> names;
    // The iterator doesn't enter folders through links, and it gives names in no fixed order,
    // hence the sorting. Only names and kinds are listed, so a change of contents alone would not
    // show in the list.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(entry.path().lexically_relative(folder).string() + " " + standing(entry.path()));
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// A link stays a link and the regular file at its end is replaced, in its own folder, or
// created when the link points nowhere.  Anything else, at the name or at the link's end, is
// left alone and the save declined: the change holds for the run.  Device nodes need root.
TEST_F(SettingsFileOnDisk, OnlyARegularFileIsReplacedAndALinkStaysALink)
{
    const fs::path dotfiles = root() / "dotfiles";
    // For outcomes other than Written the path stays empty and is not looked at.
    struct Case {
        const char* what;
        std::function<void()> make;  // makes LEXPK.INI and what it leads to
        WriteResult::Outcome outcome;
        fs::path written;  // where the settings are then found
        bool needsRoot = false;
    };
    // The skip inside this lambda leaves only the lambda, not the test. That is why the loop asks
    // IsSkipped after making each case.
    auto node = [&](const fs::path& path) {
        if (::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
            GTEST_SKIP() << "mknod: " << std::strerror(errno);
    };
    const std::vector<Case> cases = {
        {"link to a document in another folder",
         [&] {
             writeFile(dotfiles / "lexipeek.ini", "the old settings");
             fs::create_symlink(dotfiles / "lexipeek.ini", file());
         },
         WriteResult::Outcome::Written, dotfiles / "lexipeek.ini"},
        {"relative links, one to the next",
         [&] {
             writeFile(dotfiles / "lexipeek.ini", "the old settings");
             // A relative link is followed from the folder that holds it: LEXPK.INI leads to
             // dotfiles/more/chain, and "../lexipeek.ini" from there to dotfiles/lexipeek.ini.
             fs::create_symlink("../lexipeek.ini", dotfiles / "more" / "chain");
             fs::create_symlink("dotfiles/more/chain", file());
         },
         WriteResult::Outcome::Written, dotfiles / "lexipeek.ini"},
        {"a link that points nowhere",
         [&] { fs::create_symlink(dotfiles / "new.ini", file()); },
         WriteResult::Outcome::Written, dotfiles / "new.ini"},
        {"a link to itself",
         [&] { fs::create_symlink("LEXPK.INI", file()); },
         WriteResult::Outcome::Failed, {}},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0); },
         WriteResult::Outcome::Declined, {}},
        {"a link to a pipe",
         [&] {
             ASSERT_EQ(::mkfifo((dotfiles / "pipe").c_str(), 0600), 0);
             fs::create_symlink(dotfiles / "pipe", file());
         },
         WriteResult::Outcome::Declined, {}},
        {"a socket",
         [&] {
             // Binding makes the name on disk, and it stays after the socket is closed. The
             // address starts zeroed and one byte less than its size is copied, so the path always
             // ends in a zero; it has to fit in sun_path to be the name under test.
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::strncpy(address.sun_path, file().c_str(), sizeof address.sun_path - 1);
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
         },
         WriteResult::Outcome::Declined, {}},
        {"a folder", [&] { fs::create_directory(file()); }, WriteResult::Outcome::Declined, {}},
        {"a device node (a copy of /dev/null)", [&] { node(file()); },
         WriteResult::Outcome::Declined, {}, true},
        {"a link to a device node",
         [&] {
             node(dotfiles / "null");
             fs::create_symlink(dotfiles / "null", file());
         },
         WriteResult::Outcome::Declined, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::geteuid() != 0)
            continue;
        ::unlink(file().c_str());  // a link to itself included, which remove_all would follow
        fs::remove_all(file());
        // Cleaning comes before each case rather than after it, so what the last one made is still
        // there for the check below the loop.
        fs::remove_all(dotfiles);
        fs::create_directories(dotfiles / "more");
        c.make();
        if (testing::Test::IsSkipped())
            return;
        const std::string atTheName = standing(file());
        // Taken before loading, so that anything load itself makes or removes would show as well.
        const std::vector<std::string> before = namesUnder(root());

        ScoreBook book;
        SettingsFile settings(file());
        settings.load(book);
        // No case offers a file with the right header, so loading must leave the start-up values,
        // and the text expected after a save is those values with the word set changed to 2.
        EXPECT_EQ(book, ScoreBook{});
        book.wordSet = WordSet::AllWords;
        const WriteResult result = settings.save(book, Option::WordSet);
        EXPECT_EQ(result.outcome, c.outcome) << result.reason;
        EXPECT_EQ(standing(file()), atTheName);
        if (c.outcome == WriteResult::Outcome::Written) {
            EXPECT_EQ(readFile(c.written), H + "\r\n 1             2 \r\n");
            EXPECT_EQ(standing(c.written), "file");
        } else {
            EXPECT_EQ(namesUnder(root()), before);  // nothing made beside it, nothing replaced
        }
        // Only the link to itself ends in Failed; the reason must be the system's own for a chain
        // of links that never ends.
        if (c.outcome == WriteResult::Outcome::Failed) {
            EXPECT_EQ(result.reason, "Too many levels of symbolic links");
        }
    }
    // For root the last case was the link to the device node. The node must still be a character
    // device with the same numbers, not a regular file put in its place.
    if (::geteuid() == 0) {
        struct stat info {};
        ASSERT_EQ(::stat((dotfiles / "null").c_str(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
        EXPECT_EQ(info.st_rdev, ::makedev(1, 3));
    }
}

TEST(settingsFilePath, FollowsXdgConfigHomeOnlyWhenItIsAbsolute)
{
    EnvironmentVariable xdg("XDG_CONFIG_HOME"), home("HOME");
    home.set("/home/player");
    xdg.set("/tmp/cfg");
    EXPECT_EQ(settingsFilePath(), fs::path("/tmp/cfg/lexipeek/LEXPK.INI"));
    // A relative path is passed over altogether, not joined to the home folder or the current one;
    // .config under HOME is used, just as when the variable is empty or not set.
    xdg.set("relative/cfg");
    EXPECT_EQ(settingsFilePath(), fs::path("/home/player/.config/lexipeek/LEXPK.INI"));
    xdg.set("");
    EXPECT_EQ(settingsFilePath(), fs::path("/home/player/.config/lexipeek/LEXPK.INI"));
    xdg.unset();
    EXPECT_EQ(settingsFilePath(), fs::path("/home/player/.config/lexipeek/LEXPK.INI"));
}
