/*
 * Computes positions, sizes and font sizes of the window's controls for a normal and a maximised
 * window. AtDesign gives the starting measures; OnResize compares the remembered state with the
 * window's and runs Enlarge or Restore on the same layout. Both change most measures relative to
 * their present values, so they must alternate, beginning with Enlarge. The answer box is moved
 * before the hint, the sign and the lower buttons, which take their places from it.
 */
#include "game/board_layout.h"

BoardLayout BoardLayout::AtDesign(float defaultFontSize)
{
    BoardLayout layout;
    // Square 7 is column 2, row 1, so its Left is 2160 and its Top 1080; the step of 360 is less
    // than the box size, so neighbours overlap.
    for (int i = 0; i < 25; ++i)
        layout.Text[i] = {1440.0f + 360 * (i % 5), 720.0f + 360 * (i / 5), 375, 405, 12};
    for (int i = 0; i < 10; ++i)
        layout.Try[i] = {120.0f + 240 * i, 120, 255, 285};
    constexpr std::array<float, 6> whichWordLeft{4425, 4245, 4050, 3855, 3660, 3480};
    // The lefts descend, so box 0 is the rightmost and box 5, at 3480, the leftmost.
    for (int i = 0; i < 6; ++i)
        layout.WhichWord[i] = {whichWordLeft[i], 120, 195, 240};
    layout.Answer = {1080, 3315, 2535, 400, 12};
    layout.ScoreWord = {135, 720, 855, 2055, defaultFontSize};
    layout.ScoreVal = {855, 705, 495, 2055, defaultFontSize};
    layout.HiPlayer = {3360, 720, 1215, 2055, defaultFontSize};
    layout.HiScore = {4200, 735, 400, 2055, defaultFontSize};
    layout.BonusInfo = {1125, 2670, 2460, 210};
    layout.BonusSign = {1695, 2970, 1290, 285};
    layout.Command1 = {720, 3960, 1455, 375};
    layout.Command2 = {2520, 3960, 1455, 375};
    layout.Command3 = {2805, 120, 405, 345};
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
void placeAboveAnswer(BoardLayout& layout)
{
    const Geometry& a = layout.Answer;
    layout.BonusInfo.Left = a.Left + (a.Width - layout.BonusInfo.Width) / 2;
    layout.BonusInfo.Top = a.Top - layout.BonusInfo.Height - 350;
    layout.BonusSign.Left = a.Left + (a.Width - layout.BonusSign.Width) / 2;
    layout.BonusSign.Top = a.Top - layout.BonusSign.Height - 50;
}

void placeBelowAnswer(BoardLayout& layout)
{
    const Geometry& a = layout.Answer;
    layout.Command1.Top = a.Top + a.Height + 150;
    // For the enlarged answer box, Left 2680 and Width 4335, the buttons start at 3192.5 and
    // 5047.5, which leaves 400 between them.
    layout.Command1.Left = a.Left + a.Width / 2 - layout.Command1.Width - 200;
    layout.Command2.Top = a.Top + a.Height + 150;
    layout.Command2.Left = a.Left + a.Width / 2 + 200;
}

} // namespace

