/*
 * Drives the pointer and keyboard by running one xdotool process per action, and asks for the
 * active window the same way. Every command goes through xdotool(), which keeps Qt's events
 * running while the process works, so the window under test can react meanwhile. click() turns a
 * widget's point into window coordinates first, and waitForActive() polls until Qt and
 * activeWindow() agree.
 */
#include "real_display.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace realdisplay {

bool xdotool(const QStringList& arguments, QString* output, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start("xdotool", arguments);
    // A blocking waitForFinished here would freeze the very window that has to answer the click or
    // key.
    const bool finished = QTest::qWaitFor(
        [&process] { return process.state() == QProcess::NotRunning; }, timeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished(1000);
        std::fprintf(stderr, "xdotool %s: no answer within %d ms\n",
                     qPrintable(arguments.join(' ')), timeoutMs);
        return false;
    }
    if (output != nullptr)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool click(QWidget* widget, QPoint at)
{
    // The point (-1, -1) is reserved to mean the centre.
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at);
    return xdotool({"mousemove", "--window", QString::number(window->winId()),
                    QString::number(inWindow.x()), QString::number(inWindow.y()),
                    "click", "1"});
}

bool clickScreen(QPoint global)
{
    return xdotool({"mousemove", QString::number(global.x()),
                    QString::number(global.y()), "click", "1"});
}

bool type(const QString& text)
{
    return xdotool({"type", "--delay", "20", text});
}

bool key(const QString& keys)
{
    return xdotool({"key", keys});
}

unsigned long activeWindow()
{
    QString id;
    if (!xdotool({"getactivewindow"}, &id))
        return 0;
    // Output that is no number also gives 0, the same answer as a failed command.
    return id.toULong();
}

bool waitForActive(QWidget* widget, int timeoutMs)
{
    QWidget* window = widget->window();
    const auto wanted = static_cast<unsigned long>(window->winId());
    QElapsedTimer clock;
    clock.start();
    do {
        // Tested before the clock, so even a timeout of 0 gets one try.
        if (window->isActiveWindow() && activeWindow() == wanted)
            return true;
        QTest::qWait(20);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

} // namespace realdisplay
