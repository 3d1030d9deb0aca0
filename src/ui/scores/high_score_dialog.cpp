#include "ui/scores/high_score_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>
#include <QWindow>

#include <limits>

#include "ui/accessibility/accessible_events.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/accessibility/announcer.h"
#include "ui/window/frame_buttons.h"
#include "ui/board/typed_character.h"
#include "ui/look/widget_look.h"
#include "core/speech/announcements.h"
#include "core/game/name_entry.h"

namespace {

constexpr Rgb kFormFace{128, 128, 255};
constexpr Rgb kLabelFace{255, 224, 192};
constexpr Rgb kNameBoxFace{255, 255, 192};
// The texts on those faces, whatever colours the desktop gives its own texts.
constexpr Rgb kText{0, 0, 0};

// Text that reaches the name box in one piece, pasted or dropped, obeys the same rule as
// typed characters.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        const std::u16string clean = cleanName(input.toStdU16String());
        if (clean != input.toStdU16String()) {
            pos = static_cast<int>(cleanName(input.left(pos).toStdU16String()).size());
            input = QString::fromStdU16String(clean);
        }
        return Acceptable;
    }
};

// The label's box was laid out for a small dialog font.  Where the face standing in for it
// is wider, its size comes down until the whole text shows inside the box.
void fitTextToBox(QLabel* label)
{
    QFont font = label->font();
    while (label->heightForWidth(label->width()) > label->height() && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
    }
}

} // namespace

HighScoreDialog::HighScoreDialog(Play play, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      play_(std::move(play))
{
    setObjectName("highScoreDialog");
    setWindowTitle("Form2");
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    setBackground(this, kFormFace);
    setFont(dialogFont());
    setAccessibleRole(this, QAccessible::Dialog);
    setAccessibleName(kNameDialogName);

    message_ = new QLabel(this);
    setAccessibleRole(message_, QAccessible::Client);  // read as the dialog's name says below
    message_->setText(QString::fromLatin1(kNameDialogMessage));
    message_->setObjectName("message");
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message_->setAutoFillBackground(true);
    setBackground(message_, kLabelFace);
    setForeground(message_, kText);
    message_->setGeometry(twipsToPixels(Geometry{240, 120, 2775, 615}));
    fitTextToBox(message_);

    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName("nameBox");
    nameBox_->setAccessibleName(kNameBoxName);
    nameBox_->setMaxLength(std::numeric_limits<int>::max());
    nameBox_->setValidator(new NameValidator(nameBox_));
    setBackground(nameBox_, kNameBoxFace);
    setForeground(nameBox_, kText);
    nameBox_->setGeometry(twipsToPixels(Geometry{240, 840, 2775, 495}));
    nameBox_->installEventFilter(this);
    setFocusProxy(nameBox_);
    // The dialog's name and description say what the message says, and how the game ended:
    // the message is not read again, and the name box is named by itself, short enough to
    // leave room on a braille display for the name typed.
    // What the dialog says beyond its description comes from the main window: Orca says a
    // notification's window first, and this one's name and description would come again.
    announcer_ = new Announcer(mainWindow != nullptr ? mainWindow->window() : this);

    const QRect client = twipsToPixels(Geometry{6180, 5190, 3285, 1485});
    setGeometry(client);
    setFixedSize(client.size());
    keepToFrameButtons(this);

    if (mainWindow != nullptr) {
        // Not modal: the main window takes no input while the dialog is shown (the main
        // window disables itself), but a modal dialog would also keep the window manager's
        // close from it, and its close button ends the game at any time.
        winId();
        windowHandle()->setTransientParent(mainWindow->window()->windowHandle());
        // A click on the main window makes the window manager activate it, and the keys
        // typed next would go to a window that ignores them.  While the dialog is shown and
        // the main window takes no input, the dialog takes the activation straight back.
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                [this, owner = QPointer<QWidget>(mainWindow->window())](QWindow* focused) {
                    if (owner && focused == owner->windowHandle() && !owner->isEnabled()
                        && isVisible())
                        comeForward();
                });
    }
}

