// The game as a client of a desktop session manager (X11's session management protocol,
// spoken here through libSM as a session manager speaks it): when the session ends with the
// high-score dialog holding a typed name, the request to save enters the name, and the
// order to die ends the game.  A snapshot of the session (a save that is no shutdown) enters
// the name too and leaves the game running.  While the session waits for the save, on a slow
// disk or behind a lock, the window goes on answering.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "core/game/score_book.h"
#include "core/saving/settings_file.h"

namespace {

// A session manager with one client at most, driven by hand.
class SessionManager {
public:
    SessionManager()
    {
        // A client that goes away is noticed in serve(), not by ending the test, and a write
        // to it then fails rather than killing the test.
        IceSetIOErrorHandler([](IceConn) {});
        ::signal(SIGPIPE, SIG_IGN);
        char error[256] = "";
        if (!SmsInitialize("lexipeek-test", "1.0", newClient, this, anyHost, sizeof error,
                           error))
            return;
        int count = 0;
        if (!IceListenForConnections(&count, &listeners_, sizeof error, error) || count == 0)
            return;
        for (int i = 0; i < count; ++i)
            IceSetHostBasedAuthProc(listeners_[i], anyHost);
        listenerCount_ = count;
        char* ids = IceComposeNetworkIdList(count, listeners_);
        address_ = ids;
        std::free(ids);
    }
    ~SessionManager()
    {
        dropClient();
        if (listeners_)
            IceFreeListenObjs(listenerCount_, listeners_);
    }
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    // What SESSION_MANAGER names for a client; empty when the manager could not start.
    const std::string& address() const { return address_; }
    bool registered() const { return client_ != nullptr; }
    bool saveDone() const { return saveDone_; }

    // Takes connections and messages for up to ms milliseconds.
    void serve(int ms)
    {
        std::vector<pollfd> fds;
        for (int i = 0; i < listenerCount_; ++i)
            fds.push_back({IceGetListenConnectionNumber(listeners_[i]), POLLIN, 0});
        if (connection_)
            fds.push_back({IceConnectionNumber(connection_), POLLIN, 0});
        if (::poll(fds.data(), fds.size(), ms) <= 0)
            return;
        for (int i = 0; i < listenerCount_; ++i)
            if (fds[i].revents & POLLIN)
                accept(listeners_[i]);
        if (connection_ && fds.back().fd == IceConnectionNumber(connection_)
            && (fds.back().revents & (POLLIN | POLLHUP)))
            if (IceProcessMessages(connection_, nullptr, nullptr) == IceProcessMessagesIOError)
                dropClient();
    }

    // A save of the kind a logout asks for (shutdown) or a snapshot (no shutdown).
    void saveYourself(bool shutdown)
    {
        saveDone_ = false;
        SmsSaveYourself(client_, SmSaveBoth, shutdown, SmInteractStyleNone, False);
        IceFlush(connection_);
    }
    void saveComplete()
    {
        SmsSaveComplete(client_);
        IceFlush(connection_);
    }
    void die()
    {
        SmsDie(client_);
        IceFlush(connection_);
    }

private:
    // Closes the connection at once, without asking the client first.
    void dropClient()
    {
        if (client_)
            SmsCleanUp(client_);
        client_ = nullptr;
        if (connection_) {
            IceSetShutdownNegotiation(connection_, False);
            IceCloseConnection(connection_);
        }
        connection_ = nullptr;
    }

    void accept(IceListenObj listener)
    {
        IceAcceptStatus status;
        IceConn connection = IceAcceptConnection(listener, &status);
        if (!connection)
            return;
        IceConnectStatus state;
        while ((state = IceConnectionStatus(connection)) == IceConnectPending)
            if (IceProcessMessages(connection, nullptr, nullptr) == IceProcessMessagesIOError)
                break;
        if (state == IceConnectAccepted)
            connection_ = connection;
        else
            IceCloseConnection(connection);
    }

    static Bool anyHost(char*) { return True; }

