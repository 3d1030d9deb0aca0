// What a screen reader hears from the main window, read through Qt's accessibility interface
// as an assistive technology reads it, while a game goes on.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "scores/settings_file.h"
#include "shown_main_window.h"

namespace {

// A widget without an interface yields a marker text instead of a null pointer, so an equality
// check fails with a readable value.
QString spoken(QWidget* widget, QAccessible::Text part)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(part) : QStringLiteral("<no accessible interface>");
}

QString nameOf(QWidget* control)
{
    return spoken(control, QAccessible::Name);
}

QString descriptionOf(QWidget* control)
{
    return spoken(control, QAccessible::Description);
}

// The keys go straight to the answer box as Qt events, and Return submits the word. Only call this
// while a word is in play: once a word is judged, Return moves on to the next one instead.
void enter(ShownMainWindow& shown, const char* word)
{
    shown.answer()->setFocus();
    QTest::keyClicks(shown.answer(), word);
    QTest::keyClick(shown.answer(), Qt::Key_Return);
}

TEST(BoardAccessibility, EveryControlAPlayerReadsOrUsesHasAName)
{
    ShownMainWindow shown;
    ASSERT_TRUE(shown.active);
    // Direct children only, so the inner parts of a composite control are not asked for names of
    // their own.
    const auto controls = shown.form->centralWidget()->findChildren<QWidget*>(
        Qt::FindDirectChildrenOnly);
    // The lower bound also keeps the loop below from passing on an empty or half-built window.
    ASSERT_GE(controls.size(), 51);  // 25 squares, 16 indicators, 4 columns, 3 buttons, ...
    for (QWidget* widget : controls) {
        if (qobject_cast<QLabel*>(widget))
            continue;  // a label speaks its own text
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_FALSE(spoken(widget, QAccessible::Name).isEmpty());
    }
}

TEST(BoardAccessibility, FollowsPeeksGuessesAndTheEndOfAGame)
{
    ShownMainWindow shown;  // every word is APPLE in row 1
    ASSERT_TRUE(shown.active);
    EXPECT_EQ(nameOf(shown.w().squares[3]), "Row 1, column 4: blank");
    EXPECT_EQ(descriptionOf(shown.w().squares[3]), "Click, or press Enter or 5, to peek at this square");
    EXPECT_EQ(nameOf(shown.w().tryMarks[0]), "Peek 1: not spent");
    EXPECT_EQ(nameOf(shown.w().wordMarks[0]), "Word 1: to come");
    // Index 5 is the sixth mark, which is named as the bonus word and not as word 6.
    EXPECT_EQ(nameOf(shown.w().wordMarks[5]), "Bonus word: to come");
    EXPECT_EQ(nameOf(shown.w().answerBox), "Answer");
    EXPECT_EQ(descriptionOf(shown.w().gameWords), "empty");

    // Squares count from 0 along the rows: 3 is row 1, column 4, the L of APPLE, and 10 is row 3,
    // column 1, which holds no letter.
    QTest::mouseClick(shown.square(3), Qt::LeftButton);
    QTest::mouseClick(shown.square(10), Qt::LeftButton);  // no letter there
    EXPECT_EQ(nameOf(shown.w().squares[3]), "Row 1, column 4: L");
    EXPECT_EQ(nameOf(shown.w().squares[10]), "Row 3, column 1: blank");  // tried, but tells no more than the eye sees
    EXPECT_EQ(nameOf(shown.w().tryMarks[0]), "Peek 1: spent");
    EXPECT_EQ(nameOf(shown.w().tryMarks[1]), "Peek 2: spent");
    EXPECT_EQ(nameOf(shown.w().tryMarks[2]), "Peek 3: not spent");

    enter(shown, "APPLE");
    // Square 0 was never peeked at, so its A shows that judging the word uncovers the rest.
    EXPECT_EQ(nameOf(shown.w().squares[0]), "Row 1, column 1: A");
    EXPECT_EQ(nameOf(shown.w().wordMarks[0]), "Word 1: judged");
    EXPECT_EQ(descriptionOf(shown.w().gameWords), "APPLE");
    EXPECT_EQ(descriptionOf(shown.w().gamePoints), "900");

    QTest::keyClick(shown.answer(), Qt::Key_Return);  // the next word
    EXPECT_EQ(nameOf(shown.w().squares[0]), "Row 1, column 1: blank");
    EXPECT_EQ(nameOf(shown.w().tryMarks[0]), "Peek 1: not spent");

    // The click moves on after words 2 to 4 but not after word 5, so the finished game stays on
    // the board to be read. No bonus word follows these wrong answers.
    for (int word = 2; word <= 5; ++word) {
        enter(shown, "WRONG");
        if (word < 5)
            QTest::mouseClick(shown.square(20), Qt::LeftButton);  // on to the next word
    }
    ASSERT_TRUE(shown.form->session().gameOver);
    // The words end with the heading "score" and the points with the total, so both columns read
    // six entries: 900 + 0 + 0 + 0 + 0 = 900.
    EXPECT_EQ(descriptionOf(shown.w().gameWords), "APPLE, APPLE, APPLE, APPLE, APPLE, score");
    EXPECT_EQ(descriptionOf(shown.w().gamePoints), "900, 0, 0, 0, 0, 900");  // without the rule above the total
    EXPECT_EQ(nameOf(shown.w().playAgainButton), "Play Again");
    EXPECT_EQ(nameOf(shown.w().exitButton), "Exit");
}

TEST(BoardAccessibility, HighScoreColumnsReadTheirEntries)
{
    QTemporaryDir dir;
    const auto settings = std::filesystem::path(dir.path().toStdString()) / "LEXPK.INI";
    ScoreBook saved;
    saved.highScores[0] = {"ANN", 2400};
    saved.highScores[1] = {"BOB SMITH", 975};
    saveSettings(saved, settings);

    // The form gets a fresh book, not the saved one, so the entries it speaks must have come
    // through the settings file.
    ScoreBook book;
    FixedDraws random;
    MainWindow form(book, random, settings);
    form.start();
    EXPECT_EQ(spoken(form.widgets().highScoreNames, QAccessible::Name), "High-score names");
    // Entries are joined with a comma, so the space in BOB SMITH does not split the name.
    EXPECT_EQ(spoken(form.widgets().highScoreNames, QAccessible::Description), "ANN, BOB SMITH");
    EXPECT_EQ(spoken(form.widgets().highScorePoints, QAccessible::Description), "2400, 975");
    form.close();
}

} // namespace
