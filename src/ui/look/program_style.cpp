#include "ui/look/program_style.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

#include "ui/look/app_icon.h"
#include "ui/look/widget_look.h"

namespace {

// Two small chevrons pointing along the bar, in the text colour, as Qt's own image has them.
QIcon extensionArrow(Qt::Orientation along, const QColor& colour)
{
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 16.0, size / 16.0);
        if (along == Qt::Vertical) {
            painter.translate(16, 0);
            painter.rotate(90);
        }
        QPen pen(colour, 1.5);
        painter.setPen(pen);
        for (double x : {4.5, 8.5}) {
            QPainterPath chevron;
            chevron.moveTo(x, 4.5);
            chevron.lineTo(x + 3, 8);
            chevron.lineTo(x, 11.5);
            painter.drawPath(chevron);
        }
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

ProgramStyle::ProgramStyle() = default;

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        const QPalette palette = widget ? widget->palette() : standardPalette();
        return extensionArrow(icon == SP_ToolBarHorizontalExtensionButton ? Qt::Horizontal
                                                                          : Qt::Vertical,
                              palette.color(QPalette::ButtonText));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

void useProgramLook()
{
    // Each window's size counts on its menu bar lying inside it, below the title, so the menu
    // bars stay there even on a desktop that would gather menus into a bar of its own.  Asking
    // the desktop whether it does would also cost the first window a round trip on the
    // session bus.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setStyle(new ProgramStyle);
    QApplication::setWindowIcon(appIcon());
    QApplication::setFont(dialogFont());
}
