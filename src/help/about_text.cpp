#include "help/about_text.h"

std::string AboutLabel1Text(const std::string& NL)
{
    return "Lexipeek" + NL + "by Quorvane Software" + NL + "Version 1.0";
}

std::string AboutLabel2Text(const std::string& NL)
{
    return "Lexipeek is free software," + NL
           + "released under the MIT licence." + NL
           + "Its source code comes with every" + NL
           + "copy, and the licence text is in" + NL
           + "the file LICENSE beside it.";
}
