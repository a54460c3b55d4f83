#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuickControls2Impl/private/qquicktumblerview_p.h>

class QQuickPathLine;
class QQuickTumbler;

// Content of the tumbler: Qt's tumbler view with the style's path, the model's items along a
// vertical line through the middle, half a slot beyond each end of the visible slots, so the
// items at both ends enter and leave the view half shown. Native: the path and the slot
// height follow the tumbler that holds the view, and so do its model and delegate, without an
// object or binding per value.
class TumblerContent : public QQuickTumblerView
{
    Q_OBJECT
    QML_ELEMENT
    // The height of one slot: the tumbler's available height over its visible item count.
    Q_PROPERTY(qreal delegateHeight READ delegateHeight NOTIFY delegateHeightChanged FINAL)

public:
    explicit TumblerContent(QQuickItem *parent = nullptr);

    qreal delegateHeight() const { return m_delegateHeight; }

Q_SIGNALS:
    void delegateHeightChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void updatePath();
    void takeModel();
    void takeDelegate();

    QQuickTumbler *m_tumbler = nullptr;
    QQuickPathLine *m_line = nullptr;
    qreal m_delegateHeight = 0;
};
