// Reading a file whole, and replacing it so that a failed or interrupted write never leaves it
// half written: the new contents go into a file beside it, reach the disk, and only then take
// its name.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

// The steps of a replacement, in order.  Write comes once for each block written.
enum class WriteStep {
    CreateFolder, Lock, Read, CreateTemporary, Write, Flush, Close, Replace, SyncFolder
};

// Watches a replacement step by step; used by tests to make a step fail or to stop the
// process at it.
class WriteWatcher {
public:
    virtual ~WriteWatcher() = default;
    // Called before each step; false makes the step fail as if the system had refused it.
    virtual bool proceed(WriteStep step) = 0;
};

// How a replacement ended.
struct WriteResult {
    enum class Outcome {
        Written,   // the new contents are in place
        Declined,  // what stands there is not to be replaced: left alone, nothing written
        Failed,    // the system refused a step: the old file (or the absence of one) stays
    };
    Outcome outcome = Outcome::Failed;
    std::string reason;  // when it failed: what went wrong, in the system's words
    // When it was written without a lock, since none could be had: why, in the system's
    // words.  Another program saving at the same moment may then have lost its change.
    std::string unlockedBecause = {};

    bool written() const { return outcome == Outcome::Written; }
};

// What a rewrite makes of a file: its new contents, or why what it holds now must stay.
struct Rewritten {
    Rewritten(std::string contents) : bytes(std::move(contents)) {}
    static Rewritten keep(std::string why)
    {
        Rewritten kept{std::string()};
        kept.bytes.reset();
        kept.whyKept = std::move(why);
        return kept;
    }
    std::optional<std::string> bytes;
    std::string whyKept;  // when there are no bytes: the save fails for this reason
};

// The new contents of a file worked out from what it holds now (nothing when there is no
// file yet).
using Rewrite = std::function<Rewritten(const std::optional<std::string>& current)>;

// Replaces file with the contents that rewrite works out from its current ones, read while a
// lock on its folder and one on a file beside it are held, so that two programs doing the
// same never lose each other's changes, whatever stands at the lock file's name.  A lock that
// one program keeps for more than 5 seconds fails the save; where no lock at all can be had
// (a file system without locks), the save goes ahead and says why in unlockedBecause.
// The folder is created when needed.  A link stays a link: the file at its end is replaced
// (created, when the link points nowhere), in that file's own folder.  Only a regular file
// this user may both read and write is replaced, and the new one keeps its permissions; a
// file this user may not read or write, or anything else at the name (a device, a pipe, a
// socket, a folder), is declined and left as it is.  On any failure the old file (or the
// absence of one) stays as it was and the file beside it is removed.  Every save also removes
// what earlier saves of this program left behind when they were killed half-way, and nothing
// else.
WriteResult rewriteFileAtomically(const std::filesystem::path& file, const Rewrite& rewrite,
                                  WriteWatcher* watcher = nullptr);

// The same with contents that do not depend on the old ones.
WriteResult replaceFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                  WriteWatcher* watcher = nullptr);

// No file the program writes comes near this; reading stops here so that no file, however
// large, can stall the game or exhaust memory.
inline constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

// A regular file's bytes (through a link), at most kMaxFileBytes of them.  Nothing when there
// is no regular file at the name.  When it is there but cannot be opened or read in full,
// error tells why and the bytes hold what was read.  Never waits on a pipe.
std::optional<std::string> readRegularFile(const std::filesystem::path& file,
                                           std::error_code& error);

// The name part that marks the files a save writes before they take the file's name:
// ".LEXPK.INI" + this + six random letters and digits.
inline constexpr std::string_view kTemporaryMarker = ".lexipeek-save.";
