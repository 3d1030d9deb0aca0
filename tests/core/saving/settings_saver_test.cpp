// Saves on a thread of their own: asked for while another program holds the lock, they wait
// without holding up the asker, run in order, and the asker's table becomes the merged one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/game/name_entry.h"
#include "core/saving/settings_file.h"
#include "core/saving/settings_saver.h"
#include "scores_fixtures.h"

namespace {

using namespace std::chrono_literals;
using Clock = SettingsSaver::Clock;

const std::string H = "Lexipeek Initialization Data\r\n";

// The lock beside the file, held as another program would hold it.
class HeldLock {
public:
    explicit HeldLock(const std::filesystem::path& file)
        : path_(file.parent_path() / ("." + file.filename().string() + ".lexipeek-lock")),
          fd_(::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
    }
    ~HeldLock() { release(); }
    void release()
    {
        if (fd_ < 0)
            return;
        ::unlink(path_.c_str());
        ::close(fd_);
        fd_ = -1;
    }

private:
    std::filesystem::path path_;
    int fd_;
};

} // namespace

class SavesInTurn : public ConfigFolder {};

// While another program holds the lock, asking for saves returns at once; the saves wait, and
// once the lock is free the file holds every change in the order made, merged with what the
// other program saved, and so does the asker's table, without an entry twice.
TEST_F(SavesInTurn, SavesWaitingForTheLockRunInOrderAndTheTableBecomesTheMergedOne)
{
    writeFile(file(), H + " 1             1 \r\nOLD, 100 \r\n");
    SettingsSaver saver(file());
    ScoreBook book;
    ASSERT_TRUE(saver.load(book));

    HeldLock held(file());
    const auto asked = Clock::now();
    ASSERT_TRUE(enterHighScore(book, 500, "ANN"));
    saver.save(book);
    book.playLevel = PlayLevel::Hard;
    saver.save(book, Option::PlayLevel);
    ASSERT_TRUE(enterHighScore(book, 300, "ANN"));
    saver.save(book);
    book.playLevel = PlayLevel::Medium;
    saver.save(book, Option::PlayLevel);
    EXPECT_LT(Clock::now() - asked, 50ms) << "asking for a save waited for it";
    EXPECT_FALSE(saver.idle());

    std::this_thread::sleep_for(300ms);
    // What the other program saved while it held the lock.
    writeFile(file(), H + " 1             2 \r\nBOB, 400 \r\nOLD, 100 \r\n");
    held.release();
    ASSERT_TRUE(saver.waitUntilIdle(Clock::now() + 10s));

    EXPECT_EQ(readFile(file()),
              H + " 2             2 \r\nANN, 500 \r\nBOB, 400 \r\nANN, 300 \r\nOLD, 100 \r\n");
    const SaveNews news = saver.collect(book);
    EXPECT_TRUE(news.ended);
    EXPECT_TRUE(news.result.written());
    EXPECT_TRUE(news.tableChanged);
    EXPECT_FALSE(news.tellFailure);
    EXPECT_EQ(tableOf(book), "ANN 500; BOB 400; ANN 300; OLD 100; ");
    EXPECT_EQ(book.playLevel, PlayLevel::Medium);
    EXPECT_EQ(book.wordSet, WordSet::EasyWords);  // this copy's own, as it shows it
    EXPECT_EQ(saver.unsaved(), "");
}

// An entry made while a save runs, and saved after it, is neither lost from the table shown
// nor shown twice once the news of the save before it came in.
TEST_F(SavesInTurn, AnEntryMadeWhileASaveRunsIsKeptOnceInTheTable)
{
    writeFile(file(), H + " 1             1 \r\nBOB, 400 \r\n");
    SettingsSaver saver(file());
    ScoreBook book;
    saver.load(book);
    writeFile(file(), H + " 1             1 \r\nCAT, 450 \r\nBOB, 400 \r\n");  // another copy's

    {
        HeldLock held(file());
        ASSERT_TRUE(enterHighScore(book, 500, "ANN"));
        saver.save(book);
        std::this_thread::sleep_for(100ms);  // the first save waits for the lock
        ASSERT_TRUE(enterHighScore(book, 300, "DAN"));
    }
    // The first save ends before the second is asked for; its news comes in between.
    ASSERT_TRUE(saver.waitUntilIdle(Clock::now() + 10s));
    saver.collect(book);
    EXPECT_EQ(tableOf(book), "ANN 500; CAT 450; BOB 400; DAN 300; ");
    saver.save(book);
    ASSERT_TRUE(saver.waitUntilIdle(Clock::now() + 10s));
    saver.collect(book);
    EXPECT_EQ(tableOf(book), "ANN 500; CAT 450; BOB 400; DAN 300; ");
    EXPECT_EQ(readFile(file()),
              H + " 1             1 \r\nANN, 500 \r\nCAT, 450 \r\nBOB, 400 \r\nDAN, 300 \r\n");
}

