// The help window: the How to Play text in a locked box, two sizes, and printing.  Escape
// closes it.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <string>

#include "help/help_layout.h"

class PrinterDevice;
class QAction;
class QPlainTextEdit;
struct ScoreBook;

class HelpForm : public QMainWindow {
    Q_OBJECT

public:
    // A new help window, hidden, in its small size with the default font.  Prints on the
    // given printer, or on the system's default printer when there is none.
    explicit HelpForm(ScoreBook& book, std::unique_ptr<PrinterDevice> printer = nullptr);
    ~HelpForm() override;

    // How to Play: creates the help window in window if there is none, fills it and shows it.
    static HelpForm* PlayHelp(QPointer<HelpForm>& window, ScoreBook& book);

    // Replaces the whole content of the box with the How to Play text.
    void HowToPlayText();

    // The content of the box, with NL ending every line but the last.
    std::string text() const;

    QPlainTextEdit* HelpTextBox = nullptr;
    QAction* Widen = nullptr;   // "&Large"
    QAction* Narrow = nullptr;  // "&Small"
    QAction* Print = nullptr;   // "&Print"

private:
    void setSize(const HelpSize& size);
    void PrintClick();

    ScoreBook& book_;
    std::unique_ptr<PrinterDevice> printer_;
};
