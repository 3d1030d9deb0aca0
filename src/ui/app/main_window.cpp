#include "ui/app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QResizeEvent>

#include <exception>
#include <string_view>
#include <utility>

#include "core/speech/announcements.h"
#include "core/speech/spoken_view.h"
#include "ui/help/about_panel.h"
#include "ui/accessibility/announcer.h"
#include "ui/board/board_panel.h"
#include "ui/window/fixed_border.h"
#include "ui/help/help_window.h"
#include "ui/scores/high_score_dialog.h"
#include "ui/saving/save_watch.h"
#include "ui/look/widget_look.h"

namespace {

WindowState windowStateOf(Qt::WindowStates state)
{
    if (state & Qt::WindowMinimized)
        return WindowState::Minimized;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return WindowState::Maximized;
    return WindowState::Normal;
}

QString qStringOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// ---------------------------------------------------------------- building the window

MainWindow::MainWindow(ScoreBook& book, RandomSource& random, std::filesystem::path settingsPath,
                       QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      book_(book),
      random_(random),
      layout_(WindowLayout::atDesign(static_cast<float>(dialogFont().pointSizeF())))
{
    setObjectName("mainWindow");
    setWindowTitle("Lexipeek");
    panel_ = new BoardPanel(this);
    setCentralWidget(panel_);
    announcer_ = new Announcer(panel_);
    // What a control's description says (the answer box's advice, what a button does) is
    // spoken after its name but never brailled: the display shows it once the control has
    // been named there.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* reached) {
        if (reached == nullptr || reached->window() != this)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, reached = QPointer<QWidget>(reached)] {
                if (reached && reached->hasFocus())
                    announcer_->display(reached->accessibleDescription());
            },
            Qt::QueuedConnection);
    });
    connect(panel_, &BoardPanel::inputRead, this, &MainWindow::handle);
    saves_ = new SaveWatch(book_, std::move(settingsPath), this);
    connect(saves_, &SaveWatch::tableChanged, this, [this] { draw(); });
    connect(saves_, &SaveWatch::readyToEnd, this, [this] {
        ended_ = true;
        unsetCursor();
        close();
    });
    createMenus();
    panel_->placeControls(layout_);
    draw();

    // The board's upper-left corner is placed on the screen; the menu bar lies above it.
    menuHeight_ = menuBar()->heightForWidth(twipsToPixels(kClientWidth));
    const QSize client(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight) + menuHeight_);
    setGeometry(twipsToPixels(2430), twipsToPixels(1500) - menuHeight_, client.width(), client.height());
    border_ = new FixedBorder(this, client);
    // The menu bar takes the desktop's font, which the desktop may set once the window is
    // built, or change later: the window grows or shrinks with it and the board keeps its size.
    menuBar()->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    // The name dialog has no parent window (so that disabling this one spares it) and works
    // on this window's score book: it must not outlive it.
    delete highScoreDialog_;
    // The help window and the About panel are top-level windows of their own as well.
    delete helpWindow_;
    delete aboutPanel_;
}

const BoardWidgets& MainWindow::widgets() const
{
    return panel_->controls();
}

const GameView& MainWindow::view() const
{
    return panel_->view();
}

void MainWindow::createMenus()
{
    menu_.optionsMenu = menuBar()->addMenu("&Options");
    menu_.optionsMenu->setObjectName("optionsMenu");
    // One item for each row of the options' tables.
    auto addOption = [this](const auto& row, const Move& choice) {
        QAction* item = menu_.optionsMenu->addAction(qStringOf(row.menuCaption));
        item->setObjectName(qStringOf(row.itemName));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, choice] { act(choice); });
        return item;
    };
    for (std::size_t i = 0; i < kWordSets.size(); ++i)
        menu_.wordSetItems[i] = addOption(kWordSets[i], ChooseWordSet{kWordSets[i].set});
    menu_.optionsMenu->addSeparator();
    for (std::size_t i = 0; i < kPlayLevels.size(); ++i)
        menu_.playLevelItems[i] = addOption(kPlayLevels[i], ChoosePlayLevel{kPlayLevels[i].level});

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("helpMenu");
    menu_.howToPlayItem = help->addAction("How to &Play");
    menu_.howToPlayItem->setObjectName("howToPlayItem");
    connect(menu_.howToPlayItem, &QAction::triggered, this, &MainWindow::showHowToPlay);
    menu_.aboutItem = help->addAction("&About Lexipeek");
    menu_.aboutItem->setObjectName("aboutItem");
    connect(menu_.aboutItem, &QAction::triggered, this, &MainWindow::showAbout);

    // Once the menu is closed, whatever closed it.
    for (QMenu* menu : {menu_.optionsMenu, help})
        connect(menu, &QMenu::aboutToHide, this, &MainWindow::giveKeysBackFromMenuBar,
                Qt::QueuedConnection);
}

