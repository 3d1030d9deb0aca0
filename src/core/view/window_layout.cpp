/*
 * Builds the design layout of the board, and turns it into the enlarged one and back by shifting
 * and stretching its measures in place. followWindowState decides when to switch, so that enlarge
 * and restore take turns on the same WindowLayout; neither checks which layout it is given, and
 * enlarging twice would shift the controls twice. Both place the hint line, the bonus sign and the
 * two buttons last, because these are worked out from the answer box as it then stands.
 */
#include "core/view/window_layout.h"

WindowLayout WindowLayout::atDesign(float defaultFontSize)
{
    WindowLayout layout;
    // Squares are 360 apart but 375 wide and 405 high, so neighbours overlap by 15 across and 45
    // down. Square 7, in column 2 of row 1, lands at left 2160, top 1080.
    for (int i = 0; i < 25; ++i)
        layout.squares[i] = {1440.0f + 360 * (i % 5), 720.0f + 360 * (i / 5), 375, 405, 12};
    for (int i = 0; i < 10; ++i)
        layout.tryMarks[i] = {120.0f + 240 * i, 120, 255, 285};
    // The marks run from right to left at uneven steps, hence a table: mark 0 is the rightmost.
    constexpr std::array<float, 6> whichWordLeft{4425, 4245, 4050, 3855, 3660, 3480};
    for (int i = 0; i < 6; ++i)
        layout.wordMarks[i] = {whichWordLeft[i], 120, 195, 240};
    layout.answerBox = {1080, 3315, 2535, 400, 12};
    layout.gameWords = {135, 720, 855, 2055, defaultFontSize};
    layout.gamePoints = {855, 705, 495, 2055, defaultFontSize};
    layout.highScoreNames = {3360, 720, 1215, 2055, defaultFontSize};
    layout.highScorePoints = {4200, 735, 400, 2055, defaultFontSize};
    layout.hintLine = {1125, 2670, 2460, 210};
    layout.bonusSign = {1695, 2970, 1290, 285};
    layout.playAgainButton = {720, 3960, 1455, 375};
    layout.exitButton = {2520, 3960, 1455, 375};
    layout.freeLookButton = {2805, 120, 405, 345};
    return layout;
}


// The measures are held in single precision; each product or quotient is worked out in
// double and stored back, so that for example 400 × 2.1 gives exactly 840.
namespace {

void scale(float& measure, double factor)
{
    measure = static_cast<float>(measure * factor);
}

void divide(float& measure, double divisor)
{
    measure = static_cast<float>(measure / divisor);
}

// The hint line and the bonus sign stand centred over the answer box; the two buttons below
// it, 400 apart about its centre line.
void placeAboveAnswer(WindowLayout& layout)
{
    const Geometry& a = layout.answerBox;
    layout.hintLine.left = a.left + (a.width - layout.hintLine.width) / 2;
    layout.hintLine.top = a.top - layout.hintLine.height - 350;
    layout.bonusSign.left = a.left + (a.width - layout.bonusSign.width) / 2;
    layout.bonusSign.top = a.top - layout.bonusSign.height - 50;
}

void placeBelowAnswer(WindowLayout& layout)
{
    const Geometry& a = layout.answerBox;
    layout.playAgainButton.top = a.top + a.height + 150;
    layout.playAgainButton.left = a.left + a.width / 2 - layout.playAgainButton.width - 200;
    layout.exitButton.top = a.top + a.height + 150;
    layout.exitButton.left = a.left + a.width / 2 + 200;
}

} // namespace

