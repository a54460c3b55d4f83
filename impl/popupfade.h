#pragma once

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquicktransition_p.h>

class QQuickNumberAnimation;

// A pop-up's fade: a Transition holding one NumberAnimation of the pop-up's own opacity, 0 to 1
// when `opening` (for `enter`), else 1 to 0 (for `exit`), in-out-quad, over the framework's
// short duration, or its long one with `longDuration`. As with a declared transition's
// animations, the animation is made only when first needed: as its pop-up first shows.
// Plain booleans, not enumerations: Qt 6.4 turns a literal into a stored value, but an
// enumeration named through the module's import qualifier into a binding.
//
// A number animation rather than an animator: an animator would need the pop-up's item as
// its target, and with a duration of 0 it leaves that item at its start value, so a pop-up
// opened with animations off would stay transparent.
class PopupFade : public QQuickTransition, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool opening READ isOpening WRITE setOpening FINAL)
    Q_PROPERTY(bool longDuration READ hasLongDuration WRITE setLongDuration FINAL)

public:
    explicit PopupFade(QObject *parent = nullptr);

    bool isOpening() const { return m_opening; }
    void setOpening(bool opening);
    bool hasLongDuration() const { return m_longDuration; }
    void setLongDuration(bool longDuration);

    void classBegin() override {}
    void componentComplete() override;

private Q_SLOTS:
    void followDuration();

private:
    void makeAnimation();
    void watchDuration(bool watch);
    const char *durationName() const { return m_longDuration ? "longDuration" : "shortDuration"; }

    QQuickNumberAnimation *m_animation = nullptr;
    bool m_opening = false;
    bool m_longDuration = false;
};
