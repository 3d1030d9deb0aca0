// The window's side of the saves, which run on a thread of their own (core/settings_saver):
// their news comes onto the window's thread, the merged table into the game, the first save
// of a run that fails (and the first written without a lock) is told in a message box, and
// the end of the program waits until what the player changed is saved or given up.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <filesystem>
#include <optional>

#include "core/game/options.h"
#include "core/game/score_book.h"
#include "core/saving/settings_saver.h"

class QEventLoop;
class QWidget;

class SaveWatch : public QObject {
    Q_OBJECT

public:
    // The message boxes open in front of window.
    SaveWatch(ScoreBook& book, std::filesystem::path file, QWidget* window);
    ~SaveWatch() override;

    const std::filesystem::path& path() const { return saver_.path(); }

    // Start-up: reads the settings file into the book.
    bool load();

    // Saves the book's changes, chosen being the option just chosen; returns at once.
    void save(std::optional<Option> chosen = std::nullopt);

    // No save waits or runs, and the news of every save that ended has been taken in.
    bool idle() const { return saver_.idle() && !newsComing_; }

    // How the program ends.
    enum class Ending {
        ByPlayer,     // asked, when a change could not be saved, to try again or quit
        FromOutside,  // a signal or the session: tries again for a while, then says on
                      // standard error what was lost
    };

    // Whether the program may end at once: true when nothing waits to be saved.  Otherwise the
    // last save is made first, and readyToEnd() follows once it is written or given up.
    // Ended from outside while the player is being asked, the question goes and the saves
    // are tried again as for an end from outside.
    bool end(Ending how);

    // The end with no event loop left to wait in (the session's order to quit, a display
    // that went away): the last save is made here, tried again for a while, and what was
    // lost is said on standard error.
    void endNow();

    // The session asks the program to save what it holds, without ending it: waits here for
    // the saves under way, for as long as a save may wait, while the window goes on
    // answering.
    void finishForSession();

    // The program ended with changes that no save could write (and not by the player's
    // choice).
    bool lostChanges() const { return lost_; }

    // The question to the player whose changes could not be saved, while it is shown.
    QMessageBox* question() const { return question_; }

signals:
    void tableChanged();  // the high-score table is now the merged one
    void readyToEnd();

private:
    void takeNews();
    void tell(const QString& objectName, const QString& text);
    void ask(const QString& lost);
    void dropQuestion();
    void reportLoss(const std::string& reason, const std::string& lost);

    ScoreBook& book_;
    QWidget* window_;
    SettingsSaver saver_;
    std::atomic<bool> newsComing_ = false;  // a save ended whose news is not taken in yet
    std::optional<Ending> ending_;
    bool lost_ = false;
    QPointer<QMessageBox> question_;
    QPointer<QMessageBox> told_;  // the last message box shown of a save
    QEventLoop* sessionWait_ = nullptr;  // while the session waits for the saves
};
