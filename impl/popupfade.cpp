/*
 * Builds a pop-up's opacity fade lazily. The number animation is created as the pop-up first
 * shows, or at completion if the pop-up already shows or the parent is no pop-up, and is then
 * appended to the transition's animations. Its duration follows the framework's units object and
 * is read again on each change signal of whichever duration property `longDuration` selects.
 */
#include "popupfade.h"

#include "frameworksingletons.h"

#include <QtCore/qmetaobject.h>
#include <QtQuick/private/qquickanimation_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>

using namespace Qt::StringLiterals;

PopupFade::PopupFade(QObject *parent)
    : QQuickTransition(parent)
{
}

void PopupFade::setOpening(bool opening)
{
    // Stored even before the animation exists; makeAnimation applies it through this setter.
    m_opening = opening;
    if (m_animation) {
        m_animation->setFrom(opening ? 0 : 1);
        m_animation->setTo(opening ? 1 : 0);
    }
}

void PopupFade::setLongDuration(bool longDuration)
{
    if (longDuration == m_longDuration)
        return;
    // The old property's signal is disconnected before the flag changes, because durationName
    // depends on the flag.
    if (m_animation)
        watchDuration(false);
    m_longDuration = longDuration;
    if (m_animation) {
        watchDuration(true);
        followDuration();
    }
}

void PopupFade::componentComplete()
{
    // A pop-up closes only after it has shown: both fades are made as it first shows.
    auto *popup = qobject_cast<QQuickPopup *>(parent());
    if (popup && !popup->isVisible())
        connect(popup, &QQuickPopup::aboutToShow, this, &PopupFade::makeAnimation, Qt::SingleShotConnection);
    else
        makeAnimation();
}

void PopupFade::makeAnimation()
{
    if (m_animation)
        return;
    m_animation = new QQuickNumberAnimation(this);
    m_animation->setProperty(u"opacity"_s);
    setOpening(m_opening);
    m_animation->setEasing(QEasingCurve(QEasingCurve::InOutQuad));
    watchDuration(true);
    followDuration();
    QQmlListProperty<QQuickAbstractAnimation> list = animations();
    list.append(&list, m_animation);
}

// The framework's duration is read when it changes, not bound: the module does not link the
// framework.
void PopupFade::watchDuration(bool watch)
{
    QObject *units = frameworkUnits(this);
    // Without the framework's units nothing is watched, and followDuration leaves the duration at
    // 0.
    if (!units)
        return;
    const QMetaObject *meta = units->metaObject();
    const QMetaMethod changed = meta->property(meta->indexOfProperty(durationName())).notifySignal();
    const QMetaMethod follow = staticMetaObject.method(staticMetaObject.indexOfSlot("followDuration()"));
    if (watch)
        connect(units, changed, this, follow);
    else
        disconnect(units, changed, this, follow);
}

void PopupFade::followDuration()
{
    QObject *units = frameworkUnits(this);
    // A negative duration is clamped to 0, and a missing units object also gives 0, so the fade
    // ends at once.
    m_animation->setDuration(units ? qMax(0, units->property(durationName()).toInt()) : 0);
}
