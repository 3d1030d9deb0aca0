// The help window's Print command, run to its end: the job runs on a thread of its own.
#pragma once

#include <QSignalSpy>

#include "ui/help/help_window.h"

// Chooses Print and processes events until the command has ended, or the timeout is up.
inline bool printAndWait(HelpWindow* help, int timeoutMs = 60000)
{
    QSignalSpy ended(help, &HelpWindow::printEnded);
    help->printAction()->trigger();
    return !ended.isEmpty() || ended.wait(timeoutMs);
}
