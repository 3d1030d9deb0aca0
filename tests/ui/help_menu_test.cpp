// The main window's Help menu: the help window and the About panel beside a game that goes
// on, and both closing with the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "fixed_draws.h"
#include "ui/main_window.h"
#include "ui/about_panel.h"
#include "ui/help_window.h"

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
    QTemporaryDir dir;
    ScoreBook book;
    FixedDraws random;
    random.push({0.0, 0.0, 0.0});
    auto form = std::make_unique<MainWindow>(
        book, random, std::filesystem::path(dir.path().toStdString()) / "LEXPK.INI");
    form->start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    QAction* playHelp = form->menu().howToPlayItem;
    QAction* about = form->menu().aboutItem;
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
    EXPECT_TRUE(form->isEnabled());
    QTest::mouseClick(form->widgets().squares[0], Qt::LeftButton);
    EXPECT_EQ(form->session().triesUsed, 1);

    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openWindows<HelpWindow>().empty());
    EXPECT_TRUE(openWindows<AboutPanel>().empty());
    form.reset();
}

} // namespace
