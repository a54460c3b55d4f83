#include "wheelhandler.h"

#include <QWheelEvent>

namespace Tessaro {

namespace {

// One notch (120 eighths of a degree) scrolls three lines of 20 pixels.
constexpr qreal pixelsPerNotch = 60.0;

} // namespace

WheelHandler::WheelHandler(QObject *parent)
    : QObject(parent)
{
}

void WheelHandler::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    m_target = target;
    watch();
    Q_EMIT targetChanged();
}

void WheelHandler::componentComplete()
{
    m_holder = qobject_cast<QQuickItem *>(parent());
    watch();
}

void WheelHandler::watch()
{
    for (const QPointer<QQuickItem> &item : std::as_const(m_watched)) {
        if (item)
            item->removeEventFilter(this);
    }
    m_watched.clear();
    for (QQuickItem *item : {m_target.data(), m_holder.data()}) {
        if (item && !m_watched.contains(item)) {
            item->installEventFilter(this);
            m_watched.append(item);
        }
    }
}

bool WheelHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && m_target && scroll(static_cast<QWheelEvent *>(event))) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Moves the target's content by the wheel's turn, within its extent; returns false when it
// cannot move (so an outer view may scroll instead).
bool WheelHandler::scroll(const QWheelEvent *event)
{
    QPointF delta = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) / 120.0 * pixelsPerNotch : QPointF(event->pixelDelta());
    if (event->modifiers() & Qt::ShiftModifier)
        delta = QPointF(delta.y(), delta.x());
    if (event->inverted())
        delta = -delta;

    QQuickItem *t = m_target;
    bool moved = false;
    auto move = [&](const char *pos, const char *origin, const char *content, qreal viewSize, qreal d) {
        if (qFuzzyIsNull(d))
            return;
        const qreal start = t->property(origin).toReal();
        const qreal end = start + qMax<qreal>(0.0, t->property(content).toReal() - viewSize);
        const qreal current = t->property(pos).toReal();
        const qreal next = qBound(start, current - d, end);
        if (!qFuzzyCompare(next + 1, current + 1)) {
            t->setProperty(pos, next);
            moved = true;
        }
    };
    move("contentY", "originY", "contentHeight", t->height(), delta.y());
    move("contentX", "originX", "contentWidth", t->width(), delta.x());
    return moved;
}

} // namespace Tessaro
