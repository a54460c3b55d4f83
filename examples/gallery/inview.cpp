/*
 * Tracks whether an item lies wholly inside the window, less a margin, and inside every clipping
 * ancestor. watch rebuilds connections to the item and each ancestor whenever its window or any
 * parent changes. update recomputes the shown flag from scene rectangles and emits only when the
 * flag flips.
 */
#include "inview.h"

#include <QQuickWindow>

void InView::setItem(QQuickItem *item)
{
    if (m_item == item)
        return;
    m_item = item;
    watch();
    Q_EMIT itemChanged();
}

void InView::setWindowMargin(qreal margin)
{
    if (qFuzzyCompare(m_windowMargin, margin))
        return;
    m_windowMargin = margin;
    update();
    Q_EMIT windowMarginChanged();
}

void InView::watch()
{
    // Old connections go first because the chain of ancestors may have changed; otherwise a
    // reparented item would keep triggering updates from its former parents.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_item)
        m_connections.append(connect(m_item, &QQuickItem::windowChanged, this, &InView::watch));
    const auto follow = [this](QQuickItem *item, auto changed) {
        m_connections.append(connect(item, changed, this, &InView::update));
    };
    for (QQuickItem *item = m_item; item; item = item->parentItem()) {
        follow(item, &QQuickItem::xChanged);
        follow(item, &QQuickItem::yChanged);
        follow(item, &QQuickItem::widthChanged);
        follow(item, &QQuickItem::heightChanged);
        follow(item, &QQuickItem::visibleChanged);
        follow(item, &QQuickItem::clipChanged);
        m_connections.append(connect(item, &QQuickItem::parentChanged, this, &InView::watch));
    }
    update();
}

void InView::update()
{
    bool shown = m_item && m_item->window() && m_item->isVisible();
    if (shown) {
        const QRectF place = m_item->mapRectToScene(QRectF(0, 0, m_item->width(), m_item->height()));
        // Half a pixel of slack for positions that are not whole.
        const auto contains = [&place](const QRectF &area) {
            return area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(place);
        };
        // A negative margin counts as zero, so the area never grows past the window.
        const qreal margin = qMax(m_windowMargin, qreal(0));
        shown = contains(QRectF(QPointF(0, 0), m_item->window()->size()).adjusted(margin, margin, -margin, -margin));
        // Stops early once any clipping ancestor leaves the item partly outside.
        for (QQuickItem *item = m_item->parentItem(); item && shown; item = item->parentItem()) {
            if (item->clip())
                shown = contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
        }
    }
    if (shown == m_shown)
        return;
    m_shown = shown;
    Q_EMIT shownChanged();
}