// A menu opened by its key and closed with Escape leaves the keys with the menu bar, which
// most styles show with nothing highlighted: F1 would do nothing there and Enter would open
// the menu again.  The keys go back to the board instead, where they were, as a second
// Escape would give them.
void MainWindow::giveKeysBackFromMenuBar()
{
    if (QApplication::activePopupWidget() != nullptr || !menuBar()->hasFocus())
        return;  // another menu of the bar is open, or the keys are elsewhere already
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(menuBar(), &escape);
}

void MainWindow::start()
{
    try {
        saves_->load();
        layoutInForce_ = windowStateOf(windowState());
        draw();
        show();
        act(StartGame{});
    } catch (const std::exception& failure) {
        QMessageBox::critical(this, "Lexipeek", QString::fromLocal8Bit(failure.what()));
    }
}

// ---------------------------------------------------------------- drawing

void MainWindow::draw(const std::optional<AnswerEdit>& typed)
{
    const GameView view = viewOf(session_, book_);
    panel_->draw(view, spokenViewOf(session_, view), typed);
    const GameView& shown = panel_->view();
    menu_.optionsMenu->menuAction()->setEnabled(shown.optionsEnabled);
    for (std::size_t i = 0; i < kWordSets.size(); ++i)
        menu_.wordSetItems[i]->setChecked(shown.wordSetChecked[i]);
    for (std::size_t i = 0; i < kPlayLevels.size(); ++i)
        menu_.playLevelItems[i]->setChecked(shown.playLevelChecked[i]);
}

// ---------------------------------------------------------------- the player's input

void MainWindow::handle(const Input& input)
{
    if (const Move* move = std::get_if<Move>(&input))
        act(*move);
    else
        grant(std::get<Request>(input));
}

// A move run on the game, and what follows it carried out in the order the game gives
// (core/move_outcome.h).
void MainWindow::act(const Move& move)
{
    carryOut(play(move));
}

MoveOutcome MainWindow::play(const Move& move)
{
    GameContext game{session_, book_, random_};
    return playMove(game, move);
}

void MainWindow::carryOut(const MoveOutcome& outcome)
{
    if (outcome.events.wordLaidOut)
        letterAdviceGiven_ = false;
    const QString sentence = QString::fromStdString(outcome.sentence);
    for (const FollowStep step : outcome.steps) {
        switch (step) {
        case FollowStep::Beep:
            emit beeped();
            QApplication::beep();
            break;
        case FollowStep::Save: saves_->save(outcome.events.optionChosen); break;
        case FollowStep::DropHeldKeys: panel_->discardHeldKeys(); break;
        case FollowStep::FocusSquare: panel_->focusSquare(*outcome.square); break;
        case FollowStep::KeysBack: takeKeysBack(); break;
        case FollowStep::Draw: draw(outcome.events.answerEdited); break;
        case FollowStep::Say: announcer_->announce(sentence); break;
        case FollowStep::SayWhenActive: announcer_->announceWhenActive(sentence); break;
        case FollowStep::AskForName: askForName(sentence); break;
        }
    }
}

void MainWindow::grant(Request request)
{
    switch (request.kind) {
    case Request::Quit:
        close();
        break;
    case Request::ShowHelp:
        showHowToPlay();
        break;
    case Request::ReadScores:
        announcer_->announce(QString::fromStdString(scoreSummary(session_, book_)));
        break;
    case Request::ExplainLockedOptions:
        announcer_->announce(QString::fromStdString(lockedOptionsAnnouncement()));
        break;
    case Request::AdviseAnswerBox:
        // A player who takes a square for the answer box would spend a peek on the next
        // Enter: once a word, the way there.
        if (letterAdviceGiven_)
            break;
        letterAdviceGiven_ = true;
        announcer_->announce(
            QString::fromStdString(squareLetterAdvice(request.square, session_)));
        break;
    }
}

bool MainWindow::event(QEvent* event)
{
    // The board's shortcuts are kept from the menu bar and come to the board instead: while
    // the word is under way, Alt+O would open the locked Options menu, which would take the
    // keyboard and the next Enter.
    if (event->type() == QEvent::ShortcutOverride
        && shortcutOf(keyPressedOf(*static_cast<QKeyEvent*>(event)), view())) {
        event->accept();
        return true;
    }
    return QMainWindow::event(event);
}

