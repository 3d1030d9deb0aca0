// Saving as a player meets it on a real display, the game a process of its own: its window
// answers the window manager's pings while a save waits for a slow disk or for a lock that
// another program holds; a player who quits with a change that no save could write is asked
// what to do; and a display that goes away ends the game as a signal does.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "real_display.h"
#include "core/game/score_book.h"
#include "core/saving/settings_file.h"
#include "scores_fixtures.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start, Clock::time_point end = Clock::now())
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

// Pings a window every 10 ms as a window manager does (_NET_WM_PING, which the window answers
// from its event loop), on a connection and a thread of its own, and keeps the longest time a
// ping waited for its answer.
class WindowPinger {
public:
    explicit WindowPinger(xcb_window_t window) : window_(window), thread_([this] { run(); }) {}
    ~WindowPinger() { stop(); }

    // Stops pinging; a ping still unanswered counts for as long as it has waited.
    void stop()
    {
        stopping_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    double longestWaitMs() const { return longest_; }
    int answered() const { return answered_; }

private:
    void run()
    {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            return;
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const xcb_atom_t protocols = atom(connection, "WM_PROTOCOLS");
        const xcb_atom_t ping = atom(connection, "_NET_WM_PING");
        // The answers go to the root window, to whoever listens there for its own changes.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);

        std::map<uint32_t, Clock::time_point> waiting;
        uint32_t next = 1;
        auto nextPing = Clock::now();
        while (!stopping_) {
            if (Clock::now() >= nextPing) {
                xcb_client_message_event_t message{};
                message.response_type = XCB_CLIENT_MESSAGE;
                message.format = 32;
                message.window = window_;
                message.type = protocols;
                message.data.data32[0] = ping;
                message.data.data32[1] = next;
                message.data.data32[2] = window_;
                xcb_send_event(connection, 0, window_, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&message));
                xcb_flush(connection);
                waiting[next++] = Clock::now();
                nextPing += std::chrono::milliseconds(10);
            }
            pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
            ::poll(&fd, 1, 2);
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    const auto* answer = reinterpret_cast<xcb_client_message_event_t*>(event);
                    if (answer->type == protocols && answer->data.data32[0] == ping
                        && answer->data.data32[2] == window_) {
                        if (auto sent = waiting.find(answer->data.data32[1]); sent != waiting.end()) {
                            longest_ = std::max(longest_.load(), msSince(sent->second));
                            waiting.erase(sent);
                            ++answered_;
                        }
                    }
                }
                std::free(event);
            }
            if (xcb_connection_has_error(connection))
                break;
        }
        for (const auto& [number, sent] : waiting)
            longest_ = std::max(longest_.load(), msSince(sent));
        xcb_disconnect(connection);
    }

    xcb_window_t window_;
    std::atomic<bool> stopping_ = false;
    std::atomic<double> longest_ = 0;
    std::atomic<int> answered_ = 0;
    std::thread thread_;
};

