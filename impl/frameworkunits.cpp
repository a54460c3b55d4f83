#include "frameworkunits.h"

#include <QtQml/qqmlengine.h>

int frameworkShortDuration(QObject *context)
{
    QQmlEngine *engine = qmlEngine(context);
    static const int typeId = qmlTypeId("org.quarn.tessaro", 1, 0, "Units");
    QObject *units = engine && typeId >= 0 ? engine->singletonInstance<QObject *>(typeId) : nullptr;
    return units ? qMax(0, units->property("shortDuration").toInt()) : 0;
}