// With no control focused, the keys come to the window itself.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (QApplication::focusWidget() == nullptr && panel_->readWindowKey(*event))
        return;
    QMainWindow::keyPressEvent(event);
}

// ---------------------------------------------------------------- the other windows

void MainWindow::askForName(const QString& howTheGameEnded)
{
    if (!highScoreDialog_) {
        // The name's move runs as the dialog confirms it; what follows waits until the
        // dialog has gone, so that the keyboard comes back to the window in front.
        highScoreDialog_ = new HighScoreDialog(
            [this](const Move& move) {
                afterName_ = play(move);
                return afterName_.events;
            },
            this);
        connect(highScoreDialog_, &HighScoreDialog::finished, this,
                [this] { carryOut(std::exchange(afterName_, {})); });
    }
    focusBeforeName_ = QApplication::focusWidget();
    highScoreDialog_->ask(howTheGameEnded);
    // The board takes no input meanwhile but keeps its looks.
    paletteWithInput_ = takeNoInput(this);
}

// The board takes input again once the name dialog has gone, and the keyboard goes back
// where the game ended.
void MainWindow::takeKeysBack()
{
    takeInputAgain(this, paletteWithInput_);
    raise();
    activateWindow();
    if (focusBeforeName_ && focusBeforeName_->isVisible() && focusBeforeName_->isEnabled())
        focusBeforeName_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showHowToPlay()
{
    HelpWindow::showHowToPlay(helpWindow_);
}

void MainWindow::showAbout()
{
    AboutPanel::showAbout(aboutPanel_);
}

void MainWindow::closeOtherWindows()
{
    if (helpWindow_)
        helpWindow_->close();
    if (highScoreDialog_)
        highScoreDialog_->close();  // a name typed there is entered, and saved
    if (aboutPanel_)
        aboutPanel_->close();
}

// ---------------------------------------------------------------- the end of the program

// The window closes once the changes are saved: at once when nothing waits, else when the
// last save is written or given up.  Meanwhile the window answers but takes no input.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!ended_) {
        closeOtherWindows();
        if (!saves_->end(endingFromOutside_ ? SaveWatch::Ending::FromOutside
                                            : SaveWatch::Ending::ByPlayer)) {
            event->ignore();
            if (!ending_) {
                ending_ = true;
                paletteWithInput_ = takeNoInput(this);
                setCursor(Qt::BusyCursor);
            }
            return;
        }
        ended_ = true;
    }
    event->accept();
    emit shutDown();
}

void MainWindow::endFromOutside()
{
    endingFromOutside_ = true;
    if (isVisible())
        close();
}

void MainWindow::endNow()
{
    if (ended_)
        return;
    endingFromOutside_ = true;
    closeOtherWindows();
    saves_->endNow();
    ended_ = true;
    close();
}

void MainWindow::saveForSession()
{
    // The dialogs waiting for the player close, as closing them by hand would: the name
    // dialog, and the message boxes.
    if (highScoreDialog_ && highScoreDialog_->isVisible())
        highScoreDialog_->close();
    for (int dialogs = 0; dialogs < 16; ++dialogs) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->close())
            break;
    }
    saves_->finishForSession();
}

bool MainWindow::lostChanges() const
{
    return saves_->lostChanges();
}

// ---------------------------------------------------------------- window state

// Maximizing enlarges the board and restoring brings it back; minimizing changes nothing.
// Qt reports a new window state and the new size apart, and either may come first.
void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        followWindowState();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    followWindowState();
}

void MainWindow::followWindowState()
{
    if (::followWindowState(layoutInForce_, windowStateOf(windowState()), layout_))
        panel_->placeControls(layout_);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == menuBar()
        && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        QMetaObject::invokeMethod(this, &MainWindow::keepBoardSize, Qt::QueuedConnection);
    return QMainWindow::eventFilter(watched, event);
}

// The area below the menu bar keeps its size whatever the menu bar's font, and its place on
// the screen: the window grows or shrinks above it.
void MainWindow::keepBoardSize()
{
    const int menuHeight = menuBar()->heightForWidth(twipsToPixels(kClientWidth));
    if (menuHeight == menuHeight_)
        return;
    const int growth = menuHeight - menuHeight_;
    menuHeight_ = menuHeight;
    // Maximized meanwhile, the window is restored to the new normal size: it is the only
    // size that the border allows.
    const QSize normal(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight) + menuHeight);
    border_->setNormalSize(normal);
    if (windowStateOf(windowState()) == WindowState::Normal)
        setGeometry(QRect(geometry().topLeft() - QPoint(0, growth), normal));
}
