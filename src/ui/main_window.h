// The main window: the board, its indicators, the score columns and the menus.  It draws what
// the game's state shows and turns the player's clicks and keys into the game's actions.
#pragma once

#include <QMainWindow>
#include <QPalette>
#include <QPointer>

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/window_layout.h"
#include "core/game_view.h"
#include "ui/board_widgets.h"
#include "core/game_context.h"
#include "core/game_session.h"
#include "core/score_book.h"
#include "core/settings_file.h"

class AboutPanel;
class Announcer;
class HelpWindow;
class HighScoreDialog;
class KeyUpFilter;
class QKeyEvent;
class QResizeEvent;
enum class Direction;

class MainWindow : public QMainWindow, private GameEvents {
    Q_OBJECT

public:
    MainWindow(ScoreBook& book, RandomSource& random, std::filesystem::path settingsPath,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up: the settings file, showing the window and the first word.  A failure stops
    // it and is shown in a message box.
    void start();

    const GameSession& session() const { return session_; }
    const GameView& view() const { return view_; }
    const WindowLayout& layout() const { return layout_; }
    const BoardWidgets& widgets() const { return w_; }
    WindowState layoutInForce() const { return layoutInForce_; }
    const Announcer* announcer() const { return announcer_; }

signals:
    void beeped();     // the system beep sounded: no peek was left
    void shutDown();   // the window closed and took the other windows with it

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Building the window
    void createControls();
    void createMenus();
    void setTabOrder();
    void applyLayout();

    // Drawing
    void showBoard();

    // Keys and mouse
    bool keyPressed(QWidget* target, const QKeyEvent& event);
    bool squareKeyPressed(int square, const QKeyEvent& event);
    bool answerKeyPressed(const QKeyEvent& event);
    void squareKeyReleased(int square, int key);
    void moveFrom(int square, Direction direction);
    bool squareMouseEvent(int square, QEvent* event);
    template <typename Action> void act(Action action);
    void announceWhenActive(const QString& text);
    void chooseOption(PlayLevel level);
    void chooseOption(WordSet set);
    void optionChosen(Option option, std::string_view name);

    // Saving: the changes go into the settings file on top of what another copy of the game
    // may have saved there, and the high-score table shown becomes the merged one.  The first
    // save in a run that fails says so in a message box; later ones are silent, and every
    // change, and the end of the program, tries again.
    void saveChanges(std::optional<Option> chosen = std::nullopt);

    // The other windows
    void askForName(const QString& howTheGameEnded);
    void showHowToPlay();
    void showAbout();
    void takeInput(bool enabled);

    // What the rules ask of the window
    void beep() override;
    void highScoreEarned() override;
    void focusSquare(int square) override;

    void followWindowState();

    GameSession session_;
    ScoreBook& book_;
    RandomSource& random_;
    GameView view_;
    WindowLayout layout_;
    WindowState layoutInForce_ = WindowState::Normal;
    SettingsFile settings_;
    bool saveFailureShown_ = false;  // a failed save has been reported in this run
    bool closing_ = false;           // the window is closing: the end of the program
    BoardWidgets w_;

    Announcer* announcer_ = nullptr;        // says what each action changed
    bool peekRefused_ = false;              // the action running beeped for want of peeks
    bool nameWanted_ = false;               // the action running ended a game that earns a place
    KeyUpFilter* squareKeyUps_ = nullptr;   // the arrow keys released on the squares
    QPointer<HighScoreDialog> highScoreDialog_;  // the name dialog, while it exists
    QPointer<HelpWindow> helpWindow_;       // the help window, while it exists
    QPointer<AboutPanel> aboutPanel_;       // the About panel, while it exists
    bool ignoreNextRelease_ = false;  // the release that ends a double click is no new click
    bool letterAdviceGiven_ = false;  // a letter typed on a square said where letters go, this word
    QString waitingAnnouncement_;     // said when the window is next activated
    QPointer<QWidget> focusBeforeName_;  // the keyboard's place when the name dialog opened
    QPalette paletteWithInput_;          // the window's colours while it takes input
};
