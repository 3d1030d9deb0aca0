#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>

#include <algorithm>
#include <exception>

#include "core/announcements.h"
#include "core/placement.h"
#include "ui/board_accessibility.h"
#include "core/grid.h"
#include "core/guess.h"
#include "core/scoring.h"
#include "core/peeks.h"
#include "ui/about_panel.h"
#include "ui/help_window.h"
#include "ui/accessible_check_item.h"
#include "ui/accessible_events.h"
#include "ui/accessible_line_edit.h"
#include "ui/announcer.h"
#include "ui/fixed_border.h"
#include "ui/focus_frame_edit.h"
#include "ui/key_up_filter.h"
#include "ui/typed_character.h"
#include "ui/widget_look.h"
#include "ui/wrapping_button.h"
#include "ui/high_score_dialog.h"
#include "core/settings_file.h"

namespace {

// What the small indicators and the free-look button are for, for a player new to the game.
const char* const kTryTip =
    "Peeks at this word: each square you uncover lights one box. "
    "Easy Play gives 10, Medium Play 8, Hard Play 7; every peek left adds 50 points.";
const char* const kWordTip =
    "The words of this game, the first on the right: a box lights when its word is judged. "
    "Five right in a row earn a sixth, bonus word.";
const char* const kFreeLookTip =
    "Once a game, when all the peeks at a word are spent, the free look gives one back.";

const char* const kFreeLookCaption = "free look";
const char* const kFreeLookFocusedCaption = "USE";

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

bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The keypad's digits move about the grid as the arrows do.
std::optional<Direction> keypadDirection(char16_t character)
{
    switch (character) {
    case u'4': return Direction::Left;
    case u'8': return Direction::Up;
    case u'6': return Direction::Right;
    case u'2': return Direction::Down;
    default: return std::nullopt;
    }
}

// Alt+O, the Options menu's key.
bool isOptionsKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_O && (event.modifiers() & Qt::AltModifier);
}

// A square is locked: these keys would only move its caret, which a screen reader reads out
// as if the square held the letter beside it.
bool movesCaret(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
}

bool isLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Sets every colour of every state as the widget shows it now, so that a change of the
// window's palette leaves it as it is.
void holdPalette(QWidget* widget)
{
    QPalette held = widget->palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            held.setBrush(g, r, held.brush(g, r));
        }
    widget->setPalette(held);
}

std::optional<Direction> arrowDirection(int key)
{
    switch (key) {
    case Qt::Key_Left: return Direction::Left;
    case Qt::Key_Up: return Direction::Up;
    case Qt::Key_Right: return Direction::Right;
    case Qt::Key_Down: return Direction::Down;
    default: return std::nullopt;
    }
}

QLineEdit* makeLockedBox(QWidget* parent, QLineEdit* box, const QString& name)
{
    box->setParent(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    return box;
}

QLineEdit* makeMark(QWidget* parent, const QString& name, const char* tip)
{
    QLineEdit* mark = makeLockedBox(parent, new QLineEdit, name);
    mark->setEnabled(false);
    mark->setToolTip(QString::fromLatin1(tip));
    return mark;
}

// A borderless column of lines: the scores of the game and the high-score table.
QLabel* makeColumn(QWidget* parent, const QString& name, Qt::Alignment alignment)
{
    auto* column = new QLabel(parent);
    column->setObjectName(name);
    column->setTextFormat(Qt::PlainText);
    column->setAlignment(alignment | Qt::AlignTop);
    column->setFocusPolicy(Qt::ClickFocus);  // a locked box: a click takes the keyboard there
    column->setAutoFillBackground(true);
    setBackground(column, colours::Navy);
    setForeground(column, colours::ScoreText);
    return column;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, Rgb face)
{
    auto* button = new WrappingButton(caption, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::StrongFocus);
    setBackground(button, face);
    return button;
}

// Each control is set only where what it shows changed, so a redraw after every key costs
// next to nothing.
void showText(QLineEdit* box, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    if (box->text() != shown)
        box->setText(shown);
}

void showText(QLabel* label, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    if (label->text() != shown)
        label->setText(shown);
}

void showFace(QWidget* control, Rgb face)
{
    if (control->palette().color(QPalette::Base) != toQColor(face))
        setBackground(control, face);
}

void showMark(QLineEdit* mark, const MarkView& look)
{
    showFace(mark, look.face);
    mark->setVisible(look.shown);
}

} // namespace

