// The session ends while the high-score dialog holds a typed name: the game, a process of its
// own, is sent a real signal (or ends its event loop as the session asks) and the name must
// reach the settings file, as closing the window would enter it; a name that cannot be saved
// is tried again for a while, then named on standard error.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/game/score_book.h"
#include "core/saving/settings_file.h"
#include "scores_fixtures.h"

namespace {

struct QuitRequest {
    const char* name;
    int signal;  // 0: the session's quit, which ends the event loop
};

void PrintTo(const QuitRequest& request, std::ostream* out) { *out << request.name; }

class QuitRequests : public ::testing::TestWithParam<QuitRequest> {};

// The C library's words for a folder whose place a file takes, in the player's language, as
// the game puts them mid-sentence.
QString notADirectory()
{
    QString words = QString::fromStdString(std::generic_category().message(ENOTDIR));
    words[0] = words[0].toLower();
    return words;
}

// Sends signal to the game, and only to it while it runs: processId() is 0 once it has ended,
// and kill(0, ...) would end this test's whole process group (ctest and what started it); the
// number of a game that has ended may be another process's by now.  A pidfd names one
// process whatever becomes of its number, and waitid on it says whether it is still a child
// of this test that runs.
::testing::AssertionResult sendSignal(QProcess& game, int signal)
{
    const pid_t pid = static_cast<pid_t>(game.processId());
    if (game.state() != QProcess::Running || pid <= 0)
        return ::testing::AssertionFailure() << "the game had ended before the signal";
    // Through syscall(): some C libraries declare pidfd_open for C alone.
    const int process = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (process < 0)
        return ::testing::AssertionFailure()
               << "the game had ended before the signal (" << std::strerror(errno) << ")";
    siginfo_t state{};
    const bool running = ::waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(process), &state,
                                  WEXITED | WNOHANG | WNOWAIT) == 0
                         && state.si_pid == 0;
    const bool sent =
        running && ::syscall(SYS_pidfd_send_signal, process, signal, nullptr, 0) == 0;
    const int error = errno;
    ::close(process);
    if (!running)
        return ::testing::AssertionFailure() << "the game had ended before the signal";
    if (!sent)
        return ::testing::AssertionFailure() << "no signal sent: " << std::strerror(error);
    return ::testing::AssertionSuccess();
}

// Starts the game and waits until it holds the typed name.
bool startGame(QProcess& game, const std::filesystem::path& settings, const QStringList& more,
               QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
{
    game.setProcessChannelMode(channels);
    game.start(LEXIPEEK_QUIT_REQUEST_GAME, QStringList{QString::fromStdString(settings)} + more);
    if (!game.waitForStarted(30000))
        return false;
    QByteArray said;
    while (!said.contains("ready\n")) {
        if (!game.waitForReadyRead(60000))
            return false;
        said += game.readAllStandardOutput();
    }
    return true;
}

TEST_P(QuitRequests, EndTheGameAsClosingItDoesAndTheTypedNameIsEntered)
{
    QTemporaryDir dir;
    const std::filesystem::path settings = std::filesystem::path(dir.path().toStdString()) / "LEXPK.INI";
    QProcess game;
    ASSERT_TRUE(startGame(game, settings,
                          GetParam().signal ? QStringList{} : QStringList{"session-quit"}));
    if (GetParam().signal) {
        ASSERT_TRUE(sendSignal(game, GetParam().signal));
    }

    ASSERT_TRUE(game.waitForFinished(60000)) << "the game did not end";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
    EXPECT_EQ(game.exitCode(), 0);
    ScoreBook book;
    ASSERT_TRUE(SettingsFile(settings).load(book)) << "nothing was saved";
    EXPECT_EQ(book.highScores[0].name, "Ada_L");
    EXPECT_EQ(book.highScores[0].points, 1100);
    EXPECT_EQ(book.highScores[1].points, 0);
}

INSTANTIATE_TEST_SUITE_P(, QuitRequests,
                         ::testing::Values(QuitRequest{"SIGTERM", SIGTERM},
                                           QuitRequest{"SIGHUP", SIGHUP},
                                           QuitRequest{"SIGINT", SIGINT},
                                           QuitRequest{"SessionQuit", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Started with SIGHUP ignored, as nohup starts a program, the game goes on through a hang-up;
// SIGTERM still ends it as closing does.
TEST(QuitRequestsIgnored, ASignalIgnoredAtStartStaysIgnored)
{
    QTemporaryDir dir;
    const std::filesystem::path settings = std::filesystem::path(dir.path().toStdString()) / "LEXPK.INI";
    QProcess game;
    struct sigaction ignore {}, saved {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGHUP, &ignore, &saved);  // the child inherits it
    const bool started = startGame(game, settings, {});
    ::sigaction(SIGHUP, &saved, nullptr);
    ASSERT_TRUE(started);

    ASSERT_TRUE(sendSignal(game, SIGHUP));
    EXPECT_FALSE(game.waitForFinished(500)) << "a hang-up ended a game started under nohup";
    ASSERT_TRUE(sendSignal(game, SIGTERM));
    ASSERT_TRUE(game.waitForFinished(60000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    ScoreBook book;
    ASSERT_TRUE(SettingsFile(settings).load(book));
    EXPECT_EQ(book.highScores[0].name, "Ada_L");
}

// Ended by a signal with a name that no save can write (its folder's place taken by a file):
// the game tries again for a while, and a save that becomes possible meanwhile writes the
// name; one that never does ends the game with one line on standard error naming the name,
// and a failure.
TEST(QuitRequestsUnsaved, ASignalTriesAgainForAWhileThenNamesWhatWasLost)
{
    for (const bool freedMeanwhile : {true, false}) {
        SCOPED_TRACE(freedMeanwhile ? "freed meanwhile" : "blocked to the end");
        QTemporaryDir dir;
        const std::filesystem::path blocked = std::filesystem::path(dir.path().toStdString()) / "blocked";
        const std::filesystem::path settings = blocked / "LEXPK.INI";
        writeFile(blocked, "in the way");
        QProcess game;
        ASSERT_TRUE(startGame(game, settings, {}, QProcess::SeparateChannels));

        const auto signalled = std::chrono::steady_clock::now();
        ASSERT_TRUE(sendSignal(game, SIGTERM));
        if (freedMeanwhile) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            std::filesystem::remove(blocked);
        }
        ASSERT_TRUE(game.waitForFinished(30000));
        const auto took = std::chrono::steady_clock::now() - signalled;
        QStringList said;
        for (const QString& line : QString::fromLocal8Bit(game.readAllStandardError()).split('\n'))
            if (line.startsWith("lexipeek:"))
                said.append(line);

        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        ScoreBook book;
        if (freedMeanwhile) {
            EXPECT_EQ(game.exitCode(), 0);
            EXPECT_LT(took, std::chrono::seconds(4));
            EXPECT_TRUE(said.isEmpty()) << said.join('\n').toStdString();
            ASSERT_TRUE(SettingsFile(settings).load(book));
            EXPECT_EQ(book.highScores[0].name, "Ada_L");
        } else {
            EXPECT_EQ(game.exitCode(), 1);
            EXPECT_GE(took, std::chrono::seconds(5));
            EXPECT_LT(took, std::chrono::seconds(8));
            EXPECT_EQ(said, QStringList{QString("lexipeek: the scores and options could not be saved "
                                                "in %1 (%2); lost: the high score of Ada_L "
                                                "(1100 points)")
                                            .arg(QString::fromStdString(settings.string()),
                                                 notADirectory())});
        }
    }
}

} // namespace
