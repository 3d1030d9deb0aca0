#include "game/board_accessibility.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

namespace {

// The window's own controls by name, gathered in one pass (the board is redrawn after every
// key); a control of a secondary window that happens to be a child is not the board's.
using Controls = QHash<QString, QWidget*>;

Controls controlsOf(QWidget* window)
{
    Controls controls;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->window() == window && !widget->objectName().isEmpty())
            controls.insert(widget->objectName(), widget);
    return controls;
}

// Setting a name or description tells a running screen reader it changed, so only real
// changes are set.
void describe(const Controls& controls, const QString& control, const QString& name,
              const QString& description = {})
{
    QWidget* widget = controls.value(control);
    if (!widget)
        return;
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

// A column's lines as one spoken list: "APPLE, BREAD, score". The rule of hyphens above a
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

void describeBoard(QWidget* window, const BoardView& view)
{
    const Controls controls = controlsOf(window);
    // A tried square without a letter stays as blank as an untried one, to the ear as to the eye.
    for (int i = 0; i < 25; ++i) {
        const QString letter = QString::fromStdString(view.Text[i].text);
        describe(controls, QStringLiteral("Text(%1)").arg(i),
                 QStringLiteral("Row %1, column %2: %3")
                     .arg(i / 5 + 1)
                     .arg(i % 5 + 1)
                     .arg(letter.isEmpty() ? QStringLiteral("blank") : letter),
                 QStringLiteral("Click, or press Enter or 5, to peek at this square"));
    }
    for (int i = 0; i < 10; ++i)
        describe(controls, QStringLiteral("Try(%1)").arg(i),
                 QStringLiteral("Peek %1: %2")
                     .arg(i + 1)
                     .arg(view.Try[i].background == colours::Magenta ? QStringLiteral("spent")
                                                                      : QStringLiteral("not spent")));
    for (int i = 0; i < 6; ++i)
        describe(controls, QStringLiteral("WhichWord(%1)").arg(i),
                 QStringLiteral("%1: %2")
                     .arg(i < 5 ? QStringLiteral("Word %1").arg(i + 1) : QStringLiteral("Bonus word"))
                     .arg(view.WhichWord[i].background == colours::Magenta ? QStringLiteral("judged")
                                                                            : QStringLiteral("to come")));

    describe(controls, QStringLiteral("Answer"), QStringLiteral("Answer"),
             QStringLiteral("Type the hidden word and press Enter"));
    describe(controls, QStringLiteral("ScoreWord"), QStringLiteral("Words of this game"),
             spokenLines(view.ScoreWord.text));
    describe(controls, QStringLiteral("ScoreVal"), QStringLiteral("Points of this game"),
             spokenLines(view.ScoreVal.text));
    describe(controls, QStringLiteral("HiPlayer"), QStringLiteral("High-score names"),
             spokenLines(view.HiPlayer.text));
    describe(controls, QStringLiteral("HiScore"), QStringLiteral("High scores"),
             spokenLines(view.HiScore.text));
    describe(controls, QStringLiteral("BonusSign"), QStringLiteral("Bonus word"));

    describe(controls, QStringLiteral("Command1"), QStringLiteral("Play Again"),
             QStringLiteral("Start a new game"));
    describe(controls, QStringLiteral("Command2"), QStringLiteral("Exit"),
             QStringLiteral("Close Lexipeek"));
    // Its caption reads "USE" while it has the focus; the name stays what the button is.
    describe(controls, QStringLiteral("Command3"), QStringLiteral("Free look"),
             QStringLiteral("Gives back the last peek, once a game, when every peek of a word is spent"));
}
