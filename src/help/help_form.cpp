#include "help/help_form.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QShortcut>

#include "game/board_view.h"
#include "help/help_printing.h"
#include "help/how_to_play_text.h"
#include "platform/app_icon.h"
#include "platform/qt_printer_device.h"
#include "platform/widget_look.h"
#include "scores/score_book.h"

namespace {

// Colours one role in every state, leaving the rest, such as the scroll bar's, to the system.
void setRole(QWidget* widget, QPalette::ColorRole role, Rgb colour)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, toQColor(colour));
    widget->setPalette(palette);
}

QString toBoxText(const std::string& text, const std::string& NL)
{
    return QString::fromStdString(text).replace(QString::fromStdString(NL), "\n");
}

} // namespace

HelpForm::HelpForm(ScoreBook& book, std::unique_ptr<PrinterDevice> printer)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                               | Qt::WindowCloseButtonHint),
      book_(book),
      printer_(printer ? std::move(printer) : std::make_unique<QtPrinterDevice>())
{
    setObjectName("HelpForm");
    setAttribute(Qt::WA_DeleteOnClose);  // closing discards the window and its size state
    setWindowTitle("Lexipeek Help");
    setWindowIcon(AppIcon());
    book_.NL = "\r\n";

    Widen = menuBar()->addAction("&Large", this, [this] { setSize(kHelpLarge); });
    Widen->setObjectName("Widen");
    Narrow = menuBar()->addAction("&Small", this, [this] { setSize(kHelpSmall); });
    Narrow->setObjectName("Narrow");
    Narrow->setEnabled(false);
    Print = menuBar()->addAction("&Print", this, &HelpForm::PrintClick);
    Print->setObjectName("Print");
    // Escape closes the window, as the close button does; the menu commands show no keys.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    auto* inside = new QWidget(this);
    inside->setAutoFillBackground(true);
    setRole(inside, QPalette::Window, colours::Purple);
    setRole(inside, QPalette::WindowText, Rgb{0, 0, 0});
    setCentralWidget(inside);

    // Locked: the player can scroll, select and copy, but not change the text.
    HelpTextBox = new QPlainTextEdit(inside);
    HelpTextBox->setObjectName("HelpTextBox");
    HelpTextBox->setAccessibleName("How to Play");
    HelpTextBox->setReadOnly(true);
    HelpTextBox->setTextInteractionFlags(Qt::TextSelectableByMouse
                                         | Qt::TextSelectableByKeyboard);
    HelpTextBox->setFrameShape(QFrame::NoFrame);
    HelpTextBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    HelpTextBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HelpTextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setRole(HelpTextBox, QPalette::Base, Rgb{255, 255, 255});
    setRole(HelpTextBox, QPalette::Text, Rgb{0, 0, 0});
    HelpTextBox->setGeometry(twipsToPixels(kHelpBoxAtCreation));
    HelpTextBox->setPlainText(toBoxText("Lexipeek Help should be here." + book_.NL, book_.NL));

    // The inside area, below the menu bar, stands at its screen position; the frame and the
    // title bar are the window system's.
    const QRect inner = twipsToPixels(kHelpInsideAtCreation);
    const int menuHeight = menuBar()->sizeHint().height();
    setGeometry(inner.adjusted(0, -menuHeight, 0, 0));
    setFixedSize(size());
}

HelpForm::~HelpForm() = default;

HelpForm* HelpForm::PlayHelp(QPointer<HelpForm>& window, ScoreBook& book)
{
    if (!window)
        window = new HelpForm(book);
    window->HowToPlayText();
    // Asked for again, it comes back to the front, out of the taskbar if it was minimized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void HelpForm::HowToPlayText()
{
    HelpTextBox->setPlainText(toBoxText(HowToPlayTextContent(book_.NL), book_.NL));
}

std::string HelpForm::text() const
{
    return HelpTextBox->toPlainText().replace("\n", QString::fromStdString(book_.NL))
        .toStdString();
}

// The window's values are its outer rectangle; the window system's frame is taken off to
// find the inside.  Before the window has been shown it has no frame yet.
void HelpForm::setSize(const HelpSize& size)
{
    QFont font = HelpTextBox->font();
    font.setPointSizeF(size.FontSize);
    HelpTextBox->setFont(font);

    const QRect outer = twipsToPixels(Geometry{size.Left, size.Top, size.Width, size.Height});
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QRect inside = outer.adjusted(client.left() - frame.left(), client.top() - frame.top(),
                                        client.right() - frame.right(),
                                        client.bottom() - frame.bottom());
    setFixedSize(inside.size());
    setGeometry(inside);

    HelpTextBox->setGeometry(
        twipsToPixels(Geometry{size.BoxLeft, kHelpBoxAtCreation.Top, size.BoxWidth,
                               size.BoxHeight}));
    Widen->setEnabled(size.LargeEnabled);
    Narrow->setEnabled(size.SmallEnabled);
}

void HelpForm::PrintClick()
{
    const std::optional<std::string> failure = PrintHelpText(*printer_, text());
    if (!failure)
        return;
    // The command ends here and the box stays up on its own; being modal to this window, it
    // keeps a second print from starting before the player has read it.
    auto* box = new QMessageBox(QMessageBox::Warning, "Lexipeek",
                                QString::fromStdString(*failure), QMessageBox::Ok, this);
    box->setObjectName("PrintFailure");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
