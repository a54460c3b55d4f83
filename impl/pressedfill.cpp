/*
 * Shows the pressed fill at once on a press and fades it out on release. The fade is a number
 * animation made on first use, and when it finishes it hides the item unless a new press came in
 * meanwhile.
 */
#include "pressedfill.h"

#include "frameworksingletons.h"

#include <QtQuick/private/qquickanimation_p.h>

PressedFill::PressedFill(QQuickItem *parent)
    : CornerRectangle(parent)
{
    border()->setWidth(0);
    border()->setPixelAligned(false);
    setOpacity(0);
    setVisible(false);
}

void PressedFill::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    if (pressed) {
        // A running fade is stopped so that it does not keep lowering the opacity under a new
        // press.
        if (m_fade)
            m_fade->stop();
        setOpacity(1);
        setVisible(true);
    } else {
        fadeOut();
    }
    Q_EMIT pressedChanged();
}

void PressedFill::fadeOut()
{
    const int duration = frameworkShortDuration(this);
    // With a zero duration the fill is hidden at once, and no animation is made.
    if (duration == 0) {
        setOpacity(0);
        setVisible(false);
        return;
    }
    if (!m_fade) {
        m_fade = new QQuickNumberAnimation(this);
        m_fade->setTargetObject(this);
        m_fade->setProperty(QStringLiteral("opacity"));
        m_fade->setTo(0);
        m_fade->setEasing(QEasingCurve(QEasingCurve::OutCubic));
        connect(m_fade, &QQuickAbstractAnimation::finished, this, [this] {
            if (!m_pressed)
                setVisible(false);
        });
    }
    m_fade->setDuration(duration);
    m_fade->restart();
}
