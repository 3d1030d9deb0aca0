// A window that keeps to the title-bar buttons its flags give it, whoever draws the frame.
//
// X11 window managers, and KWin on Wayland, draw only the buttons a window's flags ask for.
// Where Qt draws the frame itself (on Wayland under mutter and Weston), its frame shows a
// close, a maximize and a minimize button on every window, whatever the flags say.  A window
// given no maximize button is therefore never left maximized, one given no minimize button
// comes straight back, and one given no close button takes no close from the window system:
// its own controls, and the program, close it.
#pragma once

class QWidget;

// Installs the guard on window; it lives as long as window does.
void keepToFrameButtons(QWidget* window);
