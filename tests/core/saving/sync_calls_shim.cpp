// Loaded with LD_PRELOAD into a program under test: appends to the file named by
// LEXIPEEK_SYNC_LOG one line for each call that flushes a file to disk or renames one, after
// the call returns, so that a test can see what reached the disk in what order.
//   fsync <name of the file or folder> <its size in bytes> <result>
//   rename <old name> <new name> <result>
// It also plays a slow disk or a file system without flock, as these variables ask:
//   LEXIPEEK_SLOW_FSYNC_MS=N   every flush to disk takes N milliseconds more
//   LEXIPEEK_FLOCK_FAILS=1     every flock fails with ENOLCK, as on a file system without it
//   LEXIPEEK_RECORD_LOCKS_FAIL=1  every record lock (fcntl's) fails with ENOLCK as well
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

void note(const char* line)
{
    const char* log = std::getenv("LEXIPEEK_SYNC_LOG");
    if (log == nullptr)
        return;
    const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const ssize_t ignored = ::write(fd, line, std::strlen(line));
    (void)ignored;
    ::close(fd);
}

void noteFlush(const char* call, int fd, int result)
{
    char link[64], name[4096] = "?";
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, name, sizeof name - 1);
    name[length > 0 ? length : 1] = '\0';
    struct stat info {};
    ::fstat(fd, &info);
    char line[4200];
    std::snprintf(line, sizeof line, "%s %s %lld %d\n", call, name,
                  static_cast<long long>(info.st_size), result);
    note(line);
}

// The extra time a slow disk takes to flush.
void waitLikeASlowDisk()
{
    const char* slow = std::getenv("LEXIPEEK_SLOW_FSYNC_MS");
    const long ms = slow != nullptr ? std::atol(slow) : 0;
    if (ms <= 0)
        return;
    timespec left{ms / 1000, (ms % 1000) * 1000000};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

// Whether the variable asks for a failure: set, and neither empty nor 0.
bool asked(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0' && *value != '0';
}

bool isRecordLock(int command)
{
    switch (command) {
    case F_GETLK:
    case F_SETLK:
    case F_SETLKW:
    case F_OFD_GETLK:
    case F_OFD_SETLK:
    case F_OFD_SETLKW:
        return true;
    default:
        return false;
    }
}

void noteRename(const char* from, const char* to, int result)
{
    char line[8300];
    std::snprintf(line, sizeof line, "rename %s %s %d\n", from, to, result);
    note(line);
}

// A record lock fails as a file system without them fails, when the test asks for that.
int recordLockOr(const char* name, int fd, int command, void* argument)
{
    if (isRecordLock(command) && asked("LEXIPEEK_RECORD_LOCKS_FAIL")) {
        errno = ENOLCK;
        return -1;
    }
    return next<int (*)(int, int, ...)>(name)(fd, command, argument);
}

} // namespace

extern "C" {

int fsync(int fd)
{
    waitLikeASlowDisk();
    const int result = next<int (*)(int)>("fsync")(fd);
    noteFlush("fsync", fd, result);
    return result;
}

int fdatasync(int fd)
{
    waitLikeASlowDisk();
    const int result = next<int (*)(int)>("fdatasync")(fd);
    noteFlush("fsync", fd, result);
    return result;
}

int rename(const char* from, const char* to)
{
    const int result = next<int (*)(const char*, const char*)>("rename")(from, to);
    noteRename(from, to, result);
    return result;
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    const int result =
        next<int (*)(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to);
    noteRename(from, to, result);
    return result;
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    const int result = next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(
        fromFolder, from, toFolder, to, flags);
    noteRename(from, to, result);
    return result;
}

int flock(int fd, int operation)
{
    if (asked("LEXIPEEK_FLOCK_FAILS")) {
        errno = ENOLCK;
        return -1;
    }
    return next<int (*)(int, int)>("flock")(fd, operation);
}

// fcntl takes one more argument, an int or a pointer, which is passed on as it came.
int fcntl(int fd, int command, ...)
{
    std::va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    return recordLockOr("fcntl", fd, command, argument);
}

int fcntl64(int fd, int command, ...)
{
    std::va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    return recordLockOr("fcntl64", fd, command, argument);
}

} // extern "C"
