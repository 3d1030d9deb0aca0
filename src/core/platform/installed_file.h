// Files installed with the program, found from the folder it runs from.
#pragma once

#include <filesystem>

// A file of the program that runs from programFolder: the one fromProgram leads to from
// there, when the program runs from a tree that holds it (an installed one, whatever its
// prefix, or the build tree); otherwise installedAt, where installing this build puts it.
std::filesystem::path installedFile(const std::filesystem::path& programFolder,
                                    const std::filesystem::path& fromProgram,
                                    const std::filesystem::path& installedAt);
