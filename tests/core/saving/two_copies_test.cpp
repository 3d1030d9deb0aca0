// Two copies of the game saving into one settings file: each save writes what its copy changed
// on top of what the other saved, never over it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include "core/game/name_entry.h"
#include "core/saving/settings_file.h"
#include "scores_fixtures.h"

namespace {

const std::string H = "Lexipeek Initialization Data\r\n";

// One running copy: its book and its view of the file, as the main window has them.
struct Copy {
    explicit Copy(const std::filesystem::path& file) : settings(file) {}
    void start() { settings.load(book); }
    WriteResult enter(const std::string& name, std::int16_t total)
    {
        EXPECT_TRUE(enterHighScore(book, total, name));
        return settings.save(book);
    }
    WriteResult choose(PlayLevel level)
    {
        book.playLevel = level;
        return settings.save(book, Option::PlayLevel);
    }
    WriteResult choose(WordSet set)
    {
        book.wordSet = set;
        return settings.save(book, Option::WordSet);
    }

    SettingsFile settings;
    ScoreBook book;
};

struct Step {
    char copy;  // 'A' or 'B'
    enum { Start, Enter, PlayLevel, WordSet } what;
    std::string name = {};
    std::int16_t value = 0;
};

struct Interleaving {
    const char* what;
    std::string before;  // the file at the start
    std::vector<Step> steps;
    std::string after;   // the file at the end
    std::string tableOfA, tableOfB;  // what each window shows at the end
};

} // namespace

class TwoCopies : public ConfigFolder {};

