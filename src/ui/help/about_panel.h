// The About panel: the program's name, maker and version, and its licence.  Continue or
// Escape closes it.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class AboutPanel : public QWidget {
    Q_OBJECT

public:
    AboutPanel();

    // Fills the labels and shows the panel in window, creating it if there is none, in front
    // and with the keyboard in its text.  There is never more than one panel.
    static AboutPanel* showAbout(QPointer<AboutPanel>& window);

    QLabel* titleLabel() const { return titleLabel_; }      // name, maker and version
    QLabel* detailsLabel() const { return detailsLabel_; }  // version, licence, licence file
    QPushButton* continueButton() const { return continueButton_; }
    QLineEdit* text() const { return text_; }  // the labels' text, read as one

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* titleLabel_ = nullptr;
    QLabel* detailsLabel_ = nullptr;
    QPushButton* continueButton_ = nullptr;
    QLineEdit* text_ = nullptr;
};
