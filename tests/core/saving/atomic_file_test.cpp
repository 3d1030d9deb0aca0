// A save interrupted or failing at any point leaves the old file or the new one, whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "core/saving/atomic_file.h"
#include "core/saving/settings_file.h"
#include "scores_fixtures.h"

namespace {

// Acts at the n-th step it sees (counting from 0): makes it fail, or kills the process.
class StepTrap : public WriteWatcher {
public:
    enum class Action { Fail, Kill };
    StepTrap(int at, Action action) : at_(at), action_(action) {}

    bool proceed(WriteStep step) override
    {
        if (seen_++ != at_)
            return true;
        reached_ = step;
        if (action_ == Action::Kill)
            ::raise(SIGKILL);
        return false;
    }
    std::optional<WriteStep> reached() const { return reached_; }

private:
    int at_;
    Action action_;
    int seen_ = 0;
    std::optional<WriteStep> reached_;
};

// Several blocks of content, so that some stops fall between two writes.
std::string newContent()
{
    ScoreBook book;
    book.playLevel = PlayLevel::Hard;
    book.highScores[0].name = std::string(150 * 1024, 'N');
    book.highScores[0].points = 99;
    return formatSettings(book);
}

const std::string kOldContent = formatSettings(ScoreBook{});

} // namespace

class AtomicFile : public ConfigFolder {};

TEST_F(AtomicFile, AStepThatFailsLeavesTheOldFileWholeAndNothingBeside)
{
    const std::string fresh = newContent();
    // The new contents given, or worked out from the old ones read under the lock.
    for (const bool rewriting : {false, true})
    for (const bool oldFileExists : {true, false}) {
        bool completed = false;
        for (int at = 0; !completed; ++at) {
            SCOPED_TRACE("step " + std::to_string(at) + (oldFileExists ? ", old file" : ", no file")
                         + (rewriting ? ", rewriting" : ""));
            std::filesystem::remove(file());
            if (oldFileExists)
                writeFile(file(), kOldContent);
            StepTrap trap(at, StepTrap::Action::Fail);
            const WriteResult result =
                rewriting ? rewriteFileAtomically(
                                file(),
                                [&](const std::optional<std::string>& current) {
                                    EXPECT_EQ(current.has_value(), oldFileExists);
                                    return fresh;
                                },
                                &trap)
                          : replaceFileAtomically(file(), fresh, &trap);
            const bool written = result.written();
            EXPECT_EQ(written, result.reason.empty());
            completed = !trap.reached().has_value();
            if (written) {
                // Only the last step, making the new name durable, may be refused after the
                // new file has taken the name.
                EXPECT_TRUE(completed || trap.reached() == WriteStep::SyncFolder);
                EXPECT_EQ(readFile(file()), fresh);
            } else if (oldFileExists) {
                EXPECT_EQ(readFile(file()), kOldContent);
            } else {
                EXPECT_FALSE(std::filesystem::exists(file()));
            }
            if (oldFileExists || written)
                EXPECT_EQ(leftovers(), std::vector<std::string>{"LEXPK.INI"});
            else
                EXPECT_TRUE(leftovers().empty());
            ASSERT_LT(at, 100);
        }
    }
}

// What a killed save left behind goes with the next save, however young, and nothing else does:
// a save's own file bears a marker in its name and is locked while its save runs, so one that
// bears the marker, belongs to this user and is locked by no one is provably left by a save
// that was killed.
TEST_F(AtomicFile, ASaveRemovesWhatKilledSavesLeftAndNothingElse)
{
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const std::filesystem::path abandoned = root() / ".LEXPK.INI.lexipeek-save.a1B2c3";
    const std::filesystem::path running = root() / ".LEXPK.INI.lexipeek-save.z9Y8x7";
    writeFile(abandoned, "half a save");
    writeFile(running, "a save under way");
    const int writing = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writing, 0);
    ASSERT_EQ(::flock(writing, LOCK_EX), 0);

    // The player's own files and other programs' files, however old, and a link bearing the
    // marker (whose far end must not be touched either).
    const std::vector<std::string> kept = {
        ".LEXPK.INI.backup", ".LEXPK.INI.old-01", ".LEXPK.INI.a1B2c3", ".LEXPK.INI.lexipeek-save.abc",
        ".LEXPK.INI.lexipeek-save.a1B2c3d", ".OTHER.INI.lexipeek-save.a1B2c3", "notes.txt"};
    for (const std::string& name : kept) {
        writeFile(root() / name, "the player's");
        std::filesystem::last_write_time(root() / name, longAgo);
    }
    std::filesystem::create_symlink(root() / "notes.txt", root() / ".LEXPK.INI.lexipeek-save.LiNk00");

    ASSERT_TRUE(replaceFileAtomically(file(), newContent()).written());
    ::close(writing);
    EXPECT_FALSE(std::filesystem::exists(abandoned));
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::is_symlink(root() / ".LEXPK.INI.lexipeek-save.LiNk00"));
    for (const std::string& name : kept)
        EXPECT_EQ(readFile(root() / name), "the player's") << name;
    EXPECT_EQ(leftovers().size(), kept.size() + 3);  // the file, the running save's, the link
}

TEST_F(AtomicFile, AProcessKilledAtAnyStepLeavesTheOldOrTheNewFileWhole)
{
    const std::string fresh = newContent();
    int oldSeen = 0, newSeen = 0;
    for (int at = 0;; ++at) {
        SCOPED_TRACE("killed at step " + std::to_string(at));
        writeFile(file(), kOldContent);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            StepTrap trap(at, StepTrap::Action::Kill);
            replaceFileAtomically(file(), fresh, &trap);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string left = readFile(file());
        EXPECT_TRUE(left == kOldContent || left == fresh) << "a file of " << left.size() << " bytes";
        (left == kOldContent ? oldSeen : newSeen) += 1;
        if (WIFEXITED(status))
            break;  // the save ran to its end without meeting the trap
        ASSERT_LT(at, 100);
    }
    EXPECT_GT(oldSeen, 3);  // killed before the new file took the name...
    EXPECT_GE(newSeen, 2);  // ...and after it
}

TEST_F(AtomicFile, SavesKilledAtRandomMomentsNeverLeaveAPartialFile)
{
    ScoreBook a, b;
    a.highScores[0].name = std::string(300 * 1024, 'a');
    a.highScores[0].points = 1;
    b.playLevel = PlayLevel::Medium;
    b.highScores = {{{"B", 30}, {"C", 20}, {"D", 10}}};
    const std::string bytesA = formatSettings(a), bytesB = formatSettings(b);
    ASSERT_TRUE(saveSettings(a, file()).written());

    std::mt19937 draw(20240601);
    std::uniform_int_distribution<int> pause(0, 3000);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                saveSettings(b, file());
                saveSettings(a, file());
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pause(draw)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string left = readFile(file());
        ASSERT_TRUE(left == bytesA || left == bytesB) << "round " << round << ": " << left.size()
                                                      << " bytes";
    }
}