TEST_F(TwoCopies, EachSaveWritesItsCopysChangesOnTopOfTheOthers)
{
    const std::string one = H + " 1             1 \r\nOLD, 100 \r\n";
    const std::string ten = [] {
        std::string file = H + " 1             1 \r\n";
        for (int i = 0; i < 10; ++i)
            file += "T" + std::to_string(i) + ", " + std::to_string(1000 - 10 * i) + " \r\n";
        return file;
    }();
    const std::vector<Interleaving> cases = {
        {"A scores, then B, idle since its start, chooses an option",
         one,
         {{'A', Step::Start}, {'B', Step::Start}, {'A', Step::Enter, "ANN", 500},
          {'B', Step::PlayLevel, "", 3}},
         H + " 3             1 \r\nANN, 500 \r\nOLD, 100 \r\n",
         "ANN 500; OLD 100; ", "ANN 500; OLD 100; "},
        {"A and B both score, in turns",
         one,
         {{'A', Step::Start}, {'B', Step::Start}, {'A', Step::Enter, "ANN", 500},
          {'B', Step::Enter, "BOB", 400}, {'A', Step::Enter, "ANN", 300},
          {'B', Step::Enter, "BOB", 600}},
         H + " 1             1 \r\nBOB, 600 \r\nANN, 500 \r\nBOB, 400 \r\nANN, 300 \r\nOLD, 100 \r\n",
         "ANN 500; BOB 400; ANN 300; OLD 100; ", "BOB 600; ANN 500; BOB 400; ANN 300; OLD 100; "},
        {"B scores between A's start and A's save; equal scores keep the older above",
         one,
         {{'A', Step::Start}, {'B', Step::Start}, {'B', Step::Enter, "BOB", 400},
          {'A', Step::Enter, "ANN", 400}},
         H + " 1             1 \r\nBOB, 400 \r\nANN, 400 \r\nOLD, 100 \r\n",
         "BOB 400; ANN 400; OLD 100; ", "BOB 400; OLD 100; "},
        {"each copy chooses one option: both are kept",
         one,
         {{'A', Step::Start}, {'B', Step::Start}, {'A', Step::PlayLevel, "", 3},
          {'B', Step::WordSet, "", 2}, {'A', Step::PlayLevel, "", 2}},
         H + " 2             2 \r\nOLD, 100 \r\n", "OLD 100; ", "OLD 100; "},
        {"an entry is written once, however many saves follow; an equal one is a new entry",
         one,
         {{'A', Step::Start}, {'A', Step::Enter, "ANN", 500}, {'A', Step::WordSet, "", 2},
          {'A', Step::WordSet, "", 2}, {'B', Step::Start}, {'B', Step::Enter, "ANN", 500},
          {'A', Step::PlayLevel, "", 1}},
         H + " 1             2 \r\nANN, 500 \r\nANN, 500 \r\nOLD, 100 \r\n",
         "ANN 500; ANN 500; OLD 100; ", "ANN 500; ANN 500; OLD 100; "},
        {"a full table on disk: an entry below its tenth place drops out",
         ten,
         {{'A', Step::Start}, {'B', Step::Start}, {'B', Step::Enter, "BOB", 995},
          {'A', Step::Enter, "ANN", 915}},
         H + " 1             1 \r\nT0, 1000 \r\nBOB, 995 \r\nT1, 990 \r\nT2, 980 \r\nT3, 970 \r\n"
             "T4, 960 \r\nT5, 950 \r\nT6, 940 \r\nT7, 930 \r\nT8, 920 \r\n",
         "T0 1000; BOB 995; T1 990; T2 980; T3 970; T4 960; T5 950; T6 940; T7 930; T8 920; ",
         "T0 1000; BOB 995; T1 990; T2 980; T3 970; T4 960; T5 950; T6 940; T7 930; T8 920; "},
        {"another program's file counts as a first start",
         "[Settings]\r\nLevel=3\r\n",
         {{'A', Step::Start}, {'B', Step::Start}, {'B', Step::Enter, "BOB", 400},
          {'A', Step::Enter, "ANN", 300}},
         H + " 1             1 \r\nBOB, 400 \r\nANN, 300 \r\n", "BOB 400; ANN 300; ", "BOB 400; "},
    };
    for (const Interleaving& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file());
        if (!c.before.empty())
            writeFile(file(), c.before);
        std::map<char, Copy> copies;
        copies.emplace('A', file());
        copies.emplace('B', file());
        for (const Step& step : c.steps) {
            Copy& copy = copies.at(step.copy);
            switch (step.what) {
            case Step::Start: copy.start(); break;
            case Step::Enter: EXPECT_TRUE(copy.enter(step.name, step.value).written()); break;
            case Step::PlayLevel:
                EXPECT_TRUE(copy.choose(static_cast<PlayLevel>(step.value)).written());
                break;
            case Step::WordSet:
                EXPECT_TRUE(copy.choose(static_cast<WordSet>(step.value)).written());
                break;
            }
        }
        EXPECT_EQ(readFile(file()), c.after);
        EXPECT_EQ(tableOf(copies.at('A').book), c.tableOfA);
        EXPECT_EQ(tableOf(copies.at('B').book), c.tableOfB);
        EXPECT_EQ(leftovers(), std::vector<std::string>{"LEXPK.INI"});
    }
}

// A copy keeps the options it shows: the other copy's choice goes into the file, not into a
// game under way.  And a run in which nothing changes never writes.
TEST_F(TwoCopies, ACopyKeepsItsOwnOptionsAndWritesNothingWithoutAChange)
{
    Copy a(file()), b(file());
    a.start();
    b.start();
    ASSERT_TRUE(a.choose(PlayLevel::Hard).written());
    ASSERT_TRUE(b.choose(WordSet::AllWords).written());
    EXPECT_EQ(b.book.playLevel, PlayLevel::Easy);
    EXPECT_EQ(a.book.wordSet, WordSet::EasyWords);

    const std::string saved = readFile(file());
    writeFile(file(), "not touched");
    EXPECT_FALSE(a.settings.hasUnsavedChanges(a.book));
    EXPECT_TRUE(a.settings.save(a.book).written());
    EXPECT_EQ(readFile(file()), "not touched");
}

