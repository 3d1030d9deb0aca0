/*
 * Decides from the arguments alone whether the game starts, and words the answer when it does not.
 * The arguments are walked from left to right, and the first that settles the matter returns at
 * once, through shown for the help and the version or through refusal for an error. Qt's options
 * are only stepped over, and running out of arguments lets the game start. Nothing here prints or
 * exits: acting on the answer is left to the caller.
 */
#include "core/platform/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Qt's own options, as QGuiApplication and QApplication read them, without the leading dash.
constexpr std::array<std::string_view, 12> kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "style", "stylesheet", "session", "display", "geometry"};
constexpr std::array<std::string_view, 4> kQtFlags = {"reverse", "nograb", "dograb",
                                                      "widgetcount"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

CommandLineAnswer refusal(const std::string& line)
{
    CommandLineAnswer answer;
    answer.play = false;
    answer.exitStatus = 2;
    answer.error = "lexipeek: " + line + "\nTry 'lexipeek --help' for more information.\n";
    return answer;
}

// exitStatus keeps its default of 0, so asking for the help or the version counts as success.
CommandLineAnswer shown(std::string text)
{
    CommandLineAnswer answer;
    answer.play = false;
    answer.output = std::move(text);
    return answer;
}

} // namespace

std::string helpText()
{
    return "Usage: lexipeek [OPTION]...\n"
           "Play Lexipeek: find the five-letter word hidden in a 5 by 5 grid,\n"
           "uncovering as few of its squares as you can.\n"
           "\n"
           "  -h, --help     display this help and exit\n"
           "  -v, --version  output version information and exit\n"
           "\n"
           "Qt's own options, such as -platform NAME, -style NAME and -reverse,\n"
           "are passed on to Qt.\n"
           "\n"
           "The options and the high-score table are kept in LEXPK.INI in\n"
           "$XDG_CONFIG_HOME/lexipeek/ (by default ~/.config/lexipeek/).\n"
           "The manual page lexipeek(6) tells more.\n";
}

std::string versionText(const std::string& version)
{
    return "lexipeek " + version + "\n"
           "Copyright (C) 2026 the Lexipeek developers\n"
           "License: MIT.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

CommandLineAnswer answerCommandLine(const std::vector<std::string>& arguments,
                                    const std::string& version)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h")
            return shown(helpText());
        if (argument == "--version" || argument == "-v")
            return shown(versionText(version));
        if (argument == "--") {
            if (i + 1 < arguments.size())
                return refusal("extra operand '" + arguments[i + 1] + "'");
            break;
        }
        // An empty argument and a lone "-" count as operands too. Past this check at least one
        // character follows the dash, which argument[1] below relies on.
        if (argument.size() < 2 || argument[0] != '-')
            return refusal("extra operand '" + argument + "'");

        // Qt reads its options with one dash or two, and a value after '=' or as the next word.
        std::string_view name = argument;
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        const std::size_t equals = name.find('=');
        // Without an '=', equals is npos and substr gives the whole name.
        const std::string_view bare = name.substr(0, equals);
        if (among(kQtOptionsWithValue, bare)) {
            // Without an '=', the value is the next argument, and ++i steps over it unread: in
            // "-style --help" the second word is the style's value, not a call for help. In
            // "-style=x" the first test fails and i stays put.
            if (equals == std::string_view::npos && ++i == arguments.size())
                return refusal("option '" + argument + "' requires an argument");
            continue;
        }
        // Compared with the whole name rather than the part before '=', as a flag takes no value:
        // "-reverse=1" falls through and is refused as invalid option 'r'.
        if (among(kQtFlags, name))
            continue;

        if (argument.starts_with("--"))
            return refusal("unrecognized option '" + argument + "'");
        // Short options may be bundled, and getopt answers the first: -hv is -h.
        const char letter = argument[1];
        if (letter == 'h')
            return shown(helpText());
        if (letter == 'v')
            return shown(versionText(version));
        return refusal(std::string("invalid option -- '") + letter + "'");
    }
    // The default answer has play set, so no arguments, or only Qt's options, start the game.
    return {};
}

std::string noDisplayMessage()
{
    return "lexipeek: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)\n";
}

std::string displayNotOpenedMessage(const std::string& display)
{
    return "lexipeek: cannot open the display \"" + display + "\"\n";
}
