// What the About panel says.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/help/about_text.h"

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

    // A copy installed without its licence text names none.
    EXPECT_EQ(aboutDetailsText("2.3.4", ""),
              "Lexipeek 2.3.4 is free software,\ngiven under the MIT licence,\nwithout any warranty.");
}

} // namespace
