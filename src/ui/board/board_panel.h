// The board: the grid of squares, the marks of tries and words, the answer box, the score
// columns and the buttons.  It places them by the window's layout, draws the game's view on
// them, and turns every key and click they receive into the player's input.
#pragma once

#include <QWidget>

#include <optional>

#include "core/game/answer_edit.h"
#include "core/view/game_view.h"
#include "core/speech/spoken_view.h"
#include "core/view/window_layout.h"
#include "ui/board/board_input.h"
#include "ui/board/board_widgets.h"

class KeyUpFilter;
class QKeyEvent;

class BoardPanel : public QWidget {
    Q_OBJECT

public:
    explicit BoardPanel(QWidget* parent);

    const BoardWidgets& controls() const { return w_; }
    const GameView& view() const { return view_; }  // what the board shows now

    // Places the controls where the layout says, in twips.
    void placeControls(const WindowLayout& layout);

    // Shows the view, and gives the controls the words of the spoken one.  A change of the
    // answer that the player typed is drawn as that change, so that the box's undo and a
    // screen reader's echo follow it; any other text is set whole and said in other words.
    void draw(const GameView& view, const SpokenView& spoken,
              const std::optional<AnswerEdit>& typed = std::nullopt);

    // The keyboard goes to a square.
    void focusSquare(int square);

    // Forgets an arrow's release still held back: what it would have moved is gone.
    void discardHeldKeys();

    // Reads a key that came to the window itself, with no control focused, as it reads those
    // of its controls.  Returns whether the key was used up.
    bool readWindowKey(const QKeyEvent& event);

signals:
    // The player did something: a move of the game or a request to the window.
    void inputRead(const Input& input);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void setTabOrder();
    Target targetOf(const QObject* control) const;
    bool read(const PlayerAction& action, const Target& target);
    bool squareMouseEvent(int square, QEvent* event);

    BoardWidgets w_;
    GameView view_;                         // what the board shows now
    KeyUpFilter* squareKeyUps_ = nullptr;   // the arrow keys released on the squares
    bool ignoreNextRelease_ = false;        // the release that ends a double click is no new click
};
