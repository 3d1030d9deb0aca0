// Where the program finds a file installed with it: beside it, or where installing puts it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "core/platform/installed_file.h"

namespace {

TEST(InstalledFile, FoundBesideAnInstalledProgramOrWhereTheBuildInstallsIt)
{
    const std::filesystem::path root = std::filesystem::temp_directory_path()
                                       / ("lexipeek-licence-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "usr/bin");
    std::filesystem::create_directories(root / "usr/share/doc/lexipeek");
    std::ofstream(root / "usr/share/doc/lexipeek/copyright") << "MIT License\n";
    const std::string configured = "/usr/local/share/doc/lexipeek/copyright";
    const std::filesystem::path fromProgram = "../share/doc/lexipeek/copyright";

    // A package installs into another prefix than the build was configured with.
    EXPECT_EQ(installedFile(root / "usr/bin", fromProgram, configured).string(),
              (root / "usr/share/doc/lexipeek/copyright").string());
    // Run from the build tree, or from a copy without its licence: where installing puts it.
    EXPECT_EQ(installedFile(root / "nowhere", fromProgram, configured).string(), configured);
    EXPECT_EQ(installedFile("", fromProgram, configured).string(), configured);
    std::filesystem::remove_all(root);
}

} // namespace
