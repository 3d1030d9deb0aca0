// The default button of a main window: while it is shown and enabled, Enter anywhere in the
// window presses it, unless another push button has the focus, which Enter then presses.
// While it is hidden, Enter reaches the focused control.  Each key press is looked at once,
// where the window system delivered it.
#pragma once

#include <QObject>
#include <QPointer>

class QPushButton;
class QWidget;

class DefaultButton : public QObject {
public:
    DefaultButton(QWidget* window, QPushButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    QPointer<QPushButton> button_;
};
