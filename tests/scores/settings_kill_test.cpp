// Saves killed at random moments, hundreds of times over: after every kill the settings file
// holds exactly the table before the interrupted save or the table it was writing.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "scores/settings_file.h"
#include "scores_fixtures.h"

namespace {

constexpr int kKills = 600;

// The k-th table of the save loop: every one differs from the others in its bytes, most are a
// few lines long and every seventh carries a name long enough to take several writes.
ScoreBook tableNumber(std::int64_t k)
{
    ScoreBook book;
    book.playLevel = static_cast<std::int16_t>(1 + k % 3);
    book.wordSet = static_cast<std::int16_t>(1 + k % 2);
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
// how long a new process takes for its first saves.
struct SaveCounter {
    std::atomic<bool> running;
    std::atomic<std::int64_t> begun;
    std::atomic<std::int64_t> sixSavesMicroseconds;
};

// Runs in the child: saves the tables from number first on, until it is killed.
[[noreturn]] void saveLoop(SaveCounter& counter, const std::filesystem::path& file,
                           std::int64_t first)
{
    counter.running.store(true);
    for (std::int64_t k = first;; ++k) {
        const ScoreBook book = tableNumber(k);
        counter.begun.store(k);
        saveSettings(book, file);
    }
}

bool readsBackAs(const std::string& bytes, const ScoreBook& table)
{
    ScoreBook read;
    return bytes == formatSettings(table) && readSettings(bytes, read)
           && read.playLevel == table.playLevel && read.wordSet == table.wordSet
           && read.highScores == table.highScores;
}

} // namespace

TEST_F(ConfigFolder, EveryKilledSaveLeavesTheTableBeforeOrAfterIt)
{
    void* shared = ::mmap(nullptr, sizeof(SaveCounter), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* counter = new (shared) SaveCounter{};

    // Kills fall anywhere in the first few saves of each child, however long a save takes on
    // this disk and however slow the first saves of a new process are (much slower under
    // AddressSanitizer): a child like the others times its first six saves.
    std::int64_t held = 0;
    ASSERT_TRUE(saveSettings(tableNumber(held), file()).written());
    const pid_t timed = ::fork();
    ASSERT_GE(timed, 0);
    if (timed == 0) {
        const auto start = std::chrono::steady_clock::now();
        for (int k = 1; k <= 6; ++k)
            saveSettings(tableNumber(k), file());
        counter->sixSavesMicroseconds.store(std::chrono::duration_cast<std::chrono::microseconds>(
                                 std::chrono::steady_clock::now() - start).count());
        ::_exit(0);
    }
    ASSERT_EQ(::waitpid(timed, nullptr, 0), timed);
    const std::int64_t sixSaves = std::max<std::int64_t>(counter->sixSavesMicroseconds.load(), 500);
    held = 6;
    ASSERT_TRUE(readsBackAs(readFile(file()), tableNumber(held)));
    std::mt19937_64 draw(0x5eed);
    std::uniform_int_distribution<std::int64_t> pause(0, sixSaves);

    int notBegun = 0, keptBefore = 0, keptAfter = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        counter->running.store(false);
        counter->begun.store(held);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveLoop(*counter, file(), held + 1);
        const auto startedBy = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!counter->running.load() && std::chrono::steady_clock::now() < startedBy)
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        std::this_thread::sleep_for(std::chrono::microseconds(pause(draw)));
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
    }
    ::munmap(shared, sizeof(SaveCounter));

    // A kill leaves the new file it was writing beside the settings file; count those too.
    const std::size_t temporaries = leftovers().size() - 1;
    std::cout << "kills survived: " << kKills << " (inside a save, leaving the table before it: "
              << keptBefore << "; between saves, leaving the table after the last: " << keptAfter
              << "; before the first save: " << notBegun
              << "; temporary files left beside the settings file: " << temporaries << ")\n";
    RecordProperty("kills", kKills);
    // Both outcomes occurred often: the kills did land inside saves as well as between them.
    EXPECT_GT(keptBefore, kKills / 20);
    EXPECT_GT(keptAfter, kKills / 20);
}
