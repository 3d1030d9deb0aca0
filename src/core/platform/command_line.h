// What the program makes of its command line before it opens a window.
//
// Only two options are the program's own: --help (-h) and --version (-v), each answered on
// standard output with nothing opened, so that they work without a display.  Qt's own
// toolkit options (-platform NAME, -style NAME, -reverse, -session ID and the like, with one
// dash or two) pass through to Qt untouched.  Anything else is refused with one line and a
// hint, and the exit status 2, as GNU programs do.
#pragma once

#include <string>
#include <vector>

struct CommandLineAnswer {
    bool play = true;       // start the game; otherwise print the texts and exit
    int exitStatus = 0;     // when not playing
    std::string output;     // for standard output
    std::string error;      // for standard error
};

// The answer to the arguments that follow the program's name.  The first option that settles
// the matter wins, as with getopt: "--help --bogus" shows the help, "--bogus --help" the error.
CommandLineAnswer answerCommandLine(const std::vector<std::string>& arguments,
                                    const std::string& version);

// The text of --help and of --version.
std::string helpText();
std::string versionText(const std::string& version);

// What the program says on standard error, one line each, when no display is named, or the one
// named cannot be opened.
std::string noDisplayMessage();
std::string displayNotOpenedMessage(const std::string& display);