// Two real processes, each entering its scores and choosing an option as fast as it can, at
// the same time as the other: every entry and both options reach the file.
TEST_F(TwoCopies, TwoProcessesSavingAtOnceLoseNothing)
{
    constexpr int kRounds = 20;
    constexpr int kEntriesEach = 5;  // together they fill the table exactly
    auto* start = static_cast<std::atomic<int>*>(::mmap(
        nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(start, MAP_FAILED);

    int entriesKept = 0, optionsKept = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::filesystem::remove(file());
        start->store(0);
        pid_t children[2];
        for (int who = 0; who < 2; ++who) {
            children[who] = ::fork();
            ASSERT_GE(children[who], 0);
            if (children[who] != 0)
                continue;
            Copy copy(file());
            copy.start();
            std::mt19937 draw(static_cast<unsigned>(round * 2 + who));
            std::uniform_int_distribution<int> pause(0, 1500);
            start->fetch_add(1);
            while (start->load() < 2)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            for (int i = 0; i < kEntriesEach; ++i) {
                std::this_thread::sleep_for(std::chrono::microseconds(pause(draw)));
                const auto total = static_cast<std::int16_t>(1000 + 10 * i + who);
                if (!enterHighScore(copy.book, total, who == 0 ? "A" : "B")
                    || !copy.settings.save(copy.book).written())
                    ::_exit(1);
            }
            const WriteResult chosen = who == 0 ? copy.choose(PlayLevel::Hard)
                                                : copy.choose(WordSet::AllWords);
            ::_exit(chosen.written() ? 0 : 1);
        }
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        ScoreBook left;
        ASSERT_TRUE(readSettings(readFile(file()), left));
        for (const HighScore& place : left.highScores)
            entriesKept += place.points > 0;
        optionsKept += (left.playLevel == PlayLevel::Hard) + (left.wordSet == WordSet::AllWords);
        EXPECT_EQ(leftovers(), std::vector<std::string>{"LEXPK.INI"});
    }
    ::munmap(start, sizeof(std::atomic<int>));
    std::cout << "entries kept: " << entriesKept << " of " << kRounds * 2 * kEntriesEach
              << "; options kept: " << optionsKept << " of " << kRounds * 2 << "\n";
    EXPECT_EQ(entriesKept, kRounds * 2 * kEntriesEach);
    EXPECT_EQ(optionsKept, kRounds * 2);
}

// A save waits while another program holds the lock beside the file, and then writes on top of
// what that program saved meanwhile.
TEST_F(TwoCopies, ASaveWaitsForTheLockAndReadsWhatTheHolderSaved)
{
    writeFile(file(), H + " 1             1 \r\nOLD, 100 \r\n");
    Copy copy(file());
    copy.start();
    int locked[2];
    ASSERT_EQ(::pipe(locked), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const std::filesystem::path lock = root() / ".LEXPK.INI.lexipeek-lock";
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(locked[1], "L", 1) != 1)
            ::_exit(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        writeFile(file(), H + " 1             1 \r\nBOB, 400 \r\nOLD, 100 \r\n");
        ::unlink(lock.c_str());
        ::_exit(0);
    }
    char signal = 0;
    ASSERT_EQ(::read(locked[0], &signal, 1), 1);
    EXPECT_TRUE(copy.enter("ANN", 200).written());
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(locked[0]);
    ::close(locked[1]);
    EXPECT_EQ(readFile(file()), H + " 1             1 \r\nBOB, 400 \r\nANN, 200 \r\nOLD, 100 \r\n");
    EXPECT_EQ(tableOf(copy.book), "BOB 400; ANN 200; OLD 100; ");
}

namespace {

// Where the copies' programs lie while they run: a folder of the test's own that an ordinary
// user may read, since the build folder may lie out of its reach.
class ProgramsFolder {
public:
    ProgramsFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lexipeek-copies-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        folder_ = pattern;
        ::chmod(folder_.c_str(), 0755);
        for (const char* program : {LEXIPEEK_SAVE_ONCE, LEXIPEEK_SYNC_SHIM})
            std::filesystem::copy_file(program, folder_ / std::filesystem::path(program).filename());
    }
    ~ProgramsFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path saveOnce() const
    {
        return folder_ / std::filesystem::path(LEXIPEEK_SAVE_ONCE).filename();
    }
    std::filesystem::path shim() const
    {
        return folder_ / std::filesystem::path(LEXIPEEK_SYNC_SHIM).filename();
    }

private:
    std::filesystem::path folder_;
};

// How a copy runs: on what kind of disk, with what locks, where.
struct CopyRuns {
    int slowFsyncMs = 0;
    bool flockFails = false;
    bool recordLocksFail = false;
    bool ownPidNamespace = false;  // as desktop sandboxes run programs: pidNamespacesAllowed()
};

// Starts save_once on file as a copy of the game that enters name and waits for its standard
// input, the read end of the pipe go, to end before it saves.  Run as root, the copy runs as
// nobody.
pid_t startCopy(const ProgramsFolder& programs, const std::filesystem::path& file,
                const std::string& name, int total, const int (&go)[2], const CopyRuns& runs = {})
{
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    ::dup2(go[0], 0);
    ::close(go[0]);
    ::close(go[1]);
    ::setenv("LD_PRELOAD", programs.shim().c_str(), 1);
    ::setenv("LEXIPEEK_SLOW_FSYNC_MS", std::to_string(runs.slowFsyncMs).c_str(), 1);
    if (runs.flockFails)
        ::setenv("LEXIPEEK_FLOCK_FAILS", "1", 1);
    if (runs.recordLocksFail)
        ::setenv("LEXIPEEK_RECORD_LOCKS_FAIL", "1", 1);
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0";
    ::setenv("ASAN_OPTIONS", options.c_str(), 1);
    const std::string program = programs.saveOnce().string();
    const std::string points = std::to_string(total);
    if (::geteuid() == 0 && runs.ownPidNamespace) {
        ::execl("/usr/bin/unshare", "unshare", "--pid", "--fork", "--mount-proc",
                "/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--",
                program.c_str(), file.c_str(), name.c_str(), points.c_str(), "--wait",
                static_cast<char*>(nullptr));
    } else if (::geteuid() == 0) {
        ::execl("/usr/bin/setpriv", "setpriv", "--reuid=nobody", "--regid=nogroup",
                "--clear-groups", "--", program.c_str(), file.c_str(), name.c_str(),
                points.c_str(), "--wait", static_cast<char*>(nullptr));
    } else {
        ::execl(program.c_str(), program.c_str(), file.c_str(), name.c_str(), points.c_str(),
                "--wait", static_cast<char*>(nullptr));
    }
    ::_exit(127);
}

struct LockPathCase {
    const char* what;
    std::function<void(const std::filesystem::path& lock)> prepare;  // what stands there
    bool flockFails = false;
    bool needsRoot = false;  // the lock file is root's, the copies an ordinary user's
    bool staysThere = false; // what stands there is no lock file of the game's, and is left
    bool noLock = false;     // no lock at all can be had: each copy says so
    bool recordLocksFail = false;
};

} // namespace

