#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBlockSize = 64 * 1024;

// A chain of links longer than this is taken for a loop, as the system itself does.
constexpr int kMostLinks = 40;

// A save holds the lock for a few milliseconds.  One still held after this long belongs to a
// program that has stopped; this save then fails and the change waits for the next one.
constexpr auto kLockPatience = std::chrono::seconds(5);

constexpr std::string_view kLockMarker = ".lexipeek-lock";
constexpr std::size_t kRandomPart = 6;  // mkostemp's XXXXXX

bool proceed(WriteWatcher* watcher, WriteStep step)
{
    return watcher == nullptr || watcher->proceed(step);
}

std::string reasonOf(int error)
{
    return std::generic_category().message(error);
}

WriteResult failed(int error)
{
    return {WriteResult::Outcome::Failed, reasonOf(error)};
}

// A step the watcher refused fails as an input/output error would.
WriteResult refused()
{
    return failed(EIO);
}

WriteResult declined()
{
    return {WriteResult::Outcome::Declined, {}};
}

bool writeAll(int fd, std::string_view bytes, WriteWatcher* watcher)
{
    while (!bytes.empty()) {
        if (!proceed(watcher, WriteStep::Write)) {
            errno = EIO;
            return false;
        }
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

// Follows links from the name asked for to the name that is finally written: a link to a link
// is followed to its end, and a link that points nowhere ends at the name it points to, which
// the save then creates.  A relative link is taken from its own folder.
std::optional<fs::path> endOfLinks(fs::path file, int& error)
{
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return file;
        std::error_code readError;
        const fs::path target = fs::read_symlink(file, readError);
        if (readError) {
            error = readError.value();
            return std::nullopt;
        }
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    error = ELOOP;
    return std::nullopt;
}

// What stands at the name a save would replace.
struct OldFile {
    WriteResult::Outcome verdict = WriteResult::Outcome::Written;  // Written: go ahead
    int error = 0;      // when it Failed
    mode_t mode = 0;    // the permissions the new file takes
};

// Only a regular file is ever replaced, and only when this user may both read and write it,
// judged by opening it (without truncating) as the system would for any other program: the
// rename that puts the new file in its place asks only for the right to write into the folder,
// and would otherwise throw away a file the user could not read, rewrite one kept read-only,
// or put a plain file in the place of a device, a pipe or a folder.  With no file there, the
// new one is created as any new file would be.
OldFile examineOldFile(const fs::path& file)
{
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return {WriteResult::Outcome::Written, 0, creationMode()};
        return {WriteResult::Outcome::Failed, errno};
    }
    if (!S_ISREG(info.st_mode))
        return {WriteResult::Outcome::Declined};
    const int fd = ::open(file.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM)
            return {WriteResult::Outcome::Declined};
        return {WriteResult::Outcome::Failed, errno};
    }
    ::close(fd);
    return {WriteResult::Outcome::Written, 0, static_cast<mode_t>(info.st_mode & 07777)};
}

void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The lock that saves hold from reading the file to replacing it, on a file beside it.  The
// lock file goes again when the lock is released; one left by a program that was killed is
// simply taken over.  Where no lock file can be made, the save goes ahead without one: the
// file beside it could not be made either, and that failure is the one to report.
class SaveLock {
public:
    explicit SaveLock(fs::path file) : file_(std::move(file)) {}
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock()
    {
        if (fd_ >= 0) {
            // Removed while still held: whoever waits on it then finds the name gone or new,
            // and takes the lock again from the start.
            ::unlink(file_.c_str());
            ::close(fd_);
        }
    }

    // False when another program held it for too long.
    bool take()
    {
        const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
        for (;;) {
            const int fd = ::open(file_.c_str(),
                                  O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                                  0600);
            if (fd < 0)
                return true;
            bool locked = false;
            for (;;) {
                if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                    locked = true;
                    break;
                }
                if ((errno != EWOULDBLOCK && errno != EINTR)
                    || std::chrono::steady_clock::now() >= deadline)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            if (!locked) {
                const bool busy = errno == EWOULDBLOCK;
                ::close(fd);
                return !busy;
            }
            struct stat held {}, named {};
            if (::fstat(fd, &held) == 0 && ::lstat(file_.c_str(), &named) == 0
                && held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                if (S_ISREG(held.st_mode))
                    fd_ = fd;
                else
                    ::close(fd);
                return true;
            }
            ::close(fd);  // the holder before removed it on leaving: take the new one
        }
    }

    bool held() const { return fd_ >= 0; }

private:
    fs::path file_;
    int fd_ = -1;
};

