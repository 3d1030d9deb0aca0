#include "game/form1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>

#include <exception>

#include "game/board.h"
#include "game/board_accessibility.h"
#include "game/grid_keys.h"
#include "game/guess.h"
#include "game/word_list.h"
#include "help/about_panel.h"
#include "help/help_window.h"
#include "platform/char_key_filter.h"
#include "platform/default_button.h"
#include "platform/fixed_border.h"
#include "platform/focus_frame_edit.h"
#include "platform/key_up_filter.h"
#include "platform/widget_look.h"
#include "platform/wrapping_button.h"
#include "scores/hi_score_form.h"
#include "scores/high_score_table.h"
#include "scores/options.h"
#include "scores/settings_file.h"

namespace {

constexpr Rgb kSquareText{128, 0, 128};

// What the small indicators and the free-look button are for, for a player new to the game.
const char* const kTryTip =
    "Peeks at this word: each square you uncover lights one box. "
    "Easy Play gives 10, Medium Play 8, Hard Play 7; every peek left adds 50 points.";
const char* const kWordTip =
    "The words of this game, the first on the right: a box lights when its word is judged. "
    "Five right in a row earn a sixth, bonus word.";
const char* const kFreeLookTip =
    "Once a game, when all the peeks at a word are spent, the free look gives one back.";

// The window-state code of a Qt window state: 0 normal, 1 minimized, 2 maximized.
int windowStateCode(Qt::WindowStates state)
{
    if (state & Qt::WindowMinimized)
        return kWindowMinimized;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return kWindowMaximized;
    return kWindowNormal;
}

// The key code of a released key as the grid knows it: 37 to 40 for the arrows, whether
// from the keypad or not; 0 for any other key, which the grid ignores.
int arrowKeyCode(int key)
{
    switch (key) {
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    default: return 0;
    }
}

QString toDisplayText(const std::string& text)
{
    // The program builds its lines with CR LF; a Qt text box breaks lines at LF alone.
    return QString::fromStdString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

void lockTextBox(QLineEdit* box, Qt::Alignment alignment)
{
    box->setAlignment(alignment);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setContextMenuPolicy(Qt::NoContextMenu);
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, Qt::Alignment alignment)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    lockTextBox(box, alignment);
    return box;
}

// A borderless multi-line column of text: the scores and the high-score table.
QPlainTextEdit* makeColumn(QWidget* parent, const QString& name, Qt::Alignment alignment)
{
    auto* column = new QPlainTextEdit(parent);
    column->setObjectName(name);
    column->setReadOnly(true);
    column->setFrameShape(QFrame::NoFrame);
    column->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->setLineWrapMode(QPlainTextEdit::NoWrap);
    column->setFocusPolicy(Qt::ClickFocus);
    column->document()->setDocumentMargin(0);
    QTextOption option = column->document()->defaultTextOption();
    option.setAlignment(alignment);
    column->document()->setDefaultTextOption(option);
    column->viewport()->setCursor(Qt::ArrowCursor);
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

void showTextBox(QLineEdit* box, const TextBoxView& state)
{
    const QString text = QString::fromStdString(state.text);
    if (box->text() != text)
        box->setText(text);
    if (box->palette().color(QPalette::Base) != toQColor(state.background))
        setBackground(box, state.background);
    box->setReadOnly(state.locked);
    box->setEnabled(state.enabled);
    box->setVisible(state.visible);
}

void showColumn(QPlainTextEdit* column, const TextBoxView& state)
{
    const QString text = toDisplayText(state.text);
    if (column->toPlainText() != text)
        column->setPlainText(text);
    column->setVisible(state.visible);
}

void showButton(QPushButton* button, const ButtonView& state)
{
    button->setEnabled(state.enabled);
    button->setVisible(state.visible);
}

} // namespace

Form1::Form1(ScoreBook& book, RandomSource& random, std::filesystem::path settingsPath,
             QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      book_(book),
      layout_(BoardLayout::AtDesign(static_cast<float>(dialogFont().pointSizeF()))),
      settingsPath_(std::move(settingsPath)),
      game_{session_, book_, view_, random, *this}
{
    setObjectName("Form1");
    setWindowTitle("Lexipeek");
    createControls();
    createMenus();
    setTabOrder();
    applyLayout();
    showBoard();

    // The board's upper-left corner is placed on the screen; the menu bar lies above it.
    const int menuHeight = menuBar()->sizeHint().height();
    const QSize client(twipsToPixels(kFormClientWidth), twipsToPixels(kFormClientHeight) + menuHeight);
    setGeometry(twipsToPixels(2430), twipsToPixels(1500) - menuHeight, client.width(), client.height());
    new FixedBorder(this, client);
}

Form1::~Form1()
{
    // The name dialog has no parent window (so that disabling this one spares it) and works
    // on this window's records: it must not outlive them.
    delete hiScoreForm_;
    // The help window and the About panel are top-level windows of their own as well.
    delete helpForm_;
    delete aboutPanel_;
}

void Form1::createControls()
{
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setAutoFillBackground(true);
    client->setFont(dialogFont());
    setBackground(client, colours::Navy);
    // The squares take their colours from the board rather than from a palette each.
    setColour(client, {QPalette::Base}, colours::SquareFace);
    setColour(client, {QPalette::Text}, kSquareText);
    setCentralWidget(client);

    squareKeyUps_ = new KeyUpFilter(this, [this](QWidget* square, int key) {
        squareKeyUp(static_cast<int>(std::find(Text.begin(), Text.end(), square) - Text.begin()),
                    arrowKeyCode(key));
    });
    // Created in index order, so that a higher square lies in front of a lower one.
    for (int i = 0; i < 25; ++i) {
        QLineEdit* square = new FocusFrameEdit(client);
        square->setObjectName(QString("Text(%1)").arg(i));
        lockTextBox(square, Qt::AlignCenter);
        square->installEventFilter(this);
        new CharKeyFilter(square, [this, i](int code) { return squareCharacter(i, code); });
        squareKeyUps_->watch(square);
        Text[i] = square;
    }
    Text[12]->setFocusPolicy(Qt::StrongFocus);

    for (int i = 0; i < 10; ++i) {
        Try[i] = makeTextBox(client, QString("Try(%1)").arg(i), Qt::AlignCenter);
        Try[i]->setToolTip(kTryTip);
    }
    for (int i = 0; i < 6; ++i) {
        WhichWord[i] = makeTextBox(client, QString("WhichWord(%1)").arg(i), Qt::AlignCenter);
        WhichWord[i]->setFont(serifFont(6));
        WhichWord[i]->setCursor(Qt::ArrowCursor);
        WhichWord[i]->setToolTip(kWordTip);
    }

    Command3 = makeButton(client, "Command3", "free look", colours::Blue);
    Command3->setFont(serifFont(6.75));
    Command3->setToolTip(kFreeLookTip);
    Command3->installEventFilter(this);
    connect(Command3, &QPushButton::clicked, this, [this] { UseFreeLook(game_); showBoard(); });

    Answer = makeTextBox(client, "Answer", Qt::AlignCenter);
    Answer->setFocusPolicy(Qt::StrongFocus);
    Answer->setContextMenuPolicy(Qt::DefaultContextMenu);
    setForeground(Answer, kSquareText);
    Answer->setMouseTracking(true);  // every movement of the pointer over it, not only drags
    Answer->installEventFilter(this);
    connect(Answer, &QLineEdit::textChanged, this,
            [this](const QString& text) { view_.Answer.text = text.toStdString(); });
    new CharKeyFilter(Answer, [this](int code) {
        const int received = JudgeGuess(game_, code);
        showBoard();
        return received;
    });

    // ScoreWord over ScoreVal and HiScore over HiPlayer, so the scores stay readable.
    ScoreVal = makeColumn(client, "ScoreVal", Qt::AlignRight);
    ScoreWord = makeColumn(client, "ScoreWord", Qt::AlignLeft);
    HiPlayer = makeColumn(client, "HiPlayer", Qt::AlignLeft);
    HiScore = makeColumn(client, "HiScore", Qt::AlignRight);

    BonusSign = makeTextBox(client, "BonusSign", Qt::AlignCenter);
    BonusSign->setFrame(false);
    setForeground(BonusSign, colours::Red);

    BonusInfo = new QLabel(client);
    BonusInfo->setObjectName("BonusInfo");
    BonusInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setForeground(BonusInfo, colours::Red);

    Command1 = makeButton(client, "Command1", "&Play Again", colours::Silver);
    QFont bold = sansSerifFont(8.25);
    bold.setBold(true);
    Command1->setFont(bold);
    connect(Command1, &QPushButton::clicked, this, [this] {
        // An arrow's release still held back belongs to the old game: the new one starts
        // with the focus on the first square.
        squareKeyUps_->discardWaiting();
        PlayAgain(game_);
        showBoard();
    });
    new DefaultButton(this, Command1);

    Command2 = makeButton(client, "Command2", "E&xit", colours::Silver);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void Form1::createMenus()
{
    Options = menuBar()->addMenu("&Options");
    Options->setObjectName("Options");
    auto addOption = [this](const char* name, const char* caption, void (*handler)(GameContext&)) {
        QAction* item = Options->addAction(caption);
        item->setObjectName(name);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, handler] { chooseOption(handler); });
        return item;
    };
    EasyWords = addOption("EasyWords", "Easy &Words", ::EasyWords);
    AllWords = addOption("AllWords", "&All Words", ::AllWords);
    Options->addSeparator()->setObjectName("sep1");
    EasyPlay = addOption("EasyPlay", "&Easy Play", ::EasyPlay);
    MediumPlay = addOption("MediumPlay", "&Medium Play", ::MediumPlay);
    HardPlay = addOption("HardPlay", "&Hard Play", ::HardPlay);

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("Help");
    PlayHelpItem = help->addAction("How to &Play");
    PlayHelpItem->setObjectName("PlayHelp");
    connect(PlayHelpItem, &QAction::triggered, this, &Form1::PlayHelp);
    AboutItem = help->addAction("&About Lexipeek");
    AboutItem->setObjectName("About");
    connect(AboutItem, &QAction::triggered, this, &Form1::About);

    // The desktop's keys for help and for quitting; as shortcuts of the window rather than of
    // the menu items, the menus show no key text.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &Form1::PlayHelp);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this, &QWidget::close);
}

// The focus chain follows the controls' tab indexes; only the five tab stops take Tab.
void Form1::setTabOrder()
{
    std::vector<QWidget*> chain;
    for (int i = 0; i < 25; ++i)
        if (i != 12)
            chain.push_back(Text[i]);
    for (int i = 0; i <= 6; ++i)
        chain.push_back(Try[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, ScoreWord, ScoreVal,
                                                      Try[7], BonusSign, Try[8], Text[12],
                                                      Try[9], HiPlayer, HiScore, Answer,
                                                      Command3})
        chain.push_back(w);
    for (QWidget* w : WhichWord)
        chain.push_back(w);
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void Form1::applyLayout()
{
    auto place = [](QWidget* widget, const Geometry& g) { widget->setGeometry(twipsToPixels(g)); };
    auto placeWithFont = [](QWidget* widget, const Geometry& g, QFont font) {
        widget->setGeometry(twipsToPixels(g));
        font.setPointSizeF(g.FontSize);
        widget->setFont(font);
    };
    for (int i = 0; i < 25; ++i)
        placeWithFont(Text[i], layout_.Text[i], serifFont(12));
    for (int i = 0; i < 10; ++i)
        place(Try[i], layout_.Try[i]);
    for (int i = 0; i < 6; ++i)
        place(WhichWord[i], layout_.WhichWord[i]);
    placeWithFont(Answer, layout_.Answer, serifFont(12));
    placeWithFont(ScoreWord, layout_.ScoreWord, dialogFont());
    placeWithFont(ScoreVal, layout_.ScoreVal, dialogFont());
    placeWithFont(HiPlayer, layout_.HiPlayer, dialogFont());
    placeWithFont(HiScore, layout_.HiScore, dialogFont());
    place(BonusInfo, layout_.BonusInfo);
    place(BonusSign, layout_.BonusSign);
    place(Command1, layout_.Command1);
    place(Command2, layout_.Command2);
    place(Command3, layout_.Command3);
}

void Form1::showBoard()
{
    for (int i = 0; i < 25; ++i)
        showTextBox(Text[i], view_.Text[i]);
    for (int i = 0; i < 10; ++i)
        showTextBox(Try[i], view_.Try[i]);
    for (int i = 0; i < 6; ++i)
        showTextBox(WhichWord[i], view_.WhichWord[i]);
    showTextBox(Answer, view_.Answer);
    showTextBox(BonusSign, view_.BonusSign);
    showColumn(ScoreWord, view_.ScoreWord);
    showColumn(ScoreVal, view_.ScoreVal);
    showColumn(HiPlayer, view_.HiPlayer);
    showColumn(HiScore, view_.HiScore);
    BonusInfo->setText(QString::fromStdString(view_.BonusInfo));
    showButton(Command1, view_.Command1);
    showButton(Command2, view_.Command2);
    showButton(Command3, view_.Command3);

    Options->menuAction()->setEnabled(view_.OptionsEnabled);
    EasyWords->setChecked(view_.EasyWordsChecked);
    AllWords->setChecked(view_.AllWordsChecked);
    EasyPlay->setChecked(view_.EasyPlayChecked);
    MediumPlay->setChecked(view_.MediumPlayChecked);
    HardPlay->setChecked(view_.HardPlayChecked);
    describeBoard(this, view_);
}

void Form1::Load()
{
    try {
        book_.NL = "\r\n";
        session_.GridSize = 5;
        session_.WordsPerGame = 5;
        session_.WordNumber = 1;
        book_.PlayLevel = 1;
        book_.WordSet = 1;
        FillWordList(session_);
        session_.LayoutState = windowStateCode(windowState());
        LoadSettings(book_, view_, settingsPath_);
        SetTriesAllowed(session_, book_.PlayLevel);
        showBoard();
        show();
        Play(game_);
        showBoard();
    } catch (const std::exception& failure) {
        QMessageBox::critical(this, "Lexipeek", QString::fromLocal8Bit(failure.what()));
    }
}

void Form1::chooseOption(void (*handler)(GameContext&))
{
    handler(game_);
    SaveSettings(book_, settingsPath_);
    showBoard();
}

// The squares are locked: a character that does nothing goes on to the square unchanged and
// changes nothing there; one that peeks or moves is used up here and goes no further.
int Form1::squareCharacter(int square, int code)
{
    const GridKeyAction action = GridKeyPress(square, code);
    actOnSquareKey(action);
    return action.kind == GridKeyAction::Nothing ? code : 0;
}

void Form1::squareKeyUp(int square, int keyCode)
{
    actOnSquareKey(GridKeyUp(square, keyCode));
}

void Form1::actOnSquareKey(const GridKeyAction& action)
{
    switch (action.kind) {
    case GridKeyAction::Peek:
        PeekCell(game_, action.square);
        showBoard();
        break;
    case GridKeyAction::Focus:
        FocusSquare(action.square);
        break;
    case GridKeyAction::Nothing:
        break;
    }
}

void Form1::NewHighScore()
{
    if (!hiScoreForm_) {
        hiScoreForm_ = new HiScoreForm(book_, view_, settingsPath_, this);
        connect(hiScoreForm_, &HiScoreForm::mainWindowReturned, this, [this] {
            showBoard();
            setEnabled(true);
            raise();
            activateWindow();
        });
    }
    hiScoreForm_->show();
    hiScoreForm_->activateWindow();
    hiScoreForm_->setFocus();
    hiScoreForm_->raise();
    setEnabled(false);
}

void Form1::PlayHelp()
{
    HelpWindow::showHowToPlay(helpForm_);
}

void Form1::About()
{
    AboutPanel::showAbout(aboutPanel_);
}

void Form1::Beep()
{
    emit beeped();
    QApplication::beep();
}

void Form1::FocusSquare(int square)
{
    Text[square]->setFocus();
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Command3) {
        if (event->type() == QEvent::FocusIn)
            Command3->setText("USE");
        else if (event->type() == QEvent::FocusOut)
            Command3->setText("free look");
        return false;
    }
    if (watched == Answer) {
        // The pointer over the answer box takes the focus there, so a guess can be typed.
        if (event->type() == QEvent::MouseMove)
            Answer->setFocus();
        return false;
    }
    // A click on a square peeks at it; the release that ends a double click is no new click.
    if (event->type() == QEvent::MouseButtonDblClick) {
        ignoreNextRelease_ = true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* square = static_cast<QLineEdit*>(watched);
        const bool click = mouse->button() == Qt::LeftButton && !ignoreNextRelease_
                           && square->rect().contains(mouse->position().toPoint());
        ignoreNextRelease_ = false;
        if (click) {
            PeekCell(game_, static_cast<int>(std::find(Text.begin(), Text.end(), square) - Text.begin()));
            showBoard();
        }
    }
    return false;
}

// Maximizing enlarges the board and restoring brings it back; minimizing changes nothing.
// Qt reports a new window state and the new size apart, and either may come first.
void Form1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Resize();
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Resize();
}

void Form1::Resize()
{
    if (OnResize(session_.LayoutState, windowStateCode(windowState()), layout_))
        applyLayout();
}

void Form1::closeEvent(QCloseEvent* event)
{
    if (helpForm_)
        helpForm_->close();
    if (hiScoreForm_)
        hiScoreForm_->close();
    if (aboutPanel_)
        aboutPanel_->close();
    event->accept();
    emit shutDown();
}
