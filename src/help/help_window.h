// The help window: the How to Play text in a locked box, two sizes, and printing.  Escape
// closes it.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

#include "help/help_layout.h"

class PrinterDevice;
class QAction;
class QPlainTextEdit;

class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    // Opens the printer that Print prints on, when Print is first chosen.
    using PrinterSource = std::function<std::unique_ptr<PrinterDevice>()>;

    // A new help window, hidden, in its small size with the default font.  Prints on the
    // printer that printerSource opens, or when it is empty on the system's default printer,
    // through the print module installed with the program (platform/print_module.h).
    explicit HelpWindow(PrinterSource printerSource = {});
    ~HelpWindow() override;

    // How to Play: creates the help window in window if there is none, fills it and shows it
    // in front.
    static HelpWindow* showHowToPlay(QPointer<HelpWindow>& window);

    // Replaces the whole content of the box with the How to Play text.
    void showHowToPlayText();

    // The content of the box, with '\n' ending every line but the last.
    std::string text() const;

    QPlainTextEdit* textBox() const { return textBox_; }
    QAction* largeAction() const { return largeAction_; }  // "&Large"
    QAction* smallAction() const { return smallAction_; }  // "&Small"
    QAction* printAction() const { return printAction_; }  // "&Print"

private:
    void setSize(const HelpSize& size);
    void print();

    QPlainTextEdit* textBox_ = nullptr;
    QAction* largeAction_ = nullptr;
    QAction* smallAction_ = nullptr;
    QAction* printAction_ = nullptr;
    PrinterSource printerSource_;
    std::unique_ptr<PrinterDevice> printer_;  // opened on the first Print
};
