// The window icon: every rendered size reaches the program, pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>

#include "ui/look/app_icon.h"

namespace {

TEST(AppIcon, OffersEachRenderedSizeAsDrawn)
{
    const QIcon icon = appIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 64}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // The small sizes are drawn for their size, not shrunk from a large one: at 16
        // pixels the frame is one whole dark-blue pixel and the square inside it pure white.
        const int unit = size / 16;
        EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 128));
        EXPECT_EQ(image.pixelColor(unit, unit), QColor(255, 255, 255));
        EXPECT_EQ(image.pixelColor(unit - 1, unit), QColor(0, 0, 128));

        const QImage rendered(QString(LEXIPEEK_ICON_FOLDER "/%1x%1/apps/lexipeek.png").arg(size));
        ASSERT_FALSE(rendered.isNull());
        EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32),
                  rendered.convertToFormat(QImage::Format_ARGB32))
            << "the compiled-in pixels are not those of the rendered icon file";
    }
}

} // namespace
