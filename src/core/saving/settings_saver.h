// The settings file saved on a thread of its own, so that neither a slow disk nor a lock that
// another program holds keeps the window from answering.
//
// Saves run one at a time in the order they were asked for.  One asked for while another runs
// waits, and any asked for after it fold into it: the later book holds every change of the
// earlier, so the file still sees each change in its turn.  Each save merges this copy's
// changes into what the file holds at that moment (SettingsFile::save).  The game's own book
// is never touched from the saving thread: the owner brings the merged table in with collect()
// on its own thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/saving/atomic_file.h"
#include "core/game/options.h"
#include "core/game/score_book.h"

// What the saves have to tell since the owner last collected.
struct SaveNews {
    bool ended = false;           // at least one save has ended
    WriteResult result;           // how the last of them ended
    bool tableChanged = false;    // the book's table is now the one the file holds
    // Said once a run: the first save that failed, and the first written without a lock.
    bool tellFailure = false;
    bool tellUnlocked = false;
};

class SettingsSaver {
public:
    using Clock = std::chrono::steady_clock;

    // A game ended from outside tries its last save again for this long while it fails.
    static constexpr auto kEndPatience = std::chrono::seconds(5);

    explicit SettingsSaver(std::filesystem::path file);
    // A save under way or waiting is let finish, for as long as a save may wait for the lock
    // and a little more; one that takes longer is left to end on its own.
    ~SettingsSaver();
    SettingsSaver(const SettingsSaver&) = delete;
    SettingsSaver& operator=(const SettingsSaver&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Start-up, before the first save: see SettingsFile::load.
    bool load(ScoreBook& book);

    // Called on the saving thread each time a save has ended: the owner's cue to collect()
    // on its own thread.  Set before the first save.
    void whenSaved(std::function<void()> notify);

    // Asks for a save of book's changes, chosen being the option the player has just chosen;
    // returns at once.
    void save(const ScoreBook& book, std::optional<Option> chosen = std::nullopt);

    // The game is being ended from outside: saves book's changes, and while the save fails
    // tries again, a little later each time, until deadline.
    void saveBeforeEnd(const ScoreBook& book, Clock::time_point deadline);

    // On the owner's thread: what the saves that ended since the last call have to tell.
    // Once the last save asked for has been written, book's table becomes the one written,
    // merged with what other copies of the game saved; its options stay as they are.
    SaveNews collect(ScoreBook& book);

    // No save waits or runs.
    bool idle() const;
    // Waits until no save waits or runs, or until deadline; true when none does.
    bool waitUntilIdle(Clock::time_point deadline) const;

    // What the last save to end failed to write, in words ("the high score of ANN (500
    // points) and the play level Hard Play"); empty when it wrote (or declined) everything.
    std::string unsaved() const;
    // Why the last save failed, in the system's words.
    std::string failureReason() const;

private:
    struct Shared;
    static void work(std::shared_ptr<Shared> shared);
    void ask(const ScoreBook& book, std::optional<Option> chosen,
             std::optional<Clock::time_point> retryUntil);

    std::filesystem::path path_;
    std::shared_ptr<Shared> shared_;
};
