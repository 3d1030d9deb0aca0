// Lexipeek: a hidden five-letter word, a few peeks, and the fewer the better.
#include <QApplication>
#include <QGuiApplication>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "ui/main_window.h"
#include "core/command_line.h"
#include "ui/program_accessibility.h"
#include "ui/program_style.h"
#include "ui/quit_requests.h"
#include "core/random_source.h"
#include "core/session_platform.h"
#include "core/score_book.h"
#include "core/settings_file.h"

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
        std::fprintf(stderr, "lexipeek: cannot open the display \"%s\"\n",
                     qgetenv("DISPLAY").constData());
        std::_Exit(EXIT_FAILURE);
    }
}

// The first text shown reads the font configuration, the largest single cost of starting: a
// few dozen files of rules parsed and the font cache opened.  Nothing in Qt's own start needs
// it, so it is read on a thread of its own while Qt connects to the display, and the first
// text finds it ready.  Fontconfig keeps one configuration for the whole process and reads it
// once, whichever thread asks first; a Qt that does not use fontconfig is left alone.
std::thread readFontConfiguration()
{
    void* fontconfig = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (fontconfig == nullptr)
        return {};
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(fontconfig, "FcInit"));
    if (init == nullptr) {
        dlclose(fontconfig);
        return {};
    }
    try {
        return std::thread([fontconfig, init] {
            init();
            dlclose(fontconfig);
        });
    } catch (const std::system_error&) {  // no thread to be had: Qt reads it when it needs it
        dlclose(fontconfig);
        return {};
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
        std::fputs("lexipeek: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                   stderr);
        return EXIT_FAILURE;
    }
    // In a Wayland session with XWayland the game runs on X11, where the window manager keeps
    // the border fixed and still maximizes the window; Wayland has no means to ask for both
    // (see core/session_platform.h).  The choice is made for Qt's start alone and is not
    // left in the environment.
    const std::string platform = sessionPlatform(currentSessionEnvironment());
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", platform.c_str());
    std::thread fontConfiguration = readFontConfiguration();
    const QtMessageHandler standardHandler = qInstallMessageHandler(startUpMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(standardHandler);
    if (fontConfiguration.joinable())  // before the first text asks for it
        fontConfiguration.join();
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
