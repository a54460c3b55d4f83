#include "shadowedrectangle.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>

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
    const QRectF rect = boundingRect();
    const qreal shadowSize = qMax<qreal>(0.0, m_shadow->size());
    const bool hasShadow = shadowSize > 0 && m_shadow->color().alpha() > 0;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    QRectF area = pictureArea(rect);
    const QSize pixels = (area.size() * dpr).toSize();
    const qreal halfSide = qMax<qreal>(0.0, qMin(rect.width(), rect.height()) / 2);
    const qreal radius = qBound<qreal>(0.0, m_radius, halfSide);
    const bool hasBorder = m_border->width() > 0 && m_border->color().alpha() > 0;

    m_imageChanged = true;
    m_ninePatch = false;
    m_shadowOnly = hasShadow && !hasBorder && m_color.alpha() == 0;
    if (rect.isEmpty() || pixels.isEmpty() || (!hasShadow && !hasBorder && m_color.alpha() == 0)) {
        m_imageRect = area;
        m_image = {};
        return;
    }

    // Along a straight edge, further than the corner radius, the blur's reach and the offset
    // from both corners, a shadow alone is the same in every row or column: a rectangle
    // large enough is drawn as a small one of the same corners with that one row and column
    // stretched. Whole pixels only, so that the cuts fall between pixels.
    if (m_shadowOnly && dpr == std::floor(dpr) && rect.width() == std::floor(rect.width())
        && rect.height() == std::floor(rect.height())) {
        const qreal reach = std::ceil(3.0 * qMax(1, qRound(shadowSize * dpr / 3.0)) / dpr);
        const qreal cornerX = std::ceil(radius) + reach + std::ceil(std::abs(m_shadow->xOffset())) + 1;
        const qreal cornerY = std::ceil(radius) + reach + std::ceil(std::abs(m_shadow->yOffset())) + 1;
        if (rect.width() > 2 * cornerX + 1 && rect.height() > 2 * cornerY + 1) {
            const QRectF small(0, 0, 2 * cornerX + 1, 2 * cornerY + 1);
            const QRectF smallArea = pictureArea(small);
            m_ninePatch = true;
            m_imageRect = area;
            m_cutX[0] = cornerX;
            m_cutX[1] = rect.width() - cornerX;
            m_cutY[0] = cornerY;
            m_cutY[1] = rect.height() - cornerY;
            // The same cuts in the small picture's pixels.
            m_pictureCutX[0] = (cornerX - smallArea.left()) * dpr;
            m_pictureCutX[1] = (cornerX + 1 - smallArea.left()) * dpr;
            m_pictureCutY[0] = (cornerY - smallArea.top()) * dpr;
            m_pictureCutY[1] = (cornerY + 1 - smallArea.top()) * dpr;
            m_image = picture(small, smallArea, dpr);
            return;
        }
    }
    m_imageRect = area;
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

QSGNode *ShadowedRectangle::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    if (m_image.isNull() || !window()) {
        delete node;
        m_imageChanged = false;
        return nullptr;
    }
    if (node && m_nodeIsNinePatch != m_ninePatch) {
        delete node;
        node = nullptr;
    }
    m_nodeIsNinePatch = m_ninePatch;
    if (m_ninePatch)
        return updateNinePatch(node);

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

// Eight pieces of the small picture (its middle, inside the outline, is empty), the edges'
// middle row or column stretched along them. The first piece owns the texture.
QSGNode *ShadowedRectangle::updateNinePatch(QSGNode *node)
{
    constexpr int pieces = 8;
    if (!node) {
        node = new QSGNode;
        for (int i = 0; i < pieces; ++i) {
            QSGImageNode *piece = window()->createImageNode();
            piece->setOwnsTexture(i == 0);
            piece->setFiltering(QSGTexture::Nearest);
            node->appendChildNode(piece);
        }
        m_imageChanged = true;
    }
    auto *first = static_cast<QSGImageNode *>(node->firstChild());
    if (m_imageChanged) {
        QSGTexture *texture = window()->createTextureFromImage(m_image);
        // Set on the others first: the first deletes the texture it held.
        for (QSGNode *child = first->nextSibling(); child; child = child->nextSibling())
            static_cast<QSGImageNode *>(child)->setTexture(texture);
        first->setTexture(texture);
        m_imageChanged = false;
    }
    const qreal targetX[4] = {m_imageRect.left(), m_cutX[0], m_cutX[1], m_imageRect.right()};
    const qreal targetY[4] = {m_imageRect.top(), m_cutY[0], m_cutY[1], m_imageRect.bottom()};
    const qreal sourceX[4] = {0, m_pictureCutX[0], m_pictureCutX[1], qreal(m_image.width())};
    const qreal sourceY[4] = {0, m_pictureCutY[0], m_pictureCutY[1], qreal(m_image.height())};
    QSGNode *child = first;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1)
                continue;
            auto *piece = static_cast<QSGImageNode *>(child);
            piece->setRect(QRectF(QPointF(targetX[column], targetY[row]), QPointF(targetX[column + 1], targetY[row + 1])));
            piece->setSourceRect(QRectF(QPointF(sourceX[column], sourceY[row]), QPointF(sourceX[column + 1], sourceY[row + 1])));
            child = child->nextSibling();
        }
    }
    return node;
}

} // namespace Tessaro
