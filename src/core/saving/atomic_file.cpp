#include "core/saving/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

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

// The programs holding a lock on the file or folder with this inode number, from the
// system's table of locks: one "kind pid" entry for each, in the table's order; empty when no
// one there holds one, nothing when the table cannot be read.  Those waiting for a lock are not counted.  Matched by the inode number
// alone, since on some file systems (btrfs) the table gives another device number than stat
// does: a lock on a file of another file system with the same number only makes a save wait
// for it as well.
std::optional<std::string> lockHoldersIfKnown(ino_t inode)
{
    std::string holders;
    const int fd = ::open("/proc/locks", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string table;
    char block[16 * 1024];
    for (ssize_t got; (got = ::read(fd, block, sizeof block)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        table.append(block, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:5678 0 EOF"; a waiter has "->" after the number.
    std::string wanted(1, ':');
    wanted += std::to_string(inode);
    std::size_t line = 0;
    while (line < table.size()) {
        std::size_t next = table.find('\n', line);
        if (next == std::string::npos)
            next = table.size();
        std::vector<std::string_view> fields;
        std::string_view rest(table.data() + line, next - line);
        while (!rest.empty()) {
            const std::size_t start = rest.find_first_not_of(' ');
            if (start == std::string_view::npos)
                break;
            rest.remove_prefix(start);
            const std::size_t length = std::min(rest.find(' '), rest.size());
            fields.push_back(rest.substr(0, length));
            rest.remove_prefix(length);
        }
        if (fields.size() >= 6 && fields[1] != "->" && fields[5].ends_with(wanted)) {
            holders += std::string(fields[1]) + " " + std::string(fields[4]) + ";";
        }
        line = next + 1;
    }
    return holders;
}

// The same, empty when the table cannot be read: good for telling that a lock changed hands,
// not for telling that no one holds one.
std::string lockHolders(ino_t inode)
{
    return lockHoldersIfKnown(inode).value_or(std::string());
}

// Whether the system's table of locks lists every lock held on this machine.  It leaves out
// the locks of processes outside the PID namespace of the /proc it is read from: a game run
// in a namespace of its own (as desktop sandboxes run programs) would find another user's
// save that holds the lock missing from it.  Only a process of the first namespace, whose
// number the kernel fixes, reading a /proc of that namespace (where /proc/self names it at
// all) sees them all.
bool lockTableIsWhole()
{
    constexpr std::string_view kFirstNamespace = "pid:[4026531836]";
    char link[64] = {};
    const ssize_t length = ::readlink("/proc/self/ns/pid", link, sizeof link - 1);
    return length > 0 && std::string_view(link, static_cast<std::size_t>(length)) == kFirstNamespace;
}

using Clock = std::chrono::steady_clock;

constexpr auto kLockPoll = std::chrono::milliseconds(5);
constexpr auto kHolderPoll = std::chrono::milliseconds(50);

// Waits for a lock that another program holds, for as long as one and the same program holds
// it: a lock that changes hands (copies of the game saving one after another on a slow disk)
// is no lock kept too long.  attempt() tries to take it and says how that went; holders()
// tells who holds it now.
enum class Attempt { Taken, Busy, Unavailable };

template <typename TryLock, typename Holders>
Attempt waitForLock(TryLock attempt, Holders holders)
{
    auto deadline = Clock::now() + kLockPatience;
    std::string holding = holders();
    auto nextLook = Clock::now() + kHolderPoll;
    for (;;) {
        const Attempt tried = attempt();
        if (tried != Attempt::Busy)
            return tried;
        const auto now = Clock::now();
        if (now >= nextLook) {
            if (std::string holdingNow = holders(); holdingNow != holding) {
                holding = std::move(holdingNow);
                deadline = now + kLockPatience;
            }
            nextLook = now + kHolderPoll;
        }
        if (now >= deadline)
            return Attempt::Busy;
        std::this_thread::sleep_for(kLockPoll);
    }
}

// The kinds of lock a file system offers, learnt as they are tried: where flock or record locks
// are missing, they fail with ENOLCK, EINVAL or EOPNOTSUPP.
struct LockKinds {
    bool flock = true;
    bool record = true;  // an open file description's record lock (F_OFD_SETLK)

    bool any() const { return flock || record; }
};

bool missingKind(int error)
{
    return error == ENOLCK || error == EINVAL || error == EOPNOTSUPP;
}

// One try for an exclusive flock that does not wait; errno says why it was not had.
enum class FlockTry { Taken, Busy, Missing, Failed };

FlockTry tryFlock(int fd)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return FlockTry::Taken;
        if (errno == EINTR)
            continue;
        if (errno == EWOULDBLOCK)
            return FlockTry::Busy;
        return missingKind(errno) ? FlockTry::Missing : FlockTry::Failed;
    }
}

// A record lock on the whole file, of the kind that lives and dies with the open file
// description as flock's does.  It conflicts with every record lock another process holds
// (fcntl's and lockf's), which flock does not see.
struct flock wholeFile(short type)
{
    struct flock whole {};
    whole.l_type = type;
    whole.l_whence = SEEK_SET;
    return whole;
}

// An exclusive lock on an open file, of each kind the file system offers: flock, which this
// program's other copies and earlier versions take, and a record lock over the whole file,
// which conflicts with the fcntl and lockf locks other programs take.  Busy while anyone holds
// either; Unavailable when neither kind can be had.
Attempt tryExclusive(int fd, LockKinds& kinds)
{
    bool flocked = false;
    if (kinds.flock) {
        switch (tryFlock(fd)) {
        case FlockTry::Taken: flocked = true; break;
        case FlockTry::Busy: return Attempt::Busy;
        case FlockTry::Failed: return Attempt::Unavailable;
        case FlockTry::Missing: kinds.flock = false; break;
        }
    }
    while (kinds.record) {
        struct flock whole = wholeFile(F_WRLCK);
        if (::fcntl(fd, F_OFD_SETLK, &whole) == 0)
            break;
        if (errno == EINTR)
            continue;
        const int error = errno;
        if (error == EAGAIN || error == EACCES || !missingKind(error)) {
            if (flocked)
                ::flock(fd, LOCK_UN);
            errno = error;
            return error == EAGAIN || error == EACCES ? Attempt::Busy : Attempt::Unavailable;
        }
        kinds.record = false;
    }
    if (!kinds.any()) {
        errno = ENOLCK;
        return Attempt::Unavailable;
    }
    return Attempt::Taken;
}

// Whether anyone holds a lock of either kind on an open file, judged by asking for the locks
// without keeping them: nothing when the file system offers neither kind, so that no one can
// be told from anyone.
std::optional<bool> heldByAnyone(int fd)
{
    LockKinds kinds;
    switch (tryFlock(fd)) {
    case FlockTry::Taken: ::flock(fd, LOCK_UN); break;
    case FlockTry::Busy: return true;
    case FlockTry::Failed: return std::nullopt;
    case FlockTry::Missing: kinds.flock = false; break;
    }
    for (;;) {
        struct flock whole = wholeFile(F_WRLCK);
        if (::fcntl(fd, F_OFD_GETLK, &whole) == 0)
            return whole.l_type != F_UNLCK;
        if (errno == EINTR)
            continue;
        if (!missingKind(errno))
            return std::nullopt;
        kinds.record = false;
        break;
    }
    if (!kinds.any())
        return std::nullopt;
    return false;
}

// The lock that saves hold from reading the file to replacing it.  Two locks are taken, in
// this order, so that nothing anyone leaves at one name can let two saves through at once:
//  - a lock on the folder itself, which every copy of the game that may write into the
//    folder can take, whatever stands in it;
//  - a lock on a file beside the settings file, the one that other programs (and earlier
//    versions of this one) know: flock and a record lock on the whole file together, so that
//    a program holding either kind (flock, fcntl or lockf) is waited for.
// The lock file goes again when the lock is released, and is never removed or replaced while
// anyone may hold it: only while this save holds it, in every kind the file system offers; or
// when no lock of any kind can be had on it, the file this save has just made itself; or, for
// a lock file another user left that this user may not open (a save run as root), once the
// system's table of locks, read where it lists every lock, shows no one holding it.  One left
// by a program that was killed is simply taken over.  Something else at its name (a folder, a
// pipe) is left alone, and the folder's lock does.  Only when no lock at all can be had does
// a save go ahead without one, and says why.
class SaveLock {
public:
    SaveLock(fs::path folder, fs::path file) : folder_(std::move(folder)), file_(std::move(file)) {}
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock()
    {
        if (fileFd_ >= 0) {
            // Removed while still held: whoever waits on it then finds the name gone or new,
            // and takes the lock again from the start.
            ::unlink(file_.c_str());
            ::close(fileFd_);
        }
        if (folderFd_ >= 0)
            ::close(folderFd_);
    }

    // False when another program held a lock for too long.
    bool take()
    {
        if (takeFolderLock() == Attempt::Busy || takeFileLock() == Attempt::Busy)
            return false;
        return true;
    }

    bool held() const { return folderFd_ >= 0 || fileFd_ >= 0; }
    // Why no lock could be had, when none was.
    std::string missing() const { return held() ? std::string() : missing_; }
    // Why the save failed, when take() returned false.
    const std::string& busy() const { return busy_; }
    // The kinds of lock the lock file's file system offers.
    const LockKinds& kinds() const { return kinds_; }

private:
    Attempt takeFolderLock()
    {
        const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            noteMissing(reasonOf(errno));
            return Attempt::Unavailable;
        }
        struct stat info {};
        ::fstat(fd, &info);
        const Attempt taken = waitForLock(
            [fd] {
                for (;;) {
                    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
                        return Attempt::Taken;
                    if (errno != EINTR)
                        return errno == EWOULDBLOCK ? Attempt::Busy : Attempt::Unavailable;
                }
            },
            [&info] { return lockHolders(info.st_ino); });
        if (taken == Attempt::Unavailable)
            noteMissing(reasonOf(errno));
        if (taken == Attempt::Taken)
            folderFd_ = fd;
        else
            ::close(fd);
        return taken;
    }

    Attempt takeFileLock()
    {
        for (;;) {
            constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
            bool made = true;
            int fd = ::open(file_.c_str(), kFlags | O_CREAT | O_EXCL, 0600);
            if (fd < 0 && errno == EEXIST) {
                made = false;
                fd = ::open(file_.c_str(), kFlags);
                if (fd < 0 && errno == ENOENT)
                    continue;  // its holder removed it meanwhile
            }
            if (fd < 0)
                return openFailed(errno);
            struct stat info {};
            if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
                ::close(fd);  // a pipe, say
                noteMissing("the lock file's place is taken by something else");
                return Attempt::Unavailable;
            }
            const Attempt taken = waitForLock([&] { return tryExclusive(fd, kinds_); },
                                              [&info] { return lockHolders(info.st_ino); });
            if (taken != Attempt::Taken) {
                const int error = errno;
                // No one can hold a lock where none can be had: the file made for it goes.
                if (taken == Attempt::Unavailable && made && !kinds_.any())
                    ::unlink(file_.c_str());
                ::close(fd);
                if (taken == Attempt::Unavailable)
                    noteMissing(reasonOf(error));
                return taken;
            }
            struct stat named {};
            if (::lstat(file_.c_str(), &named) == 0 && info.st_dev == named.st_dev
                && info.st_ino == named.st_ino) {
                fileFd_ = fd;
                return Attempt::Taken;
            }
            ::close(fd);  // the holder before removed it on leaving: take the new one
        }
    }

    // The lock file is there but this user may not open it, so may not lock it either: left
    // by a save of another user, who removes it on leaving.  It is waited for while it stands,
    // and replaced only once the system's table of locks, where it lists every lock, shows no
    // one holding it.  Another kind of thing at its name stays.
    Attempt openFailed(int error)
    {
        struct stat there {};
        if ((error != EACCES && error != EPERM) || ::lstat(file_.c_str(), &there) != 0
            || !S_ISREG(there.st_mode)) {
            noteMissing(reasonOf(error));
            return Attempt::Unavailable;
        }
        const ino_t inode = there.st_ino;
        const bool tableIsWhole = lockTableIsWhole();
        const Attempt gone = waitForLock(
            [&] {
                struct stat now {};
                if (::lstat(file_.c_str(), &now) != 0 || now.st_ino != inode)
                    return Attempt::Taken;  // its holder removed it
                const std::optional<std::string> holders =
                    tableIsWhole ? lockHoldersIfKnown(inode) : std::nullopt;
                if (!holders || !holders->empty())
                    return Attempt::Busy;
                return ::unlink(file_.c_str()) == 0 || errno == ENOENT ? Attempt::Taken
                                                                         : Attempt::Unavailable;
            },
            [inode] { return lockHolders(inode); });
        if (gone == Attempt::Taken)
            return takeFileLock();
        if (gone == Attempt::Unavailable)
            noteMissing(reasonOf(errno));
        if (gone == Attempt::Busy && !tableIsWhole)
            busy_ = "the lock file " + file_.filename().string()
                    + " belongs to another user and may still be held by a save that this game "
                      "cannot see";
        return gone;
    }

    // The first reason is the one told: the folder's lock is the one always tried.
    void noteMissing(std::string reason)
    {
        if (missing_.empty())
            missing_ = std::move(reason);
    }

    fs::path folder_;
    fs::path file_;
    int folderFd_ = -1;
    int fileFd_ = -1;
    LockKinds kinds_;
    std::string missing_;
    std::string busy_;
};

