#include "shadowedrectangle.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

void ShadowedRectangleBorderGroup::setWidth(qreal width)
{
    if (qFuzzyCompare(m_width, width))
        return;
    m_width = width;
    Q_EMIT changed();
}

void ShadowedRectangleBorderGroup::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT changed();
}

void ShadowedRectangleShadowGroup::setSize(qreal size)
{
    if (qFuzzyCompare(m_size, size))
        return;
    m_size = size;
    Q_EMIT changed();
}

void ShadowedRectangleShadowGroup::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT changed();
}

void ShadowedRectangleShadowGroup::setXOffset(qreal offset)
{
    if (qFuzzyCompare(m_xOffset, offset))
        return;
    m_xOffset = offset;
    Q_EMIT changed();
}

void ShadowedRectangleShadowGroup::setYOffset(qreal offset)
{
    if (qFuzzyCompare(m_yOffset, offset))
        return;
    m_yOffset = offset;
    Q_EMIT changed();
}

namespace Tessaro {

namespace {

// One pass of a box blur of radius r over the alpha mask, along rows or columns.
void boxBlur(std::vector<int> &mask, int w, int h, int r, bool horizontal)
{
    if (r <= 0)
        return;
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    const int stride = horizontal ? 1 : w;
    std::vector<int> line(static_cast<size_t>(length));
    const int span = 2 * r + 1;
    for (int l = 0; l < lines; ++l) {
        const int start = horizontal ? l * w : l;
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = mask[size_t(start + i * stride)];
        int sum = 0;
        for (int i = -r; i <= r; ++i)
            sum += (i >= 0 && i < length) ? line[size_t(i)] : 0;
        for (int i = 0; i < length; ++i) {
            mask[size_t(start + i * stride)] = sum / span;
            const int out = i - r;
            const int in = i + r + 1;
            sum += (in < length ? line[size_t(in)] : 0) - (out >= 0 ? line[size_t(out)] : 0);
        }
    }
}

// The drawn pictures, shared between rectangles that look alike (GUI thread only).
QCache<QString, QImage> &imageCache()
{
    static QCache<QString, QImage> cache(8 * 1024 * 1024);
    return cache;
}

} // namespace

ShadowedRectangle::ShadowedRectangle(QQuickItem *parent)
    : QQuickItem(parent)
    , m_border(new ShadowedRectangleBorderGroup(this))
    , m_shadow(new ShadowedRectangleShadowGroup(this))
{
    setFlag(ItemHasContents);
    connect(m_border, &ShadowedRectangleBorderGroup::changed, this, [this] { invalidate(); });
    connect(m_shadow, &ShadowedRectangleShadowGroup::changed, this, [this] { invalidate(); });
}

void ShadowedRectangle::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    invalidate();
    Q_EMIT radiusChanged();
}

void ShadowedRectangle::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    invalidate();
    Q_EMIT colorChanged();
}

void ShadowedRectangle::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        invalidate();
}

void ShadowedRectangle::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemDevicePixelRatioHasChanged || (change == ItemSceneChange && value.window))
        invalidate();
    QQuickItem::itemChange(change, value);
}

// The picture is made in the polish step; the item is marked for the frame now, not from
// there: an update asked for while polishing asks for one more frame that draws nothing new.
void ShadowedRectangle::invalidate()
{
    polish();
    update();
}

QRectF ShadowedRectangle::pictureArea(const QRectF &rect) const
{
    const qreal shadowSize = qMax<qreal>(0.0, m_shadow->size());
    QRectF area = rect;
    if (shadowSize > 0 && m_shadow->color().alpha() > 0) {
        const QRectF shadowRect = rect.translated(m_shadow->xOffset(), m_shadow->yOffset());
        area = area.united(shadowRect.adjusted(-shadowSize, -shadowSize, shadowSize, shadowSize));
    }
    return area.toAlignedRect();
}

