/*
 * Keeps a shadow rectangle anchored to its parent's shape and, once a control is set, drives its
 * opacity from the control's down state and its visibility from its own enabled state. The
 * constructor and every parent change go through followParent, and setControl moves the
 * downChanged link and applies the current state at once.
 */
#include "smallboxshadow.h"

#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>

SmallBoxShadow::SmallBoxShadow(QQuickItem *parent)
    : StandardRectangle(parent)
{
    // A negative z draws it beneath its parent's own painting.
    setZ(-1);
    // Black at alpha 0.1 (26 of 255).
    setColor(QColor(0, 0, 0, 26));
    if (parent)
        followParent(parent);
}

void SmallBoxShadow::setControl(QQuickAbstractButton *control)
{
    if (control == m_control)
        return;
    if (m_control)
        disconnect(m_control, &QQuickAbstractButton::downChanged, this, &SmallBoxShadow::followDown);
    m_control = control;
    if (m_control) {
        connect(m_control, &QQuickAbstractButton::downChanged, this, &SmallBoxShadow::followDown);
        followDown();
        // The shadow's own enabled is the control's: it inherits it.
        setVisible(isEnabled());
    }
    Q_EMIT controlChanged();
}

void SmallBoxShadow::itemChange(ItemChange change, const ItemChangeData &data)
{
    StandardRectangle::itemChange(change, data);
    if (change == ItemParentHasChanged)
        followParent(data.item);
    else if (change == ItemEnabledHasChanged && m_control)
        setVisible(data.boolValue);
}

void SmallBoxShadow::followParent(QQuickItem *parent)
{
    // Cuts the radius link to the old parent first, so only the current parent's radius is
    // followed.
    disconnect(m_parentRadius);
    // Top one pixel below the parent's, left and right on the parent's, as high as the parent.
    QQuickAnchors *anchors = QQuickItemPrivate::get(this)->anchors();
    anchors->setFill(parent);
    anchors->setTopMargin(1);
    anchors->setBottomMargin(-1);
    if (auto *rectangle = qobject_cast<QQuickRectangle *>(parent)) {
        setRadius(rectangle->radius());
        m_parentRadius = connect(rectangle, &QQuickRectangle::radiusChanged, this,
                                 [this, rectangle] { setRadius(rectangle->radius()); });
    }
}

void SmallBoxShadow::followDown()
{
    // Opacity, not visible, so the pressed rule and the enabled rule never overwrite each other.
    setOpacity(m_control->isDown() ? 0 : 1);
}