int BoardWidgets::squareOf(const QObject* control) const
{
    const auto found = std::find(squares.begin(), squares.end(), control);
    return found == squares.end() ? -1 : static_cast<int>(found - squares.begin());
}

// ---------------------------------------------------------------- building the window

MainWindow::MainWindow(ScoreBook& book, RandomSource& random, std::filesystem::path settingsPath,
                       QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      book_(book),
      random_(random),
      view_(viewOf(session_, book_)),
      layout_(WindowLayout::atDesign(static_cast<float>(dialogFont().pointSizeF()))),
      settings_(std::move(settingsPath))
{
    setObjectName("mainWindow");
    setWindowTitle("Lexipeek");
    filterAccessibleEvents();
    readLineEditsWhole();
    readCheckItemsWithTheirState();
    createControls();
    createMenus();
    setTabOrder();
    applyLayout();
    showBoard();

    // The board's upper-left corner is placed on the screen; the menu bar lies above it.
    const int menuHeight = menuBar()->sizeHint().height();
    const QSize client(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight) + menuHeight);
    setGeometry(twipsToPixels(2430), twipsToPixels(1500) - menuHeight, client.width(), client.height());
    new FixedBorder(this, client);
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

void MainWindow::createControls()
{
    auto* client = new QWidget(this);
    client->setObjectName("board");
    client->setAutoFillBackground(true);
    client->setFont(dialogFont());
    setBackground(client, colours::Navy);
    // The squares take their colours from the board rather than from a palette each.
    setColour(client, {QPalette::Base}, colours::SquareFace);
    setColour(client, {QPalette::Text}, colours::SquareText);
    setCentralWidget(client);
    announcer_ = new Announcer(client);

    squareKeyUps_ = new KeyUpFilter(this, [this](QWidget* square, int key) {
        squareKeyReleased(w_.squareOf(square), key);
    });
    // Created in order, so that a later square lies in front of an earlier one.
    for (int i = 0; i < kSquareCount; ++i) {
        QLineEdit* square = makeLockedBox(client, new FocusFrameEdit, QString("square%1").arg(i));
        square->installEventFilter(this);
        squareKeyUps_->watch(square);  // after this window's filter, so that it sees keys first
        w_.squares[i] = square;
    }
    w_.squares[kSquareCount / 2]->setFocusPolicy(Qt::StrongFocus);

    for (int i = 0; i < kMostTries; ++i)
        w_.tryMarks[i] = makeMark(client, QString("tryMark%1").arg(i), kTryTip);
    for (int i = 0; i < kMostWords; ++i) {
        QLineEdit* mark = makeMark(client, QString("wordMark%1").arg(i), kWordTip);
        mark->setFont(serifFont(6));
        mark->setCursor(Qt::ArrowCursor);
        w_.wordMarks[i] = mark;
    }

    w_.freeLookButton = makeButton(client, "freeLookButton", kFreeLookCaption, colours::Blue);
    w_.freeLookButton->setFont(serifFont(6.75));
    w_.freeLookButton->setToolTip(kFreeLookTip);
    w_.freeLookButton->installEventFilter(this);
    connect(w_.freeLookButton, &QPushButton::clicked, this, [this] { act(useFreeLook); });

    w_.answerBox = makeLockedBox(client, new QLineEdit, "answerBox");
    w_.answerBox->setFocusPolicy(Qt::StrongFocus);
    w_.answerBox->setContextMenuPolicy(Qt::DefaultContextMenu);
    setForeground(w_.answerBox, colours::SquareText);
    w_.answerBox->setMouseTracking(true);  // every movement of the pointer over it, not only drags
    w_.answerBox->installEventFilter(this);
    connect(w_.answerBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { session_.guess = text.toStdString(); });

    // The words lie over their points, and the high scores over their names, where the
    // columns overlap.
    w_.gamePoints = makeColumn(client, "gamePoints", Qt::AlignRight);
    w_.gameWords = makeColumn(client, "gameWords", Qt::AlignLeft);
    w_.highScoreNames = makeColumn(client, "highScoreNames", Qt::AlignLeft);
    w_.highScorePoints = makeColumn(client, "highScorePoints", Qt::AlignRight);
    for (QLabel* column : {w_.gameWords, w_.gamePoints, w_.highScoreNames, w_.highScorePoints})
        column->installEventFilter(this);

    w_.bonusSign = makeLockedBox(client, new QLineEdit("BONUS WORD!"), "bonusSign");
    w_.bonusSign->setFrame(false);
    setBackground(w_.bonusSign, colours::Navy);
    setForeground(w_.bonusSign, colours::Red);
    w_.bonusSign->installEventFilter(this);

    w_.hintLine = new QLabel(client);
    w_.hintLine->setObjectName("hintLine");
    w_.hintLine->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setForeground(w_.hintLine, colours::Red);

    w_.playAgainButton = makeButton(client, "playAgainButton", "&Play Again", colours::Silver);
    QFont bold = sansSerifFont(8.25);
    bold.setBold(true);
    w_.playAgainButton->setFont(bold);
    w_.playAgainButton->installEventFilter(this);
    connect(w_.playAgainButton, &QPushButton::clicked, this, [this] {
        // An arrow's release still held back belongs to the old game: the new one starts
        // with the focus on the first square.
        squareKeyUps_->discardWaiting();
        act(playAgain);
    });

    w_.exitButton = makeButton(client, "exitButton", "E&xit", colours::Silver);
    w_.exitButton->installEventFilter(this);
    connect(w_.exitButton, &QPushButton::clicked, this, &QWidget::close);
}

void MainWindow::createMenus()
{
    w_.optionsMenu = menuBar()->addMenu("&Options");
    w_.optionsMenu->setObjectName("optionsMenu");
    // One item for each row of the options' tables.
    auto addOption = [this](const auto& row, auto value) {
        QAction* item = w_.optionsMenu->addAction(qStringOf(row.menuCaption));
        item->setObjectName(qStringOf(row.itemName));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, value] { chooseOption(value); });
        return item;
    };
    for (std::size_t i = 0; i < kWordSets.size(); ++i)
        w_.wordSetItems[i] = addOption(kWordSets[i], kWordSets[i].set);
    w_.optionsMenu->addSeparator();
    for (std::size_t i = 0; i < kPlayLevels.size(); ++i)
        w_.playLevelItems[i] = addOption(kPlayLevels[i], kPlayLevels[i].level);

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("helpMenu");
    w_.howToPlayItem = help->addAction("How to &Play");
    w_.howToPlayItem->setObjectName("howToPlayItem");
    connect(w_.howToPlayItem, &QAction::triggered, this, &MainWindow::showHowToPlay);
    w_.aboutItem = help->addAction("&About Lexipeek");
    w_.aboutItem->setObjectName("aboutItem");
    connect(w_.aboutItem, &QAction::triggered, this, &MainWindow::showAbout);

    // The desktop's keys for help and for quitting; as shortcuts of the window rather than of
    // the menu items, the menus show no key text.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &MainWindow::showHowToPlay);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated,
            this, &QWidget::close);
    // The score columns, read out: the keyboard does not reach them.
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this, [this] {
        announcer_->announce(QString::fromStdString(scoreSummary(session_, book_)));
    });
}

