#include "focusrect.h"

#include <QtCore/qhash.h>
#include <QtCore/qpointer.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>

using namespace Qt::StringLiterals;

namespace {

// One rings component per engine, made when the first ring shows.
QQmlComponent *ringsComponent(QQmlEngine *engine)
{
    static QHash<QQmlEngine *, QPointer<QQmlComponent>> components;
    QPointer<QQmlComponent> &component = components[engine];
    if (!component) {
        component = new QQmlComponent(engine, QUrl(u"qrc:/qt/qml/org/quarn/solvane/impl/FocusRings.qml"_s),
                                      QQmlComponent::PreferSynchronous, engine);
        QObject::connect(engine, &QObject::destroyed, [engine] { components.remove(engine); });
    }
    return component;
}

} // namespace

FocusRect::FocusRect(QQuickItem *parent)
    : QQuickLoader(parent)
{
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
        setSourceComponent(ringsComponent(engine));
    }
    setActive(show);
}
