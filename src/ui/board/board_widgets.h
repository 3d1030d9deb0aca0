// The board's controls, by what they are.
#pragma once

#include <array>

#include "core/game/game_session.h"

class QLabel;
class QLineEdit;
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

    // The square a control is, or -1 for any other control.
    int squareOf(const QObject* control) const;
};
