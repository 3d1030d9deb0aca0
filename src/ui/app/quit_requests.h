// Requests from outside to end the program: a signal from the system (SIGTERM when the
// session ends or the machine shuts down, SIGHUP when the terminal closes, SIGINT for Ctrl+C)
// and the desktop session's own requests to save and to quit.
// The display going away (the X server ending first at a logout) is one more: Qt then ends
// the program from within, by exit().
#pragma once

class MainWindow;

// Ends the program on any of these as closing the window does, so that nothing the player
// has typed is lost: a name typed into the high-score dialog is entered and saved, and a
// change that no save can write is tried again for a while, then named on standard error
// (MainWindow::endFromOutside).  A signal only wakes the event loop (its handler writes a
// byte into a pipe, the one thing a handler may safely do) and the window is closed from
// there.  A signal that was ignored when the program started stays ignored, as nohup asks of
// SIGHUP.  The session's request to save closes the dialogs that wait for the player, as
// closing them by hand would, and waits for their saves; its order to quit closes the window.
// An exit() from below the program, as Qt's when its display connection breaks, first ends
// the game as a signal would (MainWindow::endNow), then ends the process with the status a
// signal's end gives.  Call once, with the main window, before the event loop runs.
void closeOnQuitRequests(MainWindow& window);
