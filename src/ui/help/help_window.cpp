#include "ui/help/help_window.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTimer>

#include <atomic>
#include <thread>

#include "core/speech/announcements.h"
#include "core/help/help_printing.h"
#include "core/help/how_to_play_text.h"
#include "core/help/print_failures.h"
#include "ui/accessibility/announcer.h"
#include "ui/look/app_icon.h"
#include "ui/window/frame_buttons.h"
#include "ui/help/print_module.h"
#include "core/help/printer_device.h"
#include "ui/look/widget_look.h"

namespace {

constexpr Rgb kPurple{128, 0, 128};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// The job's printer, refusing every call once the window has given the job up: a print
// server that answers again late then prints nothing that the player was told had failed.
class UnlessGivenUp final : public PrinterDevice {
public:
    UnlessGivenUp(PrinterDevice& printer, const std::atomic<bool>& givenUp)
        : printer_(printer), givenUp_(givenUp)
    {
    }
    void killDoc() override { go().killDoc(); }
    void setOrientation(Orientation orientation) override { go().setOrientation(orientation); }
    void setCopies(int copies) override { go().setCopies(copies); }
    void setScaleMode(ScaleMode scaleMode) override { go().setScaleMode(scaleMode); }
    void setCurrentX(float x) override { go().setCurrentX(x); }
    float textWidth(const std::string& text) override { return go().textWidth(text); }
    void printLine(const std::string& text) override { go().printLine(text); }
    void endDoc() override { go().endDoc(); }

private:
    PrinterDevice& go() const
    {
        if (givenUp_)
            throw PrinterError("The print was given up.");
        return printer_;
    }

    PrinterDevice& printer_;
    const std::atomic<bool>& givenUp_;
};

} // namespace

// A print on its way.  The window and the job's thread share it; the printer is the job's
// until the job is done.
struct PrintJob {
    HelpWindow::PrinterSource printerSource;
    std::unique_ptr<PrinterDevice> printer;  // opened by the job when the window had none
    std::string text;
    std::atomic<bool> givenUp{false};
};

HelpWindow::HelpWindow(PrinterSource printerSource)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                               | Qt::WindowCloseButtonHint),
      printerSource_(printerSource ? std::move(printerSource)
                                   : [module = installedPrintModule()] {
                                         return openSystemPrinter(module);
                                     })
{
    setObjectName("HelpWindow");
    setAttribute(Qt::WA_DeleteOnClose);  // closing discards the window and its size state
    setWindowTitle("Lexipeek Help");
    setWindowIcon(appIcon());

    largeAction_ = menuBar()->addAction("&Large", this, [this] {
        setSize(kHelpLarge);
        sizeToSay_ = QString::fromStdString(helpSizeAnnouncement(true));
    });
    largeAction_->setObjectName("largeAction");
    smallAction_ = menuBar()->addAction("&Small", this, [this] {
        setSize(kHelpSmall);
        sizeToSay_ = QString::fromStdString(helpSizeAnnouncement(false));
    });
    smallAction_->setObjectName("smallAction");
    smallAction_->setEnabled(false);
    printAction_ = menuBar()->addAction("&Print", this, &HelpWindow::print);
    printAction_->setObjectName("printAction");
    // A command chosen by its key leaves the keyboard in the text, but a screen reader on the
    // menu item it named, greyed once the item is disabled, where the arrows read nothing.
    for (QAction* command : {largeAction_, smallAction_, printAction_})
        connect(command, &QAction::triggered, this, &HelpWindow::sayFocusBackOnText,
                Qt::QueuedConnection);
    printWait_ = new QTimer(this);
    printWait_->setSingleShot(true);
    connect(printWait_, &QTimer::timeout, this, &HelpWindow::printGivenUp);
    // Escape closes the window, as the close button does; the menu commands show no keys.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    auto* inside = new QWidget(this);
    inside->setAutoFillBackground(true);
    setColour(inside, {QPalette::Window}, kPurple);
    setColour(inside, {QPalette::WindowText}, kBlack);
    setCentralWidget(inside);
    announcer_ = new Announcer(inside);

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
    setColour(textBox_, {QPalette::Base}, kWhite);
    setColour(textBox_, {QPalette::Text}, kBlack);
    textBox_->setGeometry(twipsToPixels(kHelpBoxAtCreation));
    textBox_->setPlainText("Lexipeek Help should be here.\n");

    // The inside area, below the menu bar, stands at its screen position; the frame and the
    // title bar are the window system's.
    const QRect inner = twipsToPixels(kHelpInsideAtCreation);
    const int menuHeight = menuBar()->sizeHint().height();
    setGeometry(inner.adjusted(0, -menuHeight, 0, 0));
    setFixedSize(size());
    keepToFrameButtons(this);
}

