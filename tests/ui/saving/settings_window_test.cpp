// The main window's saves: the table it shows after saving next to another copy of the game,
// what it tells the player when a save fails, and what it asks when the player quits with
// changes that no save could write.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "fixed_draws.h"
#include "ui/app/main_window.h"
#include "ui/scores/high_score_dialog.h"
#include "core/game/name_entry.h"
#include "core/saving/settings_file.h"
#include "scores_fixtures.h"
#include "shown_main_window.h"

namespace {

const std::string H = "Lexipeek Initialization Data\r\n";

// The C library's words for a folder whose place a file takes, in the player's language, as
// the game puts them mid-sentence.
QString notADirectory()
{
    QString words = QString::fromStdString(std::generic_category().message(ENOTDIR));
    words[0] = words[0].toLower();
    return words;
}

// The message boxes of the window that are still up.
QList<QMessageBox*> saveFailureBoxes(const MainWindow& form)
{
    QList<QMessageBox*> shown;
    for (QMessageBox* box : form.findChildren<QMessageBox*>("saveFailure"))
        if (box->isVisible())
            shown.append(box);
    return shown;
}

void closeBoxes(const MainWindow& form)
{
    for (QMessageBox* box : saveFailureBoxes(form))
        box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Plays a game of 1100 points (the first word right without a peek, the other four wrong)
// and enters name into the high-score table.
void playAGameAndEnter(MainWindow& form, const QString& name)
{
    HighScoreDialog* dialog = playAGameOf1100(form);
    ASSERT_TRUE(form.session().gameOver);
    ASSERT_NE(dialog, nullptr);
    dialog->nameBox()->setText(name);
    QTest::keyClick(dialog->nameBox(), Qt::Key_Return);
    ASSERT_FALSE(dialog->isVisible());
    ASSERT_TRUE(waitForSaves(form));
}

// Chooses a menu item and waits for its save.
void choose(MainWindow& form, QAction* item)
{
    item->trigger();
    ASSERT_TRUE(waitForSaves(form));
}

} // namespace

class MainWindowSaves : public ConfigFolder {};

// Another copy saved a score since this one started: this window's next save keeps it, and
// the window shows the merged table.
TEST_F(MainWindowSaves, AfterASaveTheWindowShowsTheTableMergedWithTheOtherCopys)
{
    writeFile(file(), H + " 1             1 \r\nOLD, 100 \r\n");
    ScoreBook book;
    FixedDraws random;  // every word is APPLE, in row 1
    MainWindow form(book, random, file());
    ASSERT_TRUE(startOrFail(form));
    EXPECT_EQ(form.widgets().highScoreNames->text(), "OLD\n");

    SettingsFile other(file());
    ScoreBook otherBook;
    other.load(otherBook);
    ASSERT_TRUE(enterHighScore(otherBook, 400, "BOB"));
    ASSERT_TRUE(other.save(otherBook).written());

    choose(form, form.menu().itemOf(PlayLevel::Easy));  // checked already: chosen again, saved again
    EXPECT_EQ(readFile(file()), H + " 1             1 \r\nBOB, 400 \r\nOLD, 100 \r\n");
    EXPECT_EQ(form.widgets().highScoreNames->text(), "BOB\nOLD\n");
    EXPECT_EQ(form.widgets().highScorePoints->text(), " 400\n 100\n");

    // A game's entry lands among the other copy's scores as well.
    playAGameAndEnter(form, "ANN");
    EXPECT_EQ(readFile(file()), H + " 1             1 \r\nANN, 1100 \r\nBOB, 400 \r\nOLD, 100 \r\n");
    EXPECT_EQ(form.widgets().highScoreNames->text(), "ANN\nBOB\nOLD\n");
    form.close();
}

// The first failed save of a run says so, once; every later change tries again and writes all
// that waited, the high score of a game included.
TEST_F(MainWindowSaves, TheFirstFailedSaveSaysSoOnceAndLaterChangesWriteWhatWaited)
{
    // The config folder's place is taken by a file: no save can make the folder.
    const std::filesystem::path blocked = root() / "blocked";
    const std::filesystem::path settings = blocked / "lexipeek" / "LEXPK.INI";
    writeFile(blocked, "in the way");
    ScoreBook book;
    FixedDraws random;
    MainWindow form(book, random, settings);
    ASSERT_TRUE(startOrFail(form));
    EXPECT_TRUE(saveFailureBoxes(form).isEmpty());  // start-up writes nothing

    playAGameAndEnter(form, "ANN");
    const QList<QMessageBox*> boxes = saveFailureBoxes(form);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->windowTitle(), "Lexipeek");
    EXPECT_EQ(boxes[0]->text(), QString("The scores and options could not be saved in %1: %2.\n\nThey "
                                        "stay in the game until a save succeeds.")
                                    .arg(QString::fromStdString(settings.string()), notADirectory()));
    EXPECT_EQ(form.widgets().highScoreNames->text(), "ANN\n");  // the entry holds for the run
    closeBoxes(form);

