// The main window: the board, its indicators, the score columns and the menus.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <filesystem>

#include "game/board_layout.h"
#include "game/board_view.h"
#include "game/game_context.h"
#include "game/game_session.h"
#include "scores/score_book.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class HiScoreForm;
class HelpWindow;
class AboutPanel;
class QPlainTextEdit;
class QResizeEvent;
class KeyUpFilter;
struct GridKeyAction;

class Form1 : public QMainWindow, private GameEvents {
    Q_OBJECT

public:
    Form1(ScoreBook& book, RandomSource& random, std::filesystem::path settingsPath,
          QWidget* parent = nullptr);
    ~Form1() override;

    // Start-up: defaults, the word table, the settings file, showing the window and the
    // first word.  A failure stops it and is shown in a message box.
    void Load();

    void NewHighScore() override;

    const GameSession& session() const { return session_; }
    const BoardView& view() const { return view_; }
    const BoardLayout& layout() const { return layout_; }

signals:
    void beeped();     // the system beep sounded: no peek was left
    void shutDown();   // the window closed and took the other windows with it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Beep() override;
    void FocusSquare(int square) override;

    void createControls();
    void createMenus();
    void setTabOrder();
    void applyLayout();
    void showBoard();
    int squareCharacter(int square, int code);
    void squareKeyUp(int square, int keyCode);
    void actOnSquareKey(const GridKeyAction& action);
    void Resize();
    void chooseOption(void (*handler)(GameContext&));
    void PlayHelp();
    void About();

    GameSession session_;
    ScoreBook& book_;
    BoardView view_ = BoardView::AtDesign();
    BoardLayout layout_;
    std::filesystem::path settingsPath_;
    GameContext game_;

    std::array<QLineEdit*, 25> Text{};
    std::array<QLineEdit*, 10> Try{};
    std::array<QLineEdit*, 6> WhichWord{};
    QLineEdit* Answer = nullptr;
    QPlainTextEdit* ScoreWord = nullptr;
    QPlainTextEdit* ScoreVal = nullptr;
    QPlainTextEdit* HiPlayer = nullptr;
    QPlainTextEdit* HiScore = nullptr;
    QLineEdit* BonusSign = nullptr;
    QLabel* BonusInfo = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    QMenu* Options = nullptr;
    QAction* EasyWords = nullptr;
    QAction* AllWords = nullptr;
    QAction* EasyPlay = nullptr;
    QAction* MediumPlay = nullptr;
    QAction* HardPlay = nullptr;
    QAction* PlayHelpItem = nullptr;
    QAction* AboutItem = nullptr;

    KeyUpFilter* squareKeyUps_ = nullptr;  // the arrow keys released on the squares
    QPointer<HiScoreForm> hiScoreForm_;  // the name dialog, while it exists
    QPointer<HelpWindow> helpForm_;      // the help window, while it exists
    QPointer<AboutPanel> aboutPanel_;    // the About panel, while it exists
    bool ignoreNextRelease_ = false;  // the release that ends a double click is no new click
};
