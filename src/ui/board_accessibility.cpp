/*
 * Copies the spoken names and descriptions onto the board's widgets, matching squares and marks by
 * index and the other controls one to one. Each text is compared with what the widget already
 * holds, so repeating a call with the same words sets nothing.
 */
#include "ui/board_accessibility.h"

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
    const QString description = QString::fromStdString(spoken.description);
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace

// Every widget used here must already exist, since describe dereferences it unchecked; BoardPanel
// creates them in its constructor and calls this last in draw.
void describeBoard(const BoardWidgets& w, const SpokenView& spoken)
{
    for (int i = 0; i < kSquareCount; ++i)
        describe(w.squares[i], spoken.squares[i]);
    for (int i = 0; i < kMostTries; ++i)
        describe(w.tryMarks[i], spoken.tryMarks[i]);
    for (int i = 0; i < kMostWords; ++i)
        describe(w.wordMarks[i], spoken.wordMarks[i]);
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
