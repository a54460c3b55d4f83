/*
 * Finds the framework's singletons by QML type name in the engine of a given object. Each type id
 * is cached in a function-local static only once it is found, so a failed lookup is retried on the
 * next call.
 */
#include "frameworksingletons.h"

#include <QtQml/qqmlengine.h>

namespace {

// The type is looked up until the framework's module has registered it, then kept.
QObject *singleton(const QObject *context, const char *name, int &typeId)
{
    if (typeId < 0)
        typeId = qmlTypeId("org.quarn.tessaro", 1, 0, name);
    QQmlEngine *engine = qmlEngine(context);
    return engine && typeId >= 0 ? engine->singletonInstance<QObject *>(typeId) : nullptr;
}

} // namespace

QObject *frameworkUnits(const QObject *context)
{
    static int typeId = -1;
    return singleton(context, "Units", typeId);
}

QObject *frameworkColorUtils(const QObject *context)
{
    static int typeId = -1;
    return singleton(context, "ColorUtils", typeId);
}

int frameworkShortDuration(const QObject *context)
{
    QObject *units = frameworkUnits(context);
    // A negative duration is clamped to 0.
    return units ? qMax(0, units->property("shortDuration").toInt()) : 0;
}
