// The main window's Help menu: the help window and the About panel beside a game that goes
// on, and both closing with the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "ui/help/about_panel.h"
#include "ui/help/help_window.h"
#include "shown_main_window.h"

namespace {

template <typename Window>
std::vector<Window*> openWindows()
{
    std::vector<Window*> found;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<Window*>(window); w && w->isVisible())
            found.push_back(w);
    return found;
}

TEST(HelpMenu, OpensOneHelpWindowAndOnePanelBesideTheGameAndClosesThemWithIt)
{
    ShownMainWindow shown;
    ASSERT_TRUE(shown.active);

    QAction* playHelp = shown.window->menu().howToPlayItem;
    QAction* about = shown.window->menu().aboutItem;
    ASSERT_TRUE(playHelp && about);
    playHelp->trigger();
    playHelp->trigger();
    about->trigger();
    about->trigger();
    ASSERT_EQ(openWindows<HelpWindow>().size(), 1u);
    ASSERT_EQ(openWindows<AboutPanel>().size(), 1u);
    EXPECT_FALSE(openWindows<HelpWindow>()[0]->text().empty());

    // Neither blocks the game: a click on the grid still peeks.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(shown.window->isEnabled());
    QTest::mouseClick(shown.window->widgets().squares[0], Qt::LeftButton);
    EXPECT_EQ(shown.window->session().triesUsed, 1);

    shown.window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openWindows<HelpWindow>().empty());
    EXPECT_TRUE(openWindows<AboutPanel>().empty());
}

} // namespace
