// A character-code key handler for a widget, in the manner of a KeyPress event: the handler
// sees the code of every character typed into the widget and returns the code that the
// widget receives, 0 for none.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

class CharKeyFilter : public QObject {
public:
    using Handler = std::function<int(int code)>;

    // Installs itself on target; lives as long as target does.
    CharKeyFilter(QWidget* target, Handler handler);

    // The character code a key event carries, or -1 when it carries no character
    // (arrows, function keys, Tab, Delete and the like).
    static int characterCode(const class QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
    bool delivering_ = false;  // a changed character is on its way to the widget
};