// Tab goes round the grid, the answer box and the free-look button; the other controls
// stand in the chain where they stood on the original board, and take no Tab themselves.
void MainWindow::setTabOrder()
{
    std::vector<QWidget*> chain;
    for (int i = 0; i < kSquareCount; ++i)
        if (i != kSquareCount / 2)
            chain.push_back(w_.squares[i]);
    for (int i = 0; i <= 6; ++i)
        chain.push_back(w_.tryMarks[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{
             w_.playAgainButton, w_.exitButton, w_.tryMarks[7], w_.bonusSign, w_.tryMarks[8],
             w_.squares[kSquareCount / 2], w_.tryMarks[9], w_.answerBox, w_.freeLookButton})
        chain.push_back(w);
    for (QWidget* w : w_.wordMarks)
        chain.push_back(w);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void MainWindow::applyLayout()
{
    auto place = [](QWidget* widget, const Geometry& g) { widget->setGeometry(twipsToPixels(g)); };
    auto placeWithFont = [](QWidget* widget, const Geometry& g, QFont font) {
        widget->setGeometry(twipsToPixels(g));
        font.setPointSizeF(g.fontSize);
        widget->setFont(font);
    };
    for (int i = 0; i < kSquareCount; ++i)
        placeWithFont(w_.squares[i], layout_.squares[i], serifFont(12));
    for (int i = 0; i < kMostTries; ++i)
        place(w_.tryMarks[i], layout_.tryMarks[i]);
    for (int i = 0; i < kMostWords; ++i)
        place(w_.wordMarks[i], layout_.wordMarks[i]);
    placeWithFont(w_.answerBox, layout_.answerBox, serifFont(12));
    placeWithFont(w_.gameWords, layout_.gameWords, dialogFont());
    placeWithFont(w_.gamePoints, layout_.gamePoints, dialogFont());
    placeWithFont(w_.highScoreNames, layout_.highScoreNames, dialogFont());
    placeWithFont(w_.highScorePoints, layout_.highScorePoints, dialogFont());
    place(w_.hintLine, layout_.hintLine);
    place(w_.bonusSign, layout_.bonusSign);
    place(w_.playAgainButton, layout_.playAgainButton);
    place(w_.exitButton, layout_.exitButton);
    place(w_.freeLookButton, layout_.freeLookButton);
}

void MainWindow::start()
{
    try {
        settings_.load(book_);
        layoutInForce_ = windowStateOf(windowState());
        showBoard();
        show();
        GameContext game{session_, book_, random_, *this};
        layOutWord(game);
        showBoard();
        announceWhenActive(QString::fromStdString(startAnnouncement(session_, book_)));
    } catch (const std::exception& failure) {
        QMessageBox::critical(this, "Lexipeek", QString::fromLocal8Bit(failure.what()));
    }
}

// ---------------------------------------------------------------- drawing

void MainWindow::showBoard()
{
    // What changed is said in words; the texts set here are not read out as if typed.
    const QuietTextChanges quiet;
    view_ = viewOf(session_, book_);
    for (int i = 0; i < kSquareCount; ++i)
        showText(w_.squares[i], view_.squares[i]);
    for (int i = 0; i < kMostTries; ++i)
        showMark(w_.tryMarks[i], view_.tryMarks[i]);
    for (int i = 0; i < kMostWords; ++i)
        showMark(w_.wordMarks[i], view_.wordMarks[i]);
    showText(w_.answerBox, view_.answerText);
    showFace(w_.answerBox, view_.answerFace);
    w_.answerBox->setReadOnly(view_.answerLocked);
    w_.bonusSign->setVisible(view_.bonusSignShown);
    showText(w_.gameWords, view_.gameWords);
    showText(w_.gamePoints, view_.gamePoints);
    showText(w_.highScoreNames, view_.highScoreNames);
    showText(w_.highScorePoints, view_.highScorePoints);
    showText(w_.hintLine, view_.hintLine);
    w_.playAgainButton->setVisible(view_.playAgainShown);
    w_.exitButton->setVisible(view_.playAgainShown);
    w_.freeLookButton->setEnabled(view_.freeLookEnabled);
    w_.freeLookButton->setVisible(view_.freeLookShown);

    w_.optionsMenu->menuAction()->setEnabled(view_.optionsEnabled);
    for (std::size_t i = 0; i < kWordSets.size(); ++i)
        w_.wordSetItems[i]->setChecked(view_.wordSetChecked[i]);
    for (std::size_t i = 0; i < kPlayLevels.size(); ++i)
        w_.playLevelItems[i]->setChecked(view_.playLevelChecked[i]);
    describeBoard(w_, session_, view_);
}

// ---------------------------------------------------------------- keys and mouse

// A rule run on the game, what changed said to a screen reader and the board drawn anew.
// The sentence goes first, so that it is the first thing the screen reader has to handle.
// A game that earned a place opens the name dialog, which says how the game ended itself.
template <typename Action>
void MainWindow::act(Action action)
{
    const GameSession before = session_;
    peekRefused_ = false;
    nameWanted_ = false;
    GameContext game{session_, book_, random_, *this};
    action(game);
    if (wordLaidOut(before, session_))
        letterAdviceGiven_ = false;
    const QString said = QString::fromStdString(
        peekRefused_ ? refusedPeekAnnouncement(session_) : announcementOf(before, session_, book_));
    if (!nameWanted_)
        announcer_->announce(said);
    showBoard();
    if (nameWanted_)
        askForName(said);
}

// A sentence said once the window is active: one shown while another window is being
// activated, or before this one is, is lost.
void MainWindow::announceWhenActive(const QString& text)
{
    if (isActiveWindow()) {
        announcer_->announce(text);
        return;
    }
    waitingAnnouncement_ = text;
}

bool MainWindow::event(QEvent* event)
{
    // While the word is under way the Options menu is locked: its key is kept from the menu
    // bar, which would take the keyboard and the next Enter, and says why nothing opens.
    if (event->type() == QEvent::ShortcutOverride && !view_.optionsEnabled
        && isOptionsKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    const bool handled = QMainWindow::event(event);
    // Said after the control that takes the keyboard with the window has been named, so that
    // its name does not cut the sentence short.
    if (event->type() == QEvent::WindowActivate && !waitingAnnouncement_.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this] {
                announcer_->announce(waitingAnnouncement_);
                waitingAnnouncement_.clear();
            },
            Qt::QueuedConnection);
    return handled;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The free-look button reads "USE" while it has the keyboard.
        if (watched == w_.freeLookButton)
            w_.freeLookButton->setText(event->type() == QEvent::FocusIn ? kFreeLookFocusedCaption
                                                                        : kFreeLookCaption);
        return false;
    case QEvent::MouseMove:
        // The pointer over the answer box takes the keyboard there, so a guess can be typed,
        // from whichever window had it.
        if (watched == w_.answerBox) {
            if (!isActiveWindow())
                activateWindow();
            w_.answerBox->setFocus(Qt::MouseFocusReason);
        }
        return false;
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (const int square = w_.squareOf(watched); square >= 0)
            return squareMouseEvent(square, event);
        return false;
    default:
        return false;
    }
}

// With no control focused, the keys come to the window itself.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (QApplication::focusWidget() == nullptr && keyPressed(this, *event))
        return;
    QMainWindow::keyPressEvent(event);
}