// The game played to a name typed into the high-score dialog, a process of its own on the
// display named in DISPLAY (or display), with more variables in its environment.
class Game {
public:
    bool start(const std::filesystem::path& settings, const QStringList& environment = {},
               const QString& display = {})
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert("QT_QPA_PLATFORM", "xcb");
        if (!display.isEmpty())
            variables.insert("DISPLAY", display);
        for (const QString& variable : environment)
            variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
        process_.setProcessEnvironment(variables);
        process_.start(LEXIPEEK_QUIT_REQUEST_GAME, {QString::fromStdString(settings.string())});
        if (!process_.waitForStarted(30000))
            return false;
        const bool ready = QTest::qWaitFor([this] {
            out_ += process_.readAllStandardOutput();
            return out_.contains("ready\n") || process_.state() == QProcess::NotRunning;
        }, 60000);
        const int at = out_.indexOf("window ");
        if (at >= 0)
            window_ = out_.mid(at + 7, out_.indexOf('\n', at) - at - 7).toULong();
        return ready && window_ != 0 && process_.state() == QProcess::Running;
    }

    // Waits for the game to say a line (its name dialog closed, an option chosen) count times
    // in all since it started; false when it has not after ms.
    bool waitForLine(const QByteArray& line, int count = 1, int ms = 30000)
    {
        return QTest::qWaitFor([&] {
            out_ += process_.readAllStandardOutput();
            err_ += process_.readAllStandardError();
            return out_.count(line + '\n') >= count;
        }, ms);
    }

    // Waits for the game to end; false when it has not after ms.
    bool waitForEnd(int ms)
    {
        const bool ended = QTest::qWaitFor([this] { return process_.state() == QProcess::NotRunning; }, ms);
        out_ += process_.readAllStandardOutput();
        err_ += process_.readAllStandardError();
        return ended;
    }
    bool endedWell() const
    {
        return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    }
    int exitCode() const { return process_.exitCode(); }
    // The longest its event loop went without running its 10 ms timer, as it said at the end.
    int longestTickGapMs() const
    {
        const int at = out_.indexOf("longest tick gap ");
        return at < 0 ? -1 : QString::fromUtf8(out_.mid(at + 17)).section(' ', 0, 0).toInt();
    }
    QByteArray errors() const { return err_; }
    xcb_window_t window() const { return static_cast<xcb_window_t>(window_); }
    qint64 pid() const { return process_.processId(); }

    ~Game()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }

private:
    QProcess process_;
    QByteArray out_, err_;
    unsigned long window_ = 0;
};

// Presses Enter in the game's name dialog until the game says the name was entered.  A
// window manager, just started or kept busy, can leave the keyboard short of the dialog
// for a moment after it shows; the board takes no key meanwhile, so a press that went
// astray changes nothing.
bool enterTheName(Game& game, const std::function<bool()>& pressEnter)
{
    for (int tries = 0; tries < 10; ++tries) {
        if (!pressEnter())
            return false;
        if (game.waitForLine("name entered", 1, 3000))
            return true;
    }
    return false;
}

// The windows titled "Lexipeek" now shown: the main window, and any message box of the game.
int windowsCalledLexipeek()
{
    QString found;
    realdisplay::xdotool({"search", "--onlyvisible", "--name", "^Lexipeek$"}, &found);
    return found.isEmpty() ? 0 : static_cast<int>(found.split('\n').size());
}

// Another program holding the settings file's lock, in a process group of its own so that the
// lock ends with it.
class LockHolder {
public:
    explicit LockHolder(const std::filesystem::path& lock)
    {
        process_.setChildProcessModifier([] { ::setsid(); });
        process_.start("flock", {QString::fromStdString(lock.string()), "sleep", "120"});
        process_.waitForStarted(10000);
        // Held once flock runs its command.
        held_ = QTest::qWaitFor([&] { return !lockHolders(lock).empty(); }, 10000);
    }
    bool held() const { return held_; }
    ~LockHolder() { release(); }
    void release()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        ::kill(-static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished(10000);
    }

private:
    // Whether the system's table of locks lists a lock on the file.
    static std::string lockHolders(const std::filesystem::path& lock)
    {
        struct stat info {};
        if (::stat(lock.c_str(), &info) != 0)
            return {};
        return readFile("/proc/locks").find(':' + std::to_string(info.st_ino) + ' ')
                       != std::string::npos
                   ? "held"
                   : "";
    }

    QProcess process_;
    bool held_ = false;
};

class Saving : public ::testing::Test {
protected:
    std::filesystem::path settings() const
    {
        return std::filesystem::path(dir_.path().toStdString()) / "LEXPK.INI";
    }
    std::filesystem::path lockFile() const
    {
        return std::filesystem::path(dir_.path().toStdString()) / ".LEXPK.INI.lexipeek-lock";
    }
    ScoreBook saved() const
    {
        ScoreBook book;
        SettingsFile(settings()).load(book);
        return book;
    }

    QTemporaryDir dir_;
};

