// The game as a client of a desktop session manager (X11's session management protocol,
// spoken here through libSM as a session manager speaks it): when the session ends with the
// high-score dialog holding a typed name, the request to save enters the name, and the
// order to die ends the game.  A snapshot of the session (a save that is no shutdown) enters
// the name too and leaves the game running.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/score_book.h"
#include "core/settings_file.h"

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
    bool startGame()
    {
        if (manager.address().empty())
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("SESSION_MANAGER", QString::fromStdString(manager.address()));
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        game.start(LEXIPEEK_QUIT_REQUEST_GAME, {QString::fromStdString(settings.string())});
        if (!game.waitForStarted(30000))
            return false;
        QByteArray said;
        return serveUntil(manager, [&] {
            game.waitForReadyRead(0);
            said += game.readAllStandardOutput();
            return manager.registered() && said.contains("ready\n");
        }, 60000);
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
