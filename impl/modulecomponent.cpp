/*
 * Hands out one QQmlComponent per engine and document file, loaded from the module's resource
 * directory and owned by that engine.
 */
#include "modulecomponent.h"

#include <QtCore/qhash.h>
#include <QtCore/qpointer.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>

using namespace Qt::StringLiterals;

QQmlComponent *moduleComponent(QQmlEngine *engine, const QString &document)
{
    static QHash<QQmlEngine *, QHash<QString, QPointer<QQmlComponent>>> components;
    QPointer<QQmlComponent> &component = components[engine][document];
    // A null pointer, on first use or after the component was deleted, makes a new one.
    if (!component) {
        component = new QQmlComponent(engine, QUrl(u"qrc:/qt/qml/org/quarn/solvane/impl/"_s + document),
                                      QQmlComponent::PreferSynchronous, engine);
        // Each creation connects again; a second removal of the same engine does nothing.
        QObject::connect(engine, &QObject::destroyed, [engine] { components.remove(engine); });
    }
    return component;
}
