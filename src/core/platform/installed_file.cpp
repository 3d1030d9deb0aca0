/*
 * Prefers the file found relative to the program's folder and falls back on a fixed path when no
 * regular file stands there.
 */
#include "core/platform/installed_file.h"

#include <system_error>

std::filesystem::path installedFile(const std::filesystem::path& programFolder,
                                    const std::filesystem::path& fromProgram,
                                    const std::filesystem::path& installedAt)
{
    if (programFolder.empty() || fromProgram.empty())
        return installedAt;
    const std::filesystem::path found = (programFolder / fromProgram).lexically_normal();
    std::error_code error;
    // With the error_code overload, a failed look-up gives false, not an exception.
    return std::filesystem::is_regular_file(found, error) ? found : installedAt;
}
