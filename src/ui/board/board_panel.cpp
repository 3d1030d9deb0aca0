#include "ui/board/board_panel.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

#include "ui/accessibility/accessible_events.h"
#include "ui/accessibility/accessible_line_edit.h"
#include "ui/board/board_accessibility.h"
#include "ui/board/focus_frame_edit.h"
#include "ui/board/key_up_filter.h"
#include "ui/look/widget_look.h"
#include "ui/board/wrapping_button.h"
#include "core/view/tab_order.h"

namespace {

const char* const kFreeLookCaption = "free look";
const char* const kFreeLookFocusedCaption = "USE";

// The captions on the buttons' fixed faces, whatever colours the desktop gives its own
// buttons: black on silver, and white on the free-look button's blue, on which black would
// hardly read.  The free-look caption greys while the button is disabled.
constexpr Rgb kCaptionOnSilver{0, 0, 0};
constexpr Rgb kCaptionOnBlue{255, 255, 255};
constexpr Rgb kDisabledCaptionOnBlue{160, 160, 160};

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
    // Each line keeps to the column's own edge whatever its script: a name written right to
    // left would otherwise go to the far edge, under the points beside it.
    column->setAlignment(alignment | Qt::AlignAbsolute | Qt::AlignTop);
    column->setFocusPolicy(Qt::ClickFocus);  // a locked box: a click takes the keyboard there
    column->setAutoFillBackground(true);
    setBackground(column, colours::Navy);
    setForeground(column, colours::ScoreText);
    return column;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, Rgb face,
                        Rgb captionColour)
{
    auto* button = new WrappingButton(caption, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::StrongFocus);
    setBackground(button, face);
    setForeground(button, captionColour);
    return button;
}

// The score columns' font at the layout's size, or smaller where the face standing in for
// the named one needs more room: every line that a column can hold (the ten high scores, the
// six words of a game with its total) shows whole inside its height.  The enlarged layout
// doubles the font but makes the columns only 1.6 times as high.
QFont columnFont(float pointSize, int height)
{
    constexpr int kMostLines = 10;
    QStringList lines;
    for (int line = 0; line < kMostLines; ++line)
        lines.append(QStringLiteral("0"));
    const QString tallest = lines.join(QLatin1Char('\n'));
    QFont font = dialogFont();
    font.setPointSizeF(pointSize);
    while (QFontMetrics(font).boundingRect(QRect(), Qt::AlignLeft, tallest).height() > height
           && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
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

// The characters before a place in a text, which Qt counts in UTF-16 units.
int charactersBefore(const QString& text, int units)
{
    return static_cast<int>(text.left(units).toUcs4().size());
}

// The answer box's selection, or its caret, in characters.
TextRange selectionOf(const QLineEdit& box)
{
    const QString text = box.text();
    if (!box.hasSelectedText()) {
        const int caret = charactersBefore(text, box.cursorPosition());
        return {caret, caret};
    }
    return {charactersBefore(text, box.selectionStart()),
            charactersBefore(text, box.selectionEnd())};
}

// A change of the answer typed by the player, made in the box as the box makes it itself:
// the letter over the selection, or Backspace.
void drawTyped(QLineEdit* box, const AnswerEdit& edit)
{
    if (edit.text.empty())
        box->backspace();
    else
        box->insert(QString::fromStdString(edit.text));
}

} // namespace

int BoardWidgets::squareOf(const QObject* control) const
{
    const auto found = std::find(squares.begin(), squares.end(), control);
    return found == squares.end() ? -1 : static_cast<int>(found - squares.begin());
}

BoardPanel::BoardPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName("board");
    setAutoFillBackground(true);
    setFont(dialogFont());
    setBackground(this, colours::Navy);
    // The squares take their colours from the board rather than from a palette each.
    setColour(this, {QPalette::Base}, colours::SquareFace);
    setColour(this, {QPalette::Text}, colours::SquareText);
    createControls();
    setTabOrder();
}