void HighScoreDialog::ask(const QString& spokenLeadIn)
{
    keysStartOnActivation_ = true;
    nameOffered_ = !nameBox_->text().isEmpty();
    // The name last entered is selected: typing replaces it, Enter keeps it, and a screen
    // reader reads it whole.
    nameBox_->selectAll();
    setAccessibleDescription(QString::fromStdString(
        nameDialogDescription(spokenLeadIn.toStdString(), nameOffered_)));
    show();
    activateWindow();
    setFocus();
    raise();
}

// Every key typed into the name box: Enter confirms the name, and a character a name may not
// hold never reaches it, nor does a key the player cannot have meant for the dialog, nor a
// letter typed with Alt, which is a menu's key elsewhere.
bool HighScoreDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if (watched != nameBox_ || (!press && event->type() != QEvent::KeyRelease))
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const std::optional<char16_t> typed = typedCharacter(key);
    // Within the moment a key held down since before does nothing, and an Enter is the
    // game's last one, hurried or bounced, which says so; a letter typed ahead is the name's.
    if (!keys_.meant(key)) {
        if (!press || keys_.repeated(key))
            return press;
        if (typed && *typed == u'\r') {
            say(NameDialogKey::EarlyEnter);
            return true;
        }
    }
    if (press) {
        if (const std::optional<NameDialogKey> idle = idleKey(key)) {
            say(*idle);
            return true;
        }
    }
    if (!typed)
        return false;
    if (*typed == u'\r') {
        confirm();
        return true;
    }
    if (*typed != u'\b' && (key.modifiers() & (Qt::AltModifier | Qt::MetaModifier)))
        return true;
    const int allowed = nameCharacter(*typed);
    if (allowed == *typed)
        return false;
    if (allowed != 0)
        nameBox_->insert(QString(QChar(static_cast<char16_t>(allowed))));
    return true;
}

void HighScoreDialog::say(NameDialogKey key)
{
    announcer_->announce(QString::fromStdString(nameDialogKeyAnnouncement(key, nameOffered_)));
}

std::optional<NameDialogKey> HighScoreDialog::idleKey(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return NameDialogKey::Tab;
    case Qt::Key_F2: return NameDialogKey::Scores;
    case Qt::Key_Escape: return NameDialogKey::Escape;
    case Qt::Key_Q:
        if (held == Qt::ControlModifier)
            return NameDialogKey::Quit;
        return std::nullopt;
    default: return std::nullopt;
    }
}

void HighScoreDialog::confirm()
{
    nameEntered_ = play_(EnterName{nameBox_->text().toStdString()});
    enteredName_ = nameBox_->text();
    // The box keeps the name for the next game but not the undo steps that typed it, which
    // would otherwise pile up over a long run.  The selection it drops is no news to the ear.
    const QuietTextChanges quiet;
    nameBox_->setText(nameBox_->text());
    hide();
    emit finished();
}

void HighScoreDialog::comeForward()
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // A Wayland client can neither take the keyboard for itself nor bring a minimized
        // window back, but the compositors give both to a window shown anew in front of the
        // one the player is in (mutter and Weston do).
        hide();
        show();
    } else if (windowState() & Qt::WindowMinimized) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    raise();
    activateWindow();
    nameBox_->setFocus();
}

void HighScoreDialog::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && keysStartOnActivation_) {
        keysStartOnActivation_ = false;
        keys_.start();
        // A braille display shows the name box as it is reached, not the description that
        // says how the game ended: it shows that next, until the first key.
        QMetaObject::invokeMethod(
            this, [this] { announcer_->display(accessibleDescription()); },
            Qt::QueuedConnection);
    }
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)
        && isVisible())
        QMetaObject::invokeMethod(this, &HighScoreDialog::comeForward, Qt::QueuedConnection);
}

void HighScoreDialog::closeEvent(QCloseEvent* event)
{
    if (isVisible())
        confirm();
    event->accept();
}