void Enlarge(BoardLayout& layout)
{
    for (int i = 24; i >= 0; --i) {
        Geometry& cell = layout.Text[i];
        const int column = i % 5;
        const int row = i / 5;
        // Left and Top need the width and height from before the doubling. Columns 0 and 1 go to
        // 3040 and 3775, a step of 735 for boxes 750 wide, which keeps the overlap of 15.
        cell.Left = cell.Left + cell.Width * column + 1600;
        cell.Top = cell.Top + cell.Height * row - 300;
        cell.Width = 2 * cell.Width;
        cell.Height = 2 * cell.Height;
        cell.FontSize = 28;
    }

    Geometry& answer = layout.Answer;
    answer.Left += 1600;
    answer.Width += 1800;
    answer.Top += 1650;
    scale(answer.FontSize, 2);

    Geometry& scoreWord = layout.ScoreWord;
    const float scoreWordWidth = scoreWord.Width;
    scale(scoreWord.Width, 2);
    scale(scoreWord.Height, 1.6);
    // The growth of the word column, 855, also shifts the points column, so their overlap of 135
    // is unchanged.
    const float g1 = scoreWord.Width - scoreWordWidth;
    scoreWord.Left += 100;
    scale(scoreWord.FontSize, 2);

    Geometry& scoreVal = layout.ScoreVal;
    scoreVal.Left = scoreVal.Left + g1 + 100;
    scale(scoreVal.Width, 2);
    scale(scoreVal.Height, 1.6);
    scale(scoreVal.FontSize, 2);

    for (Geometry& box : layout.Try)
        box.Left += 100;

    Geometry& hiPlayer = layout.HiPlayer;
    const float hiPlayerWidth = hiPlayer.Width;
    scale(hiPlayer.Width, 2);
    scale(hiPlayer.Height, 1.6);
    const float g2 = hiPlayer.Width - hiPlayerWidth;
    hiPlayer.Left += 3500;
    scale(hiPlayer.FontSize, 2);

    Geometry& hiScore = layout.HiScore;
    hiScore.Left = hiScore.Left + g2 + 3200;
    scale(hiScore.Width, 2.1);
    scale(hiScore.Height, 1.6);
    scale(hiScore.FontSize, 2);

    layout.Command3.Left += 4500;
    for (Geometry& box : layout.WhichWord)
        box.Left += 4500;

    placeAboveAnswer(layout);
    placeBelowAnswer(layout);
}

void Restore(BoardLayout& layout)
{
    for (int i = 0; i < 25; ++i) {
        Geometry& cell = layout.Text[i];
        const int column = i % 5;
        const int row = i / 5;
        cell.FontSize = 12;
        // Halving comes first here, because the offsets were added with the undoubled size: column
        // 1 returns from 3775 to 3775 - 375 - 1600 = 1800.
        divide(cell.Width, 2);
        divide(cell.Height, 2);
        cell.Left = cell.Left - cell.Width * column - 1600;
        cell.Top = cell.Top - cell.Height * row + 300;
    }

    Geometry& answer = layout.Answer;
    answer.Left -= 1600;
    answer.Width -= 1800;
    answer.Top -= 1650;
    divide(answer.FontSize, 2);
    answer.Height = 405;

    Geometry& scoreWord = layout.ScoreWord;
    const float scoreWordWidth = scoreWord.Width;
    divide(scoreWord.Width, 2);
    divide(scoreWord.Height, 1.6);
    const float s1 = scoreWordWidth - scoreWord.Width;
    scoreWord.Left -= 100;
    divide(scoreWord.FontSize, 2);

    Geometry& scoreVal = layout.ScoreVal;
    scoreVal.Left = scoreVal.Left - s1 - 100;
    divide(scoreVal.Width, 2);
    divide(scoreVal.Height, 1.6);
    divide(scoreVal.FontSize, 2);

    for (Geometry& box : layout.Try)
        box.Left -= 100;

    Geometry& hiPlayer = layout.HiPlayer;
    divide(hiPlayer.Width, 2);
    divide(hiPlayer.Height, 1.6);
    hiPlayer.Left -= 3500;
    divide(hiPlayer.FontSize, 2);

    Geometry& hiScore = layout.HiScore;
    // Left and width are set to their design values directly, not worked back through the name
    // column's growth and the factor 2.1.
    hiScore.Left = 4200;
    hiScore.Width = 400;
    divide(hiScore.Height, 1.6);
    divide(hiScore.FontSize, 2);

    layout.Command3.Left -= 4500;
    for (Geometry& box : layout.WhichWord)
        box.Left -= 4500;

    placeBelowAnswer(layout);
    placeAboveAnswer(layout);
}

bool OnResize(int& layoutState, int windowState, BoardLayout& layout)
{
    // Requiring both the old and the new state keeps a repeated event from enlarging twice. A
    // third window state, such as minimised, leaves layoutState alone, so a maximised window that
    // comes back maximised changes nothing; true tells the caller that the measures have changed.
    if (layoutState == kWindowNormal && windowState == kWindowMaximized) {
        layoutState = kWindowMaximized;
        Enlarge(layout);
        return true;
    }
    if (layoutState == kWindowMaximized && windowState == kWindowNormal) {
        layoutState = kWindowNormal;
        Restore(layout);
        return true;
    }
    return false;
}
