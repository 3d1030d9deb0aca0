// Saves killed at random moments, hundreds of times over: after every kill the settings file
// holds exactly the table before the interrupted save or the table it was writing.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/saving/settings_file.h"
#include "scores_fixtures.h"

namespace {

// At most this many kills, and at least the second figure; past the least, the test stops
// once the time given to it is spent, so that a busy machine (slow saves, slow forks) makes
// it no slower than the bound, and every kill made proves as much as ever.
constexpr int kKills = 600;
constexpr int kLeastKills = 150;
constexpr auto kTimeGiven = std::chrono::seconds(40);

// The k-th table of the save loop: every one differs from the others in its bytes, most are a
// few lines long and every seventh carries a name long enough to take several writes.
ScoreBook tableNumber(std::int64_t k)
{
    ScoreBook book;
    book.playLevel = static_cast<PlayLevel>(1 + k % 3);
    book.wordSet = static_cast<WordSet>(1 + k % 2);
    const int places = 1 + static_cast<int>(k % 10);
    for (int i = 0; i < places; ++i) {
        book.highScores[i].name = "P" + std::to_string(k) + "_" + std::to_string(i);
        book.highScores[i].points = static_cast<std::int16_t>(30000 - 1000 * i - k % 1000);
    }
    if (k % 7 == 0)
        book.highScores[0].name += std::string(200 * 1024, 'x');
    return book;
}

// Shared across fork: whether the child runs yet, the number of the save it has begun, and
// how long the last saves took, in microseconds.
struct SaveCounter {
    static constexpr int kTimes = 64;
    std::atomic<bool> running;
    std::atomic<std::int64_t> begun;
    std::atomic<std::int64_t> timesTaken;
    std::atomic<std::int64_t> times[kTimes];

    void saved(std::chrono::steady_clock::duration took)
    {
        const std::int64_t n = timesTaken.fetch_add(1);
        times[n % kTimes].store(
            std::chrono::duration_cast<std::chrono::microseconds>(took).count());
    }

    // The middle of the last save times: one save slowed down by a busy disk does not make
    // every later pause long.
    std::int64_t typicalSave() const
    {
        const std::int64_t n = std::min<std::int64_t>(timesTaken.load(), kTimes);
        std::vector<std::int64_t> recent;
        for (std::int64_t i = 0; i < n; ++i)
            recent.push_back(times[i].load());
        if (recent.empty())
            return 0;
        std::nth_element(recent.begin(), recent.begin() + n / 2, recent.end());
        return recent[n / 2];
    }
};

// Saves table k.
void save(SaveCounter& counter, const std::filesystem::path& file, std::int64_t k)
{
    const ScoreBook book = tableNumber(k);
    counter.begun.store(k);
    const auto start = std::chrono::steady_clock::now();
    saveSettings(book, file);
    counter.saved(std::chrono::steady_clock::now() - start);
}

// Runs in the child: saves the tables from number first on, until it is killed, resting
// after each save as long as it took, as a player rests between changes, so that a kill
// aimed between saves finds the child resting.
[[noreturn]] void saveLoop(SaveCounter& counter, const std::filesystem::path& file,
                           std::int64_t first)
{
    counter.running.store(true);
    for (std::int64_t k = first;; ++k) {
        const auto start = std::chrono::steady_clock::now();
        save(counter, file, k);
        std::this_thread::sleep_for(std::chrono::steady_clock::now() - start);
    }
}

// The temporary files in the folder, which killed saves leave.
int temporariesIn(const std::vector<std::string>& names)
{
    return static_cast<int>(std::count_if(names.begin(), names.end(), [](const std::string& name) {
        return name.starts_with(".LEXPK.INI.lexipeek-save.");
    }));
}

bool readsBackAs(const std::string& bytes, const ScoreBook& table)
{
    ScoreBook read;
    return bytes == formatSettings(table) && readSettings(bytes, read)
           && read.playLevel == table.playLevel && read.wordSet == table.wordSet
           && read.highScores == table.highScores;
}

} // namespace

class KilledSaves : public ConfigFolder {};

