// Lexipeek: a hidden five-letter word, a few peeks, and the fewer the better.
#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "ui/app/main_window.h"
#include "core/platform/command_line.h"
#include "ui/accessibility/program_accessibility.h"
#include "ui/look/program_fonts.h"
#include "ui/look/program_style.h"
#include "ui/app/quit_requests.h"
#include "ui/look/widget_look.h"
#include "core/game/random_source.h"
#include "core/platform/session_platform.h"
#include "core/game/score_book.h"
#include "core/saving/settings_file.h"

namespace {

// Qt aborts when it finds no display; say so in one line instead.
bool displayAvailable()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// While the platform plugin starts, a display that cannot be reached ends the program with
// one line of explanation rather than Qt's abort.
void startUpMessage(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtFatalMsg) {
        std::fputs(displayNotOpenedMessage(qgetenv("DISPLAY").toStdString()).c_str(), stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // --help and --version are answered before anything needs a display.
    const CommandLineAnswer answer =
        answerCommandLine(std::vector<std::string>(argv + 1, argv + argc), LEXIPEEK_VERSION);
    if (!answer.play) {
        std::fputs(answer.error.c_str(), stderr);
        std::fputs(answer.output.c_str(), stdout);
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::perror("lexipeek: standard output");
            return EXIT_FAILURE;
        }
        return answer.exitStatus;
    }
    if (!displayAvailable()) {
        std::fputs(noDisplayMessage().c_str(), stderr);
        return EXIT_FAILURE;
    }
    // In a Wayland session with XWayland the game runs on X11, where the window manager keeps
    // the border fixed and still maximizes the window; Wayland has no means to ask for both
    // (see core/platform/session_platform.h).  The choice is made for Qt's start alone and is not
    // left in the environment.
    const std::string platform = sessionPlatform(currentSessionEnvironment());
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", platform.c_str());
    // Fontconfig reads its configuration and cuts down the fonts while Qt connects to the
    // display: nothing in Qt's own start needs them (see ui/look/program_fonts.h).
    std::thread fontConfiguration = chooseProgramFonts(programFaces());
    const QtMessageHandler standardHandler = qInstallMessageHandler(startUpMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(standardHandler);
    if (fontConfiguration.joinable())  // before the first text asks for a font
        fontConfiguration.join();
    findFontsForShownText();
    if (!platform.empty())
        qunsetenv("QT_QPA_PLATFORM");
    QGuiApplication::setApplicationName(LEXIPEEK_APP_ID);
    QGuiApplication::setDesktopFileName(LEXIPEEK_APP_ID);
    useProgramLook();
    useProgramAccessibility();

    ScoreBook book;
    ClockRandom random;
    MainWindow window(book, random, settingsFilePath());
    QObject::connect(&window, &MainWindow::shutDown, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    closeOnQuitRequests(window);
    window.start();
    const int status = app.exec();
    // Ended from outside with changes that no save could write (named on standard error).
    return window.lostChanges() ? EXIT_FAILURE : status;
}
