/*
 * Converts twips, Rgb colours and font choices into the pixels, palettes and fonts that Qt widgets
 * take. The rectangle conversion builds on the one for a single length, setBackground and
 * setForeground differ only in the palette roles they hand to setColour, and the font functions
 * all end in namedFont. Nothing is kept here between calls: a colour lives on in the widget's own
 * palette.
 */
#include "ui/widget_look.h"

#include <QPalette>
#include <QWidget>

#include <cmath>

int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QRect twipsToPixels(const Geometry& g)
{
    // Both edges are rounded and the size is their difference, so rectangles that share an edge in
    // twips share it in pixels too. Rounding the width by itself could leave a gap or an overlap
    // of one pixel.
    const int left = twipsToPixels(g.left);
    const int top = twipsToPixels(g.top);
    return QRect(left, top, twipsToPixels(g.left + g.width) - left,
                 twipsToPixels(g.top + g.height) - top);
}

QColor toQColor(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

void setColour(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, Rgb colour)
{
    QPalette palette = widget->palette();
    // All three groups are set, or the widget would change colour when its window loses the focus
    // or it is disabled.
    for (QPalette::ColorRole role : roles)
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, toQColor(colour));
    widget->setPalette(palette);
}

namespace {

QFont namedFont(const QString& family, const QStringList& standIns, QFont::StyleHint hint,
                double pointSize)
{
    QFont font(family);
    font.setFamilies(QStringList{family} + standIns);
    font.setStyleHint(hint);
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace

void setBackground(QWidget* widget, Rgb colour)
{
    setColour(widget, {QPalette::Base, QPalette::Button, QPalette::Window}, colour);
}

void setForeground(QWidget* widget, Rgb colour)
{
    setColour(widget, {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}, colour);
}

QFont serifFont(double pointSize)
{
    return namedFont("MS Serif", {"DejaVu Serif", "Liberation Serif", "Nimbus Roman"},
                     QFont::Serif, pointSize);
}

QFont sansSerifFont(double pointSize)
{
    // Faces with the narrow figures of the named one come first.
    return namedFont("MS Sans Serif", {"Liberation Sans", "Nimbus Sans", "Arial", "DejaVu Sans"},
                     QFont::SansSerif, pointSize);
}

QFont dialogFont()
{
    return sansSerifFont(8);
}
