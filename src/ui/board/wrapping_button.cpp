/*
 * Paints the whole button without calling the base class, so the face and caption take their
 * colours straight from the palette. The layers go on in order: face, bevel, caption, then the
 * focus frame. Being pressed or checked reverses the bevel and shifts the caption.
 */
#include "ui/board/wrapping_button.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

// A raised (or, pressed, sunken) bevel two pixels wide around the face.
void drawBevel(QPainter& painter, QRect r, const QColor& face, bool sunken)
{
    const QColor light = face.lighter(160);
    const QColor dark = face.darker(170);
    // Index 0 is the outer ring, 1 the inner. Sunken swaps the two sides: the outer top left goes
    // from light to black, the outer bottom right from black to light.
    const QColor topLeft[2] = {sunken ? Qt::black : light, sunken ? dark : face};
    const QColor bottomRight[2] = {sunken ? light : Qt::black, sunken ? face : dark};
    for (int ring = 0; ring < 2; ++ring) {
        painter.setPen(topLeft[ring]);
        // The top and left lines stop one pixel short, leaving the shared corners to the bottom
        // and right colour.
        painter.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
        painter.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
        painter.setPen(bottomRight[ring]);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
}

} // namespace

void WrappingButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The face keeps its colour when the button is disabled; only the caption greys.
    const QColor face = palette().color(QPalette::Active, QPalette::Button);
    const bool sunken = isDown() || isChecked();
    painter.fillRect(rect(), face);
    drawBevel(painter, rect(), face, sunken);

    QRect textArea = rect().adjusted(2, 2, -2, -2);
    if (sunken)
        textArea.translate(1, 1);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // One pixel further in than the two-pixel bevel.
        focus.rect = rect().adjusted(3, 3, -3, -3);
        focus.backgroundColor = face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
