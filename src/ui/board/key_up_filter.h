// Key releases in the manner of a KeyUp event: a key held down is heard of once, when it is
// let go, however long it repeated.
//
// A held key repeats as a release and a press with the same timestamp.  Qt marks such
// pairs as auto-repeat only when the press has already arrived as it reads the release,
// which under X11 it often has not; so a release with a timestamp waits a moment, and is
// dropped if the press of its pair comes in the meantime.  Another key pressed, or a mouse
// button pressed on a watched widget, delivers the waiting release first, so that events
// keep their order; a key pressed meanwhile goes where the release moved the focus.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

class QWidget;

class KeyUpFilter : public QObject {
public:
    // widget is the watched widget on which the key was released; key is Qt's key code.
    using Handler = std::function<void(QWidget* widget, int key)>;

    // How long a release waits for the press that would make it a repeat.
    static constexpr int kRepeatWaitMs = 20;

    KeyUpFilter(QObject* parent, Handler handler);

    // Reports the key releases of widget; install it after the widget's other key filters,
    // so that it sees each key first.
    void watch(QWidget* widget);

    // Forgets a release still waiting for its pair: what it would have moved is gone.
    void discardWaiting();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Release {
        QPointer<QWidget> widget;
        int key = 0;
        quint64 timestamp = 0;
    };

    void deliverWaiting();

    Handler handler_;
    QTimer wait_;
    std::optional<Release> waiting_;
};