void ShadowedRectangle::updatePolish()
{
    // A size no screen has (not finite, or past any texture) is not drawn: no overflow, no huge picture.
    if (!(qAbs(width()) <= 16384 && qAbs(height()) <= 16384)) {
        m_image = {};
        m_imageChanged = true;
        return;
    }
    const QRectF rect = boundingRect();
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QRectF area = pictureArea(rect);
    const QSize pixels = (area.size() * dpr).toSize();
    const bool hasShadow = m_shadow->size() > 0 && m_shadow->color().alpha() > 0;
    const bool hasBorder = m_border->width() > 0 && m_border->color().alpha() > 0;

    m_imageRect = area;
    m_imageChanged = true;
    m_shadowOnly = hasShadow && !hasBorder && m_color.alpha() == 0;
    if (rect.isEmpty() || pixels.isEmpty() || (!hasShadow && !hasBorder && m_color.alpha() == 0)) {
        m_image = {};
        return;
    }
    m_image = picture(rect, area, dpr);
}

// Fill, border and shadow of a rectangle drawn in `area`, shared between rectangles that
// look alike.
QImage ShadowedRectangle::picture(const QRectF &rect, const QRectF &area, qreal dpr) const
{
    const qreal shadowSize = qMax<qreal>(0.0, m_shadow->size());
    const bool hasShadow = shadowSize > 0 && m_shadow->color().alpha() > 0;
    const QRectF shadowRect = rect.translated(m_shadow->xOffset(), m_shadow->yOffset());
    const QSize pixels = (area.size() * dpr).toSize();
    // An item of negative size (sized by a formula that went below zero) keeps both at 0.
    const qreal halfSide = qMax<qreal>(0.0, qMin(rect.width(), rect.height()) / 2);
    const qreal radius = qBound<qreal>(0.0, m_radius, halfSide);
    const qreal borderWidth = qBound<qreal>(0.0, m_border->width(), halfSide);
    const bool hasBorder = borderWidth > 0 && m_border->color().alpha() > 0;

    const QString key = QStringLiteral("%1x%2|%3|%4|%5|%6|%7|%8|%9")
                            .arg(rect.width()).arg(rect.height()).arg(dpr).arg(radius).arg(m_color.rgba())
                            .arg(hasBorder ? QStringLiteral("%1/%2").arg(borderWidth).arg(m_border->color().rgba()) : QString())
                            .arg(hasShadow ? QStringLiteral("%1/%2").arg(shadowSize).arg(m_shadow->color().rgba()) : QString())
                            .arg(m_shadow->xOffset()).arg(m_shadow->yOffset());
    if (const QImage *hit = imageCache().object(key))
        return *hit;

    if (hasShadow && !hasBorder && m_color.alpha() == 0) {
        QImage stretched = stretchedShadow(rect, area, dpr);
        if (!stretched.isNull()) {
            imageCache().insert(key, new QImage(stretched), int(stretched.sizeInBytes()));
            return stretched;
        }
    }

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QPointF origin = -area.topLeft();

    if (hasShadow) {
        // The shadow is the rectangle's shape blurred by three box passes (close to a
        // Gaussian) whose radii add up to the shadow size; it is drawn whatever the fill,
        // so a transparent rectangle still casts it.
        QImage shape(pixels, QImage::Format_Alpha8);
        shape.fill(0);
        {
            QPainter p(&shape);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(dpr, dpr);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawRoundedRect(shadowRect.translated(origin), radius, radius);
        }
        const int w = shape.width();
        const int h = shape.height();
        std::vector<int> mask(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y) {
            const uchar *line = shape.constScanLine(y);
            for (int x = 0; x < w; ++x)
                mask[size_t(y * w + x)] = line[x];
        }
        const int r = qMax(1, qRound(shadowSize * dpr / 3.0));
        for (int pass = 0; pass < 3; ++pass) {
            boxBlur(mask, w, h, r, true);
            boxBlur(mask, w, h, r, false);
        }
        const QColor c = m_shadow->color();
        for (int y = 0; y < h; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const int a = c.alpha() * mask[size_t(y * w + x)] / 255;
                line[x] = qRgba(c.red() * a / 255, c.green() * a / 255, c.blue() * a / 255, a);
            }
        }
    }

    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.translate(origin);
        p.setPen(Qt::NoPen);
        if (hasShadow && m_color.alpha() == 0) {
            // A shadow is cast around the rectangle, not seen through it: under a
            // transparent fill the pixels that the outline covers whole stay empty (a pixel
            // it covers in part keeps its shadow, as under an opaque fill). Empty pixels
            // also cost next to nothing to blend on every frame that draws the picture.
            const qreal inset = 1.0 / dpr;
            const qreal innerRadius = qMax<qreal>(0.0, radius - inset);
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            p.setBrush(Qt::black);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), innerRadius, innerRadius);
            p.setRenderHint(QPainter::Antialiasing);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        if (m_color.alpha() > 0) {
            p.setBrush(m_color);
            p.drawRoundedRect(rect, radius, radius);
        }
        if (hasBorder) {
            // An inner border: the ring between the outline and the outline inset by its width.
            QPainterPath ring;
            ring.addRoundedRect(rect, radius, radius);
            const qreal inner = qMax<qreal>(0.0, radius - borderWidth);
            QPainterPath hole;
            hole.addRoundedRect(rect.adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth), inner, inner);
            p.fillPath(ring.subtracted(hole), m_border->color());
        }
    }
    imageCache().insert(key, new QImage(image), int(image.sizeInBytes()));
    return image;
}