// Three copies of the game, processes of their own run as an ordinary user, press Enter in
// their name dialogs at the same moment, on a disk slow enough that their saves overlap:
// every name reaches the file, whatever stands at the name of the lock file.
TEST_F(TwoCopies, CopiesSavingAtOnceKeepEveryNameWhateverStandsAtTheLockPath)
{
    const std::vector<LockPathCase> cases = {
        {"nothing (the lock file is made by the save)", [](const auto&) {}},
        {"a lock file left by root, mode 0600",
         [](const auto& lock) {
             writeFile(lock, "");
             ::chmod(lock.c_str(), 0600);
         },
         false, true},
        {"a folder", [](const auto& lock) { std::filesystem::create_directory(lock); },
         false, false, true},
        {"a FIFO", [](const auto& lock) { ::mkfifo(lock.c_str(), 0600); }, false, false, true},
        {"nothing, on a file system where flock fails with ENOLCK", [](const auto&) {}, true},
        {"a FIFO, where flock fails with ENOLCK", [](const auto& lock) { ::mkfifo(lock.c_str(), 0600); },
         true, false, true, true},
        {"nothing, where neither flock nor a record lock can be had", [](const auto&) {}, true,
         false, false, true, true},
    };
    constexpr int kCopies = 3;
    constexpr int kSlowFsyncMs = 150;
    const ProgramsFolder programs;
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(root().c_str(), 65534, 65534), 0);  // nobody's config folder
    }

    int kept = 0, entered = 0;
    for (const LockPathCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::geteuid() != 0) {
            std::cout << "left out, needs root: " << c.what << "\n";
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(root()))
            std::filesystem::remove_all(entry.path());
        const std::filesystem::path lock = root() / ".LEXPK.INI.lexipeek-lock";
        c.prepare(lock);
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> copies;
        for (int i = 0; i < kCopies; ++i)
            copies.push_back(startCopy(programs, file(), "C" + std::to_string(i), 500 + i, go,
                                       {kSlowFsyncMs, c.flockFails, c.recordLocksFail}));
        ::close(go[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // all started and loaded
        ::close(go[1]);  // Enter, in every copy at once
        for (const pid_t copy : copies) {
            int status = 0;
            ASSERT_EQ(::waitpid(copy, &status, 0), copy);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == (c.noLock ? 4 : 0))
                << "status " << status;
        }
        ScoreBook left;
        readSettings(readFile(file()), left);
        int names = 0;
        for (const HighScore& place : left.highScores)
            names += place.points > 0;
        std::cout << c.what << ": " << kCopies - names << " of " << kCopies << " names lost\n";
        std::vector<std::string> expected{"LEXPK.INI"};
        if (c.staysThere)
            expected.insert(expected.begin(), lock.filename().string());
        EXPECT_EQ(leftovers(), expected);
        if (c.noLock)
            continue;  // said by each copy; what the disk keeps then is chance
        EXPECT_EQ(names, kCopies) << tableOf(left);
        kept += names;
        entered += kCopies;
    }
    std::cout << "names kept: " << kept << " of " << entered << "\n";
}

