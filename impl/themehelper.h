#pragma once

#include <QColor>
#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Base of the `Theme` singleton. A QML function cannot tell which object's binding called
// it, yet the separator colours must follow the colour set of the calling item; this type
// finds that item on the QML engine's call stack and hands out its framework theme.
class ThemeHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    // How far a separator moves from its background toward the text colour: further in
    // the button set than elsewhere.
    static constexpr qreal SeparatorRatio = 0.2;
    static constexpr qreal ButtonSeparatorRatio = 0.3;

    using QObject::QObject;

    // The separator colour for the colour set of the calling item: ButtonSeparatorRatio for
    // Button, SeparatorRatio for the others, and the focus colour for Selection. Native,
    // called straight from the controls' bindings: the same steps in script, or a script
    // function around this call, cost more than the rest of a background. The running
    // binding is made to depend on the colour set and the colours read, as if it had read
    // them itself.
    Q_INVOKABLE QColor separatorColor() const;
    // ButtonSeparatorRatio, whatever the caller's colour set.
    Q_INVOKABLE QColor buttonSeparatorColor() const;

    // The rule behind all separator colours: bg moved toward fg by baseRatio, half as far
    // on a dark background (by the framework's brightness and interpolation).
    Q_INVOKABLE QColor separatorColorHelper(const QColor &bg, const QColor &fg, qreal baseRatio) const;

private:
    // The attached framework theme (Tessaro.Theme) of the calling item (see callerScope);
    // this object's own theme when there is none (a call from C++). Null only without the
    // framework.
    QObject *callerTheme() const;
    // The object whose binding is being evaluated, however deep in helper functions the
    // call is made; outside any binding (a signal handler, a function called from C++),
    // the scope of the innermost calling frame that is not this object's.
    QObject *callerScope() const;
    QColor separatorColorOf(QObject *theme, bool buttonRatio) const;
    bool resolveColorUtils() const;

    // The framework's colour helpers, found once per engine.
    mutable QPointer<QObject> m_colorUtils;
    mutable QMetaMethod m_brightnessForColor;
    mutable QMetaMethod m_linearInterpolation;
    mutable int m_light = -1;
};
