// What the About panel says.
#include <gtest/gtest.h>

#include <algorithm>

#include "help/about_text.h"

namespace {

// Builds both About labels with CR LF breaks and checks name, maker and version, then that the
// licence label has four breaks and none at its end, hence five lines.
TEST(AboutText, NamesTheGameMakerAndVersionAndFiveLinesOfLicence)
{
    EXPECT_EQ(AboutLabel1Text("\r\n"), "Lexipeek\r\nby Quorvane Software\r\nVersion 1.0");
    const std::string label2 = AboutLabel2Text("\r\n");
    EXPECT_EQ(std::count(label2.begin(), label2.end(), '\n'), 4);
    EXPECT_NE(label2.find("MIT"), std::string::npos);
    EXPECT_NE(label2.substr(label2.size() - 2), "\r\n");
    EXPECT_EQ(kAboutCaption, std::string(24, ' ') + "Lexipeek !");
}

} // namespace
