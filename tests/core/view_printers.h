// How a failed comparison prints what the main window shows and where its controls stand:
// every field by its name, one a line, so that the message tells which control differs.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/game_view.h"
#include "core/window_layout.h"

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

inline void PrintTo(const GameView& view, std::ostream* os)
{
    const auto field = [os](const char* name) -> std::ostream& { return *os << "\n  " << name << ": "; };
    const auto text = [](const std::string& s) { return ::testing::PrintToString(s); };
    const auto marks = [&](const char* name, const auto& row) {
        field(name);
        for (std::size_t i = 0; i < row.size(); ++i)
            PrintTo(row[i], &(*os << (i == 0 ? "" : ", ")));
    };
    *os << "{";
    field("squares");
    for (std::size_t i = 0; i < view.squares.size(); ++i)
        *os << (i == 0 ? "" : i % 5 == 0 ? " | " : " ") << text(view.squares[i]);
    marks("tryMarks", view.tryMarks);
    marks("wordMarks", view.wordMarks);
    field("answerText") << text(view.answerText);
    PrintTo(view.answerFace, &field("answerFace"));
    field("answerLocked") << std::boolalpha << view.answerLocked;
    field("gameWords") << text(view.gameWords);
    field("gamePoints") << text(view.gamePoints);
    field("highScoreNames") << text(view.highScoreNames);
    field("highScorePoints") << text(view.highScorePoints);
    field("bonusSignShown") << view.bonusSignShown;
    field("hintLine") << text(view.hintLine);
    field("playAgainShown") << view.playAgainShown;
    field("freeLookShown") << view.freeLookShown;
    field("freeLookEnabled") << view.freeLookEnabled;
    field("optionsEnabled") << view.optionsEnabled;
    field("easyWordsChecked") << view.easyWordsChecked;
    field("allWordsChecked") << view.allWordsChecked;
    field("easyPlayChecked") << view.easyPlayChecked;
    field("mediumPlayChecked") << view.mediumPlayChecked;
    field("hardPlayChecked") << view.hardPlayChecked;
    *os << std::noboolalpha << "\n}";
}

inline void PrintTo(const WindowLayout& layout, std::ostream* os)
{
    const auto control = [os](const std::string& name, const Geometry& g) {
        PrintTo(g, &(*os << "\n  " << name << ": "));
    };
    *os << "{";
    for (std::size_t i = 0; i < layout.squares.size(); ++i)
        control("squares[" + std::to_string(i) + "]", layout.squares[i]);
    for (std::size_t i = 0; i < layout.tryMarks.size(); ++i)
        control("tryMarks[" + std::to_string(i) + "]", layout.tryMarks[i]);
    for (std::size_t i = 0; i < layout.wordMarks.size(); ++i)
        control("wordMarks[" + std::to_string(i) + "]", layout.wordMarks[i]);
    control("answerBox", layout.answerBox);
    control("gameWords", layout.gameWords);
    control("gamePoints", layout.gamePoints);
    control("highScoreNames", layout.highScoreNames);
    control("highScorePoints", layout.highScorePoints);
    control("hintLine", layout.hintLine);
    control("bonusSign", layout.bonusSign);
    control("playAgainButton", layout.playAgainButton);
    control("exitButton", layout.exitButton);
    control("freeLookButton", layout.freeLookButton);
    *os << "\n}";
}