// The threshold above which the window is taken not to answer.  A window that waits for the
// disk or the lock stops for a whole flush of the slow disk (2 s) or the lock's patience (5 s):
// 4 and 5 s were measured so (BENCHMARKS.md).  One that answers does so within 4 to 20 ms on
// a quiet machine, but a machine busy with other builds and tests has held it back for a
// tenth of a second.  A quarter of a flush fails the first by far and never the second.
constexpr double kAnswersWithinMs = 500;

} // namespace

// A disk that takes 2 s for every flush: the name's save and the option's (two flushes
// each) take 8 s in all, and the window answers throughout; then Ctrl+Q ends the game with
// both saved.
TEST_F(Saving, TheWindowAnswersWhileItSavesOnASlowDisk)
{
    Game game;
    // Under AddressSanitizer the slow disk's library comes before its runtime, as intended.
    const QString asan = qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0";
    ASSERT_TRUE(game.start(settings(), {"LD_PRELOAD=" LEXIPEEK_SYNC_SHIM,
                                        "LEXIPEEK_SLOW_FSYNC_MS=2000", "ASAN_OPTIONS=" + asan}));
    WindowPinger pinger(game.window());
    const auto start = Clock::now();
    ASSERT_TRUE(enterTheName(game, [] { return realdisplay::key("Return"); }));
    ASSERT_TRUE(realdisplay::key("alt+o"));
    ASSERT_TRUE(realdisplay::key("h"));  // Hard Play
    ASSERT_TRUE(game.waitForLine("option chosen"));
    ASSERT_TRUE(realdisplay::key("ctrl+q"));
    ASSERT_TRUE(game.waitForEnd(30000));
    pinger.stop();
    const double took = msSince(start);

    std::printf("slow disk: two saves and the end in %.0f ms; longest wait for a ping's answer "
                "%.1f ms (%d answered); longest tick gap %d ms\n",
                took, pinger.longestWaitMs(), pinger.answered(), game.longestTickGapMs());
    EXPECT_TRUE(game.endedWell());
    EXPECT_GE(took, 7000) << "the saves did not wait for the disk";
    EXPECT_GT(pinger.answered(), 100);
    EXPECT_LT(pinger.longestWaitMs(), kAnswersWithinMs);
    EXPECT_GE(game.longestTickGapMs(), 0);
    EXPECT_LT(game.longestTickGapMs(), kAnswersWithinMs);
    const ScoreBook book = saved();
    EXPECT_EQ(book.highScores[0].name, "Ada_L");
    EXPECT_EQ(book.playLevel, PlayLevel::Hard);
}

// Another program holds the lock: the name's save waits for it without stopping the window,
// then says the file stayed locked.  Quitting then tries again, and when that fails too the
// player is asked; with the lock released, trying again saves the name and ends the game.
TEST_F(Saving, WithTheLockHeldTheWindowAnswersAndAQuitAsksWhatToDo)
{
    LockHolder holder(lockFile());
    ASSERT_TRUE(holder.held());
    Game game;
    ASSERT_TRUE(game.start(settings()));
    WindowPinger pinger(game.window());
    // The name, saved behind the lock.
    ASSERT_TRUE(enterTheName(game, [] { return realdisplay::key("Return"); }));
    ASSERT_TRUE(QTest::qWaitFor([] { return windowsCalledLexipeek() == 2; }, 15000))
        << "no message that the save failed";
    ASSERT_TRUE(realdisplay::key("Return"));  // its OK
    ASSERT_TRUE(QTest::qWaitFor([] { return windowsCalledLexipeek() == 1; }, 5000));
    ASSERT_TRUE(realdisplay::key("ctrl+q"));
    ASSERT_TRUE(QTest::qWaitFor([] { return windowsCalledLexipeek() == 2; }, 15000))
        << "quitting did not ask what to do with the unsaved name";
    ASSERT_FALSE(game.waitForEnd(0)) << "the game ended with the name unsaved";

    holder.release();
    ASSERT_TRUE(realdisplay::key("Return"));  // Try Again
    ASSERT_TRUE(game.waitForEnd(15000));
    pinger.stop();
    std::printf("lock held: longest wait for a ping's answer %.1f ms (%d answered); longest "
                "tick gap %d ms\n",
                pinger.longestWaitMs(), pinger.answered(), game.longestTickGapMs());
    EXPECT_TRUE(game.endedWell());
    EXPECT_LT(pinger.longestWaitMs(), kAnswersWithinMs);
    EXPECT_LT(game.longestTickGapMs(), kAnswersWithinMs);
    EXPECT_EQ(saved().highScores[0].name, "Ada_L");
}