// The news of a save may come in after the next save was asked for: the table that save wrote
// lacks the entries made since, so the book keeps its own until the news of the last save
// asked for comes.  Taken in early, another copy's entry would come back as one of this
// copy's own and stand in the table twice, and be saved twice.
TEST_F(SavesInTurn, TheNewsOfASaveThatIsNotTheLastAskedLeavesTheTableAsItIs)
{
    writeFile(file(), H + " 1             1 \r\nBOB, 400 \r\n");
    SettingsSaver saver(file());
    ScoreBook book;
    saver.load(book);
    writeFile(file(), H + " 1             1 \r\nCAT, 450 \r\nBOB, 400 \r\n");  // another copy's

    ASSERT_TRUE(enterHighScore(book, 500, "ANN"));
    saver.save(book);
    ASSERT_TRUE(saver.waitUntilIdle(Clock::now() + 10s));  // written; its news not taken in
    {
        HeldLock held(file());  // the next save waits until its news has come in
        ASSERT_TRUE(enterHighScore(book, 300, "DAN"));
        saver.save(book);
        saver.collect(book);
        EXPECT_EQ(tableOf(book), "ANN 500; BOB 400; DAN 300; ");
    }
    ASSERT_TRUE(saver.waitUntilIdle(Clock::now() + 10s));
    EXPECT_TRUE(saver.collect(book).tableChanged);
    EXPECT_EQ(tableOf(book), "ANN 500; CAT 450; BOB 400; DAN 300; ");
    book.playLevel = PlayLevel::Hard;
    saver.save(book, Option::PlayLevel);
    ASSERT_TRUE(saver.waitUntilIdle(Clock::now() + 10s));
    EXPECT_EQ(readFile(file()),
              H + " 3             1 \r\nANN, 500 \r\nCAT, 450 \r\nBOB, 400 \r\nDAN, 300 \r\n");
}

// The first failure of a run is to be told, later ones are not; a failed change waits for the
// next save, and until then is named in words.
TEST_F(SavesInTurn, AFailureIsToldOnceAndItsChangesAreNamedUntilASaveWritesThem)
{
    const std::filesystem::path blocked = root() / "blocked";
    writeFile(blocked, "in the way");  // no save can make the folder
    SettingsSaver saver(blocked / "LEXPK.INI");
    ScoreBook book;
    saver.load(book);

    ASSERT_TRUE(enterHighScore(book, 1100, "Ada_L"));
    saver.save(book);
    ASSERT_TRUE(saver.waitUntilIdle(Clock::now() + 10s));
    SaveNews news = saver.collect(book);
    EXPECT_EQ(news.result.outcome, WriteResult::Outcome::Failed);
    EXPECT_TRUE(news.tellFailure);
    EXPECT_FALSE(news.tableChanged);
    EXPECT_EQ(tableOf(book), "Ada_L 1100; ");

    book.playLevel = PlayLevel::Hard;
    saver.save(book, Option::PlayLevel);
    ASSERT_TRUE(saver.waitUntilIdle(Clock::now() + 10s));
    news = saver.collect(book);
    EXPECT_EQ(news.result.outcome, WriteResult::Outcome::Failed);
    EXPECT_FALSE(news.tellFailure);
    EXPECT_EQ(saver.unsaved(), "the high score of Ada_L (1100 points) and the play level Hard Play");
    EXPECT_EQ(saver.failureReason(), "Not a directory");

    // The word set chosen as it was (no file: the start-up set) loses nothing.
    book.wordSet = WordSet::EasyWords;
    saver.save(book, Option::WordSet);
    ASSERT_TRUE(saver.waitUntilIdle(Clock::now() + 10s));
    saver.collect(book);
    EXPECT_EQ(saver.unsaved(), "the high score of Ada_L (1100 points) and the play level Hard Play");

    std::filesystem::remove(blocked);
    saver.save(book);
    ASSERT_TRUE(saver.waitUntilIdle(Clock::now() + 10s));
    EXPECT_TRUE(saver.collect(book).result.written());
    EXPECT_EQ(saver.unsaved(), "");
    EXPECT_EQ(readFile(blocked / "LEXPK.INI"), H + " 3             1 \r\nAda_L, 1100 \r\n");
}