namespace {

// Whether this machine lets the test start a copy in a PID namespace of its own: as root, and
// where the system allows new namespaces (a container may not).
bool pidNamespacesAllowed()
{
    static const bool allowed =
        ::geteuid() == 0
        && std::system("unshare --pid --fork --mount-proc true >/dev/null 2>&1") == 0;
    return allowed;
}

// The lock file's identity, to tell that it is the same file and not one put in its place;
// 0 when there is none.
ino_t inodeOf(const std::filesystem::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

// A lock file of another user's that is held is a save of that user's under way: a save waits
// for it rather than replacing it, and then writes on top of what that save wrote; and so it
// does in a PID namespace of its own, which does not see the holder in the system's table of
// locks.
TEST_F(TwoCopies, AnotherUsersLockFileIsWaitedForWhileItIsHeld)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to hold a lock file an ordinary user may not open";
    const ProgramsFolder programs;
    ASSERT_EQ(::chown(root().c_str(), 65534, 65534), 0);
    for (const bool ownPidNamespace : {false, true}) {
        SCOPED_TRACE(ownPidNamespace ? "the copy in a PID namespace of its own" : "the copy beside root");
        if (ownPidNamespace && !pidNamespacesAllowed()) {
            std::cout << "left out, no PID namespace may be made here\n";
            continue;
        }
        writeFile(file(), H + " 1             1 \r\nOLD, 100 \r\n");
        ASSERT_EQ(::chown(file().c_str(), 65534, 65534), 0);
        const std::filesystem::path lock = root() / ".LEXPK.INI.lexipeek-lock";
        const int held = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        const ino_t heldLock = inodeOf(lock);

        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        const pid_t copy = startCopy(programs, file(), "ANN", 500, go, {.ownPidNamespace = ownPidNamespace});
        ::close(go[0]);
        ::close(go[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_EQ(::waitpid(copy, nullptr, WNOHANG), 0) << "the copy did not wait for the lock";
        EXPECT_EQ(inodeOf(lock), heldLock) << "the held lock file was removed or replaced";
        EXPECT_EQ(readFile(file()), H + " 1             1 \r\nOLD, 100 \r\n");
        // What the holder saved meanwhile, as root's save would.
        writeFile(file(), H + " 1             1 \r\nBOB, 400 \r\nOLD, 100 \r\n");
        ::unlink(lock.c_str());
        ::close(held);

        int status = 0;
        ASSERT_EQ(::waitpid(copy, &status, 0), copy);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_EQ(readFile(file()), H + " 1             1 \r\nANN, 500 \r\nBOB, 400 \r\nOLD, 100 \r\n");
        EXPECT_EQ(leftovers(), std::vector<std::string>{"LEXPK.INI"});
    }
}

// A lock file of root's that no one holds, left by a killed save: where the system's table of
// locks lists every lock, it shows no holder and the file is replaced.  In a PID namespace of
// its own the table cannot tell, and a file this user may not open cannot be asked: the save
// fails once it has waited as for a held lock, and leaves the lock file and the settings file
// as they are.
TEST_F(TwoCopies, AnotherUsersLockFileIsReplacedOnlyWhereNoHolderCanHideFromTheTableOfLocks)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, for a lock file an ordinary user may not open";
    const ProgramsFolder programs;
    ASSERT_EQ(::chown(root().c_str(), 65534, 65534), 0);
    const std::string before = H + " 1             1 \r\nOLD, 100 \r\n";
    for (const bool ownPidNamespace : {false, true}) {
        SCOPED_TRACE(ownPidNamespace ? "the copy in a PID namespace of its own" : "the copy beside root");
        if (ownPidNamespace && !pidNamespacesAllowed()) {
            std::cout << "left out, no PID namespace may be made here\n";
            continue;
        }
        writeFile(file(), before);
        ASSERT_EQ(::chown(file().c_str(), 65534, 65534), 0);
        const std::filesystem::path lock = root() / ".LEXPK.INI.lexipeek-lock";
        writeFile(lock, "");
        ::chmod(lock.c_str(), 0600);
        const ino_t leftLock = inodeOf(lock);

        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        const auto start = std::chrono::steady_clock::now();
        const pid_t copy = startCopy(programs, file(), "ANN", 500, go, {.ownPidNamespace = ownPidNamespace});
        ::close(go[0]);
        ::close(go[1]);
        int status = 0;
        ASSERT_EQ(::waitpid(copy, &status, 0), copy);
        const auto took = std::chrono::steady_clock::now() - start;
        if (!ownPidNamespace) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
            EXPECT_EQ(readFile(file()), H + " 1             1 \r\nANN, 500 \r\nOLD, 100 \r\n");
            EXPECT_EQ(leftovers(), std::vector<std::string>{"LEXPK.INI"});
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
            EXPECT_GE(took, std::chrono::seconds(5));
            EXPECT_EQ(readFile(file()), before);
            EXPECT_EQ(inodeOf(lock), leftLock);
            std::filesystem::remove(lock);
        }
    }
}

// Another program of the same user holds a record lock on the lock file, by lockf or fcntl
// (which flock does not see), and leaves the file there when it lets go: a save waits for it,
// in a PID namespace of its own too, never removes the file while it is held, and then writes
// on top of what that program saved.
TEST_F(TwoCopies, ARecordLockOnTheLockFileIsWaitedForWhileItIsHeld)
{
    struct Holder {
        const char* what;
        std::function<bool(int fd)> lock;
        bool ownPidNamespace = false;
    };
    const std::vector<Holder> holders = {
        {"lockf", [](int fd) { return ::lockf(fd, F_LOCK, 0) == 0; }},
        {"a shared fcntl lock", [](int fd) {
             struct flock shared {};
             shared.l_type = F_RDLCK;
             shared.l_whence = SEEK_SET;
             return ::fcntl(fd, F_SETLKW, &shared) == 0;
         }},
        {"lockf, the copy in a PID namespace of its own",
         [](int fd) { return ::lockf(fd, F_LOCK, 0) == 0; }, true},
    };
    const ProgramsFolder programs;
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(root().c_str(), 65534, 65534), 0);
    }
    for (const Holder& h : holders) {
        SCOPED_TRACE(h.what);
        if (h.ownPidNamespace && !pidNamespacesAllowed()) {
            std::cout << "left out, no PID namespace may be made here: " << h.what << "\n";
            continue;
        }
        std::filesystem::remove(file());
        const std::filesystem::path lock = root() / ".LEXPK.INI.lexipeek-lock";
        int locked[2], release[2];
        ASSERT_EQ(::pipe(locked), 0);
        ASSERT_EQ(::pipe(release), 0);
        const pid_t holder = ::fork();
        ASSERT_GE(holder, 0);
        if (holder == 0) {
            // The copies' own user.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(1);
            const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);
            char byte = 0;
            if (fd < 0 || !h.lock(fd) || ::write(locked[1], "L", 1) != 1
                || ::read(release[0], &byte, 1) != 1)
                ::_exit(1);
            writeFile(file(), H + " 1             1 \r\nBOB, 400 \r\n");
            ::_exit(0);  // lets go, and leaves the file
        }
        char signal = 0;
        ASSERT_EQ(::read(locked[0], &signal, 1), 1);
        const ino_t heldLock = inodeOf(lock);

        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        const pid_t copy = startCopy(programs, file(), "ANN", 500, go, {.ownPidNamespace = h.ownPidNamespace});
        ::close(go[0]);
        ::close(go[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_EQ(::waitpid(copy, nullptr, WNOHANG), 0) << "the copy did not wait for the lock";
        EXPECT_EQ(inodeOf(lock), heldLock) << "the held lock file was removed or replaced";
        EXPECT_FALSE(std::filesystem::exists(file())) << "the copy saved while the lock was held";
        ASSERT_EQ(::write(release[1], "R", 1), 1);

        int status = 0;
        ASSERT_EQ(::waitpid(holder, &status, 0), holder);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_EQ(::waitpid(copy, &status, 0), copy);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        for (int fd : {locked[0], locked[1], release[0], release[1]})
            ::close(fd);
        EXPECT_EQ(readFile(file()), H + " 1             1 \r\nANN, 500 \r\nBOB, 400 \r\n");
        EXPECT_EQ(leftovers(), std::vector<std::string>{"LEXPK.INI"});
    }
}

