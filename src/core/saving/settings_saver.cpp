#include "core/saving/settings_saver.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "core/game/high_score_table.h"
#include "core/game/scoring.h"
#include "core/saving/settings_file.h"

namespace {

// The pause before a failed save at the end is tried again.
constexpr auto kRetryPause = std::chrono::milliseconds(200);

// A save that waits this long and still runs is left to end on its own when the saver goes.
constexpr auto kLongestSave = std::chrono::seconds(7);

std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += i + 1 == parts.size() ? " and " : ", ";
        text += parts[i];
    }
    return text;
}

// A save asked for and not yet begun.  Declared out here rather than inside Shared: a nested
// class with member initializers is not yet default-constructible for std::optional while the
// class around it is incomplete (clang says so).
struct SaveRequest {
    ScoreBook book;
    std::uint64_t number = 0;  // the how-manyth save asked for
    bool playLevelChosen = false;
    bool wordSetChosen = false;
    std::optional<SettingsSaver::Clock::time_point> retryUntil;
};

} // namespace

struct SettingsSaver::Shared {
    explicit Shared(std::filesystem::path file) : file(std::move(file)) {}

    using Request = SaveRequest;

    // Touched by the saving thread alone once saves have begun.
    SettingsFile file;

    mutable std::mutex mutex;
    std::condition_variable wake;             // for the saving thread: a request, or the end
    mutable std::condition_variable changed;  // for the owner: a save ended
    std::optional<Request> waiting;
    bool running = false;
    bool stop = false;
    bool exited = false;
    std::function<void()> notify;
    std::uint64_t asked = 0;

    // How the saves went, as the saving thread last left it.
    bool ended = false;
    WriteResult last{WriteResult::Outcome::Written, {}};
    std::string unsaved;
    // The last save written, until the owner takes it in.
    struct Written {
        std::uint64_t number;  // of the request
        ScoreBook sent;        // the book it was asked with
        ScoreBook merged;      // the book as written: its table merged with the file's
    };
    std::optional<Written> written;
    bool failureTold = false;
    bool unlockedTold = false;
    bool tellFailure = false;
    bool tellUnlocked = false;
};

SettingsSaver::SettingsSaver(std::filesystem::path file)
    : path_(file), shared_(std::make_shared<Shared>(std::move(file)))
{
    std::thread(work, shared_).detach();
}

SettingsSaver::~SettingsSaver()
{
    std::unique_lock lock(shared_->mutex);
    shared_->stop = true;
    shared_->notify = nullptr;
    shared_->wake.notify_all();
    // The thread holds the shared state too, so one that is still at a save when the time is
    // up touches nothing that goes with the saver.
    shared_->changed.wait_for(lock, kLongestSave, [this] { return shared_->exited; });
}

bool SettingsSaver::load(ScoreBook& book)
{
    return shared_->file.load(book);
}

void SettingsSaver::whenSaved(std::function<void()> notify)
{
    std::lock_guard lock(shared_->mutex);
    shared_->notify = std::move(notify);
}

void SettingsSaver::save(const ScoreBook& book, std::optional<Option> chosen)
{
    ask(book, chosen, std::nullopt);
}

void SettingsSaver::saveBeforeEnd(const ScoreBook& book, Clock::time_point deadline)
{
    ask(book, std::nullopt, deadline);
}

void SettingsSaver::ask(const ScoreBook& book, std::optional<Option> chosen,
                        std::optional<Clock::time_point> retryUntil)
{
    std::lock_guard lock(shared_->mutex);
    Shared::Request& request = shared_->waiting ? *shared_->waiting : shared_->waiting.emplace();
    request.book = book;
    request.number = ++shared_->asked;
    request.playLevelChosen |= chosen == Option::PlayLevel;
    request.wordSetChosen |= chosen == Option::WordSet;
    if (retryUntil)
        request.retryUntil = retryUntil;
    shared_->wake.notify_all();
}

void SettingsSaver::work(std::shared_ptr<Shared> shared)
{
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->wake.wait(lock, [&] { return shared->stop || shared->waiting; });
        if (!shared->waiting)
            break;
        Shared::Request request = std::move(*shared->waiting);
        shared->waiting.reset();
        shared->running = true;
        lock.unlock();

        if (request.playLevelChosen)
            shared->file.chose(Option::PlayLevel);
        if (request.wordSetChosen)
            shared->file.chose(Option::WordSet);
        ScoreBook book = request.book;
        WriteResult result = shared->file.save(book);
        while (result.outcome == WriteResult::Outcome::Failed && request.retryUntil
               && Clock::now() < *request.retryUntil) {
            lock.lock();
            const bool newer = shared->wake.wait_for(lock, kRetryPause, [&] {
                return shared->waiting.has_value();
            });
            lock.unlock();
            if (newer)
                break;  // asked for again: that save carries this one's changes too
            result = shared->file.save(book);
        }
        std::string unsaved;
        if (result.outcome == WriteResult::Outcome::Failed)
            unsaved = joined(shared->file.unsavedChanges(book));

        lock.lock();
        shared->running = false;
        shared->ended = true;
        shared->unsaved = std::move(unsaved);
        if (result.written()) {
            shared->written = Shared::Written{request.number, std::move(request.book), book};
            if (!result.unlockedBecause.empty() && !shared->unlockedTold)
                shared->unlockedTold = shared->tellUnlocked = true;
        } else if (result.outcome == WriteResult::Outcome::Failed && !shared->failureTold) {
            shared->failureTold = shared->tellFailure = true;
        }
        shared->last = std::move(result);
        shared->changed.notify_all();
        if (shared->notify)
            shared->notify();
    }
    shared->exited = true;
    shared->changed.notify_all();
}

SaveNews SettingsSaver::collect(ScoreBook& book)
{
    std::lock_guard lock(shared_->mutex);
    SaveNews news;
    news.ended = std::exchange(shared_->ended, false);
    news.result = shared_->last;
    news.tellFailure = std::exchange(shared_->tellFailure, false);
    news.tellUnlocked = std::exchange(shared_->tellUnlocked, false);
    // Only the last save asked for holds every change of this copy: the table of an earlier
    // one would take back entries made since.  Entries made since that save was asked for
    // without a save of their own are placed again into the table it wrote.
    if (shared_->written && shared_->written->number == shared_->asked) {
        const std::vector<HighScore> fresh = entriesSince(book, shared_->written->sent);
        book.highScores = shared_->written->merged.highScores;
        for (const HighScore& entry : fresh)
            if (earnsPlace(book, entry.points))
                placeHighScore(book, entry.points, entry.name);
        news.tableChanged = true;
    }
    shared_->written.reset();
    return news;
}

bool SettingsSaver::idle() const
{
    std::lock_guard lock(shared_->mutex);
    return !shared_->running && !shared_->waiting;
}

bool SettingsSaver::waitUntilIdle(Clock::time_point deadline) const
{
    std::unique_lock lock(shared_->mutex);
    return shared_->changed.wait_until(lock, deadline, [this] {
        return !shared_->running && !shared_->waiting;
    });
}

std::string SettingsSaver::unsaved() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->unsaved;
}

std::string SettingsSaver::failureReason() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->last.outcome == WriteResult::Outcome::Failed ? shared_->last.reason
                                                                 : std::string();
}
