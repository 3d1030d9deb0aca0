// Replacing a file so that a failed or interrupted write never leaves it half written: the
// new contents go into a file beside it, reach the disk, and only then take its name.
#pragma once

#include <filesystem>
#include <string_view>

// The steps of a replacement, in order.  Write comes once for each block written.
enum class WriteStep { CreateFolder, CreateTemporary, Write, Flush, Close, Replace, SyncFolder };

// Watches a replacement step by step; used by tests to make a step fail or to stop the
// process at it.
class WriteWatcher {
public:
    virtual ~WriteWatcher() = default;
    // Called before each step; false makes the step fail as if the system had refused it.
    virtual bool proceed(WriteStep step) = 0;
};

// Writes bytes to file, creating its folder when needed.  A file already there is replaced only
// when this user may read and write it, and the new one keeps its permissions; otherwise it
// stays as it is and false is returned.  On any failure the old file (or the absence of one)
// stays as it was, the file beside it is removed, and false is returned.
bool replaceFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                           WriteWatcher* watcher = nullptr);