// Where flock fails with ENOLCK, a save killed half-way leaves its temporary file, locked
// meanwhile by a record lock: the next save removes it.
TEST_F(TwoCopies, WhereFlockFailsTheNextSaveRemovesWhatAKilledSaveLeft)
{
    const ProgramsFolder programs;
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(root().c_str(), 65534, 65534), 0);
    }
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t killed = startCopy(programs, file(), "ANN", 500, go, {.slowFsyncMs = 30000, .flockFails = true});
    ::close(go[0]);
    ::close(go[1]);
    auto temporaries = [&] {
        int found = 0;
        for (const std::string& name : leftovers())
            found += name.starts_with(".LEXPK.INI.lexipeek-save.");
        return found;
    };
    for (int waited = 0; waited < 10000 && temporaries() == 0; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(temporaries(), 1) << "the save never wrote its temporary file";
    ::kill(killed, SIGKILL);
    ASSERT_EQ(::waitpid(killed, nullptr, 0), killed);
    ASSERT_EQ(temporaries(), 1);

    ASSERT_EQ(::pipe(go), 0);
    const pid_t next = startCopy(programs, file(), "BOB", 400, go, {.flockFails = true});
    ::close(go[0]);
    ::close(go[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(next, &status, 0), next);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(leftovers(), std::vector<std::string>{"LEXPK.INI"});
}

// Three copies press Enter at once on a disk that takes 1.4 s a flush: each save holds the lock
// for about 3 s, and the last copy waits for two of them, longer than a save waits for a
// program that keeps the lock.  The lock changed hands meanwhile, so it is no lock kept too
// long: every copy saves.
TEST_F(TwoCopies, CopiesWaitingForEachOtherOnASlowDiskAreNotTakenForALockKeptTooLong)
{
    constexpr int kCopies = 3;
    const ProgramsFolder programs;
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(root().c_str(), 65534, 65534), 0);
    }
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> copies;
    for (int i = 0; i < kCopies; ++i)
        copies.push_back(startCopy(programs, file(), "C" + std::to_string(i), 500 + i, go, {1400}));
    ::close(go[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto enter = std::chrono::steady_clock::now();
    ::close(go[1]);
    int saved = 0;
    for (const pid_t copy : copies) {
        int status = 0;
        ASSERT_EQ(::waitpid(copy, &status, 0), copy);
        saved += WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - enter);
    std::cout << saved << " of " << kCopies << " copies saved, in " << took.count() << " ms\n";
    EXPECT_GT(took, std::chrono::milliseconds(5000)) << "the saves did not wait for each other";
    EXPECT_EQ(saved, kCopies);
    ScoreBook left;
    readSettings(readFile(file()), left);
    EXPECT_EQ(tableOf(left), "C2 502; C1 501; C0 500; ");
}

// A settings file edited by hand, as its reader allows, with a name in quotes that holds a
// comma: two copies, processes of their own, save into it one after the other, and every
// name reads back as it was.  A file whose lines the reader cannot take (the same name
// without its quotes, as a copy that wrote it so left it) is not written over with the
// little that could be read of it: the save fails and the file stays byte for byte.
TEST_F(TwoCopies, ANameWithACommaInAHandEditedFileSurvivesTheSavesOfTwoCopies)
{
    const ProgramsFolder programs;
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(root().c_str(), 65534, 65534), 0);
    }
    auto saveInAProcess = [&](const std::string& name, int total) {
        int go[2];
        EXPECT_EQ(::pipe(go), 0);
        const pid_t copy = startCopy(programs, file(), name, total, go);
        ::close(go[0]);
        ::close(go[1]);
        int status = 0;
        EXPECT_EQ(::waitpid(copy, &status, 0), copy);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    auto handEdited = [&](const std::string& bytes) {
        writeFile(file(), bytes);
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(file().c_str(), 65534, 65534), 0);
        }
    };

    handEdited("Lexipeek Initialization Data\r\n 1             1 \r\n\"Ann, Lee\", 1200 \r\nBob, 1100 \r\n");
    EXPECT_EQ(saveInAProcess("CY", 900), 0);
    EXPECT_EQ(saveInAProcess("DI", 1150), 0);
    EXPECT_EQ(readFile(file()), H + " 1             1 \r\n\"Ann, Lee\", 1200 \r\nDI, 1150 \r\nBob, 1100 \r\n"
                                    "CY, 900 \r\n");

    const std::string unquoted = H + " 1             1 \r\nAnn, Lee, 1200 \r\nBob, 1100 \r\n";
    handEdited(unquoted);
    EXPECT_EQ(saveInAProcess("CY", 900), 1);
    EXPECT_EQ(readFile(file()), unquoted);
    EXPECT_EQ(leftovers(), std::vector<std::string>{"LEXPK.INI"});
}
