#pragma once

#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQml/qqmlregistration.h>

#include "boundednode.h"

#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)

// Qt's own rectangle has a radius per corner from 6.7 on (its members are final): the
// type is that rectangle under the style's name.
class CornerRectangle : public QQuickRectangle
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CornerRectangle(QQuickItem *parent = nullptr)
        : QQuickRectangle(parent)
    {
    }

protected:
    // Nothing that can't be drawn reaches the renderer: a size that is not finite, or one
    // that its scale and its ancestors' take past what the renderer can paint.
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override
    {
        return BoundedNode::update(this, oldNode, [this, data](QSGNode *content) {
            return QQuickRectangle::updatePaintNode(content, data);
        });
    }
};

#else

// A Qt Quick Rectangle with a radius per corner. A corner radius that was never set (or was
// reset) follows `radius`. While all four corners have `radius` the base rectangle draws
// itself; otherwise each quarter of the item is drawn by a rectangle node rounded with that
// quarter's radius and clipped to the quarter, which keeps antialiasing and borders as Qt
// draws them under every scene-graph backend, the software one included. A gradient is
// drawn only while the corners agree; with distinct corners the rectangle takes its colour.
class CornerRectangle : public QQuickRectangle
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal topLeftRadius READ topLeftRadius WRITE setTopLeftRadius RESET resetTopLeftRadius NOTIFY topLeftRadiusChanged FINAL)
    Q_PROPERTY(qreal topRightRadius READ topRightRadius WRITE setTopRightRadius RESET resetTopRightRadius NOTIFY topRightRadiusChanged FINAL)
    Q_PROPERTY(qreal bottomLeftRadius READ bottomLeftRadius WRITE setBottomLeftRadius RESET resetBottomLeftRadius NOTIFY bottomLeftRadiusChanged FINAL)
    Q_PROPERTY(qreal bottomRightRadius READ bottomRightRadius WRITE setBottomRightRadius RESET resetBottomRightRadius NOTIFY bottomRightRadiusChanged FINAL)

public:
    explicit CornerRectangle(QQuickItem *parent = nullptr);

    qreal topLeftRadius() const { return cornerRadius(TopLeft); }
    void setTopLeftRadius(qreal radius) { setCornerRadius(TopLeft, radius); }
    void resetTopLeftRadius() { setCornerRadius(TopLeft, -1); }
    qreal topRightRadius() const { return cornerRadius(TopRight); }
    void setTopRightRadius(qreal radius) { setCornerRadius(TopRight, radius); }
    void resetTopRightRadius() { setCornerRadius(TopRight, -1); }
    qreal bottomLeftRadius() const { return cornerRadius(BottomLeft); }
    void setBottomLeftRadius(qreal radius) { setCornerRadius(BottomLeft, radius); }
    void resetBottomLeftRadius() { setCornerRadius(BottomLeft, -1); }
    qreal bottomRightRadius() const { return cornerRadius(BottomRight); }
    void setBottomRightRadius(qreal radius) { setCornerRadius(BottomRight, radius); }
    void resetBottomRightRadius() { setCornerRadius(BottomRight, -1); }

Q_SIGNALS:
    void topLeftRadiusChanged();
    void topRightRadiusChanged();
    void bottomLeftRadiusChanged();
    void bottomRightRadiusChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void connectNotify(const QMetaMethod &signal) override;

private:
    enum Corner { TopLeft, TopRight, BottomLeft, BottomRight, CornerCount };

    qreal cornerRadius(Corner corner) const;
    void setCornerRadius(Corner corner, qreal radius);
    void emitCornerChanged(Corner corner);
    void onRadiusChanged();
    bool hasDistinctCorners() const;
    void updateAntialiasing();
    QSGNode *updateCornerNodes(QSGNode *oldNode);
    void followRadius();

    bool m_followingRadius = false;

    // A negative value means "not set": the corner follows `radius`.
    qreal m_radii[CornerCount] = {-1, -1, -1, -1};
    // What the last returned node was (render thread, while the GUI thread waits).
    bool m_cornerNodes = false;
};

#endif
