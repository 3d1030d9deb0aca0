#include "scores/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

bool proceed(WriteWatcher* watcher, WriteStep step)
{
    return watcher == nullptr || watcher->proceed(step);
}

bool writeAll(int fd, std::string_view bytes, WriteWatcher* watcher)
{
    while (!bytes.empty()) {
        if (!proceed(watcher, WriteStep::Write))
            return false;
        const ssize_t written = ::write(fd, bytes.data(), std::min(bytes.size(), kBlockSize));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The permissions a freshly created file would have.
mode_t creationMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// What may be done with the file a save would replace.
struct OldFile {
    bool replaceable = false;
    mode_t mode = 0;  // the permissions the new file takes
};

// A file is replaced only when this user may both read and write it, judged by opening it
// (without truncating) as the system would for any other program: the rename that puts the
// new file in its place asks only for the right to write into the folder, and would otherwise
// throw away a file the user could not read, or rewrite one kept read-only.  With no file
// there, the new one is created as any new file would be.
OldFile examineOldFile(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT, creationMode()};
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    ::close(fd);
    if (!known)
        return {};
    return {true, S_ISREG(info.st_mode) ? static_cast<mode_t>(info.st_mode & 07777) : creationMode()};
}

void syncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// A save that was killed half-way leaves its temporary file behind.  Those older than a
// minute belong to no save still running, in this program or in another copy of it.
void removeLeftoverTemporaries(const std::filesystem::path& file)
{
    std::string prefix = ".";
    prefix += file.filename().string();
    prefix += '.';
    const auto oldest = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
    std::error_code error;
    std::filesystem::directory_iterator entry(file.parent_path(), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code ignored;
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix)
            && entry->is_regular_file(ignored) && entry->last_write_time(ignored) < oldest)
            std::filesystem::remove(entry->path(), ignored);
    }
}

} // namespace

bool replaceFileAtomically(const std::filesystem::path& requested, std::string_view bytes,
                           WriteWatcher* watcher)
{
    if (requested.empty())
        return false;
    std::error_code error;
    // A settings file kept as a link elsewhere stays a link: the file it names is replaced.
    std::filesystem::path file = requested;
    if (std::filesystem::symlink_status(file, error).type() == std::filesystem::file_type::symlink) {
        file = std::filesystem::weakly_canonical(file, error);
        if (error)
            return false;
    }
    std::filesystem::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";

    const OldFile old = examineOldFile(file);
    if (!old.replaceable)
        return false;

    if (!proceed(watcher, WriteStep::CreateFolder))
        return false;
    std::filesystem::create_directories(folder, error);
    if (error)
        return false;

    if (!proceed(watcher, WriteStep::CreateTemporary))
        return false;
    std::string pattern = ".";
    pattern += file.filename().string();
    pattern += ".XXXXXX";
    std::string temporary = (folder / pattern).string();
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;

    bool whole = ::fchmod(fd, old.mode) == 0 && writeAll(fd, bytes, watcher);
    whole = whole && proceed(watcher, WriteStep::Flush) && ::fsync(fd) == 0;
    if (whole && proceed(watcher, WriteStep::Close)) {
        whole = ::close(fd) == 0;
        fd = -1;
    } else {
        whole = false;
    }
    whole = whole && proceed(watcher, WriteStep::Replace)
            && ::rename(temporary.c_str(), file.c_str()) == 0;
    if (!whole) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    // The new name is in place; making it durable is worth a try but its failure loses nothing.
    if (proceed(watcher, WriteStep::SyncFolder))
        syncFolder(folder);
    removeLeftoverTemporaries(file);
    return true;
}
