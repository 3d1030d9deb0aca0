// What the About panel says.
#pragma once

#include <filesystem>
#include <string>

// The caption is spaced so that the title sits near the middle of the panel's title bar.
inline const std::string kAboutCaption = "                        Lexipeek !";

// The program, its maker and its version, three lines.
std::string aboutTitleText();

// The program with its version, its licence, and the file its licence text is installed as:
// five lines, the file alone on the last.
std::string aboutDetailsText(const std::string& version, const std::string& licenceFile);

// The installed licence text of the program that runs from programFolder: the file
// fromProgram leads to from there, when the program runs from an installed tree that holds
// it; otherwise installedAt, where installing this build puts it.
std::string installedLicenceFile(const std::filesystem::path& programFolder,
                                 const std::filesystem::path& fromProgram,
                                 const std::string& installedAt);
