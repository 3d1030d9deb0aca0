// The name dialog of the high-score table: "Form2", a label and one name box.
#pragma once

#include <QWidget>

#include <filesystem>

#include "game/board_view.h"
#include "scores/score_book.h"

class QCloseEvent;
class QLabel;
class QLineEdit;

class HiScoreForm : public QWidget {
    Q_OBJECT

public:
    // The dialog is no child of the main window, so that disabling the main window leaves it
    // usable, but it belongs to it: it stays in front of it and out of the taskbar, and while
    // it is shown the main window takes no input, not even a close from the window manager,
    // nor keeps the keyboard when a click activates it.  It deletes itself when closed.
    HiScoreForm(ScoreBook& book, BoardView& view, std::filesystem::path settingsFile,
                QWidget* mainWindow = nullptr);

signals:
    // Enter in the name box, or closing the dialog, gave the main window back; the
    // high-score columns of the view may have changed.
    void mainWindowReturned();

protected:
    // Closing a shown dialog counts as Enter in the name box; a hidden one enters nothing.
    void closeEvent(QCloseEvent* event) override;

private:
    int nameKey(int code);

    ScoreBook& book_;
    BoardView& view_;
    std::filesystem::path settingsFile_;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
};
