/*
 * Builds one icon from the compiled-in square images, afresh on each call.
 */
#include "ui/look/app_icon.h"

#include <QImage>
#include <QPixmap>

#include "ui/app_icon_pixels.h"

QIcon appIcon()
{
    QIcon icon;
    for (const app_icon_pixels::Image& image : app_icon_pixels::kImages) {
        // Borrows the array without copying it; colours must already be multiplied by alpha.
        const QImage pixels(reinterpret_cast<const uchar*>(image.pixels), image.size,
                            image.size, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}
