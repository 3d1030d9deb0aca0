// A main window after start-up, shown and active, with its settings file in a folder of the
// test's own.  Every draw is 0, so each word is the first of the easy set, laid in row 1.
#pragma once

#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "fixed_draws.h"
#include "core/view/game_view.h"
#include "ui/app/main_window.h"
#include "ui/accessibility/announcer.h"
#include "ui/scores/high_score_dialog.h"
#include "ui/saving/save_watch.h"
#include "start_up_failure.h"

// A named colour as Qt holds it, worked out here rather than by the program, so that a
// colour the program sets wrongly still fails.
inline QColor qtColour(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

// Fills the high-score table with a score no game reaches, so that no total earns a place.
inline void fillHighScores(ScoreBook& book, std::int16_t points)
{
    for (HighScore& place : book.highScores)
        place = {"Best", points};
}

// Plays a game of 1100 points on a window whose every word is APPLE in row 1: the first word
// right without a peek, the other four wrong.  Returns the name dialog that the end of the
// game opened, or null.
inline HighScoreDialog* playAGameOf1100(MainWindow& window)
{
    QLineEdit* answer = window.widgets().answerBox;
    for (int word = 1; word <= 5; ++word) {
        if (word > 1)
            QTest::mouseClick(window.widgets().squares[24], Qt::LeftButton);  // the next word
        answer->setFocus();
        QTest::keyClicks(answer, word == 1 ? "APPLE" : "WRONG");
        QTest::keyClick(answer, Qt::Key_Return);
    }
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<HighScoreDialog*>(shown); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Starts the window and returns whether its start-up went through.  One that fails shows why
// in a modal box and waits for its OK: the box is closed as it shows, and the test fails at
// once with its text rather than waiting out its time.
inline bool startOrFail(MainWindow& window)
{
    const QString failure = startUpFailure(window);
    if (!failure.isEmpty())
        ADD_FAILURE() << "Start-up failed: " << failure.toStdString();
    return failure.isEmpty();
}

// Waits until the window's saves, which run on a thread of their own, have ended and their
// news is in.
inline bool waitForSaves(const MainWindow& window)
{
    return QTest::qWaitFor([&window] { return window.saves().idle(); }, 15000);
}

class ShownMainWindow {
public:
    ShownMainWindow()
        : window(std::make_unique<MainWindow>(book, random,
                                         std::filesystem::path(dir.path().toStdString()) / "LEXPK.INI"))
    {
        if (!startOrFail(*window))
            return;  // not active, which every test asserts first
        active = QTest::qWaitForWindowActive(window.get());
        QCoreApplication::sendPostedEvents();  // what is said once the window is active
    }
    ~ShownMainWindow() { window->close(); }

    const BoardWidgets& w() const { return window->widgets(); }
    const MenuItems& menu() const { return window->menu(); }
    QLineEdit* square(int i) const { return w().squares[i]; }
    QLineEdit* answer() const { return w().answerBox; }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // The last sentence said to a screen reader.
    std::string announced() const { return window->announcer()->lastAnnouncement().toStdString(); }

    QTemporaryDir dir;
    ScoreBook book;
    FixedDraws random;
    std::unique_ptr<MainWindow> window;
    bool active = false;
};
