/*
 * Words the About panel and picks the licence path it shows.
 */
#include "core/about_text.h"

#include <system_error>

std::string aboutTitleText()
{
    return "Lexipeek\nby Quorvane Software\nVersion 1.0";
}

std::string aboutDetailsText(const std::string& version, const std::string& licenceFile)
{
    return "Lexipeek " + version + " is free software,\n"
           "given under the MIT licence,\n"
           "without any warranty.\n"
           "The licence text is installed as\n"
           + licenceFile;
}

std::string installedLicenceFile(const std::filesystem::path& programFolder,
                                 const std::filesystem::path& fromProgram,
                                 const std::string& installedAt)
{
    if (programFolder.empty() || fromProgram.empty())
        return installedAt;
    // Works on the text alone: /opt/game/bin with ../share/LICENCE gives /opt/game/share/LICENCE.
    const std::filesystem::path found = (programFolder / fromProgram).lexically_normal();
    std::error_code error;
    // With the error code, a path that cannot be examined counts as not found instead of throwing.
    return std::filesystem::is_regular_file(found, error) ? found.string() : installedAt;
}
