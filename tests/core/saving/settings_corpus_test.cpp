// Every settings file kept with the fuzzer (its seeds, and any input that once crashed it)
// goes through the fuzzer's checks in every build of the suite, the sanitized one included.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "scores_fixtures.h"
#include "settings_checks.h"

TEST(SettingsCorpus, EveryKeptFileReadsAndReadsBackAsWritten)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(LEXIPEEK_FUZZ_CORPUS))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 5u) << "the seed files of " LEXIPEEK_FUZZ_CORPUS " are missing";
    for (const auto& file : files)
        EXPECT_EQ(checkSettingsBytes(readFile(file)), "") << file.filename();
}