bool isTemporaryName(std::string_view name, std::string_view prefix)
{
    if (name.size() != prefix.size() + kRandomPart || !name.starts_with(prefix))
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// A save that was killed half-way leaves its temporary file behind.  Each save holds a lock on
// its own temporary file for as long as it writes, and the lock dies with it; so a file that
// bears the marker in its name, belongs to this user and is locked by no one is provably what
// a killed save left, and goes.  Called while the save lock is held, so that no save can be
// between creating its file and locking it.
void removeAbandonedTemporaries(const fs::path& folder, std::string_view prefix)
{
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const fs::path path = entry->path();
        if (!isTemporaryName(path.filename().string(), prefix))
            continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
        ::close(fd);
    }
}

WriteResult replace(const fs::path& requested, const Rewrite* rewrite, std::string_view bytes,
                    WriteWatcher* watcher)
{
    if (requested.empty())
        return failed(ENOENT);
    int error = 0;
    const std::optional<fs::path> end = endOfLinks(requested, error);
    if (!end)
        return failed(error);
    const fs::path& file = *end;
    fs::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";

    // Looked at first so that nothing at all is made beside what is not to be replaced, and
    // again under the lock, since another program may have changed it meanwhile.
    if (const OldFile old = examineOldFile(file); old.verdict != WriteResult::Outcome::Written)
        return old.verdict == WriteResult::Outcome::Declined ? declined() : failed(old.error);

    if (!proceed(watcher, WriteStep::CreateFolder))
        return refused();
    std::error_code folderError;
    fs::create_directories(folder, folderError);
    if (folderError)
        return failed(folderError.value());

    const std::string name = file.filename().string();
    if (!proceed(watcher, WriteStep::Lock))
        return refused();
    SaveLock lock(folder / ("." + name + std::string(kLockMarker)));
    if (!lock.take())
        return {WriteResult::Outcome::Failed,
                "another program has kept the file locked for more than "
                    + std::to_string(kLockPatience.count()) + " seconds"};
    const std::string prefix = "." + name + std::string(kTemporaryMarker);
    if (lock.held())
        removeAbandonedTemporaries(folder, prefix);

    const OldFile old = examineOldFile(file);
    if (old.verdict != WriteResult::Outcome::Written)
        return old.verdict == WriteResult::Outcome::Declined ? declined() : failed(old.error);

    std::string rewritten;
    if (rewrite != nullptr) {
        if (!proceed(watcher, WriteStep::Read))
            return refused();
        std::error_code readError;
        const std::optional<std::string> current = readRegularFile(file, readError);
        if (readError)
            return failed(readError.value());
        rewritten = (*rewrite)(current);
        bytes = rewritten;
    }

    if (!proceed(watcher, WriteStep::CreateTemporary))
        return refused();
    std::string temporary = (folder / (prefix + std::string(kRandomPart, 'X'))).string();
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failed(errno);
    // Held until the file is gone or has taken the name: a save that finds it unlocked knows
    // its writer is dead.
    ::flock(fd, LOCK_EX | LOCK_NB);

    // Each step runs only while all before it succeeded; the first failure gives the reason.
    error = 0;
    auto step = [&](std::optional<WriteStep> watched, auto&& action) {
        if (error != 0)
            return;
        if (watched && !proceed(watcher, *watched))
            error = EIO;
        else if (errno = 0; !action())
            error = errno != 0 ? errno : EIO;
    };
    step({}, [&] { return ::fchmod(fd, old.mode) == 0; });
    step({}, [&] { return writeAll(fd, bytes, watcher); });
    step(WriteStep::Flush, [&] { return ::fsync(fd) == 0; });
    step(WriteStep::Close, [&] { return ::close(std::exchange(fd, -1)) == 0; });
    step(WriteStep::Replace, [&] { return ::rename(temporary.c_str(), file.c_str()) == 0; });
    if (error != 0) {
        ::unlink(temporary.c_str());
        if (fd >= 0)
            ::close(fd);
        return failed(error);
    }
    // The new name is in place; making it durable is worth a try but its failure loses nothing.
    if (proceed(watcher, WriteStep::SyncFolder))
        syncFolder(folder);
    return {WriteResult::Outcome::Written, {}};
}

} // namespace

WriteResult rewriteFileAtomically(const fs::path& file, const Rewrite& rewrite,
                                  WriteWatcher* watcher)
{
    return replace(file, &rewrite, {}, watcher);
}

WriteResult replaceFileAtomically(const fs::path& file, std::string_view bytes,
                                  WriteWatcher* watcher)
{
    return replace(file, nullptr, bytes, watcher);
}

std::optional<std::string> readRegularFile(const fs::path& file, std::error_code& error)
{
    error.clear();
    std::error_code ignored;
    if (file.empty() || !fs::is_regular_file(file, ignored))
        return std::nullopt;
    // Not blocking: should a pipe take the file's place after the look-up, opening it must
    // not wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        error.assign(errno, std::generic_category());
        return std::string();
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char block[64 * 1024];
    while (bytes.size() < kMaxFileBytes) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error.assign(errno, std::generic_category());
        if (got <= 0)
            break;
        bytes.append(block, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (bytes.size() > kMaxFileBytes)
        bytes.resize(kMaxFileBytes);
    return bytes;
}