// Along a straight edge, further than the corner radius, the blur's reach and the offset
// from both corners, a shadow alone is the same in every row or column: the picture of a
// rectangle large enough is that of a small one of the same corners, its one middle row and
// column repeated. Whole pixels only, so that the repeated ones fall on pixels; a null image
// where that does not hold.
QImage ShadowedRectangle::stretchedShadow(const QRectF &rect, const QRectF &area, qreal dpr) const
{
    if (dpr != std::floor(dpr) || rect.width() != std::floor(rect.width()) || rect.height() != std::floor(rect.height()))
        return {};
    const qreal shadowSize = qMax<qreal>(0.0, m_shadow->size());
    const qreal radius = qBound<qreal>(0.0, m_radius, qMin(rect.width(), rect.height()) / 2);
    const qreal reach = std::ceil(3.0 * qMax(1, qRound(shadowSize * dpr / 3.0)) / dpr);
    const qreal cornerX = std::ceil(radius) + reach + std::ceil(std::abs(m_shadow->xOffset())) + 1;
    const qreal cornerY = std::ceil(radius) + reach + std::ceil(std::abs(m_shadow->yOffset())) + 1;
    if (rect.width() <= 2 * cornerX + 1 || rect.height() <= 2 * cornerY + 1)
        return {};

    const QRectF small(0, 0, 2 * cornerX + 1, 2 * cornerY + 1);
    const QRectF smallArea = pictureArea(small);
    const QImage source = picture(small, smallArea, dpr);
    const QSize pixels = (area.size() * dpr).toSize();
    if (source.isNull() || source.width() > pixels.width() || source.height() > pixels.height())
        return {};
    // The middle row and column of the small picture, in its pixels; every pixel of the large
    // picture before them is the small one's, every pixel after them the small one's shifted
    // by the difference in size.
    const int middleX = int((cornerX - smallArea.left()) * dpr);
    const int middleY = int((cornerY - smallArea.top()) * dpr);
    const int extraX = pixels.width() - source.width();
    const int extraY = pixels.height() - source.height();
    const int run = int(dpr);

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        const int sy = y < middleY ? y : y < middleY + run + extraY ? middleY + (y - middleY) % run : y - extraY;
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(sy));
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::copy(from, from + middleX, to);
        for (int x = middleX; x < middleX + run + extraX; ++x)
            to[x] = from[middleX + (x - middleX) % run];
        std::copy(from + middleX + run, from + source.width(), to + middleX + run + extraX);
    }
    return image;
}

QSGNode *ShadowedRectangle::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    if (m_image.isNull() || !window()) {
        delete node;
        m_imageChanged = false;
        return nullptr;
    }
    auto *imageNode = static_cast<QSGImageNode *>(node);
    if (!imageNode) {
        imageNode = window()->createImageNode();
        imageNode->setOwnsTexture(true);
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        // The picture is drawn at its own size: only a sharp edge at a fractional position
        // needs smoothing. A blurred shadow alone is drawn unfiltered, which the software
        // renderer blends at a fraction of the cost.
        imageNode->setFiltering(m_shadowOnly ? QSGTexture::Nearest : QSGTexture::Linear);
        imageNode->setTexture(window()->createTextureFromImage(m_image));
        m_imageChanged = false;
    }
    imageNode->setRect(m_imageRect);
    return imageNode;
}

} // namespace Tessaro
