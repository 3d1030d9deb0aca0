// The game's windows under the compositors of the desktops players run (mutter, kwin_wayland,
// Weston), nested in an X server of the test's own (scripts/nested-compositor.sh), natively
// on Wayland or through the compositor's XWayland (QT_QPA_PLATFORM says which).  Clicks and keys go in through the
// X server that shows the compositor, HOST_DISPLAY, as a player's would; the windows are
// found on its screenshots by their colours, since a Wayland client never learns where its
// windows stand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QWindow>
#include <QTest>

#include <optional>
#include <ostream>

#include "ui/help/about_panel.h"
#include "ui/window/deliberate_input.h"
#include "ui/help/help_window.h"
#include "ui/accessibility/program_accessibility.h"
#include "shown_main_window.h"

void PrintTo(QSize size, std::ostream* out)
{
    *out << size.width() << "x" << size.height();
}

void PrintTo(QPoint point, std::ostream* out)
{
    *out << point.x() << ", " << point.y();
}

void PrintTo(QRect rect, std::ostream* out)
{
    *out << rect.width() << "x" << rect.height() << " at " << rect.x() << ", " << rect.y();
}

namespace {

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Runs xdotool on the compositor's X server, processing the program's events meanwhile.
bool xdotool(const QStringList& arguments)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", qEnvironmentVariable("HOST_DISPLAY"));
    tool.setProcessEnvironment(environment);
    tool.start("xdotool", arguments);
    if (!QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, 10000))
        return false;
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// A left click at a point of the screen, and the time for the compositor and the program to
// act on it.
bool clickAt(QPoint at)
{
    const bool sent =
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    QTest::qWait(1000);
    return sent;
}

// What the player sees: the compositor's output, taken from its X server.
QImage screenshot()
{
    QProcess import;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", qEnvironmentVariable("HOST_DISPLAY"));
    import.setProcessEnvironment(environment);
    import.start("import", {"-window", "root", "png:-"});
    if (!QTest::qWaitFor([&] { return import.state() == QProcess::NotRunning; }, 15000))
        return {};
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

// The bounds of the pixels of one colour on the screen, as the window painted them: the
// inside area of a window whose background it is.
std::optional<QRect> areaOf(QRgb colour)
{
    const QImage shot = screenshot();
    QRect found;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if ((shot.pixel(x, y) & 0xffffff) == (colour & 0xffffff))
                found |= QRect(x, y, 1, 1);
    if (found.isEmpty())
        return std::nullopt;
    return found;
}

// Waits for the colour to show over at least the given size, in the same place on two
// screenshots in a row: the compositor has placed the window and drawn it.
std::optional<QRect> waitForArea(QRgb colour, QSize atLeast)
{
    std::optional<QRect> area;
    std::optional<QRect> before;
    const bool shown = QTest::qWaitFor(
        [&] {
            before = area;
            area = areaOf(colour);
            return area && area->width() >= atLeast.width()
                   && area->height() >= atLeast.height() && area == before;
        },
        10000);
    return shown ? area : std::nullopt;
}

class Compositor : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setDeliberateMoment(std::chrono::milliseconds(0)); }

    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("HOST_DISPLAY"))
            << "run under scripts/nested-compositor.sh";
    }
};

using MainWindowUnderACompositor = Compositor;

// Maximizing gives the enlarged layout in a window that holds it whole, however the
// compositor reads the size steps; restoring brings the normal size back, and a resize asked
// in the normal state leaves it there.
TEST_F(MainWindowUnderACompositor, MaximizesToTheWholeEnlargedLayoutAndStaysFixedOtherwise)
{
    ShownMainWindow shown;
    MainWindow& form = *shown.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QSize normal = form.size();

    form.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form.isMaximized() && form.height() > normal.height() + 100; }, 10000))
        << ::testing::PrintToString(form.size());
    EXPECT_EQ(form.layoutInForce(), WindowState::Maximized);
    QTest::qWait(300);
    // Every control of the enlarged layout lies inside the window.
    const QRect inside = form.centralWidget()->rect();
    for (QWidget* control :
         form.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible() && !control->geometry().isEmpty()) {
            EXPECT_TRUE(inside.contains(control->geometry()))
                << control->objectName().toStdString() << " reaches "
                << control->geometry().right() << ", " << control->geometry().bottom() << " in "
                << ::testing::PrintToString(inside.size());
        }
    }

    form.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.size() == normal; }, 10000))
        << ::testing::PrintToString(form.size());
    EXPECT_EQ(form.layoutInForce(), WindowState::Normal);

    if (onWayland()) {
        // The border's size comes back after a resize in the normal state.
        form.resize(normal + QSize(300, 200));
        QTest::qWait(500);
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.size() == normal; }, 5000))
            << ::testing::PrintToString(form.size());
    } else {
        // The window manager keeps a drag on the border to steps that reach the screen's
        // edges, counted from the normal size.
        EXPECT_EQ(form.windowHandle()->baseSize(), normal);
        const QSize step = form.windowHandle()->sizeIncrement();
        const QSize room = form.screen()->availableGeometry().size() - normal;
        EXPECT_TRUE(step.width() > room.width() / 2 && step.height() > room.height() / 2)
            << ::testing::PrintToString(step) << " with room for "
            << ::testing::PrintToString(room);
    }
}

using NameDialogUnderACompositor = Compositor;

