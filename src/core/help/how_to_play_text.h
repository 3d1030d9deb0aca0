// The rules of the game as the help window shows them and prints them.
#pragma once

#include <string>

// The How to Play text, with '\n' ending each line but the last.
std::string howToPlayText();
