/*
 * Builds the starting record by overriding the member defaults of the view structs, so whatever is
 * not set here stays visible and enabled, and text boxes stay locked.
 */
#include "game/board_view.h"

BoardView BoardView::AtDesign()
{
    BoardView view;
    for (TextBoxView& square : view.Text)
        square.background = colours::SquareFace;
    for (TextBoxView& box : view.Try) {
        box.background = colours::Purple;
        box.enabled = false;
    }
    for (TextBoxView& box : view.WhichWord) {
        box.background = colours::Purple;
        box.enabled = false;
    }
    view.WhichWord[5].visible = false;
    view.Answer.background = colours::AnswerAtStart;
    view.Answer.locked = false;
    // Pointers, because a braced list of the boxes themselves would hold copies.
    for (TextBoxView* column : {&view.ScoreWord, &view.ScoreVal, &view.HiPlayer, &view.HiScore})
        column->background = colours::Navy;
    // The flags follow member order, visible, enabled, locked: the sign has its text but starts
    // hidden.
    view.BonusSign = {"BONUS WORD!", colours::Navy, false, true, true};
    view.Command1.visible = false;
    view.Command2.visible = false;
    view.Command3.enabled = false;
    return view;
}
