// How a failed comparison prints what the main window shows and where its controls stand:
// every field by its name, one a line.  The lines are parted by an escaped "\n", as
// GoogleTest writes a string, so that a failed EXPECT_EQ adds a diff of the two values line by
// line: the lines it marks are the controls that differ.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>

#include "core/view/game_view.h"
#include "core/view/window_layout.h"

inline void PrintTo(const Rgb& colour, std::ostream* os)
{
    *os << "Rgb{" << int(colour.red) << ", " << int(colour.green) << ", " << int(colour.blue) << "}";
}

inline void PrintTo(const MarkView& mark, std::ostream* os)
{
    PrintTo(mark.face, os);
    *os << (mark.shown ? " shown" : " hidden");
}

// In full, so that two measures a fraction of a twip apart print differently.
inline void PrintTo(const Geometry& g, std::ostream* os)
{
    const std::streamsize precision = os->precision(9);
    *os << "{" << g.left << ", " << g.top << ", " << g.width << " x " << g.height << ", font "
        << g.fontSize << "}";
    os->precision(precision);
}

namespace view_printing {

// Begins the line of one field.
inline std::ostream& field(std::ostream* os, const std::string& name)
{
    return *os << "\\n  " << name << ": ";
}

inline std::string indexed(const char* name, std::size_t index)
{
    return name + ("[" + std::to_string(index) + "]");
}

template <typename Row>
void printEach(std::ostream* os, const char* name, const Row& row)
{
    for (std::size_t i = 0; i < row.size(); ++i)
        PrintTo(row[i], &field(os, indexed(name, i)));
}

} // namespace view_printing

inline void PrintTo(const GameView& view, std::ostream* os)
{
    using namespace view_printing;
    const auto text = [](const std::string& s) { return ::testing::PrintToString(s); };
    *os << "{" << std::boolalpha;
    for (std::size_t first = 0; first < view.squares.size(); first += 5) {
        field(os, "squares[" + std::to_string(first) + " to " + std::to_string(first + 4) + "]");
        for (std::size_t i = first; i < first + 5; ++i)
            *os << (i == first ? "" : " ") << text(view.squares[i]);
    }
    printEach(os, "tryMarks", view.tryMarks);
    printEach(os, "wordMarks", view.wordMarks);
    field(os, "answerText") << text(view.answerText);
    PrintTo(view.answerFace, &field(os, "answerFace"));
    field(os, "answerLocked") << view.answerLocked;
    field(os, "gameWords") << text(view.gameWords);
    field(os, "gamePoints") << text(view.gamePoints);
    field(os, "highScoreNames") << text(view.highScoreNames);
    field(os, "highScorePoints") << text(view.highScorePoints);
    field(os, "bonusSignShown") << view.bonusSignShown;
    field(os, "hintLine") << text(view.hintLine);
    field(os, "playAgainShown") << view.playAgainShown;
    field(os, "freeLookShown") << view.freeLookShown;
    field(os, "freeLookEnabled") << view.freeLookEnabled;
    field(os, "optionsEnabled") << view.optionsEnabled;
    for (std::size_t i = 0; i < kWordSets.size(); ++i)
        field(os, "wordSetChecked[" + std::string(kWordSets[i].name) + "]") << view.wordSetChecked[i];
    for (std::size_t i = 0; i < kPlayLevels.size(); ++i)
        field(os, "playLevelChecked[" + std::string(kPlayLevels[i].name) + "]")
            << view.playLevelChecked[i];
    *os << std::noboolalpha << "\\n}";
}

inline void PrintTo(const WindowLayout& layout, std::ostream* os)
{
    using namespace view_printing;
    *os << "{";
    printEach(os, "squares", layout.squares);
    printEach(os, "tryMarks", layout.tryMarks);
    printEach(os, "wordMarks", layout.wordMarks);
    const std::pair<const char*, const Geometry&> controls[] = {
        {"answerBox", layout.answerBox},
        {"gameWords", layout.gameWords},
        {"gamePoints", layout.gamePoints},
        {"highScoreNames", layout.highScoreNames},
        {"highScorePoints", layout.highScorePoints},
        {"hintLine", layout.hintLine},
        {"bonusSign", layout.bonusSign},
        {"playAgainButton", layout.playAgainButton},
        {"exitButton", layout.exitButton},
        {"freeLookButton", layout.freeLookButton},
    };
    for (const auto& [name, geometry] : controls)
        PrintTo(geometry, &field(os, name));
    *os << "\\n}";
}
