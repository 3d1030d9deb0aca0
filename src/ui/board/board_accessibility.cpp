/*
 * Copies the words of a spoken view onto the board's controls, one describe call for each control
 * or row of them. It keeps no state: what a control already says is read back from the control
 * itself and compared, so a run with the same words sets nothing.
 */
#include "ui/board/board_accessibility.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Setting a name or description tells a running screen reader it changed, so only real
// changes are set.
void describe(QWidget* widget, const Spoken& spoken)
{
    const QString name = QString::fromStdString(spoken.name);
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
    // Compared apart from the name, so a new description alone does not set the name again.
    const QString description = QString::fromStdString(spoken.description);
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

// A row of controls, each with its words.
template <typename Control, std::size_t count>
void describe(const std::array<Control*, count>& controls, const std::array<Spoken, count>& spoken)
{
    // Control i gets words i; both arrays share one count, so rows of different lengths do not
    // compile.
    for (std::size_t i = 0; i < count; ++i)
        describe(controls[i], spoken[i]);
}

} // namespace

void describeBoard(const BoardWidgets& w, const SpokenView& spoken)
{
    // The controls must all exist by now, as describe reads each one's present name first.
    describe(w.squares, spoken.squares);
    describe(w.tryMarks, spoken.tryMarks);
    describe(w.wordMarks, spoken.wordMarks);
    describe(w.answerBox, spoken.answerBox);
    describe(w.gameWords, spoken.gameWords);
    describe(w.gamePoints, spoken.gamePoints);
    describe(w.highScoreNames, spoken.highScoreNames);
    describe(w.highScorePoints, spoken.highScorePoints);
    describe(w.bonusSign, spoken.bonusSign);
    describe(w.playAgainButton, spoken.playAgainButton);
    describe(w.exitButton, spoken.exitButton);
    describe(w.freeLookButton, spoken.freeLookButton);
}