void BoardPanel::createControls()
{
    squareKeyUps_ = new KeyUpFilter(this, [this](QWidget* square, int key) {
        read(KeyLetGo{key}, targetOf(square));
    });
    // Created in order, so that a later square lies in front of an earlier one.
    for (int i = 0; i < kSquareCount; ++i) {
        QLineEdit* square = makeLockedBox(this, new FocusFrameEdit, QString("square%1").arg(i));
        square->installEventFilter(this);
        squareKeyUps_->watch(square);  // after the panel's filter, so that it sees keys first
        sayTextInNameOnly(square);
        w_.squares[i] = square;
    }

    const std::string tryTip = tryMarksTip();
    for (int i = 0; i < kMostTries; ++i)
        w_.tryMarks[i] = makeMark(this, QString("tryMark%1").arg(i), tryTip.c_str());
    for (int i = 0; i < kMostWords; ++i) {
        QLineEdit* mark = makeMark(this, QString("wordMark%1").arg(i), kWordMarksTip);
        mark->setFont(serifFont(6));
        mark->setCursor(Qt::ArrowCursor);
        w_.wordMarks[i] = mark;
    }

    w_.freeLookButton =
        makeButton(this, "freeLookButton", kFreeLookCaption, colours::Blue, kCaptionOnBlue);
    QPalette greyed = w_.freeLookButton->palette();
    greyed.setColor(QPalette::Disabled, QPalette::ButtonText, toQColor(kDisabledCaptionOnBlue));
    w_.freeLookButton->setPalette(greyed);
    w_.freeLookButton->setFont(serifFont(6.75));
    w_.freeLookButton->setToolTip(kFreeLookTip);

    w_.answerBox = makeLockedBox(this, new QLineEdit, "answerBox");
    w_.answerBox->setContextMenuPolicy(Qt::DefaultContextMenu);
    setForeground(w_.answerBox, colours::SquareText);
    w_.answerBox->setMouseTracking(true);  // every movement of the pointer over it, not only drags
    // What the box changes by its own means (pasting, deleting forward, undoing) is the
    // answer's new text; what the board draws in it is the answer already.
    connect(w_.answerBox, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (const std::optional<Input> edited = readAnswerEdited(text.toStdString(), view_))
            emit inputRead(*edited);
    });

    // The words lie over their points, and the high scores over their names, where the
    // columns overlap.
    w_.gamePoints = makeColumn(this, "gamePoints", Qt::AlignRight);
    w_.gameWords = makeColumn(this, "gameWords", Qt::AlignLeft);
    w_.highScoreNames = makeColumn(this, "highScoreNames", Qt::AlignLeft);
    w_.highScorePoints = makeColumn(this, "highScorePoints", Qt::AlignRight);

    w_.bonusSign = makeLockedBox(this, new QLineEdit("BONUS WORD!"), "bonusSign");
    w_.bonusSign->setFrame(false);
    setBackground(w_.bonusSign, colours::Navy);
    setForeground(w_.bonusSign, colours::Red);

    w_.hintLine = new QLabel(this);
    w_.hintLine->setObjectName("hintLine");
    w_.hintLine->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setForeground(w_.hintLine, colours::Red);

    w_.playAgainButton = makeButton(this, "playAgainButton", "&Play Again", colours::Silver,
                                      kCaptionOnSilver);
    QFont bold = sansSerifFont(8.25);
    bold.setBold(true);
    w_.playAgainButton->setFont(bold);

    w_.exitButton = makeButton(this, "exitButton", "E&xit", colours::Silver, kCaptionOnSilver);

    for (QPushButton* button : {w_.freeLookButton, w_.playAgainButton, w_.exitButton})
        connect(button, &QPushButton::clicked, this,
                [this, button] { read(Clicked{}, targetOf(button)); });
    for (QWidget* control : std::initializer_list<QWidget*>{
             w_.freeLookButton, w_.answerBox, w_.gameWords, w_.gamePoints, w_.highScoreNames,
             w_.highScorePoints, w_.bonusSign, w_.playAgainButton, w_.exitButton})
        control->installEventFilter(this);
}

