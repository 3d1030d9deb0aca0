/*
 * Builds the About panel's two label texts and finds the licence file path that the second one
 * shows.
 */
#include "help/about_text.h"

#include <system_error>

std::string AboutLabel1Text(const std::string& NL)
{
    return "Lexipeek" + NL + "by Quorvane Software" + NL + "Version 1.0";
}

std::string AboutLabel2Text(const std::string& NL, const std::string& version,
                            const std::string& licenceFile)
{
    return "Lexipeek " + version + " is free software," + NL
           + "given under the MIT licence," + NL
           + "without any warranty." + NL
           + "The licence text is installed as" + NL
           + licenceFile;
}

std::string InstalledLicenceFile(const std::filesystem::path& programFolder,
                                 const std::filesystem::path& fromProgram,
                                 const std::string& installedAt)
{
    // With either part missing there is no place beside the program to look in.
    if (programFolder.empty() || fromProgram.empty())
        return installedAt;
    const std::filesystem::path found = (programFolder / fromProgram).lexically_normal();
    // The error_code overload does not throw when the lookup fails; the result is then false and
    // installedAt is returned.
    std::error_code error;
    return std::filesystem::is_regular_file(found, error) ? found.string() : installedAt;
}
