/*
 * Writes before finalization only set the colour; after it, the first write makes the out-cubic
 * animation, and each write sets its duration before the base behaviour moves the colour.
 */
#include "colorfade.h"

#include "frameworksingletons.h"

#include <QtQuick/private/qquickanimation_p.h>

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
            connect(fade, &QQuickAbstractAnimation::runningChanged, this, &ColorFade::runningChanged);
        }
        // Read on every write, so a changed framework duration applies from the next change on.
        fade->setDuration(frameworkShortDuration(this));
    }
    QQuickBehavior::write(value);
}

void ColorFade::componentFinalized()
{
    QQuickBehavior::componentFinalized();
    m_finalized = true;
}