bool isTemporaryName(std::string_view name, std::string_view prefix)
{
    if (name.size() != prefix.size() + kRandomPart || !name.starts_with(prefix))
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// A save that was killed half-way leaves its temporary file behind.  Each save holds a lock on
// its own temporary file for as long as it writes (flock, and a record lock where the file
// system offers one), and the lock dies with it; so a file that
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
            && heldByAnyone(fd) == false)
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
    SaveLock lock(folder, folder / ("." + name + std::string(kLockMarker)));
    if (!lock.take())
        return {WriteResult::Outcome::Failed,
                !lock.busy().empty() ? lock.busy()
                                     : "another program has kept the file locked for more than "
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
        Rewritten worked = (*rewrite)(current);
        if (!worked.bytes)
            return {WriteResult::Outcome::Failed, std::move(worked.whyKept)};
        rewritten = std::move(*worked.bytes);
        bytes = rewritten;
    }

    if (!proceed(watcher, WriteStep::CreateTemporary))
        return refused();
    std::string temporary = (folder / (prefix + std::string(kRandomPart, 'X'))).string();
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failed(errno);
    // Held until the file is gone or has taken the name: a save that finds it unlocked knows
    // its writer is dead.  Of both kinds, so that it holds where flock is missing too.
    LockKinds kinds = lock.kinds();
    tryExclusive(fd, kinds);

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
    return {WriteResult::Outcome::Written, {}, lock.missing()};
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
