// The main window's controls, by what they are on the board.
#pragma once

#include <array>

#include "core/game_session.h"
#include "core/options.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QObject;
class QPushButton;

struct BoardWidgets {
    std::array<QLineEdit*, kSquareCount> squares{};
    std::array<QLineEdit*, kMostTries> tryMarks{};    // one lights for each peek spent
    std::array<QLineEdit*, kMostWords> wordMarks{};   // one lights for each word judged
    QLineEdit* answerBox = nullptr;
    QLabel* gameWords = nullptr;        // the words of this game, and "score" at its end
    QLabel* gamePoints = nullptr;       // their points, and the total
    QLabel* highScoreNames = nullptr;
    QLabel* highScorePoints = nullptr;
    QLineEdit* bonusSign = nullptr;
    QLabel* hintLine = nullptr;
    QPushButton* playAgainButton = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* freeLookButton = nullptr;

    QMenu* optionsMenu = nullptr;
    std::array<QAction*, kWordSets.size()> wordSetItems{};      // as in kWordSets
    std::array<QAction*, kPlayLevels.size()> playLevelItems{};  // as in kPlayLevels
    QAction* howToPlayItem = nullptr;
    QAction* aboutItem = nullptr;

    // The square a control is, or -1 for any other control.
    int squareOf(const QObject* control) const;

    // The Options menu item of an option's value; none for a value the game does not know.
    QAction* itemOf(PlayLevel level) const
    {
        for (std::size_t i = 0; i < kPlayLevels.size(); ++i)
            if (kPlayLevels[i].level == level)
                return playLevelItems[i];
        return nullptr;
    }
    QAction* itemOf(WordSet set) const
    {
        for (std::size_t i = 0; i < kWordSets.size(); ++i)
            if (kWordSets[i].set == set)
                return wordSetItems[i];
        return nullptr;
    }
};
