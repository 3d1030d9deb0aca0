// What the About panel says.
#pragma once

#include <string>

// The caption is spaced so that the title sits near the middle of the panel's title bar.
inline const std::string kAboutCaption = "                        Lexipeek !";

// The program, its maker and its version, three lines joined by NL.
std::string AboutLabel1Text(const std::string& NL);

// The licence and where the source is found, five lines joined by NL.
std::string AboutLabel2Text(const std::string& NL);
