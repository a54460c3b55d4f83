#include "cornerrectangle.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 7, 0)

#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgnode.h>
#include <QtQuick/private/qquickrectangle_p_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>

#include <cmath>

CornerRectangle::CornerRectangle(QQuickItem *parent)
    : QQuickRectangle(parent)
{
}

// While no corner is set and nothing watches a corner, the base's own handling of `radius`
// is all there is to do: most rectangles never need the connection.
void CornerRectangle::followRadius()
{
    if (m_followingRadius)
        return;
    m_followingRadius = true;
    connect(this, &QQuickRectangle::radiusChanged, this, &CornerRectangle::onRadiusChanged);
}

void CornerRectangle::connectNotify(const QMetaMethod &signal)
{
    QQuickRectangle::connectNotify(signal);
    // Called for every property a binding reads here: the signals declared by this class
    // are the four corners' own.
    if (!m_followingRadius && signal.enclosingMetaObject() == &CornerRectangle::staticMetaObject)
        followRadius();
}

qreal CornerRectangle::cornerRadius(Corner corner) const
{
    return m_radii[corner] < 0 ? radius() : m_radii[corner];
}

void CornerRectangle::setCornerRadius(Corner corner, qreal radius)
{
    if (radius < 0 || std::isnan(radius))
        radius = -1;
    if (m_radii[corner] == radius)
        return;
    followRadius();
    const qreal before = cornerRadius(corner);
    m_radii[corner] = radius;
    if (cornerRadius(corner) == before)
        return;
    updateAntialiasing();
    update();
    emitCornerChanged(corner);
}

void CornerRectangle::emitCornerChanged(Corner corner)
{
    switch (corner) {
    case TopLeft:
        Q_EMIT topLeftRadiusChanged();
        break;
    case TopRight:
        Q_EMIT topRightRadiusChanged();
        break;
    case BottomLeft:
        Q_EMIT bottomLeftRadiusChanged();
        break;
    case BottomRight:
        Q_EMIT bottomRightRadiusChanged();
        break;
    case CornerCount:
        break;
    }
}

void CornerRectangle::onRadiusChanged()
{
    // The base has just set antialiasing for its single radius and scheduled a repaint.
    updateAntialiasing();
    for (int corner = 0; corner < CornerCount; ++corner) {
        if (m_radii[corner] < 0)
            emitCornerChanged(Corner(corner));
    }
}

// The base rectangle draws only its own `radius`, so it serves while every corner has it.
bool CornerRectangle::hasDistinctCorners() const
{
    const qreal common = radius();
    return cornerRadius(TopLeft) != common || cornerRadius(TopRight) != common
        || cornerRadius(BottomLeft) != common || cornerRadius(BottomRight) != common;
}

void CornerRectangle::updateAntialiasing()
{
    bool rounded = false;
    for (int corner = 0; corner < CornerCount; ++corner)
        rounded = rounded || cornerRadius(Corner(corner)) != 0;
    QQuickItemPrivate::get(this)->setImplicitAntialiasing(rounded);
}

QSGNode *CornerRectangle::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    // Nothing that can't be drawn reaches the renderer: a size that is not finite, or one
    // that its scale and its ancestors' take past what the renderer can paint.
    return BoundedNode::update(this, oldNode, [this, data](QSGNode *content) {
        const bool corners = hasDistinctCorners();
        if (corners != m_cornerNodes) {
            delete content;
            content = nullptr;
            m_cornerNodes = corners;
        }
        return corners ? updateCornerNodes(content) : QQuickRectangle::updatePaintNode(content, data);
    });
}

QSGNode *CornerRectangle::updateCornerNodes(QSGNode *oldNode)
{
    auto *d = static_cast<QQuickRectanglePrivate *>(QQuickItemPrivate::get(this));
    const qreal w = width();
    const qreal h = height();
    const QQuickPen *pen = d->pen && d->pen->isValid() ? d->pen : nullptr;
    if (w <= 0 || h <= 0 || (d->color.alpha() == 0 && (!pen || pen->color().alpha() == 0))) {
        delete oldNode;
        return nullptr;
    }

    QSGNode *root = oldNode;
    if (!root) {
        // The software renderer rebuilds a changed clip from the state it recorded for the
        // clip's parent, and it records none for a plain QSGNode: the quarters would then lose
        // the item's position after a resize. An identity transform node has its state recorded.
        root = new QSGTransformNode;
        for (int corner = 0; corner < CornerCount; ++corner) {
            auto *clip = new QSGClipNode;
            clip->setIsRectangular(true);
            clip->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 4));
            clip->setFlag(QSGNode::OwnsGeometry);
            clip->appendChildNode(d->sceneGraphContext()->createInternalRectangleNode());
            root->appendChildNode(clip);
        }
    }

    qreal penWidth = 0;
    if (pen) {
        penWidth = pen->width();
        if (pen->pixelAligned()) {
            const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
            penWidth = qRound(penWidth * dpr) / dpr;
        }
    }

    // The quarters meet on whole item coordinates, so neighbouring clips neither overlap nor
    // leave a gap; outward they reach past the item for the antialiased edge.
    const qreal cx = std::floor(w / 2);
    const qreal cy = std::floor(h / 2);
    constexpr qreal outside = 2;
    const QRectF quarters[CornerCount] = {
        QRectF(-outside, -outside, cx + outside, cy + outside),
        QRectF(cx, -outside, w - cx + outside, cy + outside),
        QRectF(-outside, cy, cx + outside, h - cy + outside),
        QRectF(cx, cy, w - cx + outside, h - cy + outside),
    };

    for (int corner = 0; corner < CornerCount; ++corner) {
        auto *clip = static_cast<QSGClipNode *>(root->childAtIndex(corner));
        if (clip->clipRect() != quarters[corner]) {
            clip->setClipRect(quarters[corner]);
            QSGGeometry::updateRectGeometry(clip->geometry(), quarters[corner]);
            clip->markDirty(QSGNode::DirtyGeometry);
        }
        auto *rectangle = static_cast<QSGInternalRectangleNode *>(clip->firstChild());
        rectangle->setRect(QRectF(0, 0, w, h));
        rectangle->setColor(d->color);
        rectangle->setPenColor(pen ? pen->color() : QColor());
        rectangle->setPenWidth(penWidth);
        rectangle->setAligned(false);
        // The node rounds by at most half the shorter side; an infinite radius is that.
        const qreal radius = cornerRadius(Corner(corner));
        rectangle->setRadius(std::isfinite(radius) ? radius : std::min(w, h) / 2);
        rectangle->setAntialiasing(antialiasing());
        rectangle->setGradientStops({});
        rectangle->update();
    }
    return root;
}

#endif
