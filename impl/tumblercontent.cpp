/*
 * Lays the tumbler's items on a single vertical line and keeps that line, the slot height, the
 * model and the delegate in step with the enclosing tumbler. The item's parent is taken as that
 * tumbler; its height and item-count signals re-lay the path, and its model and delegate signals
 * pass the new values on.
 */
#include "tumblercontent.h"

#include <QtQuick/private/qquickpath_p.h>
#include <QtQuickTemplates2/private/qquicktumbler_p.h>

TumblerContent::TumblerContent(QQuickItem *parent)
    : QQuickTumblerView(parent)
{
    // The path's own start plus this one line element form the whole path; updatePath later moves
    // both ends.
    auto *path = new QQuickPath(this);
    m_line = new QQuickPathLine(path);
    QQmlListProperty<QQuickPathElement> elements = path->pathElements();
    elements.append(&elements, m_line);
    setPath(path);
    setImplicitSize(60, 200);
}

void TumblerContent::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickTumblerView::itemChange(change, value);
    if (change != ItemParentHasChanged)
        return;
    // Drops every connection to the previous parent, so a reparented view stops following its old
    // tumbler.
    if (m_tumbler)
        disconnect(m_tumbler, nullptr, this, nullptr);
    m_tumbler = qobject_cast<QQuickTumbler *>(value.item);
    if (m_tumbler) {
        connect(m_tumbler, &QQuickControl::availableHeightChanged, this, &TumblerContent::updatePath);
        connect(m_tumbler, &QQuickTumbler::visibleItemCountChanged, this, &TumblerContent::updatePath);
        connect(m_tumbler, &QQuickTumbler::modelChanged, this, &TumblerContent::takeModel);
        connect(m_tumbler, &QQuickTumbler::delegateChanged, this, &TumblerContent::takeDelegate);
        // The signals report only later changes, so the current model and delegate are copied now.
        takeModel();
        takeDelegate();
    }
    updatePath();
}

void TumblerContent::takeModel()
{
    setModel(m_tumbler->model());
}

void TumblerContent::takeDelegate()
{
    setDelegate(m_tumbler->delegate());
}

void TumblerContent::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickTumblerView::geometryChange(newGeometry, oldGeometry);
    // Only the width matters here: the line runs at x = width / 2.
    if (newGeometry.width() != oldGeometry.width())
        updatePath();
}

void TumblerContent::updatePath()
{
    const int count = m_tumbler ? m_tumbler->visibleItemCount() : 0;
    // A zero count or a non-tumbler parent gives slot 0, which collapses the path to a point.
    const qreal slot = count > 0 ? m_tumbler->availableHeight() / count : 0;
    if (slot != m_delegateHeight) {
        m_delegateHeight = slot;
        Q_EMIT delegateHeightChanged();
    }
    // Each change lays the path out again at once: only what moved is set.
    QQuickPath *line = path();
    const qreal x = width() / 2;
    const qreal startY = -slot / 2;
    // With a slot of 40 and 5 visible items, the line runs from y -20 to 6 * 40 - 20 = 220, which
    // is half a slot beyond each end of 0..200.
    const qreal endY = (count + 1) * slot - slot / 2;
    if (line->startX() != x)
        line->setStartX(x);
    if (line->startY() != startY)
        line->setStartY(startY);
    if (m_line->x() != x)
        m_line->setX(x);
    if (m_line->y() != endY)
        m_line->setY(endY);
}
