// The main window: the board panel, the menus, the dialogs and the window's state.  It runs
// the player's moves on the game, draws the board anew and says what changed.
#pragma once

#include <QMainWindow>
#include <QPalette>
#include <QPointer>

#include <array>
#include <filesystem>
#include <optional>

#include "core/game/game_context.h"
#include "core/game/game_session.h"
#include "core/view/game_view.h"
#include "core/game/move.h"
#include "core/play/move_outcome.h"
#include "core/game/score_book.h"
#include "core/view/window_layout.h"
#include "ui/board/board_input.h"
#include "ui/board/board_widgets.h"

class AboutPanel;
class Announcer;
class BoardPanel;
class FixedBorder;
class HelpWindow;
class HighScoreDialog;
class QAction;
class QKeyEvent;
class QMenu;
class QResizeEvent;
class SaveWatch;

// The items of the menu bar.
struct MenuItems {
    QMenu* optionsMenu = nullptr;
    std::array<QAction*, kWordSets.size()> wordSetItems{};      // as in kWordSets
    std::array<QAction*, kPlayLevels.size()> playLevelItems{};  // as in kPlayLevels
    QAction* howToPlayItem = nullptr;
    QAction* aboutItem = nullptr;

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

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(ScoreBook& book, RandomSource& random, std::filesystem::path settingsPath,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up: the settings file, showing the window and the first word.  A failure stops
    // it and is shown in a message box.
    void start();

    const GameSession& session() const { return session_; }
    const GameView& view() const;
    const WindowLayout& layout() const { return layout_; }
    const BoardWidgets& widgets() const;
    const MenuItems& menu() const { return menu_; }
    WindowState layoutInForce() const { return layoutInForce_; }
    const Announcer* announcer() const { return announcer_; }
    const SaveWatch& saves() const { return *saves_; }

    // The game ended from outside (a signal) closes as the window's close button closes it,
    // but asks nothing: a change that no save can write is tried again for a while, then
    // named on standard error.
    void endFromOutside();
    // The same with no event loop left (the session's order to quit, or a display that went
    // away): everything is done before this returns.
    void endNow();
    // The session asks the program to save what it holds and goes on: the dialogs that wait
    // for the player close as closing them by hand would, and their saves are waited for.
    void saveForSession();
    // The program ended with changes that no save could write.
    bool lostChanges() const;

signals:
    void beeped();     // the system beep sounded: no peek was left
    void shutDown();   // the window closed and took the other windows with it

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    void giveKeysBackFromMenuBar();

    // Drawing: the view worked out anew and shown on the board and the menus; a change of the
    // answer typed by the player is drawn as that change.
    void draw(const std::optional<AnswerEdit>& typed = std::nullopt);

    // The player's input: a move runs on the game, a request on the window.
    void handle(const Input& input);
    void act(const Move& move);
    MoveOutcome play(const Move& move);  // the move run on the game, and what follows it
    void carryOut(const MoveOutcome& outcome);
    void grant(Request request);

    // The other windows
    void askForName(const QString& howTheGameEnded);
    void takeKeysBack();
    void showHowToPlay();
    void showAbout();
    void closeOtherWindows();

    void followWindowState();
    void keepBoardSize();

    GameSession session_;
    ScoreBook& book_;
    RandomSource& random_;
    WindowLayout layout_;
    WindowState layoutInForce_ = WindowState::Normal;
    // Saving: the changes go into the settings file on a thread of their own, on top of what
    // another copy of the game may have saved there, and the high-score table shown becomes
    // the merged one (see SaveWatch).
    SaveWatch* saves_ = nullptr;
    bool endingFromOutside_ = false;
    bool ending_ = false;  // closing, once the last save is written or given up
    bool ended_ = false;   // the last save is done with: the window closes
    BoardPanel* panel_ = nullptr;
    MenuItems menu_;
    FixedBorder* border_ = nullptr;
    int menuHeight_ = 0;  // the menu bar's height that the window's normal size allows for

    Announcer* announcer_ = nullptr;        // says what each move changed
    QPointer<HighScoreDialog> highScoreDialog_;  // the name dialog, while it exists
    QPointer<HelpWindow> helpWindow_;       // the help window, while it exists
    QPointer<AboutPanel> aboutPanel_;       // the About panel, while it exists
    bool letterAdviceGiven_ = false;  // a letter typed on a square said where letters go, this word
    MoveOutcome afterName_;              // what follows the name's move, once the dialog has gone
    QPointer<QWidget> focusBeforeName_;  // the keyboard's place when the name dialog opened
    QPalette paletteWithInput_;          // the window's colours while it takes input
};