// Every key pressed in the window is decided here, once.  Enter presses the focused button,
// or Play Again when the game is over; otherwise it peeks on a square and submits the answer
// in the answer box.  Returns whether the key was used up.
bool MainWindow::keyPressed(QWidget* target, const QKeyEvent& event)
{
    if (isOptionsKey(event) && !view_.optionsEnabled) {
        announcer_->announce(QStringLiteral("Options can be changed once the word is judged"));
        return true;
    }
    if (isEnter(event)) {
        if (auto* button = qobject_cast<QPushButton*>(target);
            button && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
        if (view_.playAgainShown) {
            w_.playAgainButton->click();
            return true;
        }
    }
    if (const int square = w_.squareOf(target); square >= 0)
        return squareKeyPressed(square, event);
    if (target == w_.answerBox)
        return answerKeyPressed(event);
    return false;
}

// Enter and "5" peek; "8", "2", "4" and "6" move as the arrows do.  The squares are locked,
// so any other key goes on to the square and changes nothing there.
bool MainWindow::squareKeyPressed(int square, const QKeyEvent& event)
{
    const std::optional<char16_t> typed = typedCharacter(event);
    if (!typed)
        return movesCaret(event.key());
    if (*typed == u'\r' || *typed == u'5') {
        act([square](GameContext& game) { peek(game, square); });
        return true;
    }
    if (const std::optional<Direction> direction = keypadDirection(*typed)) {
        moveFrom(square, *direction);
        return true;
    }
    if (isLetter(*typed) && !session_.gameOver && !letterAdviceGiven_) {
        // A player who takes the square for the answer box would spend a peek on the next
        // Enter: once a word, the way there.
        letterAdviceGiven_ = true;
        const char* keys = square == kSquareCount / 2 ? "press Tab"
                           : view_.freeLookEnabled    ? "press Shift+Tab twice"
                                                      : "press Shift+Tab";
        announcer_->announce(QString::fromStdString(squareLetterAdvice(keys)));
    }
    return false;
}

// Enter submits the answer.  Letters reach the box as capitals; any other character stops
// here, and whatever is typed clears the hint.  Keys that type nothing edit the box as usual.
bool MainWindow::answerKeyPressed(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::SelectAll)) {
        selectAnswer(session_);
        showBoard();
        return false;  // the box selects its text
    }
    const std::optional<char16_t> typed = typedCharacter(event);
    if (!typed)
        return false;
    if (*typed == u'\r') {
        act(submitAnswer);
        return true;
    }
    if (*typed == u'\b') {
        eraseCharacter(session_);
        showBoard();
        return false;  // the box erases
    }
    const std::optional<char> letter = typeCharacter(session_, *typed);
    if (letter && !w_.answerBox->isReadOnly())
        w_.answerBox->insert(QString(QChar(*letter)));
    showBoard();
    return true;
}

