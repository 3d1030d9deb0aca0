#include "ui/board_accessibility.h"

#include "core/announcements.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace {

// Setting a name or description tells a running screen reader it changed, so only real
// changes are set.
void describe(QWidget* widget, const QString& name, const QString& description = {})
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

// A column's lines as one spoken list: "APPLE, BREAD, score".  The rule of hyphens above a
// total and the blank lines are left out, and the leading space of a number is dropped.
QString spokenLines(const std::string& text)
{
    QStringList lines;
    for (const QString& line : QString::fromStdString(text).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && trimmed != QString(trimmed.size(), QLatin1Char('-')))
            lines << trimmed;
    }
    return lines.isEmpty() ? QStringLiteral("empty") : lines.join(QStringLiteral(", "));
}

} // namespace

void describeBoard(const BoardWidgets& w, const GameSession& session,
                   const GameView& view)
{
    // A tried square without a letter stays as blank as an untried one, to the ear as to the eye.
    // Said without a pause, "Row 3 column 3 blank", a step takes half a second less than with
    // commas and a colon; a square reads as a cell, with no role after its letter that would
    // make "A" the article.  How to peek is said once, when the window opens.
    // Put together piece by piece: QString::arg would cost more than all the rest of a redraw.
    for (int i = 0; i < kSquareCount; ++i) {
        const QString letter = QString::fromStdString(view.squares[i]);
        describe(w.squares[i], QStringLiteral("Row ") + QString::number(i / kGridSize + 1)
                                   + QStringLiteral(" column ") + QString::number(i % kGridSize + 1)
                                   + QLatin1Char(' ')
                                   + (letter.isEmpty() ? QStringLiteral("blank") : letter));
    }
    for (int i = 0; i < kMostTries; ++i)
        describe(w.tryMarks[i], QStringLiteral("Peek ") + QString::number(i + 1) + QStringLiteral(": ")
                                    + (i < session.triesUsed ? QStringLiteral("spent")
                                                             : QStringLiteral("not spent")));
    const int judged = static_cast<int>(session.judged.size());
    for (int i = 0; i < kMostWords; ++i)
        describe(w.wordMarks[i], (i < kWordsPerGame ? QStringLiteral("Word ") + QString::number(i + 1)
                                                     : QStringLiteral("Bonus word"))
                                     + QStringLiteral(": ")
                                     + (i < judged ? QStringLiteral("judged") : QStringLiteral("to come")));

    // What the answer box is for as the game stands; F2 reads the score columns, which the
    // keyboard does not reach.
    describe(w.answerBox, QStringLiteral("Answer"), QString::fromStdString(answerBoxAdvice(session)));
    describe(w.gameWords, QStringLiteral("Words of this game"), spokenLines(view.gameWords));
    describe(w.gamePoints, QStringLiteral("Points of this game"), spokenLines(view.gamePoints));
    describe(w.highScoreNames, QStringLiteral("High-score names"), spokenLines(view.highScoreNames));
    describe(w.highScorePoints, QStringLiteral("High scores"), spokenLines(view.highScorePoints));
    describe(w.bonusSign, QStringLiteral("Bonus word"));

    describe(w.playAgainButton, QStringLiteral("Play Again"), QStringLiteral("Start a new game"));
    describe(w.exitButton, QStringLiteral("Exit"), QStringLiteral("Close Lexipeek"));
    // Its caption reads "USE" while it has the focus; the name stays what the button is.
    describe(w.freeLookButton, QStringLiteral("Free look"),
             QStringLiteral("Gives back the last peek, once a game, when every peek of a word is spent"));
}
