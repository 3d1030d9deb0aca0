// The About panel: the program's name, maker and version, and its licence.  Continue or
// Escape closes it.
#pragma once

#include <QPointer>
#include <QWidget>

#include <string>

class QLabel;
class QPushButton;

class AboutPanel : public QWidget {
    Q_OBJECT

public:
    AboutPanel();

    // About: fills the labels and shows the panel in window, creating it if there is none,
    // in front and with Continue focused.  There is never more than one panel.
    static AboutPanel* About(QPointer<AboutPanel>& window, const std::string& NL);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;  // Continue
};