// A click on the main window while the name dialog is open leaves the keys with the dialog.
TEST_F(NameDialogUnderACompositor, KeepsTheKeyboardAfterAClickOnTheMainWindow)
{
    ShownMainWindow shown;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.window.get()));
    HighScoreDialog* dialog = playAGameOf1100(*shown.window);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isActiveWindow(); }, 10000));
    dialog->nameBox()->clear();

    // The board's navy, where it shows beside the dialog.
    const QSize dialogSize = dialog->size();
    const std::optional<QRect> board = waitForArea(qRgb(0, 0, 128), QSize(200, 150));
    ASSERT_TRUE(board) << "no main window on the screen";
    const std::optional<QRect> dialogArea = waitForArea(qRgb(128, 128, 255), dialogSize);
    ASSERT_TRUE(dialogArea) << "no name dialog on the screen";
    QPoint onBoard = board->topLeft() + QPoint(6, 6);
    if (dialogArea->contains(onBoard))
        onBoard = board->bottomRight() - QPoint(6, 6);
    ASSERT_FALSE(dialogArea->contains(onBoard));

    ASSERT_TRUE(clickAt(onBoard));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->isActiveWindow(); }, 5000))
        << "the main window kept the keyboard";
    QTest::qWait(500);  // the window manager's focus follows the toolkit's
    ASSERT_TRUE(xdotool({"key", "--delay", "60", "x", "y", "z"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->nameBox()->text() == "xyz"; },
                                5000))
        << "the name box holds \"" << dialog->nameBox()->text().toStdString() << "\"";
    ASSERT_TRUE(xdotool({"key", "Return"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 5000));
}

// Where Qt draws the frame (on Wayland under mutter and Weston), its title bar shows a close, a
// maximize and a minimize button, right to left, whatever the window asks for.  Their
// centres, from the right edge and the top of the window's inside area.
constexpr int kFrameTop = 30;
QPoint closeButtonOf(const QRect& inside) { return {inside.right() - 14, inside.top() - kFrameTop / 2}; }
QPoint maximizeButtonOf(const QRect& inside) { return closeButtonOf(inside) - QPoint(23, 0); }
QPoint minimizeButtonOf(const QRect& inside) { return maximizeButtonOf(inside) - QPoint(23, 0); }

class FrameDrawnByQt : public Compositor {
protected:
    void SetUp() override
    {
        Compositor::SetUp();
        if (!onWayland())
            GTEST_SKIP() << "the compositor's window manager draws the frames on X11";
    }
    // Whether Qt drew the window's frame: the compositor's own frame lies outside the window.
    static bool drawnByQt(QWidget* window)
    {
        return window->windowHandle()->frameMargins().top() > 0;
    }
};

// The About panel offers no close box and no minimize button: a click where Qt's frame draws
// one leaves it open, and in sight.
TEST_F(FrameDrawnByQt, AboutPanelIsClosedOnlyByContinue)
{
    QPointer<AboutPanel> panel;
    AboutPanel::showAbout(panel);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.data()));
    if (!drawnByQt(panel))
        GTEST_SKIP() << "the compositor draws the frames";
    const std::optional<QRect> inside = waitForArea(qRgb(255, 255, 128), panel->size());
    ASSERT_TRUE(inside) << "no About panel on the screen";
    EXPECT_EQ(inside->size(), panel->size());

    ASSERT_TRUE(clickAt(closeButtonOf(*inside)));
    ASSERT_TRUE(panel && panel->isVisible()) << "the title bar's close box closed the panel";

    ASSERT_TRUE(clickAt(minimizeButtonOf(*inside)));
    EXPECT_FALSE(panel->isMinimized());
    EXPECT_TRUE(waitForArea(qRgb(255, 255, 128), panel->size()))
        << "the title bar's minimize button took the panel out of sight";
    QTest::mouseClick(panel->continueButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.isNull(); }, 5000));
}

// The help window and the name dialog offer no maximize button: a click where Qt's frame
// draws one leaves them at their size, in their place.
TEST_F(FrameDrawnByQt, HelpWindowAndNameDialogStayUnmaximized)
{
    QPointer<HelpWindow> help;
    HelpWindow::showHowToPlay(help);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help.data()));
    if (!drawnByQt(help))
        GTEST_SKIP() << "the compositor draws the frames";
    const QSize helpSize = help->size();
    const int menuHeight = help->menuBar()->height();
    // The purple shows below the menu bar, around the text.
    std::optional<QRect> purple = waitForArea(qRgb(128, 0, 128), helpSize - QSize(0, menuHeight));
    ASSERT_TRUE(purple) << "no help window on the screen";
    ASSERT_TRUE(clickAt(maximizeButtonOf(purple->adjusted(0, -menuHeight, 0, 0))));
    QTest::qWait(500);  // and the maximize undone
    EXPECT_FALSE(help->isMaximized());
    EXPECT_EQ(help->size(), helpSize);
    EXPECT_EQ(areaOf(qRgb(128, 0, 128)), purple)
        << "the help window moved from " << ::testing::PrintToString(purple->topLeft());
    help->close();

    ShownMainWindow shown;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.window.get()));
    HighScoreDialog* dialog = playAGameOf1100(*shown.window);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isActiveWindow(); }, 10000));
    const QSize dialogSize = dialog->size();
    const std::optional<QRect> dialogArea = waitForArea(qRgb(128, 128, 255), dialogSize);
    ASSERT_TRUE(dialogArea) << "no name dialog on the screen";
    ASSERT_TRUE(clickAt(maximizeButtonOf(*dialogArea)));
    QTest::qWait(500);  // and the maximize undone
    EXPECT_FALSE(dialog->isMaximized());
    EXPECT_EQ(dialog->size(), dialogSize);
    EXPECT_EQ(areaOf(qRgb(128, 128, 255)), dialogArea)
        << "the name dialog moved from " << ::testing::PrintToString(dialogArea->topLeft());
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    useProgramAccessibility();  // as main() does
    return RUN_ALL_TESTS();
}