void enlarge(WindowLayout& layout)
{
    for (int i = 24; i >= 0; --i) {
        Geometry& cell = layout.squares[i];
        const int column = i % 5;
        const int row = i / 5;
        // The position comes before the doubling because it needs the old width. Square 7 goes
        // from left 2160 to 2160 + 375 × 2 + 1600 = 4510 and becomes 750 wide; its right neighbour
        // starts at 5245, which keeps the overlap of 15.
        cell.left = cell.left + cell.width * column + 1600;
        cell.top = cell.top + cell.height * row - 300;
        cell.width = 2 * cell.width;
        cell.height = 2 * cell.height;
        cell.fontSize = 28;
    }

    Geometry& answer = layout.answerBox;
    answer.left += 1600;
    answer.width += 1800;
    answer.top += 1650;
    scale(answer.fontSize, 2);

    Geometry& words = layout.gameWords;
    const float wordsWidth = words.width;
    scale(words.width, 2);
    scale(words.height, 1.6);
    // The points column must move by the width gained here as well as by the shift of 100: 855 +
    // 855 + 100 = 1810.
    const float g1 = words.width - wordsWidth;
    words.left += 100;
    scale(words.fontSize, 2);

    Geometry& points = layout.gamePoints;
    points.left = points.left + g1 + 100;
    scale(points.width, 2);
    scale(points.height, 1.6);
    scale(points.fontSize, 2);

    for (Geometry& box : layout.tryMarks)
        box.left += 100;

    Geometry& names = layout.highScoreNames;
    const float namesWidth = names.width;
    scale(names.width, 2);
    scale(names.height, 1.6);
    const float g2 = names.width - namesWidth;
    names.left += 3500;
    scale(names.fontSize, 2);

    Geometry& scores = layout.highScorePoints;
    scores.left = scores.left + g2 + 3200;
    scale(scores.width, 2.1);
    scale(scores.height, 1.6);
    scale(scores.fontSize, 2);

    layout.freeLookButton.left += 4500;
    for (Geometry& box : layout.wordMarks)
        box.left += 4500;

    placeAboveAnswer(layout);
    placeBelowAnswer(layout);
}

void restore(WindowLayout& layout)
{
    for (int i = 0; i < 25; ++i) {
        Geometry& cell = layout.squares[i];
        const int column = i % 5;
        const int row = i / 5;
        cell.fontSize = 12;
        // Halving comes first here, since enlarge counted its shift in the smaller width: 4510 -
        // 375 × 2 - 1600 gives 2160 again.
        divide(cell.width, 2);
        divide(cell.height, 2);
        cell.left = cell.left - cell.width * column - 1600;
        cell.top = cell.top - cell.height * row + 300;
    }

    Geometry& answer = layout.answerBox;
    answer.left -= 1600;
    answer.width -= 1800;
    answer.top -= 1650;
    divide(answer.fontSize, 2);
    // enlarge leaves the height alone, so a box that began at the design's 400 comes back as 405.
    // The buttons hang from it: their top becomes 3315 + 405 + 150 = 3870, where the design has
    // 3960.
    answer.height = 405;

    Geometry& words = layout.gameWords;
    const float wordsWidth = words.width;
    divide(words.width, 2);
    divide(words.height, 1.6);
    const float s1 = wordsWidth - words.width;
    words.left -= 100;
    divide(words.fontSize, 2);

    Geometry& points = layout.gamePoints;
    points.left = points.left - s1 - 100;
    divide(points.width, 2);
    divide(points.height, 1.6);
    divide(points.fontSize, 2);

    for (Geometry& box : layout.tryMarks)
        box.left -= 100;

    Geometry& names = layout.highScoreNames;
    divide(names.width, 2);
    divide(names.height, 1.6);
    names.left -= 3500;
    divide(names.fontSize, 2);

    Geometry& scores = layout.highScorePoints;
    // Left and width return to their design values outright, so no width difference is taken from
    // the names column.
    scores.left = 4200;
    scores.width = 400;
    divide(scores.height, 1.6);
    divide(scores.fontSize, 2);

    layout.freeLookButton.left -= 4500;
    for (Geometry& box : layout.wordMarks)
        box.left -= 4500;

    placeBelowAnswer(layout);
    placeAboveAnswer(layout);
}

// inForce changes only together with the layout, so a repeated call for the same state does
// nothing. A window minimized while enlarged keeps Maximized here, and coming back maximized does
// not enlarge it again.
bool followWindowState(WindowState& inForce, WindowState window, WindowLayout& layout)
{
    if (inForce == WindowState::Normal && window == WindowState::Maximized) {
        inForce = WindowState::Maximized;
        enlarge(layout);
        return true;
    }
    if (inForce == WindowState::Maximized && window == WindowState::Normal) {
        inForce = WindowState::Normal;
        restore(layout);
        return true;
    }
    return false;
}
