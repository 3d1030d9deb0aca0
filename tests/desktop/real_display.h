// Tests on a real X display with a window manager (scripts/private-display.sh starts one):
// the pointer and the keyboard are driven through xdotool, so every click and key goes
// through the X server and the window manager as a player's would.
//
// The test executable's main (real_display_main.cpp) connects to the display named in the
// file that LEXIPEEK_DISPLAY_FILE points to, or to DISPLAY when that variable is unset.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QWidget;

namespace realdisplay {

// Runs xdotool with these arguments, processing the program's events while it works.  True
// when it succeeded within the timeout; output, when given, receives what it printed.
bool xdotool(const QStringList& arguments, QString* output = nullptr, int timeoutMs = 10000);

// A left click at a point of the widget, its centre when none is given.
bool click(QWidget* widget, QPoint at = QPoint(-1, -1));

// A left click at a point of the screen, such as a window manager's title bar.
bool clickScreen(QPoint global);

// Types text key by key; presses keys by their X names ("Return", "ctrl+a").
bool type(const QString& text);
bool key(const QString& keys);

// The window the window manager calls active, or 0.
unsigned long activeWindow();

// Waits until the toolkit and the window manager both take the widget's window as active.
bool waitForActive(QWidget* widget, int timeoutMs = 5000);

} // namespace realdisplay
