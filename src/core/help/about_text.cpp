/*
 * Puts together the two texts of the About panel, with line breaks inside the strings.
 */
#include "core/help/about_text.h"

std::string aboutTitleText()
{
    return "Lexipeek\nby Quorvane Software\nVersion 1.0";
}

std::string aboutDetailsText(const std::string& version, const std::string& licenceFile)
{
    std::string details = "Lexipeek " + version + " is free software,\n"
                          "given under the MIT licence,\n"
                          "without any warranty.";
    // The line break belongs to the added part, so without a file the text ends cleanly after the
    // warranty line.
    if (!licenceFile.empty())
        details += "\nThe licence text is installed as\n" + licenceFile;
    return details;
}
