#include "wheelhandler.h"

#include <QWheelEvent>
#include <QtQuick/private/qquickflickable_p_p.h>

#include <utility>

namespace Tessaro {

namespace {

// One notch (120 eighths of a degree) scrolls three lines of 20 pixels.
constexpr qreal pixelsPerNotch = 60.0;
// A wheel turns in bursts of steps: the movement ends when no step came for this long.
constexpr int restInterval = 100; // ms

} // namespace

WheelHandler::WheelHandler(QObject *parent)
    : QObject(parent)
{
}

WheelHandler::~WheelHandler()
{
    endMovement();
}

void WheelHandler::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    endMovement();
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
    auto *flickable = qobject_cast<QQuickFlickable *>(t);
    // A step of a movement this handler runs goes on with it, as a drag's steps do: setting
    // the position would end the movement first (unless the view animates meanwhile).
    QQuickFlickablePrivate *going = flickable && m_moving == flickable && !QQuickFlickablePrivate::get(flickable)->timeline.isActive()
        ? QQuickFlickablePrivate::get(flickable)
        : nullptr;
    auto move = [&](const char *pos, const char *origin, const char *content, qreal viewSize, qreal d, bool vertical) {
        if (qFuzzyIsNull(d))
            return false;
        const qreal start = t->property(origin).toReal();
        const qreal end = start + qMax<qreal>(0.0, t->property(content).toReal() - viewSize);
        const qreal current = t->property(pos).toReal();
        const qreal next = qBound(start, current - d, end);
        if (qFuzzyCompare(next + 1, current + 1))
            return false;
        if (going)
            (vertical ? going->vData : going->hData).move.setValue(-next);
        else
            t->setProperty(pos, next);
        return true;
    };
    const bool vertical = move("contentY", "originY", "contentHeight", t->height(), delta.y(), true);
    const bool horizontal = move("contentX", "originX", "contentWidth", t->width(), delta.x(), false);
    if (horizontal || vertical)
        startMovement(horizontal, vertical);
    return horizontal || vertical;
}

// A flickable reports movement only for its own drags and flicks; what watches it (its
// attached scroll bars) is told of a wheel's movement the same way, until the wheel rests.
void WheelHandler::startMovement(bool horizontal, bool vertical)
{
    auto *flickable = qobject_cast<QQuickFlickable *>(m_target);
    if (!flickable)
        return;
    if (m_moving != flickable)
        endMovement();
    // Setting the position ends a movement in progress on that axis: start it again.
    QQuickFlickablePrivate *d = QQuickFlickablePrivate::get(flickable);
    d->hMoved = d->hMoved || horizontal;
    d->vMoved = d->vMoved || vertical;
    QMetaObject::invokeMethod(flickable, "movementStarting");
    m_moving = flickable;
    m_movingHorizontally = m_movingHorizontally || horizontal;
    m_movingVertically = m_movingVertically || vertical;
    m_restTimer.start(restInterval, this);
}

void WheelHandler::endMovement()
{
    m_restTimer.stop();
    QQuickItem *flickable = m_moving;
    m_moving.clear();
    const bool horizontal = std::exchange(m_movingHorizontally, false);
    const bool vertical = std::exchange(m_movingVertically, false);
    // A drag that began meanwhile keeps its movement: the flickable ends none while pressed.
    if (flickable)
        QMetaObject::invokeMethod(flickable, "movementEnding", Q_ARG(bool, horizontal), Q_ARG(bool, vertical));
}

void WheelHandler::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_restTimer.timerId())
        endMovement();
    else
        QObject::timerEvent(event);
}

} // namespace Tessaro
