// The session ends while the high-score dialog holds a typed name: the game, a process of its
// own, is sent a real signal (or ends its event loop as the session asks) and the name must
// reach the settings file, as closing the window would enter it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>

#include <filesystem>

#include "core/score_book.h"
#include "core/settings_file.h"

namespace {

struct QuitRequest {
    const char* name;
    int signal;  // 0: the session's quit, which ends the event loop
};

void PrintTo(const QuitRequest& request, std::ostream* out) { *out << request.name; }

class QuitRequests : public ::testing::TestWithParam<QuitRequest> {};

// Starts the game and waits until it holds the typed name.
bool startGame(QProcess& game, const std::filesystem::path& settings, const QStringList& more)
{
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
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
        ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), GetParam().signal), 0);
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

    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), SIGHUP), 0);
    EXPECT_FALSE(game.waitForFinished(500)) << "a hang-up ended a game started under nohup";
    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), SIGTERM), 0);
    ASSERT_TRUE(game.waitForFinished(60000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    ScoreBook book;
    ASSERT_TRUE(SettingsFile(settings).load(book));
    EXPECT_EQ(book.highScores[0].name, "Ada_L");
}

} // namespace
