// The program's own icon, for its windows and the taskbar.
#pragma once

#include <QIcon>

// Every size rendered from the icon's drawing, so the window manager picks a sharp one
// for each place it shows the icon instead of scaling one picture.
QIcon AppIcon();
