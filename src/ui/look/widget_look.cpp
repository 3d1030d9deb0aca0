#include "ui/look/widget_look.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

#include <cmath>

int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QRect twipsToPixels(const Geometry& g)
{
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
    for (QPalette::ColorRole role : roles)
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, toQColor(colour));
    widget->setPalette(palette);
}

namespace {

// Sets every colour of every state as the widget shows it now, so that a change of the
// window's palette leaves it as it is.
void holdPalette(QWidget* widget)
{
    QPalette held = widget->palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            held.setBrush(g, r, held.brush(g, r));
        }
    widget->setPalette(held);
}

} // namespace

QPalette takeNoInput(QWidget* window)
{
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->testAttribute(Qt::WA_ForceDisabled) || !control->isEnabled())
            holdPalette(control);
    const QPalette withInput = window->palette();
    QPalette looks = withInput;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        looks.setBrush(QPalette::Disabled, r, looks.brush(QPalette::Active, r));
    }
    window->setPalette(looks);
    window->setEnabled(false);
    return withInput;
}

void takeInputAgain(QWidget* window, const QPalette& paletteWithInput)
{
    window->setEnabled(true);
    window->setPalette(paletteWithInput);
}

namespace {

// The families of the list that this machine has, in the list's order, or the whole list when
// it has none of them, so that fontconfig's own substitutes still come into play.  For a
// family it does not have, Qt asks fontconfig for that family's substitutes before it tries
// the next one on the list, about a millisecond a family at start-up; starting with a family
// the machine has picks the same face without asking.
QStringList installedFamilies(const QStringList& wanted)
{
    if (qGuiApp == nullptr)  // no font database before the application
        return wanted;
    QStringList installed;
    for (QString family : QFontDatabase::families()) {
        // A family made by more than one foundry is listed once for each, as "Family [Foundry]".
        if (const qsizetype foundry = family.indexOf(QLatin1String(" [")); foundry > 0)
            family.truncate(foundry);
        installed.append(family);
    }
    QStringList found;
    for (const QString& family : wanted)
        if (installed.contains(family, Qt::CaseInsensitive))
            found.append(family);
    return found.isEmpty() ? wanted : found;
}

QFont namedFont(const QStringList& families, QFont::StyleHint hint, double pointSize)
{
    QFont font(families.first());
    font.setFamilies(families);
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

namespace {

const QStringList& serifFamilies()
{
    static const QStringList families{"MS Serif", "DejaVu Serif", "Liberation Serif",
                                      "Nimbus Roman"};
    return families;
}

// Faces with the narrow figures of the named one come first.
const QStringList& sansSerifFamilies()
{
    static const QStringList families{"MS Sans Serif", "Liberation Sans", "Nimbus Sans", "Arial",
                                      "DejaVu Sans"};
    return families;
}

} // namespace

QFont serifFont(double pointSize)
{
    static const QStringList families = installedFamilies(serifFamilies());
    return namedFont(families, QFont::Serif, pointSize);
}

QFont sansSerifFont(double pointSize)
{
    static const QStringList families = installedFamilies(sansSerifFamilies());
    return namedFont(families, QFont::SansSerif, pointSize);
}

std::vector<QStringList> programFaces()
{
    // The print module's book type is named there; its families are these.
    return {serifFamilies(), sansSerifFamilies(), {"DejaVu Serif", "Liberation Serif"}};
}

QFont dialogFont()
{
    return sansSerifFont(8);
}
