// The game as main() sets it up, with fixed draws, played to a qualifying total with a name
// typed into the high-score dialog and not entered; it then says "window ID" (its main
// window's) and "ready", and waits for what comes from outside: keys, a signal, the end of
// its display.
//
//   quit_request_game SETTINGS_FILE [session-quit]
//
// With session-quit it ends its event loop itself, as the desktop session's "die" message
// does, rather than waiting for a signal.  It runs offscreen unless QT_QPA_PLATFORM names
// another platform (on X11 it is a client of the session manager named in SESSION_MANAGER).
// It says "name entered" when the dialog closes and "option chosen" when an item of the
// Options menu is, so that a test sends its next key only once the last one has acted.  As
// it ends it says how long its event loop went, at the longest, without running a timer due
// every 10 ms: "longest tick gap N ms".
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "fixed_draws.h"
#include "ui/window/deliberate_input.h"
#include "ui/app/main_window.h"
#include "ui/accessibility/program_accessibility.h"
#include "ui/app/quit_requests.h"
#include "ui/scores/high_score_dialog.h"
#include "core/game/score_book.h"
#include "start_up_failure.h"

namespace {

// Every draw is 0, so each word is APPLE in row 1: the first is guessed with no peek (1100
// points), the other four wrongly.
void playToAQualifyingTotal(MainWindow& window)
{
    const BoardWidgets& w = window.widgets();
    for (int word = 1; word <= 5; ++word) {
        if (word > 1)
            QTest::mouseClick(w.squares[24], Qt::LeftButton);  // the next word
        QTest::keyClicks(w.answerBox, word == 1 ? "APPLE" : "WRONG");
        QTest::keyClick(w.answerBox, Qt::Key_Return);
    }
}

HighScoreDialog* shownDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<HighScoreDialog*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: quit_request_game SETTINGS_FILE [session-quit]\n", stderr);
        return 2;
    }
    const bool sessionQuit = argc > 2 && std::strcmp(argv[2], "session-quit") == 0;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useProgramAccessibility();  // as main() does
    setDeliberateMoment(std::chrono::milliseconds(0));  // the name is typed at once

    ScoreBook book;
    FixedDraws random;
    MainWindow window(book, random, argv[1]);
    QObject::connect(&window, &MainWindow::shutDown, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    closeOnQuitRequests(window);
    if (const QString failure = startUpFailure(window); !failure.isEmpty()) {
        std::fprintf(stderr, "quit_request_game: start-up failed: %s\n", qPrintable(failure));
        return 3;
    }
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fputs("quit_request_game: the window never became active\n", stderr);
        return 3;
    }
    playToAQualifyingTotal(window);
    HighScoreDialog* dialog = shownDialog();
    if (!dialog) {
        std::fputs("quit_request_game: no high-score dialog\n", stderr);
        return 3;
    }
    QTest::keyClicks(dialog->nameBox(), "Ada L");
    // A key sent from outside goes to the active window: the dialog, once it is.
    if (!QTest::qWaitForWindowActive(dialog, 5000))
        std::fputs("quit_request_game: the dialog never became active\n", stderr);
    const auto say = [](const char* line) {
        std::puts(line);
        std::fflush(stdout);
    };
    QObject::connect(dialog, &HighScoreDialog::finished, [say] { say("name entered"); });
    QObject::connect(window.menu().optionsMenu, &QMenu::triggered, [say] { say("option chosen"); });

    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.restart());
    });
    sinceTick.start();
    ticks.start(10);

    std::printf("window %llu\n", static_cast<unsigned long long>(window.winId()));
    std::puts("ready");
    std::fflush(stdout);
    if (sessionQuit)
        QTimer::singleShot(0, [] { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); });
    const int status = app.exec();
    std::printf("longest tick gap %lld ms\n", static_cast<long long>(longestGap));
    std::fflush(stdout);
    // The dialog closed on the way out is deleted only once events are processed again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.lostChanges() ? EXIT_FAILURE : status;
}
