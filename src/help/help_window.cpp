#include "help/help_window.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QShortcut>

#include "help/help_printing.h"
#include "help/how_to_play_text.h"
#include "platform/app_icon.h"
#include "platform/print_module.h"
#include "platform/printer_device.h"
#include "platform/widget_look.h"

namespace {

constexpr Rgb kPurple{128, 0, 128};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// Colours one role in every state, leaving the rest, such as the scroll bar's, to the system.
void setRole(QWidget* widget, QPalette::ColorRole role, Rgb colour)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, toQColor(colour));
    widget->setPalette(palette);
}

} // namespace

HelpWindow::HelpWindow(PrinterSource printerSource)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                               | Qt::WindowCloseButtonHint),
      printerSource_(printerSource ? std::move(printerSource) : openInstalledSystemPrinter)
{
    setObjectName("HelpWindow");
    setAttribute(Qt::WA_DeleteOnClose);  // closing discards the window and its size state
    setWindowTitle("Lexipeek Help");
    setWindowIcon(appIcon());

    largeAction_ = menuBar()->addAction("&Large", this, [this] { setSize(kHelpLarge); });
    largeAction_->setObjectName("largeAction");
    smallAction_ = menuBar()->addAction("&Small", this, [this] { setSize(kHelpSmall); });
    smallAction_->setObjectName("smallAction");
    smallAction_->setEnabled(false);
    printAction_ = menuBar()->addAction("&Print", this, &HelpWindow::print);
    printAction_->setObjectName("printAction");
    // Escape closes the window, as the close button does; the menu commands show no keys.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    auto* inside = new QWidget(this);
    inside->setAutoFillBackground(true);
    setRole(inside, QPalette::Window, kPurple);
    setRole(inside, QPalette::WindowText, kBlack);
    setCentralWidget(inside);

    // Locked: the player can scroll, select and copy, but not change the text.
    textBox_ = new QPlainTextEdit(inside);
    textBox_->setObjectName("textBox");
    textBox_->setAccessibleName("How to Play");
    textBox_->setReadOnly(true);
    textBox_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    textBox_->setFrameShape(QFrame::NoFrame);
    textBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setRole(textBox_, QPalette::Base, kWhite);
    setRole(textBox_, QPalette::Text, kBlack);
    textBox_->setGeometry(twipsToPixels(kHelpBoxAtCreation));
    textBox_->setPlainText("Lexipeek Help should be here.\n");

    // The inside area, below the menu bar, stands at its screen position; the frame and the
    // title bar are the window system's.
    const QRect inner = twipsToPixels(kHelpInsideAtCreation);
    const int menuHeight = menuBar()->sizeHint().height();
    setGeometry(inner.adjusted(0, -menuHeight, 0, 0));
    setFixedSize(size());
}

HelpWindow::~HelpWindow() = default;

HelpWindow* HelpWindow::showHowToPlay(QPointer<HelpWindow>& window)
{
    if (!window)
        window = new HelpWindow;
    window->showHowToPlayText();
    // Asked for again, it comes back to the front, out of the taskbar if it was minimized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void HelpWindow::showHowToPlayText()
{
    textBox_->setPlainText(QString::fromStdString(howToPlayText()));
}

std::string HelpWindow::text() const
{
    return textBox_->toPlainText().toStdString();
}

// The window's values are its outer rectangle; the window system's frame is taken off to
// find the inside.  Before the window has been shown it has no frame yet.
void HelpWindow::setSize(const HelpSize& size)
{
    QFont font = textBox_->font();
    font.setPointSizeF(size.fontSize);
    textBox_->setFont(font);

    const QRect outer = twipsToPixels(Geometry{size.left, size.top, size.width, size.height});
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QRect inside = outer.adjusted(client.left() - frame.left(), client.top() - frame.top(),
                                        client.right() - frame.right(),
                                        client.bottom() - frame.bottom());
    setFixedSize(inside.size());
    setGeometry(inside);

    textBox_->setGeometry(twipsToPixels(
        Geometry{size.boxLeft, kHelpBoxAtCreation.top, size.boxWidth, size.boxHeight}));
    largeAction_->setEnabled(size.largeEnabled);
    smallAction_->setEnabled(size.smallEnabled);
}

void HelpWindow::print()
{
    std::optional<std::string> failure;
    try {
        if (!printer_)
            printer_ = printerSource_();
        failure = printHelpText(*printer_, text());
    } catch (const PrinterError& error) {
        failure = error.what();
    }
    if (!failure)
        return;
    // The command ends here and the box stays up on its own; being modal to this window, it
    // keeps a second print from starting before the player has read it.
    auto* box = new QMessageBox(QMessageBox::Warning, "Lexipeek",
                                QString::fromStdString(*failure), QMessageBox::Ok, this);
    box->setObjectName("printFailure");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
