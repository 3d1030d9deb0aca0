// Numbers as the program writes them into texts.
#pragma once

#include <string>

// A leading space in the place of the sign, "-" for a negative number: " 5", "-12".
std::string signedNumberText(int number);
