/*
 * Keeps the focus ring loader inactive until its item first becomes visible with a parent. At that
 * point it anchors the loader to fill the parent and loads the module's ring component once; after
 * that, visibility changes only toggle whether the loader is active. Visibility is followed only
 * from completion onward, so values set during creation never load the rings early.
 */
#include "focusrect.h"

#include "modulecomponent.h"

#include <QtQml/qqmlengine.h>
#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>

using namespace Qt::StringLiterals;

FocusRect::FocusRect(QQuickItem *parent)
    : QQuickLoader(parent)
{
    // Inactive from the start, so a ring that is never shown creates nothing.
    setActive(false);
}

void FocusRect::setBaseRadius(qreal radius)
{
    if (radius == m_baseRadius)
        return;
    m_baseRadius = radius;
    emit baseRadiusChanged();
}

void FocusRect::componentComplete()
{
    QQuickLoader::componentComplete();
    followVisibility();
}

void FocusRect::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickLoader::itemChange(change, data);
    if (change == ItemVisibleHasChanged && isComponentComplete())
        followVisibility();
}

void FocusRect::followVisibility()
{
    // Without a parent there is nothing to surround (also while the control is taken down).
    const bool show = isVisible() && parentItem();
    if (show == active())
        return;
    if (show && !sourceComponent()) {
        QQmlEngine *engine = qmlEngine(this);
        if (!engine)
            return;
        QQuickItemPrivate::get(this)->anchors()->setFill(parentItem());
        setSourceComponent(moduleComponent(engine, u"FocusRings.qml"_s));
    }
    setActive(show);
}
