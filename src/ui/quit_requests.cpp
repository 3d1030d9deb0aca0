#include "ui/quit_requests.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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

} // namespace

void closeOnQuitRequests(QWidget& window)
{
    // Closing a window that is already closed would run its closing a second time.
    const auto close = [target = QPointer<QWidget>(&window)] {
        if (target && target->isVisible())
            target->close();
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
    // then ends the event loop, and the window is closed on the way out.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window, [] {
        for (int dialogs = 0; dialogs < 16; ++dialogs) {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->close())
                break;
        }
    });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &window, close);
}
