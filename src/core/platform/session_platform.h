// Which of Qt's windowing systems the game starts on.
//
// The main window keeps a fixed border while it can still be maximized through size hints
// that only X11 window managers read (see fixed_border.h); Wayland has no such hint.  So in a
// Wayland session that also offers an X server (XWayland, named by DISPLAY) the game runs on
// X11 through it, where the compositor's X window manager reads the hints, rather than on
// Qt's own first choice there, Wayland.  A platform the user names in QT_QPA_PLATFORM always
// wins.
#pragma once

#include <string>

// The environment variables that decide it; a null pointer stands for one that is not set.
struct SessionEnvironment {
    const char* qtPlatform = nullptr;     // QT_QPA_PLATFORM
    const char* waylandDisplay = nullptr; // WAYLAND_DISPLAY
    const char* sessionType = nullptr;    // XDG_SESSION_TYPE
    const char* x11Display = nullptr;     // DISPLAY
};

// The process's own environment.
SessionEnvironment currentSessionEnvironment();

// The value for QT_QPA_PLATFORM that the game starts with, or "" to leave the choice to Qt:
// "xcb;wayland" in a Wayland session with an X display and no platform named by the user
// (X11 first; Wayland should the X server not answer).
std::string sessionPlatform(const SessionEnvironment& env);