// The arrow keys move when they are let go, however long they were held.
void MainWindow::squareKeyReleased(int square, int key)
{
    if (const std::optional<Direction> direction = arrowDirection(key); direction && square >= 0)
        moveFrom(square, *direction);
}

void MainWindow::moveFrom(int square, Direction direction)
{
    if (const std::optional<int> next = neighbour(square, direction))
        focusSquare(*next);
}

// A click on a square peeks at it; the release that ends a double click is no new click.
bool MainWindow::squareMouseEvent(int square, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        ignoreNextRelease_ = true;
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool click = mouse->button() == Qt::LeftButton && !ignoreNextRelease_
                       && w_.squares[square]->rect().contains(mouse->position().toPoint());
    ignoreNextRelease_ = false;
    if (click)
        act([square](GameContext& game) { peek(game, square); });
    return false;
}

void MainWindow::chooseOption(PlayLevel level)
{
    book_.playLevel = level;
    optionChosen(Option::PlayLevel, rulesOf(level).name);
}

void MainWindow::chooseOption(WordSet set)
{
    book_.wordSet = set;
    optionChosen(Option::WordSet, rulesOf(set).name);
}

void MainWindow::optionChosen(Option option, std::string_view name)
{
    saveChanges(option);
    showBoard();
    announcer_->announce(qStringOf(name) + " chosen");
}

