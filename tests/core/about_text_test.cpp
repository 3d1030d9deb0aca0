// What the About panel says, and where it finds the installed licence text.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "core/about_text.h"

namespace {

TEST(AboutText, NamesTheGameMakerAndVersion)
{
    EXPECT_EQ(aboutTitleText(), "Lexipeek\nby Quorvane Software\nVersion 1.0");
    EXPECT_EQ(kAboutCaption, std::string(24, ' ') + "Lexipeek !");
}

TEST(AboutText, DetailsGiveVersionLicenceAndLicenceFileInFiveLines)
{
    const std::string file = "/opt/games/share/doc/lexipeek/copyright";
    const std::string details = aboutDetailsText("2.3.4", file);
    EXPECT_EQ(std::count(details.begin(), details.end(), '\n'), 4);
    EXPECT_EQ(details.substr(0, details.find('\n')), "Lexipeek 2.3.4 is free software,");
    EXPECT_NE(details.find("MIT licence"), std::string::npos);
    EXPECT_EQ(details.substr(details.rfind('\n') + 1), file);  // alone on the last line
}

TEST(InstalledLicenceFile, FoundBesideAnInstalledProgramOrWhereTheBuildInstallsIt)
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
    EXPECT_EQ(installedLicenceFile(root / "usr/bin", fromProgram, configured),
              (root / "usr/share/doc/lexipeek/copyright").string());
    // Run from the build tree, or from a copy without its licence: where installing puts it.
    EXPECT_EQ(installedLicenceFile(root / "nowhere", fromProgram, configured), configured);
    EXPECT_EQ(installedLicenceFile("", fromProgram, configured), configured);
    std::filesystem::remove_all(root);
}

} // namespace