    static Status newClient(SmsConn, SmPointer data, unsigned long* mask,
                            SmsCallbacks* callbacks, char**)
    {
        auto* self = static_cast<SessionManager*>(data);
        *mask = 0;
        callbacks->register_client.callback = [](SmsConn c, SmPointer d, char* previousId) {
            if (previousId)
                std::free(previousId);
            static_cast<SessionManager*>(d)->client_ = c;
            char* id = SmsGenerateClientID(c);  // the reply copies it
            const Status replied = SmsRegisterClientReply(c, id);
            std::free(id);
            return replied;
        };
        callbacks->register_client.manager_data = self;
        callbacks->interact_request.callback = [](SmsConn c, SmPointer, int) { SmsInteract(c); };
        callbacks->interact_request.manager_data = self;
        callbacks->interact_done.callback = [](SmsConn, SmPointer, Bool) {};
        callbacks->interact_done.manager_data = self;
        callbacks->save_yourself_request.callback = [](SmsConn, SmPointer, int, Bool, int, Bool,
                                                       Bool) {};
        callbacks->save_yourself_request.manager_data = self;
        callbacks->save_yourself_phase2_request.callback = [](SmsConn c, SmPointer) {
            SmsSaveYourselfPhase2(c);
        };
        callbacks->save_yourself_phase2_request.manager_data = self;
        callbacks->save_yourself_done.callback = [](SmsConn, SmPointer d, Bool) {
            static_cast<SessionManager*>(d)->saveDone_ = true;
        };
        callbacks->save_yourself_done.manager_data = self;
        callbacks->close_connection.callback = [](SmsConn, SmPointer, int count, char** reasons) {
            SmFreeReasons(count, reasons);
        };
        callbacks->close_connection.manager_data = self;
        callbacks->set_properties.callback = [](SmsConn, SmPointer, int count, SmProp** props) {
            for (int i = 0; i < count; ++i)
                SmFreeProperty(props[i]);
            std::free(props);
        };
        callbacks->set_properties.manager_data = self;
        callbacks->delete_properties.callback = [](SmsConn, SmPointer, int count, char** names) {
            for (int i = 0; i < count; ++i)
                std::free(names[i]);
            std::free(names);
        };
        callbacks->delete_properties.manager_data = self;
        callbacks->get_properties.callback = [](SmsConn c, SmPointer) {
            SmsReturnProperties(c, 0, nullptr);
        };
        callbacks->get_properties.manager_data = self;
        return 1;
    }

    IceListenObj* listeners_ = nullptr;
    int listenerCount_ = 0;
    std::string address_;
    IceConn connection_ = nullptr;
    SmsConn client_ = nullptr;
    bool saveDone_ = false;
};

// Serves the session manager until the condition holds or the time is up.
bool serveUntil(SessionManager& manager, const std::function<bool()>& done, int ms = 30000)
{
    for (int waited = 0; waited < ms && !done(); waited += 10)
        manager.serve(10);
    return done();
}

class SessionEnd : public ::testing::Test {
protected:
    // Starts the game as a client of the manager and waits until it holds the typed name.
    bool startGame(const QStringList& variables = {})
    {
        if (manager.address().empty())
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("SESSION_MANAGER", QString::fromStdString(manager.address()));
        for (const QString& variable : variables)
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        game.start(LEXIPEEK_QUIT_REQUEST_GAME, {QString::fromStdString(settings.string())});
        if (!game.waitForStarted(30000))
            return false;
        return serveUntil(manager, [&] {
            game.waitForReadyRead(0);
            said += game.readAllStandardOutput();
            return manager.registered() && said.contains("ready\n");
        }, 60000);
    }

    // The longest its event loop went without running its 10 ms timer, as it says at its end.
    int longestTickGapMs()
    {
        said += game.readAllStandardOutput();
        const int at = said.indexOf("longest tick gap ");
        return at < 0 ? -1 : QString::fromUtf8(said.mid(at + 17)).section(' ', 0, 0).toInt();
    }

    std::string enteredName() const
    {
        ScoreBook book;
        return SettingsFile(settings).load(book) && book.highScores[0].points == 1100
                   ? book.highScores[0].name
                   : std::string();
    }

    void TearDown() override
    {
        if (game.state() != QProcess::NotRunning) {
            game.kill();
            game.waitForFinished(10000);
        }
    }

