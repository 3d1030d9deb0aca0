// What the program answers on its command line before it opens any window.
#include <gtest/gtest.h>

#include "core/platform/command_line.h"

namespace {

enum class Outcome { Play, Help, Version, Refused };

struct Case {
    std::vector<std::string> arguments;
    Outcome outcome;
    const char* errorLine = "";  // the first line of a refusal
};

const Case kCases[] = {
    {{}, Outcome::Play},
    {{"--help"}, Outcome::Help},
    {{"-h"}, Outcome::Help},
    {{"--version"}, Outcome::Version},
    {{"-v"}, Outcome::Version},
    // The first option that settles it wins, as getopt reads them.
    {{"--help", "--bogus"}, Outcome::Help},
    {{"-v", "-h"}, Outcome::Version},
    {{"-hv"}, Outcome::Help},
    {{"--bogus", "--help"}, Outcome::Refused, "lexipeek: unrecognized option '--bogus'"},
    {{"-x"}, Outcome::Refused, "lexipeek: invalid option -- 'x'"},
    {{"-xh"}, Outcome::Refused, "lexipeek: invalid option -- 'x'"},
    {{"--he"}, Outcome::Refused, "lexipeek: unrecognized option '--he'"},
    {{"--help=yes"}, Outcome::Refused, "lexipeek: unrecognized option '--help=yes'"},
    {{"word"}, Outcome::Refused, "lexipeek: extra operand 'word'"},
    {{"-"}, Outcome::Refused, "lexipeek: extra operand '-'"},
    {{"--", "--help"}, Outcome::Refused, "lexipeek: extra operand '--help'"},
    {{"--"}, Outcome::Play},
    // Qt's own options pass through to Qt, values included, with one dash or two.
    {{"-platform", "offscreen", "-reverse"}, Outcome::Play},
    {{"--style", "fusion", "-style=windows", "-session", "1234_5"}, Outcome::Play},
    {{"-style", "-h"}, Outcome::Play},  // -h is the style's name here
    {{"-reverse", "--version"}, Outcome::Version},
    {{"-platform"}, Outcome::Refused, "lexipeek: option '-platform' requires an argument"},
    {{"-reversed"}, Outcome::Refused, "lexipeek: invalid option -- 'r'"},
};

} // namespace

TEST(CommandLine, HelpVersionQtOptionsAndRefusals)
{
    for (const Case& c : kCases) {
        std::string what;
        for (const std::string& argument : c.arguments)
            what += " " + argument;
        const CommandLineAnswer answer = answerCommandLine(c.arguments, "2.3.4");
        switch (c.outcome) {
        case Outcome::Play:
            EXPECT_TRUE(answer.play) << what;
            EXPECT_EQ(answer.output + answer.error, "") << what;
            break;
        case Outcome::Help:
        case Outcome::Version:
            EXPECT_FALSE(answer.play) << what;
            EXPECT_EQ(answer.exitStatus, 0) << what;
            EXPECT_EQ(answer.output,
                      c.outcome == Outcome::Help ? helpText() : versionText("2.3.4"))
                << what;
            EXPECT_EQ(answer.error, "") << what;
            break;
        case Outcome::Refused:
            EXPECT_FALSE(answer.play) << what;
            EXPECT_EQ(answer.exitStatus, 2) << what;
            EXPECT_EQ(answer.output, "") << what;
            EXPECT_EQ(answer.error, std::string(c.errorLine)
                                        + "\nTry 'lexipeek --help' for more information.\n")
                << what;
            break;
        }
    }
}

// The GNU forms: a usage line first, the options listed with both spellings; the version
// first as the program's name and version alone, then its copyright and licence.
TEST(CommandLine, HelpAndVersionTextsInTheGnuForm)
{
    const std::string help = helpText();
    EXPECT_EQ(help.substr(0, help.find('\n')), "Usage: lexipeek [OPTION]...");
    EXPECT_NE(help.find("  -h, --help "), std::string::npos);
    EXPECT_NE(help.find("  -v, --version "), std::string::npos);
    EXPECT_EQ(help.back(), '\n');

    const std::string version = versionText("2.3.4");
    EXPECT_EQ(version.substr(0, version.find('\n')), "lexipeek 2.3.4");
    EXPECT_NE(version.find("\nCopyright (C) "), std::string::npos);
    EXPECT_NE(version.find("MIT"), std::string::npos);
    EXPECT_EQ(version.back(), '\n');
}