// The display goes away (a logout that ends the X server first) while a name is typed in the
// dialog, or waits to be saved after a failed save: it is saved as for a signal, and the game
// ends with success.
TEST_F(Saving, ADisplayThatGoesAwayEndsTheGameAsASignalDoes)
{
    for (const bool afterAFailedSave : {false, true}) {
        SCOPED_TRACE(afterAFailedSave ? "a name waiting after a failed save" : "a name typed");
        std::filesystem::remove(settings());
        QProcess xvfb, windowManager;
        QTemporaryDir number;
        xvfb.setStandardOutputFile(QProcess::nullDevice());
        xvfb.start("sh", {"-c", QString("exec Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten "
                                        "tcp 3>%1/display")
                                    .arg(number.path())});
        QString display;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            display = QString::fromStdString(readFile(number.path().toStdString() + "/display")).trimmed();
            return !display.isEmpty();
        }, 20000));
        display = ":" + display;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        windowManager.setProcessEnvironment(environment);
        windowManager.start("openbox", {"--sm-disable"});
        QTest::qWait(500);

        const std::filesystem::path blocker = settings().parent_path() / "blocked";
        const std::filesystem::path file = afterAFailedSave ? blocker / "LEXPK.INI" : settings();
        if (afterAFailedSave)
            writeFile(blocker, "in the way");
        Game game;
        ASSERT_TRUE(game.start(file, {}, display));
        if (afterAFailedSave) {
            ASSERT_TRUE(enterTheName(game, [&environment] {
                QProcess key;
                key.setProcessEnvironment(environment);
                key.start("xdotool", {"key", "Return"});
                return key.waitForFinished(10000);
            })) << game.errors().toStdString();
            QTest::qWait(500);  // the save has failed and said so
            std::filesystem::remove(blocker);
        }

        xvfb.kill();
        ASSERT_TRUE(game.waitForEnd(20000));
        windowManager.waitForFinished(5000);
        EXPECT_TRUE(game.endedWell()) << "exit code " << game.exitCode();
        ScoreBook book;
        SettingsFile(file).load(book);
        EXPECT_EQ(book.highScores[0].name, "Ada_L");
        EXPECT_EQ(book.highScores[0].points, 1100);
        std::filesystem::remove_all(blocker);
    }
}

// With the name dialog open, the main window's close button (the window manager's close,
// asked for here as a taskbar asks for it) ends the game as it does at any other time: the
// name typed into the dialog is entered and saved.
TEST_F(Saving, WithTheNameDialogOpenTheCloseButtonEndsTheGameWithTheNameSaved)
{
    Game game;
    ASSERT_TRUE(game.start(settings()));
    ASSERT_TRUE(realdisplay::xdotool({"search", "--onlyvisible", "--name", "^Form2$"}))
        << "the name dialog is not shown";
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QProcess close;
        close.start("wmctrl", {"-i", "-c", QString::number(game.window())});
        return close.waitForFinished(10000) && close.exitCode() == 0;
    }, 10000));
    ASSERT_TRUE(game.waitForEnd(15000)) << "the close button did not end the game";
    EXPECT_TRUE(game.endedWell()) << "exit code " << game.exitCode();
    EXPECT_TRUE(game.waitForLine("name entered", 1, 0));
    EXPECT_EQ(saved().highScores[0].name, "Ada_L");
    EXPECT_EQ(saved().highScores[0].points, 1100);
}