// Ended from outside, the last save is tried again while it fails, until its deadline.
TEST_F(SavesInTurn, TheSaveBeforeTheEndTriesAgainUntilItsDeadline)
{
    const std::filesystem::path blocked = root() / "blocked";
    writeFile(blocked, "in the way");
    SettingsSaver saver(blocked / "LEXPK.INI");
    ScoreBook book;
    saver.load(book);
    ASSERT_TRUE(enterHighScore(book, 1100, "Ada_L"));

    // Unblocked after a while: a later try writes it.
    saver.saveBeforeEnd(book, Clock::now() + 3s);
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(saver.idle()) << "gave up at the first failure";
    std::filesystem::remove(blocked);
    ASSERT_TRUE(saver.waitUntilIdle(Clock::now() + 10s));
    EXPECT_TRUE(saver.collect(book).result.written());
    EXPECT_EQ(readFile(blocked / "LEXPK.INI"), H + " 1             1 \r\nAda_L, 1100 \r\n");

    // Blocked to the end: given up at the deadline, with the change named.
    std::filesystem::remove_all(blocked);
    writeFile(blocked, "in the way");
    ASSERT_TRUE(enterHighScore(book, 900, "Bo"));
    const auto start = Clock::now();
    saver.saveBeforeEnd(book, start + 1s);
    ASSERT_TRUE(saver.waitUntilIdle(start + 10s));
    EXPECT_GE(Clock::now() - start, 1s);
    EXPECT_LT(Clock::now() - start, 2s);
    EXPECT_EQ(saver.collect(book).result.outcome, WriteResult::Outcome::Failed);
    EXPECT_EQ(saver.unsaved(), "the high score of Bo (900 points)");
}

// A save asked for while the end's save waits its turn folds into it and keeps its deadline:
// a lock held a moment at the end, or a folder briefly in the way, loses nothing.
TEST_F(SavesInTurn, ASaveFoldedIntoTheEndsSaveKeepsItsDeadline)
{
    // The settings' folder is reached through a link: to the folder, or to a file in the way.
    const std::filesystem::path folder = root() / "folder";
    const std::filesystem::path blocked = root() / "blocked";
    const std::filesystem::path link = root() / "link";
    std::filesystem::create_directory(folder);
    writeFile(blocked, "in the way");
    std::filesystem::create_directory_symlink(folder, link);
    const auto pointLinkAt = [&](const std::filesystem::path& target) {
        std::filesystem::remove(link);
        std::filesystem::create_directory_symlink(target, link);
    };
    SettingsSaver saver(link / "LEXPK.INI");
    ScoreBook book;
    saver.load(book);

    {
        HeldLock held(link / "LEXPK.INI");
        ASSERT_TRUE(enterHighScore(book, 1100, "Ada_L"));
        saver.save(book);  // waits for the lock
        std::this_thread::sleep_for(100ms);
        saver.saveBeforeEnd(book, Clock::now() + 5s);
        ASSERT_TRUE(enterHighScore(book, 900, "Bo"));
        saver.save(book);  // folds into the end's save
        pointLinkAt(blocked);
    }
    std::this_thread::sleep_for(700ms);  // the end's save fails meanwhile, and tries again
    EXPECT_FALSE(saver.idle()) << "the end's save gave up at its first failure";
    pointLinkAt(folder);
    ASSERT_TRUE(saver.waitUntilIdle(Clock::now() + 10s));
    EXPECT_TRUE(saver.collect(book).result.written());
    EXPECT_EQ(saver.unsaved(), "");
    EXPECT_EQ(readFile(folder / "LEXPK.INI"),
              H + " 1             1 \r\nAda_L, 1100 \r\nBo, 900 \r\n");
}

// A newer save ends the retries of the one before it, whose changes it carries: the game
// ended by a signal and then by the session waits for the last save's deadline, not for
// both.
TEST_F(SavesInTurn, ANewerSaveEndsTheRetriesOfTheOneBeforeIt)
{
    const std::filesystem::path blocked = root() / "blocked";
    writeFile(blocked, "in the way");
    SettingsSaver saver(blocked / "LEXPK.INI");
    ScoreBook book;
    saver.load(book);
    ASSERT_TRUE(enterHighScore(book, 1100, "Ada_L"));

    const auto start = Clock::now();
    saver.saveBeforeEnd(book, start + 6s);
    std::this_thread::sleep_for(400ms);  // failed, and trying again
    ASSERT_TRUE(enterHighScore(book, 900, "Bo"));
    saver.saveBeforeEnd(book, start + 1s);
    ASSERT_TRUE(saver.waitUntilIdle(start + 4s)) << "the first save went on trying";
    EXPECT_EQ(saver.collect(book).result.outcome, WriteResult::Outcome::Failed);
    EXPECT_EQ(saver.unsaved(),
              "the high score of Ada_L (1100 points) and the high score of Bo (900 points)");
}
