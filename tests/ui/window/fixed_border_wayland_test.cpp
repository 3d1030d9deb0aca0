// The main window on Wayland, under a real compositor (scripts/headless-weston.sh): the
// border holds its normal size, while maximizing and restoring still work and switch the
// layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <ostream>

#include "fixed_draws.h"
#include "ui/app/main_window.h"
#include "ui/accessibility/program_accessibility.h"
#include "core/game/score_book.h"
#include "shown_main_window.h"

// GoogleTest finds this by argument-dependent lookup, so it has to sit in QSize's own global
// namespace, not in the unnamed one below.
void PrintTo(QSize size, std::ostream* out)
{
    *out << size.width() << "x" << size.height();
}

namespace {

class MainWindowOnWayland : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so a run on another platform
        // fails rather than passing without a compositor.
        ASSERT_EQ(QGuiApplication::platformName(), "wayland");
        ASSERT_TRUE(startOrFail(form));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        normal = form.size();
    }
    void TearDown() override { form.close(); }

    bool sizeBecomes(QSize size)
    {
        // Sizes are settled with the compositor through events, so this keeps them running and
        // returns at the first match, or false after 5 seconds.
        return QTest::qWaitFor([&] { return form.size() == size; }, 5000);
    }

    QTemporaryDir dir;
    ScoreBook book;
    FixedDraws random;
    // Declared after the folder, book and draws it is built from, so it is also destroyed before
    // them.
    MainWindow form{book, random, std::filesystem::path(dir.path().toStdString()) / "LEXPK.INI"};
    QSize normal;
};

TEST_F(MainWindowOnWayland, TakesItsNormalSizeBackAfterAResize)
{
    form.resize(normal + QSize(300, 200));
    // The larger size reaches the window first; then it goes back.
    EXPECT_TRUE(sizeBecomes(normal)) << ::testing::PrintToString(form.size());
    // One match could be passing; a late resize gets 200 ms to show itself.
    QTest::qWait(200);
    EXPECT_EQ(form.size(), normal);
    EXPECT_EQ(form.layoutInForce(), WindowState::Normal);
}

TEST_F(MainWindowOnWayland, MaximizesToTheEnlargedLayoutAndRestores)
{
    form.showMaximized();
    // The maximized state can be set before the larger size arrives, so both are awaited.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form.isMaximized() && form.width() > normal.width(); }, 5000))
        << ::testing::PrintToString(form.size());
    EXPECT_GT(form.height(), normal.height());
    EXPECT_EQ(form.layoutInForce(), WindowState::Maximized);

    form.showNormal();
    EXPECT_TRUE(sizeBecomes(normal)) << ::testing::PrintToString(form.size());
    EXPECT_FALSE(form.isMaximized());
    EXPECT_EQ(form.layoutInForce(), WindowState::Normal);
}

} // namespace

// The shared widget entry point forces the offscreen platform, which SetUp would reject.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    useProgramAccessibility();  // as main() does
    return RUN_ALL_TESTS();
}