HelpWindow::~HelpWindow() = default;

HelpWindow* HelpWindow::showHowToPlay(QPointer<HelpWindow>& window)
{
    if (!window)
        window = new HelpWindow;
    window->showHowToPlayText();
    // Said once the window is active and its text has been named: shown before, it would be
    // lost or cut short.
    window->keysToSay_ = QString::fromStdString(helpWindowAnnouncement());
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

bool HelpWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate && !keysToSay_.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this] {
                announcer_->announce(keysToSay_);
                keysToSay_.clear();
            },
            Qt::QueuedConnection);
    return handled;
}

void HelpWindow::sayFocusBackOnText()
{
    if (!textBox_->hasFocus())
        return;  // a message box, or another window, has the keyboard
    QAccessibleEvent focus(textBox_, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    // The new size is said once the text is named again, which would cut it short.
    announcer_->announce(sizeToSay_);
    sizeToSay_.clear();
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

// The printer is looked up, the document laid out and the job sent on a thread of the job's
// own: each of these may wait on the print server, for minutes when it hangs.  The window
// hears the outcome back on its own thread.
void HelpWindow::print()
{
    // One print at a time: the busy pointer says that one is on its way.
    if (!printPresses_.isNewPress() || job_)
        return;
    auto job = std::make_shared<PrintJob>();
    job->printerSource = printerSource_;
    job->printer = std::move(printer_);
    job->text = text();
    job_ = job;
    textCursor_ = textBox_->viewport()->cursor();
    setCursor(Qt::BusyCursor);
    textBox_->viewport()->setCursor(Qt::BusyCursor);
    printWait_->start(printWaitLimit_);

    std::thread([job, window = QPointer<HelpWindow>(this)] {
        std::optional<std::string> failure;
        try {
            if (!job->printer)
                job->printer = job->printerSource();
            UnlessGivenUp printer(*job->printer, job->givenUp);
            failure = printHelpText(printer, job->text);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        QMetaObject::invokeMethod(
            qApp,
            [job, window, failure] {
                if (window)
                    window->printDone(job, failure);
                else if (failure && !job->givenUp) {
                    // The help window was closed meanwhile; the player still hears of it.
                    auto* box = new QMessageBox(QMessageBox::Warning, "Lexipeek",
                                                QString::fromStdString(*failure));
                    box->setAttribute(Qt::WA_DeleteOnClose);
                    box->show();
                }
            },
            Qt::QueuedConnection);
    }).detach();
}

void HelpWindow::printDone(const std::shared_ptr<PrintJob>& job,
                           const std::optional<std::string>& failure)
{
    if (job != job_)
        return;  // given up, and the player told so
    printer_ = std::move(job->printer);
    endPrint();
    if (failure)
        showPrintFailure(*failure);
    emit printEnded();
}

// The job's thread is left to finish when the server answers at last; it keeps its printer,
// which it may still be using, and prints nothing more.
void HelpWindow::printGivenUp()
{
    job_->givenUp = true;
    endPrint();
    showPrintFailure(printFailureText(PrintFailure::ServiceNotAnswering));
    emit printEnded();
}

void HelpWindow::endPrint()
{
    printWait_->stop();
    job_.reset();
    unsetCursor();
    textBox_->viewport()->setCursor(textCursor_);
}

void HelpWindow::showPrintFailure(const std::string& failure)
{
    // The command ends here and the box stays up on its own; being modal to this window, it
    // keeps a second print from starting before the player has read it.
    auto* box = new QMessageBox(QMessageBox::Warning, "Lexipeek",
                                QString::fromStdString(failure), QMessageBox::Ok, this);
    box->setObjectName("printFailure");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
