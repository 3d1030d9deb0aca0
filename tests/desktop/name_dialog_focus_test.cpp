// The name dialog under a real window manager: whatever the player clicks in the main window
// behind it, the name typed next goes into the name box and Enter enters it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <functional>

#include "real_display.h"
#include "core/game/scoring.h"
#include "ui/window/deliberate_input.h"
#include "ui/scores/high_score_dialog.h"
#include "scores_fixtures.h"
#include "shown_main_window.h"

namespace {

// A place in the main window that the player clicks while the dialog is shown.
struct ClickBehind {
    const char* name;
    std::function<bool(ShownMainWindow&)> click;
};

void PrintTo(const ClickBehind& place, std::ostream* out) { *out << place.name; }

class NameDialogKeepsTheKeys : public ::testing::TestWithParam<ClickBehind> {
protected:
    // Plays a game through the window's controls: every draw is 0, so each word is APPLE in
    // row 1; the first is guessed with no peek (1100 points), the other four wrongly.
    void playToAQualifyingTotal()
    {
        for (int word = 1; word <= 5; ++word) {
            if (word > 1)
                QTest::mouseClick(shown.square(24), Qt::LeftButton);  // the next word
            shown.answer()->setFocus();
            QTest::keyClicks(shown.answer(), word == 1 ? "APPLE" : "WRONG");
            QTest::keyClick(shown.answer(), Qt::Key_Return);
        }
    }

    HighScoreDialog* shownDialog() const
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<HighScoreDialog*>(window); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    ShownMainWindow shown;
};

} // namespace

TEST_P(NameDialogKeepsTheKeys, AfterAClickOnTheMainWindow)
{
    ASSERT_TRUE(shown.active);
    ASSERT_TRUE(realdisplay::waitForActive(shown.window.get()));
    playToAQualifyingTotal();
    ASSERT_TRUE(shown.window->session().gameOver);
    ASSERT_EQ(gameTotal(shown.window->session()), 1100);
    HighScoreDialog* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(realdisplay::waitForActive(dialog));
    ASSERT_FALSE(shown.window->isEnabled());
    // The player has seen the dialog: keys typed before then would count for nothing.
    QTest::qWait(static_cast<int>(deliberateMoment().count()) + 100);

    // A click inside the main window makes the window manager give it the focus (a click on
    // its title bar would not: openbox hands that one to the modal dialog itself).  Wait for
    // it, so that the keys below come after it.
    QSignalSpy focusMoves(qApp, &QGuiApplication::focusWindowChanged);
    QWindow* mainWindow = shown.window->windowHandle();
    ASSERT_TRUE(GetParam().click(shown));
    const bool mainWindowFocused = QTest::qWaitFor([&] {
        for (const QList<QVariant>& move : focusMoves)
            if (move.at(0).value<QWindow*>() == mainWindow)
                return true;
        return false;
    }, 3000);
    ASSERT_TRUE(mainWindowFocused) << "the window manager did not activate the main window";

    EXPECT_TRUE(realdisplay::waitForActive(dialog, 3000)) << "the dialog did not take the keys back";
    ASSERT_TRUE(realdisplay::type("Ann B"));
    ASSERT_TRUE(realdisplay::key("Return"));

    auto* names = shown.w().highScoreNames;
    auto* points = shown.w().highScorePoints;
    EXPECT_TRUE(QTest::qWaitFor([names] { return names->text() == "Ann_B\n"; }, 5000))
        << "the high-score names read \"" << names->text().toStdString() << '"';
    EXPECT_EQ(points->text().toStdString(), " 1100\n");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(shown.window->isEnabled());
    const auto settings = std::filesystem::path(shown.dir.path().toStdString()) / "LEXPK.INI";
    ASSERT_TRUE(waitForSaves(*shown.window));
    EXPECT_EQ(readFile(settings),
              "Lexipeek Initialization Data\r\n 1             1 \r\nAnn_B, 1100 \r\n");
}

INSTANTIATE_TEST_SUITE_P(
    ClickBehind, NameDialogKeepsTheKeys,
    ::testing::Values(
        ClickBehind{"BoardSquare", [](ShownMainWindow& s) { return realdisplay::click(s.square(12)); }},
        ClickBehind{"AnswerBox", [](ShownMainWindow& s) { return realdisplay::click(s.answer()); }}),
    [](const ::testing::TestParamInfo<ClickBehind>& info) { return info.param.name; });