// The chain Tab follows, as the board's keyboard order gives it (core/tab_order.h): the
// stops take the keyboard from Tab, the other controls only from a click, or not at all.
void BoardPanel::setTabOrder()
{
    auto widgetAt = [this](ControlPlace place) -> QWidget* {
        switch (place.control) {
        case BoardControl::Square: return w_.squares[place.index];
        case BoardControl::TryMark: return w_.tryMarks[place.index];
        case BoardControl::WordMark: return w_.wordMarks[place.index];
        case BoardControl::PlayAgainButton: return w_.playAgainButton;
        case BoardControl::ExitButton: return w_.exitButton;
        case BoardControl::BonusSign: return w_.bonusSign;
        case BoardControl::AnswerBox: return w_.answerBox;
        case BoardControl::FreeLookButton: return w_.freeLookButton;
        }
        return nullptr;
    };
    QWidget* previous = nullptr;
    for (const ControlPlace place : kTabChain) {
        QWidget* widget = widgetAt(place);
        if (takesTab(place))
            widget->setFocusPolicy(Qt::StrongFocus);
        if (previous != nullptr)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void BoardPanel::placeControls(const WindowLayout& layout)
{
    auto place = [](QWidget* widget, const Geometry& g) { widget->setGeometry(twipsToPixels(g)); };
    auto placeWithFont = [](QWidget* widget, const Geometry& g, QFont font) {
        widget->setGeometry(twipsToPixels(g));
        font.setPointSizeF(g.fontSize);
        widget->setFont(font);
    };
    for (int i = 0; i < kSquareCount; ++i)
        placeWithFont(w_.squares[i], layout.squares[i], serifFont(12));
    for (int i = 0; i < kMostTries; ++i)
        place(w_.tryMarks[i], layout.tryMarks[i]);
    for (int i = 0; i < kMostWords; ++i)
        place(w_.wordMarks[i], layout.wordMarks[i]);
    placeWithFont(w_.answerBox, layout.answerBox, serifFont(12));
    // The four columns share one font, so that their lines stay side by side.
    const std::array columns{std::pair{w_.gameWords, layout.gameWords},
                             std::pair{w_.gamePoints, layout.gamePoints},
                             std::pair{w_.highScoreNames, layout.highScoreNames},
                             std::pair{w_.highScorePoints, layout.highScorePoints}};
    int lowest = twipsToPixels(layout.highScoreNames).height();
    for (const auto& [column, g] : columns)
        lowest = std::min(lowest, twipsToPixels(g).height());
    const QFont scores = columnFont(layout.highScoreNames.fontSize, lowest);
    for (const auto& [column, g] : columns) {
        place(column, g);
        column->setFont(scores);
    }
    place(w_.hintLine, layout.hintLine);
    place(w_.bonusSign, layout.bonusSign);
    place(w_.playAgainButton, layout.playAgainButton);
    place(w_.exitButton, layout.exitButton);
    place(w_.freeLookButton, layout.freeLookButton);
}

void BoardPanel::draw(const GameView& view, const SpokenView& spoken,
                      const std::optional<AnswerEdit>& typed)
{
    view_ = view;
    if (typed)
        drawTyped(w_.answerBox, *typed);
    // What changed is said in words; the texts set here are not read out as if typed.
    const QuietTextChanges quiet;
    for (int i = 0; i < kSquareCount; ++i)
        showText(w_.squares[i], view.squares[i]);
    for (int i = 0; i < kMostTries; ++i)
        showMark(w_.tryMarks[i], view.tryMarks[i]);
    for (int i = 0; i < kMostWords; ++i)
        showMark(w_.wordMarks[i], view.wordMarks[i]);
    showText(w_.answerBox, view.answerText);
    showFace(w_.answerBox, view.answerFace);
    w_.answerBox->setReadOnly(view.answerLocked);
    w_.bonusSign->setVisible(view.bonusSignShown);
    showText(w_.gameWords, view.gameWords);
    showText(w_.gamePoints, view.gamePoints);
    showText(w_.highScoreNames, view.highScoreNames);
    showText(w_.highScorePoints, view.highScorePoints);
    showText(w_.hintLine, view.hintLine);
    w_.playAgainButton->setVisible(view.playAgainShown);
    w_.exitButton->setVisible(view.playAgainShown);
    w_.freeLookButton->setEnabled(view.freeLookEnabled);
    w_.freeLookButton->setVisible(view.freeLookShown);
    describeBoard(w_, spoken);
}

void BoardPanel::focusSquare(int square)
{
    w_.squares[square]->setFocus();
}

void BoardPanel::discardHeldKeys()
{
    squareKeyUps_->discardWaiting();
}

bool BoardPanel::readWindowKey(const QKeyEvent& event)
{
    return read(keyPressedOf(event), Target{});
}

Target BoardPanel::targetOf(const QObject* control) const
{
    if (const int square = w_.squareOf(control); square >= 0)
        return {.control = Control::Square, .square = square};
    if (control == w_.answerBox)
        return {.control = Control::AnswerBox, .selection = selectionOf(*w_.answerBox)};
    for (auto [button, kind] : {std::pair{w_.freeLookButton, Control::FreeLookButton},
                                std::pair{w_.playAgainButton, Control::PlayAgainButton},
                                std::pair{w_.exitButton, Control::ExitButton}})
        if (control == button)
            return {.control = kind, .usable = button->isVisible() && button->isEnabled()};
    return {};
}

bool BoardPanel::read(const PlayerAction& action, const Target& target)
{
    const ReadInput read = readInput(action, target, view_);
    if (read.input)
        emit inputRead(*read.input);
    return read.usedUp;
}

bool BoardPanel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return read(keyPressedOf(*static_cast<QKeyEvent*>(event)), targetOf(watched));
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

// A click on a square peeks at it; the release that ends a double click is no new click.
bool BoardPanel::squareMouseEvent(int square, QEvent* event)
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
        read(Clicked{}, {.control = Control::Square, .square = square});
    return false;
}
