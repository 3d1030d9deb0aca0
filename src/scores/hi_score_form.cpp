#include "scores/hi_score_form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>
#include <QWindow>

#include <limits>

#include "platform/char_key_filter.h"
#include "platform/widget_look.h"
#include "scores/name_entry.h"
#include "scores/settings_file.h"

namespace {

constexpr Rgb kFormFace{128, 128, 255};
constexpr Rgb kLabelFace{255, 224, 192};
constexpr Rgb kNameBoxFace{255, 255, 192};

// The 31 spaces after "Congratulations!" push the rest onto the next line.
const char* const kLabel1Caption =
    "Congratulations!                               You have earned a new high score!  "
    "Enter your name or initials below:";

// Text that reaches the name box in one piece, pasted or dropped, obeys the same rule as
// typed characters.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        const std::u16string clean = CleanName(input.toStdU16String());
        if (clean != input.toStdU16String()) {
            pos = static_cast<int>(CleanName(input.left(pos).toStdU16String()).size());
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

HiScoreForm::HiScoreForm(ScoreBook& book, BoardView& view, std::filesystem::path settingsFile,
                         QWidget* mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      book_(book), view_(view), settingsFile_(std::move(settingsFile))
{
    setObjectName("HiScoreForm");
    setWindowTitle("Form2");
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    setBackground(this, kFormFace);
    setFont(dialogFont());

    Label1 = new QLabel(QString::fromLatin1(kLabel1Caption), this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setAutoFillBackground(true);
    setBackground(Label1, kLabelFace);
    Label1->setGeometry(twipsToPixels(Geometry{240, 120, 2775, 615}));
    fitTextToBox(Label1);

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setAccessibleName("Your name or initials");
    Text1->setMaxLength(std::numeric_limits<int>::max());
    Text1->setValidator(new NameValidator(Text1));
    setBackground(Text1, kNameBoxFace);
    Text1->setGeometry(twipsToPixels(Geometry{240, 840, 2775, 495}));
    new CharKeyFilter(Text1, [this](int code) { return nameKey(code); });
    setFocusProxy(Text1);

    const QRect client = twipsToPixels(Geometry{6180, 5190, 3285, 1485});
    setGeometry(client);
    setFixedSize(client.size());

    if (mainWindow != nullptr) {
        setWindowModality(Qt::WindowModal);
        winId();
        windowHandle()->setTransientParent(mainWindow->window()->windowHandle());
        // A click on the main window makes the window manager activate it, and the keys
        // typed next would go to a window that ignores them.  While the dialog is shown and
        // the main window takes no input, the dialog takes the activation straight back.
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                [this, owner = QPointer<QWidget>(mainWindow->window())](QWindow* focused) {
                    if (owner && focused == owner->windowHandle() && !owner->isEnabled()
                        && isVisible())
                        activateWindow();
                });
    }
}

int HiScoreForm::nameKey(int code)
{
    const NameKeyOutcome outcome =
        EnterHighScore(book_, view_, Text1->text().toStdString(), code);
    if (outcome.confirmed) {
        // The box keeps the name for the next game but not the undo steps that typed it,
        // which would otherwise pile up over a long run.
        Text1->setText(Text1->text());
        hide();
        emit mainWindowReturned();
        if (outcome.entered)
            SaveSettings(book_, settingsFile_);
    }
    return outcome.code;
}

void HiScoreForm::closeEvent(QCloseEvent* event)
{
    if (isVisible())
        nameKey(13);
    event->accept();
}
