#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

// Whether an item lies wholly where the window shows it: inside the window and inside every
// item above it that clips. A pop-up is drawn over the whole window and kept inside it (its
// margins away from the window's edges), so one that a page holds open in place shows only
// while its place is in view, those margins included.
class InView : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(qreal windowMargin READ windowMargin WRITE setWindowMargin NOTIFY windowMarginChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    using QObject::QObject;

    QQuickItem *item() const { return m_item; }
    void setItem(QQuickItem *item);
    qreal windowMargin() const { return m_windowMargin; }
    void setWindowMargin(qreal margin);
    bool shown() const { return m_shown; }

Q_SIGNALS:
    void itemChanged();
    void windowMarginChanged();
    void shownChanged();

private:
    // Follows the item and every item above it: a move, a resize, a new parent, a change
    // of visibility or clipping anywhere on the way up changes what shows.
    void watch();
    void update();

    QPointer<QQuickItem> m_item;
    QList<QMetaObject::Connection> m_connections;
    qreal m_windowMargin = 0;
    bool m_shown = false;
};
