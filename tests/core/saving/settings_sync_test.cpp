// What a save asks of the disk, seen from outside the program: a real save, in a process of
// its own, with every flush and rename recorded by a library loaded before the system's.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "core/saving/settings_file.h"
#include "scores_fixtures.h"

namespace {

struct Call {
    std::string what, name, other;  // fsync: the name, the size; rename: the old name, the new
    int result = -1;
};

std::vector<Call> callsIn(const std::string& log)
{
    std::vector<Call> calls;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        Call call;
        fields >> call.what >> call.name >> call.other >> call.result;
        calls.push_back(call);
    }
    return calls;
}

// Runs the save program on file with the recording library loaded, and returns its calls.
std::vector<Call> callsOfASave(const std::filesystem::path& file, const std::filesystem::path& log)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("LD_PRELOAD", LEXIPEEK_SYNC_SHIM, 1);
        ::setenv("LEXIPEEK_SYNC_LOG", log.c_str(), 1);
        // Under AddressSanitizer the recording library comes before its runtime, which is as
        // intended here.
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string options =
            std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0";
        ::setenv("ASAN_OPTIONS", options.c_str(), 1);
        ::execl(LEXIPEEK_SAVE_ONCE, LEXIPEEK_SAVE_ONCE, file.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    return callsIn(readFile(log));
}

} // namespace

class SettingsSync : public ConfigFolder {};

// The new file is flushed whole before it takes the old one's name, and the folder after.
TEST_F(SettingsSync, TheNewFileReachesTheDiskBeforeItTakesTheNameAndTheFolderAfter)
{
    const std::filesystem::path folder = root() / "config";
    const std::filesystem::path settings = folder / "LEXPK.INI";
    std::filesystem::create_directory(folder);
    writeFile(settings, "Lexipeek Initialization Data\r\n 1             1 \r\nBOB, 400 \r\n");
    const std::string expected =
        "Lexipeek Initialization Data\r\n 1             1 \r\nANN, 500 \r\nBOB, 400 \r\n";

    const std::vector<Call> calls = callsOfASave(settings, root() / "calls.log");
    EXPECT_EQ(readFile(settings), expected);
    ASSERT_EQ(calls.size(), 3u);
    const Call& flush = calls[0];
    const Call& rename = calls[1];
    const Call& folderFlush = calls[2];

    EXPECT_EQ(flush.what, "fsync");
    EXPECT_EQ(std::filesystem::path(flush.name).parent_path(), folder);
    EXPECT_TRUE(std::filesystem::path(flush.name).filename().string().starts_with(
        ".LEXPK.INI.lexipeek-save."))
        << flush.name;
    EXPECT_EQ(flush.other, std::to_string(expected.size()));  // flushed whole
    EXPECT_EQ(flush.result, 0);

    EXPECT_EQ(rename.what, "rename");
    EXPECT_EQ(rename.name, flush.name);
    EXPECT_EQ(rename.other, settings.string());
    EXPECT_EQ(rename.result, 0);

    EXPECT_EQ(folderFlush.what, "fsync");
    EXPECT_EQ(folderFlush.name, folder.string());
    EXPECT_EQ(folderFlush.result, 0);
}