void MainWindow::saveChanges(std::optional<Option> chosen)
{
    const WriteResult saved = settings_.save(book_, chosen);
    if (saved.outcome != WriteResult::Outcome::Failed || saveFailureShown_ || closing_)
        return;
    saveFailureShown_ = true;
    QString reason = QString::fromStdString(saved.reason);  // the system's words, mid-sentence
    if (!reason.isEmpty())
        reason[0] = reason[0].toLower();
    const QString text = QString("The scores and options could not be saved in %1: %2.\n\n"
                                 "They stay in the game until a save succeeds.")
                             .arg(QFile::decodeName(settings_.path().c_str()), reason);
    auto* box = new QMessageBox(QMessageBox::Warning, "Lexipeek", text, QMessageBox::Ok, this);
    box->setObjectName("saveFailure");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// ---------------------------------------------------------------- the other windows

void MainWindow::highScoreEarned()
{
    nameWanted_ = true;
}

void MainWindow::askForName(const QString& howTheGameEnded)
{
    if (!highScoreDialog_) {
        highScoreDialog_ = new HighScoreDialog(book_, this);
        connect(highScoreDialog_, &HighScoreDialog::finished, this, [this] {
            saveChanges();
            showBoard();
            takeInput(true);
            raise();
            activateWindow();
            // The keyboard goes back where the game ended.
            if (focusBeforeName_ && focusBeforeName_->isVisible() && focusBeforeName_->isEnabled())
                focusBeforeName_->setFocus(Qt::OtherFocusReason);
            if (const int place = highScoreDialog_->enteredPlace(); place >= 0)
                announceWhenActive(QStringLiteral("%1 entered in place %2")
                                       .arg(highScoreDialog_->enteredName())
                                       .arg(place + 1));
        });
    }
    focusBeforeName_ = QApplication::focusWidget();
    highScoreDialog_->ask(gameTotal(session_), howTheGameEnded);
    takeInput(false);
}

// While the name dialog is shown the board takes no input but keeps its looks: Qt draws a
// disabled window greyed, so its colours for the disabled state are those of the enabled
// one meanwhile, and the controls that are disabled on their own keep the looks they have.
void MainWindow::takeInput(bool enabled)
{
    if (enabled) {
        setEnabled(true);
        setPalette(paletteWithInput_);
        return;
    }
    for (QWidget* control : findChildren<QWidget*>())
        if (control->testAttribute(Qt::WA_ForceDisabled) || !control->isEnabled())
            holdPalette(control);
    paletteWithInput_ = palette();
    QPalette looks = paletteWithInput_;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        looks.setBrush(QPalette::Disabled, r, looks.brush(QPalette::Active, r));
    }
    setPalette(looks);
    setEnabled(false);
}

void MainWindow::showHowToPlay()
{
    HelpWindow::showHowToPlay(helpWindow_);
}

void MainWindow::showAbout()
{
    AboutPanel::showAbout(aboutPanel_);
}

void MainWindow::beep()
{
    peekRefused_ = true;
    emit beeped();
    QApplication::beep();
}

void MainWindow::focusSquare(int square)
{
    w_.squares[square]->setFocus();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    closing_ = true;
    if (helpWindow_)
        helpWindow_->close();
    if (highScoreDialog_)
        highScoreDialog_->close();
    if (aboutPanel_)
        aboutPanel_->close();
    // Changes that no save could write yet get one more try.
    saveChanges();
    event->accept();
    emit shutDown();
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
        applyLayout();
}