    choose(form, form.menu().itemOf(WordSet::AllWords));
    EXPECT_TRUE(saveFailureBoxes(form).isEmpty());  // later failures are silent
    EXPECT_TRUE(form.menu().itemOf(WordSet::AllWords)->isChecked());

    std::filesystem::remove(blocked);
    choose(form, form.menu().itemOf(PlayLevel::Medium));
    EXPECT_EQ(readFile(settings), H + " 2             2 \r\nANN, 1100 \r\n");
    EXPECT_TRUE(saveFailureBoxes(form).isEmpty());
    form.close();
}

// A change that could not be saved gets one more try when the player quits; the window closes
// once it is written.  Should that try fail too, the player is asked whether to try again or
// to quit without the changes, and the window waits for the answer.
TEST_F(MainWindowSaves, QuittingWithAChangeNoSaveCouldWriteTriesAgainOrAsks)
{
    const std::filesystem::path blocked = root() / "blocked";
    const std::filesystem::path settings = blocked / "lexipeek" / "LEXPK.INI";
    writeFile(blocked, "in the way");
    ScoreBook book;
    FixedDraws random;
    MainWindow form(book, random, settings);
    ASSERT_TRUE(startOrFail(form));
    choose(form, form.menu().itemOf(PlayLevel::Hard));
    ASSERT_EQ(saveFailureBoxes(form).size(), 1);
    closeBoxes(form);

    std::filesystem::remove(blocked);
    form.close();
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.isVisible(); }, 10000));
    EXPECT_EQ(readFile(settings), H + " 3             1 \r\n");

    // Blocked to the end: asked, the window still open and taking no input.
    ScoreBook again;
    MainWindow second(again, random, root() / "blocked-again" / "LEXPK.INI");
    writeFile(root() / "blocked-again", "in the way");
    ASSERT_TRUE(startOrFail(second));
    playAGameAndEnter(second, "ANN");
    closeBoxes(second);
    second.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.saves().question() != nullptr; }, 10000));
    QMessageBox* question = second.saves().question();
    EXPECT_EQ(question->windowTitle(), "Lexipeek");
    EXPECT_EQ(question->text(),
              QString("The scores and options could not be saved in %1: %2.\n\n"
                      "Quitting now loses the high score of ANN (1100 points).\n\n"
                      "Try Again to save once more, or Quit Without Saving.")
                  .arg(QString::fromStdString((root() / "blocked-again" / "LEXPK.INI").string()),
                       notADirectory()));
    EXPECT_TRUE(second.isVisible());
    EXPECT_FALSE(second.isEnabled());

    // Escape, pressed in haste, tries again as the default button does: asked again, the
    // window still open.
    QTest::keyClick(question, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return second.saves().question() != nullptr && second.saves().question() != question;
    }, 10000)) << "Escape quit without the change";
    EXPECT_TRUE(second.isVisible());
    question = second.saves().question();

    // Trying again while it is still blocked asks again; then quitting loses the change.
    question->defaultButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return second.saves().question() != nullptr && second.saves().question() != question;
    }, 10000));
    EXPECT_TRUE(second.isVisible());
    second.saves().question()->findChild<QAbstractButton*>("quitWithoutSaving")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !second.isVisible(); }, 10000));
    EXPECT_FALSE(second.lostChanges()) << "the player chose to quit without the change";
}

// Ended from outside (a signal, the session logging out) while the player is being asked, the
// question goes and the save is tried again for a while as for any end from outside: one that
// becomes possible meanwhile writes the change, and the window closes.
TEST_F(MainWindowSaves, EndedFromOutsideWhileAskedTheQuestionGoesAndTheSaveIsTriedAgain)
{
    const std::filesystem::path blocked = root() / "blocked";
    const std::filesystem::path settings = blocked / "LEXPK.INI";
    writeFile(blocked, "in the way");
    ScoreBook book;
    FixedDraws random;
    MainWindow form(book, random, settings);
    ASSERT_TRUE(startOrFail(form));
    playAGameAndEnter(form, "ANN");
    closeBoxes(form);
    form.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.saves().question() != nullptr; }, 10000));
    const QPointer<QMessageBox> question = form.saves().question();

    form.endFromOutside();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !question || !question->isVisible(); }, 2000))
        << "the question stayed up";
    std::filesystem::remove(blocked);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 10000))
        << "the game did not end";
    EXPECT_EQ(readFile(settings), H + " 1             1 \r\nANN, 1100 \r\n");
    EXPECT_FALSE(form.lostChanges());
}

// A save the game declines (the player put a pipe, a device or a read-only file in the file's
// place) is the player's choice, not a fault: nothing is said.
TEST_F(MainWindowSaves, ADeclinedSaveSaysNothing)
{
    ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
    ScoreBook book;
    FixedDraws random;
    MainWindow form(book, random, file());
    ASSERT_TRUE(startOrFail(form));
    choose(form, form.menu().itemOf(PlayLevel::Hard));
    EXPECT_TRUE(saveFailureBoxes(form).isEmpty());
    EXPECT_TRUE(form.menu().itemOf(PlayLevel::Hard)->isChecked());
    form.close();
    EXPECT_FALSE(form.isVisible()) << "a declined change kept the window from closing";
}
