// Entry point of the widget tests: one QApplication for the whole run.
#include <QApplication>
#include <gtest/gtest.h>

#include "ui/window/deliberate_input.h"
#include "ui/accessibility/program_accessibility.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The windows read to a screen reader as the program's do.
    useProgramAccessibility();
    // The tests type faster than any hand: every key and press counts, unless a test of the
    // guard itself sets the moment back.
    setDeliberateMoment(std::chrono::milliseconds(0));
    return RUN_ALL_TESTS();
}
