// The program's own icon, for its windows and the taskbar.
#pragma once

#include <QIcon>

// Every size rendered from the icon's drawing for a title bar or a task switcher, so the
// window manager picks a sharp one for each place it shows the icon instead of scaling one
// picture.  The images are compiled in as pixels: no image file is read or decoded.
QIcon appIcon();