    QTemporaryDir dir;
    std::filesystem::path settings = std::filesystem::path(dir.path().toStdString()) / "LEXPK.INI";
    SessionManager manager;
    QProcess game;
    QByteArray said;  // what the game said on its standard output
};

TEST_F(SessionEnd, TheSaveEntersTheTypedNameAndDieEndsTheGame)
{
    ASSERT_FALSE(manager.address().empty()) << "the session manager did not start";
    ASSERT_TRUE(startGame()) << "the game did not join the session";

    manager.saveYourself(true);
    ASSERT_TRUE(serveUntil(manager, [&] { return manager.saveDone(); }));
    EXPECT_EQ(enteredName(), "Ada_L") << "the save left the typed name unsaved";

    manager.die();
    ASSERT_TRUE(serveUntil(manager, [&] {
        return game.waitForFinished(0) || game.state() == QProcess::NotRunning;
    }));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_EQ(enteredName(), "Ada_L");
}

// The session's save waits for the name's save on a disk that takes 2 s a flush, or behind a
// lock that another program holds for 3 s; the window answers throughout.  A player notices a
// pause of a tenth of a second.
enum class SlowSave { SlowDisk, HeldLock };

class SessionWait : public SessionEnd, public ::testing::WithParamInterface<SlowSave> {};

TEST_P(SessionWait, TheWindowAnswersWhileTheSessionWaitsForTheSave)
{
    ASSERT_FALSE(manager.address().empty()) << "the session manager did not start";
    const bool slowDisk = GetParam() == SlowSave::SlowDisk;
    // Under AddressSanitizer the slow disk's library comes before its runtime, as intended.
    const QString asan = qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0";
    ASSERT_TRUE(slowDisk ? startGame({"LD_PRELOAD=" LEXIPEEK_SYNC_SHIM, "LEXIPEEK_SLOW_FSYNC_MS=2000",
                                      "ASAN_OPTIONS=" + asan})
                         : startGame())
        << "the game did not join the session";
    std::thread holder;
    if (!slowDisk) {
        const std::filesystem::path lock = settings.parent_path() / ".LEXPK.INI.lexipeek-lock";
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        holder = std::thread([fd, lock] {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            ::unlink(lock.c_str());
            ::close(fd);
        });
    }

    const auto asked = std::chrono::steady_clock::now();
    manager.saveYourself(true);
    const bool done = serveUntil(manager, [&] { return manager.saveDone(); });
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - asked);
    if (holder.joinable())
        holder.join();
    ASSERT_TRUE(done);
    EXPECT_EQ(enteredName(), "Ada_L") << "the session was told the save was done before it was";
    EXPECT_GE(waited, std::chrono::milliseconds(2000)) << "the session's save did not wait";

    manager.die();
    ASSERT_TRUE(serveUntil(manager, [&] {
        return game.waitForFinished(0) || game.state() == QProcess::NotRunning;
    }));
    EXPECT_EQ(game.exitCode(), 0);
    const int gap = longestTickGapMs();
    std::printf("%s: the session waited %lld ms for the save; longest tick gap %d ms\n",
                slowDisk ? "slow disk" : "lock held", static_cast<long long>(waited.count()), gap);
    EXPECT_GE(gap, 0);
    EXPECT_LT(gap, 100) << "the window stopped answering while the session waited";
}

INSTANTIATE_TEST_SUITE_P(SlowSaves, SessionWait,
                         ::testing::Values(SlowSave::SlowDisk, SlowSave::HeldLock),
                         [](const auto& info) {
                             return info.param == SlowSave::SlowDisk ? "SlowDisk" : "HeldLock";
                         });

TEST_F(SessionEnd, ASnapshotEntersTheTypedNameAndTheGameGoesOn)
{
    ASSERT_FALSE(manager.address().empty()) << "the session manager did not start";
    ASSERT_TRUE(startGame()) << "the game did not join the session";

    manager.saveYourself(false);
    ASSERT_TRUE(serveUntil(manager, [&] { return manager.saveDone(); }));
    manager.saveComplete();
    EXPECT_EQ(enteredName(), "Ada_L");
    EXPECT_FALSE(serveUntil(manager, [&] { return game.state() == QProcess::NotRunning; }, 500))
        << "a snapshot of the session ended the game";
}

} // namespace
