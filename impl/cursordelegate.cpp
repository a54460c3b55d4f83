#include "cursordelegate.h"

#include <QtCore/qmath.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qstylehints.h>
#include <QtQuick/private/qquicktextedit_p.h>
#include <QtQuick/private/qquicktextinput_p.h>

namespace {

int blinkInterval()
{
    return QGuiApplication::styleHints()->cursorFlashTime() / 2;
}

} // namespace

CursorDelegate::CursorDelegate(QQuickItem *parent)
    : QQuickRectangle(parent)
{
}

template <typename Text>
void CursorDelegate::connectTo(Text *text)
{
    connect(text, &QQuickItem::activeFocusChanged, this, &CursorDelegate::updateShown);
    connect(text, &Text::readOnlyChanged, this, &CursorDelegate::updateEditable);
    connect(text, &Text::selectionStartChanged, this, &CursorDelegate::updateEditable);
    connect(text, &Text::selectionEndChanged, this, &CursorDelegate::updateEditable);
    connect(text, &Text::cursorRectangleChanged, this, &CursorDelegate::updateGeometry);
    connect(text, &Text::colorChanged, this, &CursorDelegate::updateColor);
    connect(text, &Text::cursorPositionChanged, this, &CursorDelegate::cursorMoved);
}

void CursorDelegate::setTarget(QQuickItem *target)
{
    if (target == m_target.item())
        return;
    if (m_target)
        disconnect(m_target.item(), nullptr, this, nullptr);
    if (m_target.set(target))
        m_target.visit([this](auto *text) { connectTo(text); });
    updateAll();
    emit targetChanged();
}

void CursorDelegate::componentComplete()
{
    QQuickRectangle::componentComplete();
    connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this,
            &CursorDelegate::updateBlinking);
    updateAll();
}

void CursorDelegate::updateAll()
{
    // While being built its values arrive one by one: taken once, at the end.
    if (!isComponentComplete())
        return;
    updateColor();
    updateGeometry();
    updateEditable(); // and whether it shows
    updateBlinking();
}

void CursorDelegate::updateEditable()
{
    if (!isComponentComplete())
        return;
    m_editable = false;
    m_target.visit([this](auto *text) {
        m_editable = !text->isReadOnly() && text->selectionStart() == text->selectionEnd();
    });
    updateShown();
}

// Reads the target only as an item: a control being destroyed loses its focus when it is no
// text control any more.
void CursorDelegate::updateShown()
{
    if (isComponentComplete())
        setVisible(m_editable && m_target && m_target->hasActiveFocus());
}

QPointF CursorDelegate::wholePixelPosition() const
{
    QPointF position;
    m_target.visit([&position](auto *text) {
        const QRectF rect = text->cursorRectangle();
        position = QPointF(qFloor(rect.x()), qFloor(rect.y()));
    });
    return position;
}

void CursorDelegate::updateGeometry()
{
    if (!isComponentComplete())
        return;
    m_target.visit([this](auto *text) {
        const QRectF rect = text->cursorRectangle();
        setPosition(QPointF(qFloor(rect.x()), qFloor(rect.y())));
        setSize(rect.size());
    });
}

void CursorDelegate::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickRectangle::geometryChange(newGeometry, oldGeometry);
    // The control also moves its cursor item itself, to the exact cursor rectangle, right
    // after announcing a new one: each such move is taken back to whole pixels.
    if (!isComponentComplete() || !m_target || newGeometry.topLeft() == oldGeometry.topLeft())
        return;
    const QPointF whole = wholePixelPosition();
    if (newGeometry.topLeft() != whole)
        setPosition(whole);
}

void CursorDelegate::updateColor()
{
    if (isComponentComplete())
        m_target.visit([this](auto *text) { setColor(text->color()); });
}

void CursorDelegate::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickRectangle::itemChange(change, value);
    if (change == ItemVisibleHasChanged && isComponentComplete())
        updateBlinking();
}

// Blinks only while shown (and so without a selection) and with a flash time; opaque
// whenever it does not blink.
void CursorDelegate::updateBlinking()
{
    const int interval = blinkInterval();
    if (isVisible() && interval > 0) {
        if (!m_blink.isActive())
            setOpacity(1);
        m_blink.start(interval, this);
    } else {
        m_blink.stop();
        setOpacity(1);
    }
}

// Solid for a whole half period after every move.
void CursorDelegate::cursorMoved()
{
    if (!isComponentComplete())
        return;
    setOpacity(1);
    if (m_blink.isActive())
        m_blink.start(blinkInterval(), this);
}

void CursorDelegate::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_blink.timerId()) {
        QQuickRectangle::timerEvent(event);
        return;
    }
    setOpacity(opacity() == 1 ? 0 : 1);
}
