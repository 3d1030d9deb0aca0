// The help window: the How to Play text in a locked box, two sizes, and printing.  Escape
// closes it.  Shown, it tells a screen reader its keys.
#pragma once

#include <QCursor>
#include <QMainWindow>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/help/help_layout.h"
#include "ui/window/deliberate_input.h"

class Announcer;
class PrinterDevice;
class QAction;
class QPlainTextEdit;
class QTimer;
struct PrintJob;

class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    // Opens the printer that Print prints on, when Print is first chosen (and again after a
    // print that was given up).  It runs on the print job's own thread.
    using PrinterSource = std::function<std::unique_ptr<PrinterDevice>()>;

    // A new help window, hidden, in its small size with the default font.  Prints on the
    // printer that printerSource opens, or when it is empty on the system's default printer,
    // through the print module installed with the program (ui/help/print_module.h).
    explicit HelpWindow(PrinterSource printerSource = {});
    ~HelpWindow() override;

    // How to Play: creates the help window in window if there is none, fills it and shows it
    // in front; once it is active, a screen reader hears how to read, print, size and close it.
    static HelpWindow* showHowToPlay(QPointer<HelpWindow>& window);

    // Replaces the whole content of the box with the How to Play text.
    void showHowToPlayText();

    // The content of the box, with '\n' ending every line but the last.
    std::string text() const;

    QPlainTextEdit* textBox() const { return textBox_; }
    QAction* largeAction() const { return largeAction_; }  // "&Large"
    QAction* smallAction() const { return smallAction_; }  // "&Small"
    QAction* printAction() const { return printAction_; }  // "&Print"

    // Print hands the job to a thread of its own, so that the game goes on answering whatever
    // the print server does, and shows the busy pointer over this window until the job is
    // done.  One press, one copy: Print chosen again within a moment of the last time (a
    // double click, a bouncing or held key) prints nothing more.  A job that takes longer
    // than this (30 s unless a test sets another) is given up: the player is told that the
    // print service is not answering.
    void setPrintWaitLimit(std::chrono::milliseconds limit) { printWaitLimit_ = limit; }
    bool printing() const { return job_ != nullptr; }

    const Announcer* announcer() const { return announcer_; }

signals:
    // The Print command has ended: the document went to the printer, or a message box says
    // why not.
    void printEnded();

protected:
    bool event(QEvent* event) override;

private:
    void setSize(const HelpSize& size);
    void sayFocusBackOnText();
    void print();
    void printDone(const std::shared_ptr<PrintJob>& job, const std::optional<std::string>& failure);
    void printGivenUp();
    void endPrint();
    void showPrintFailure(const std::string& failure);

    QPlainTextEdit* textBox_ = nullptr;
    QAction* largeAction_ = nullptr;
    QAction* smallAction_ = nullptr;
    QAction* printAction_ = nullptr;
    PrinterSource printerSource_;
    // Opened on the first Print and lent to each job; a job that is given up keeps it.
    std::unique_ptr<PrinterDevice> printer_;
    std::shared_ptr<PrintJob> job_;  // the print on its way, if there is one
    SeparatePresses printPresses_;
    QTimer* printWait_ = nullptr;
    std::chrono::milliseconds printWaitLimit_{30000};
    QCursor textCursor_;  // the box's own pointer, put back after the busy one
    Announcer* announcer_ = nullptr;
    QString sizeToSay_;  // the size a command just chose, said with the text named again
    QString keysToSay_;   // said when the window is next activated
};
