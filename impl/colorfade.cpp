#include "colorfade.h"

#include <QtQml/qqmlengine.h>
#include <QtQuick/private/qquickanimation_p.h>

namespace {

int shortDuration(QObject *context)
{
    QQmlEngine *engine = qmlEngine(context);
    static const int typeId = qmlTypeId("org.quarn.tessaro", 1, 0, "Units");
    QObject *units = engine && typeId >= 0 ? engine->singletonInstance<QObject *>(typeId) : nullptr;
    return units ? units->property("shortDuration").toInt() : 0;
}

} // namespace

ColorFade::ColorFade(QObject *parent)
    : QQuickBehavior(parent)
{
}

void ColorFade::write(const QVariant &value)
{
    if (m_finalized) {
        auto *fade = static_cast<QQuickColorAnimation *>(animation());
        if (!fade) {
            fade = new QQuickColorAnimation(this);
            fade->setEasing(QEasingCurve(QEasingCurve::OutCubic));
            setAnimation(fade);
        }
        fade->setDuration(qMax(0, shortDuration(this)));
    }
    QQuickBehavior::write(value);
}

void ColorFade::componentFinalized()
{
    QQuickBehavior::componentFinalized();
    m_finalized = true;
}
