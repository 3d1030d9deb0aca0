#include "ui/app/quit_requests.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "ui/app/main_window.h"

namespace {

// The pipe from the signal handler to the event loop: read end, write end.
int wakeUp[2] = {-1, -1};

extern "C" void onQuitSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = ::write(wakeUp[1], &byte, 1);
    errno = savedErrno;
}

void catchUnlessIgnored(int signal)
{
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
        return;
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    ::sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

// The window while it has not ended, for an exit() from below.
MainWindow* running = nullptr;

// Qt ends the program by exit() when the connection to its display breaks (the X server ended
// before the game at a logout), with no event loop left to end it in.  The game then ends
// here as for a signal, and the process with the status a signal's end gives: the static
// objects that exit() would destroy next belong to a display that is gone.
extern "C" void endBeforeExit()
{
    MainWindow* window = std::exchange(running, nullptr);
    if (window == nullptr || QThread::currentThread() != qApp->thread())
        return;
    window->endNow();
    std::fflush(nullptr);
    std::_Exit(window->lostChanges() ? EXIT_FAILURE : EXIT_SUCCESS);
}

} // namespace

void closeOnQuitRequests(MainWindow& window)
{
    // Ending a window that is already closed would run its closing a second time.
    const auto close = [target = QPointer<MainWindow>(&window)] {
        if (target)
            target->endFromOutside();
    };

    if (wakeUp[0] < 0 && ::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("lexipeek: signals will end the game at once");
    } else {
        auto* notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, &window);
        QObject::connect(notifier, &QSocketNotifier::activated, &window, [close] {
            char bytes[16];
            while (::read(wakeUp[0], bytes, sizeof bytes) > 0) {
            }
            close();
        });
        for (const int signal : {SIGTERM, SIGHUP, SIGINT})
            catchUnlessIgnored(signal);
    }

    // The desktop session asks each program to save what it holds before the session ends,
    // and also when it only takes a snapshot of itself, so the game is not ended here: the
    // dialogs that wait for the player are closed, as closing them by hand would (the name
    // dialog then enters the name in its box and saves it).  The session's order to quit
    // then ends the event loop, and the game is ended on the way out.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window,
                     [&window] { window.saveForSession(); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &window, [&window] { window.endNow(); });

    running = &window;
    QObject::connect(&window, &MainWindow::shutDown, [] { running = nullptr; });
    QObject::connect(&window, &QObject::destroyed, [] { running = nullptr; });
    static const bool registered = std::atexit(endBeforeExit) == 0;
    (void)registered;
}
