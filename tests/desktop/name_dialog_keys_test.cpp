// The end of a game under a hurried hand, on a real display: keys pressed before the name
// dialog could be seen do nothing there, in the first game of a run (the box empty) and in a
// later one (the last name offered, selected).  Alt+letters type nothing into the name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "real_display.h"
#include "core/game/scoring.h"
#include "ui/window/deliberate_input.h"
#include "ui/scores/high_score_dialog.h"
#include "scores_fixtures.h"
#include "shown_main_window.h"

namespace {

// The keys that end a game, sent through the X server as a player's hand sends them.
struct EndingKeys {
    const char* name;
    QStringList xdotool;
};

void PrintTo(const EndingKeys& keys, std::ostream* out) { *out << keys.name; }

class HurriedEnd : public ::testing::TestWithParam<EndingKeys> {
protected:
    // Plays a game to its last key on a window whose every word is APPLE in row 1: the first
    // right without a peek (1100 points), the other four wrong, the last of them typed and
    // ended by the keys of the test, in the answer box.  Returns the name dialog.
    HighScoreDialog* playAGameOf1100EndedByTheKeys()
    {
        for (int word = 1; word <= 5; ++word) {
            if (word > 1)
                QTest::mouseClick(shown.square(24), Qt::LeftButton);  // the next word
            shown.answer()->setFocus();
            QTest::keyClicks(shown.answer(), word == 1 ? "APPLE" : "WRONG");
            if (word < 5)
                QTest::keyClick(shown.answer(), Qt::Key_Return);
        }
        if (!realdisplay::waitForActive(shown.window.get())
            || !realdisplay::xdotool(GetParam().xdotool))
            return nullptr;
        // Whatever the keys would do is done.
        QTest::qWait(300);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<HighScoreDialog*>(window))
                return dialog;
        return nullptr;
    }

    // Waits until the player has had the moment to see the dialog, then types a name after
    // an Alt+O, which types nothing.
    bool enterName(HighScoreDialog* dialog, const QString& name)
    {
        if (!realdisplay::waitForActive(dialog))
            return false;
        QTest::qWait(static_cast<int>(deliberateMoment().count()) + 100);
        return realdisplay::key("alt+o") && realdisplay::type(name) && realdisplay::key("Return")
               && QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 5000);
    }

    std::string settings() const
    {
        return readFile(std::filesystem::path(shown.dir.path().toStdString()) / "LEXPK.INI");
    }

    ShownMainWindow shown;
};

} // namespace

TEST_P(HurriedEnd, KeysPressedBeforeTheDialogCameUpEnterNothing)
{
    ASSERT_TRUE(shown.active);

    // The first game of the run: the box is empty, and an Enter would give the place away.
    HighScoreDialog* dialog = playAGameOf1100EndedByTheKeys();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(shown.window->session().gameOver);
    EXPECT_TRUE(dialog->isVisible()) << "the dialog was closed by a key pressed before it came up";
    EXPECT_FALSE(shown.window->isEnabled());
    EXPECT_EQ(shown.book.highScores[0].points, 0);
    EXPECT_EQ(dialog->nameBox()->text(), "");
    ASSERT_TRUE(enterName(dialog, "Ann"));
    EXPECT_EQ(shown.w().highScoreNames->text(), "Ann\n");  // Alt+O typed nothing

    // A later game: the name entered before is offered, and an Enter would give it the score.
    QTest::mouseClick(shown.w().playAgainButton, Qt::LeftButton);
    dialog = playAGameOf1100EndedByTheKeys();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible()) << "the dialog was closed by a key pressed before it came up";
    EXPECT_EQ(dialog->nameBox()->selectedText(), "Ann");
    EXPECT_EQ(shown.book.highScores[1].points, 0)
        << "the score went to " << shown.book.highScores[1].name;
    ASSERT_TRUE(enterName(dialog, "Bo"));
    EXPECT_EQ(shown.w().highScoreNames->text(), "Ann\nBo\n");
    ASSERT_TRUE(waitForSaves(*shown.window));
    EXPECT_EQ(settings(),
              "Lexipeek Initialization Data\r\n 1             1 \r\nAnn, 1100 \r\nBo, 1100 \r\n");
}

INSTANTIATE_TEST_SUITE_P(
    EndingKeys, HurriedEnd,
    ::testing::Values(
        // A hurried player, or a key that bounces.
        EndingKeys{"TwoEntersSixtyMsApart", {"key", "--delay", "60", "Return", "Return"}},
        // A key held down past the moment, repeating.
        EndingKeys{"EnterHeld", {"keydown", "Return", "sleep", "1.5", "keyup", "Return"}}),
    [](const ::testing::TestParamInfo<EndingKeys>& info) { return info.param.name; });
