/*
 * Backs the QML test singleton: it points QIcon at the fixture theme under VXL_FIXTURE_ICON_DIR,
 * and measures the dark ink inside an item from a grab of its whole window.
 */
#include "vxlfixture.h"

#include <QIcon>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

QString VxlFixture::iconThemeDir() const
{
    return QStringLiteral(VXL_FIXTURE_ICON_DIR "/solvane-fixture");
}

void VxlFixture::useFixtureIconTheme() const
{
    QIcon::setThemeSearchPaths({QStringLiteral(VXL_FIXTURE_ICON_DIR)});
    QIcon::setThemeName(QStringLiteral("solvane-fixture"));
}

int VxlFixture::inkWidth(QQuickItem *item) const
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window)
        return -1;
    const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = window->effectiveDevicePixelRatio();
    // The item's scene rectangle scaled to device pixels and clipped to the picture.
    const QRect rect = QRectF(item->mapToScene(QPointF(0, 0)) * dpr, item->size() * dpr).toAlignedRect() & image.rect();
    const auto ink = [&image](int x, int y) {
        const QRgb px = image.pixel(x, y);
        // Black scores 765 and white 0; the fixture grey 0x40 scores 765 - 3*64 = 573.
        return 3 * 255 - qRed(px) - qGreen(px) - qBlue(px);
    };
    int darkest = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            darkest = std::max(darkest, ink(x, y));
    }
    int first = -1;
    int last = -1;
    // An all-white rectangle leaves darkest at 0 and skips the scan, so the result is 0.
    for (int x = rect.left(); darkest > 0 && x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            // With darkest 573, a column counts once any pixel scores 287 or more.
            if (2 * ink(x, y) >= darkest) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}