TEST_F(KilledSaves, EveryKilledSaveLeavesTheTableBeforeOrAfterIt)
{
    void* shared = ::mmap(nullptr, sizeof(SaveCounter), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* counter = new (shared) SaveCounter{};

    // A kill aimed inside a save waits up to a typical save's time, however long a save takes
    // on this disk (much longer under AddressSanitizer): a child like the others times its
    // first saves, and every child after it adds its own.
    std::int64_t held = 0;
    ASSERT_TRUE(saveSettings(tableNumber(held), file()).written());
    const pid_t timed = ::fork();
    ASSERT_GE(timed, 0);
    if (timed == 0) {
        for (int k = 1; k <= 6; ++k)
            save(*counter, file(), k);
        ::_exit(0);
    }
    ASSERT_EQ(::waitpid(timed, nullptr, 0), timed);
    held = 6;
    ASSERT_TRUE(readsBackAs(readFile(file()), tableNumber(held)));
    std::mt19937_64 draw(0x5eed);
    const auto started = std::chrono::steady_clock::now();

    int notBegun = 0, keptBefore = 0, keptAfter = 0, mostTemporaries = 0, kills = 0;
    for (; kills < kKills; ++kills) {
        if (kills >= kLeastKills && std::chrono::steady_clock::now() - started > kTimeGiven)
            break;
        const int kill = kills;
        counter->running.store(false);
        counter->begun.store(held);
        const std::int64_t finishedBefore = counter->timesTaken.load();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveLoop(*counter, file(), held + 1);
        const auto startedBy = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!counter->running.load() && std::chrono::steady_clock::now() < startedBy)
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        // Every other kill, drawn at random, is aimed between saves: it falls once the child
        // has finished a save and rests.  The others are aimed inside one: they fall at a
        // random moment within a typical save's time after one has begun.  Where each kill
        // really landed is told by the file it left, not by the aim; the aim only makes both
        // places come up often, however slow the saves of a busy machine are.
        const bool aimBetween = std::uniform_int_distribution<int>(0, 1)(draw) == 1;
        const auto waitedBy = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        if (aimBetween) {
            while (counter->timesTaken.load() == finishedBefore
                   && std::chrono::steady_clock::now() < waitedBy)
                std::this_thread::sleep_for(std::chrono::microseconds(20));
        } else {
            while (counter->begun.load() == held && std::chrono::steady_clock::now() < waitedBy)
                std::this_thread::yield();
            const std::int64_t oneSave = std::max<std::int64_t>(counter->typicalSave(), 100);
            std::this_thread::sleep_for(std::chrono::microseconds(
                std::uniform_int_distribution<std::int64_t>(0, oneSave)(draw)));
        }
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const std::int64_t begun = counter->begun.load();
        const std::string left = readFile(file());
        if (begun == held) {
            ASSERT_TRUE(readsBackAs(left, tableNumber(held)))
                << "kill " << kill << " before any save changed table " << held;
            ++notBegun;
        } else if (readsBackAs(left, tableNumber(begun))) {
            held = begun;
            ++keptAfter;
        } else if (readsBackAs(left, tableNumber(begun - 1))) {
            held = begun - 1;
            ++keptBefore;
        } else {
            FAIL() << "kill " << kill << " during save " << begun << " left a file of "
                   << left.size() << " bytes that is neither table " << begun - 1 << " nor "
                   << begun;
        }
        // Each save removes what the saves killed before it left: never more than the one
        // file of the last kill stays.
        mostTemporaries = std::max(mostTemporaries, temporariesIn(leftovers()));
    }
    const auto took = std::chrono::steady_clock::now() - started;

    std::cout << "kills survived: " << kills << " in "
              << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
              << " ms (inside a save, leaving the table before it: " << keptBefore
              << "; between saves, leaving the table after the last: " << keptAfter
              << "; before the first save: " << notBegun
              << "; most temporary files beside the settings file at once: " << mostTemporaries
              << "; a typical save: " << counter->typicalSave() << " us)\n";
    RecordProperty("kills", kills);
    ::munmap(shared, sizeof(SaveCounter));
    EXPECT_LE(mostTemporaries, 1);
    // Both outcomes occurred often: the kills did land inside saves as well as between them.
    EXPECT_GT(keptBefore, kills / 20);
    EXPECT_GT(keptAfter, kills / 20);

    // The next save leaves the settings file alone in its folder.
    ASSERT_TRUE(saveSettings(tableNumber(held + 1), file()).written());
    EXPECT_EQ(leftovers(), std::vector<std::string>{"LEXPK.INI"});
}
