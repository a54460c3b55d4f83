/*
 * Reads the framework's Units singleton by type name and resolves the type id once per process, so
 * a failed first lookup always yields null.
 */
#include "frameworkunits.h"

#include <QtQml/qqmlengine.h>

QObject *frameworkUnits(QObject *context)
{
    QQmlEngine *engine = qmlEngine(context);
    static const int typeId = qmlTypeId("org.quarn.tessaro", 1, 0, "Units");
    return engine && typeId >= 0 ? engine->singletonInstance<QObject *>(typeId) : nullptr;
}

int frameworkShortDuration(QObject *context)
{
    QObject *units = frameworkUnits(context);
    return units ? qMax(0, units->property("shortDuration").toInt()) : 0;
}
