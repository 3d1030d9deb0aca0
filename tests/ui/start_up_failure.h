// Starting a main window in a test without waiting behind a failure: a start-up that fails
// shows why in a modal box and waits for its OK.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "ui/app/main_window.h"

// Starts the window and returns the text of the error that stopped its start-up, or an empty
// text when it went through.  The box that shows the error is closed as it shows.
inline QString startUpFailure(MainWindow& window)
{
    QString failure;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            failure = box->text();
            watch.stop();
            box->done(QMessageBox::Ok);
        }
    });
    watch.start(10);
    window.start();
    return failure;
}
