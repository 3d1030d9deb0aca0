// Entry point of the tests on a real display: the display named in the file that
// LEXIPEEK_DISPLAY_FILE points to (or DISPLAY), Qt's X11 platform, one QApplication.
#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdio>

#include "ui/accessibility/program_accessibility.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests, as the build does to find them, needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const QString displayFile = qEnvironmentVariable("LEXIPEEK_DISPLAY_FILE");
    if (!displayFile.isEmpty()) {
        QFile file(displayFile);
        const QByteArray name =
            file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
        if (name.isEmpty()) {
            std::fprintf(stderr, "no display name in %s: is the private display running?\n",
                         qPrintable(displayFile));
            return 1;
        }
        qputenv("DISPLAY", name);
    } else if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("set LEXIPEEK_DISPLAY_FILE or DISPLAY to a display with a window manager\n",
                   stderr);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Without a session bus of the test's own, libdbus would try to start one for the display
    // (and leave a buffer behind when it cannot); these tests need none.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QApplication app(argc, argv);
    useProgramAccessibility();  // as main() does
    return RUN_ALL_TESTS();
}
