// One press of Print, one copy: Print chosen twice within a moment, by the keyboard or by a
// double click, on a real display (scripts/private-display.sh) and printing through the
// test run's own print server (scripts/private-cups.sh), whose jobs are counted.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include <functional>

#include "real_display.h"
#include "ui/window/deliberate_input.h"
#include "ui/help/help_window.h"
#include "ui/help/print_module.h"

namespace {

// Every job the test server has had, done or not.
int jobsSoFar()
{
    QProcess lpstat;
    lpstat.start("lpstat", {"-W", "all", "-o"});
    if (!lpstat.waitForFinished(10000) || lpstat.exitCode() != 0)
        return -1;
    return static_cast<int>(lpstat.readAllStandardOutput().count('\n'));
}

struct Presses {
    const char* name;
    std::function<bool(HelpWindow&)> press;
    int copies;
};

void PrintTo(const Presses& presses, std::ostream* out) { *out << presses.name; }

bool altPTwice(int apartMs)
{
    return realdisplay::xdotool({"key", "--delay", QString::number(apartMs), "alt+p", "alt+p"});
}

bool doubleClickOnPrint(HelpWindow& help, int apartMs)
{
    const QPoint at = help.menuBar()->actionGeometry(help.printAction()).center();
    const QPoint inWindow = help.menuBar()->mapTo(&help, at);
    return realdisplay::xdotool({"mousemove", "--window", QString::number(help.winId()),
                                 QString::number(inWindow.x()), QString::number(inWindow.y()),
                                 "click", "--repeat", "2", "--delay", QString::number(apartMs),
                                 "1"});
}

class PrintPresses : public ::testing::TestWithParam<Presses> {};

} // namespace

TEST_P(PrintPresses, MakeOneCopyAPress)
{
    QPointer<HelpWindow> help = new HelpWindow(
        [] { return openSystemPrinter(printModuleFor(LEXIPEEK_PROGRAM_FOLDER)); });
    HelpWindow::showHowToPlay(help);
    ASSERT_TRUE(realdisplay::waitForActive(help));
    const int before = jobsSoFar();
    ASSERT_GE(before, 0) << "lpstat does not answer";

    ASSERT_TRUE(GetParam().press(*help));
    // A press that prints starts its job as it comes; each is sent before the window is free.
    QTest::qWait(300);
    EXPECT_TRUE(QTest::qWaitFor([&help] { return !help->printing(); }, 30000));
    EXPECT_EQ(jobsSoFar() - before, GetParam().copies);
    delete help.data();
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PrintPresses,
    ::testing::Values(
        Presses{"AltPTwice30MsApart", [](HelpWindow&) { return altPTwice(30); }, 1},
        Presses{"AltPTwice150MsApart", [](HelpWindow&) { return altPTwice(150); }, 1},
        Presses{"DoubleClick", [](HelpWindow& help) { return doubleClickOnPrint(help, 80); }, 1},
        // Asked for again once the first copy is on its way and the moment has passed.
        Presses{"AltPAgainAfterTheMoment",
                [](HelpWindow& help) {
                    // The press was taken before its job reached the server.
                    const int before = jobsSoFar();
                    if (!realdisplay::key("alt+p")
                        || !QTest::qWaitFor([before] { return jobsSoFar() > before; }, 30000)
                        || !QTest::qWaitFor([&help] { return !help.printing(); }, 30000))
                        return false;
                    QTest::qWait(static_cast<int>(deliberateMoment().count()) + 100);
                    return realdisplay::key("alt+p");
                },
                2}),
    [](const ::testing::TestParamInfo<Presses>& info) { return info.param.name; });
