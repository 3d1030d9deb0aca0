// What the About panel says.
#pragma once

#include <string>

// The caption is spaced so that the title sits near the middle of the panel's title bar.
inline const std::string kAboutCaption = "                        Lexipeek !";

// The program, its maker and its version, three lines.
std::string aboutTitleText();

// The program with its version, its licence, and the file its licence text is installed as:
// five lines, the file alone on the last.  With no file (a copy installed without its
// licence text) the three lines before.
std::string aboutDetailsText(const std::string& version, const std::string& licenceFile);
