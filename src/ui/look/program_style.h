// The desktop's own style for the program's widgets, but for one icon: the arrow of a menu
// bar or tool bar whose commands do not fit is drawn here rather than read from Qt's image
// file.  Qt's menu bar asks for that arrow as it is built, and reading the file makes Qt load
// every image-format plugin to find one that reads it: time and memory at start-up for an
// arrow that the game's menu bar, which always fits, never shows.
#pragma once

#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// The look of the whole program, set once before its first window: this style, the program's
// window icon, one face for menus and dialogs alike, the small sans-serif of the board's own
// texts, and menu bars inside their windows.
void useProgramLook();
