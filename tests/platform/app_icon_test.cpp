// The window icon: every rendered size reaches the program, and it is our picture.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/app_icon.h"

namespace {

TEST(AppIcon, OffersEachRenderedSizeUnscaled)
{
    const QIcon icon = AppIcon();
    ASSERT_FALSE(icon.isNull()) << "the icon resource was not linked in";
    for (int size : {16, 32, 48, 64}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        // The small sizes are drawn for their size, not shrunk from a large one: at 16
        // pixels the frame is one whole dark-blue pixel and the square inside it pure white.
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        const int unit = size / 16;
        EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 128));
        EXPECT_EQ(image.pixelColor(unit, unit), QColor(255, 255, 255));
        EXPECT_EQ(image.pixelColor(unit - 1, unit), QColor(0, 0, 128));
    }
}

} // namespace
