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
    // How far a separator moves from its background toward the text colour: further in
    // the button set than elsewhere.
    Q_PROPERTY(qreal separatorRatio READ separatorRatio CONSTANT FINAL)
    Q_PROPERTY(qreal buttonSeparatorRatio READ buttonSeparatorRatio CONSTANT FINAL)

public:
    static constexpr qreal SeparatorRatio = 0.2;
    static constexpr qreal ButtonSeparatorRatio = 0.3;

    using QObject::QObject;

    qreal separatorRatio() const { return SeparatorRatio; }
    qreal buttonSeparatorRatio() const { return ButtonSeparatorRatio; }

    // The attached framework theme (Tessaro.Theme) of the object whose binding or function
    // is running, skipping this object's own functions; this object's own theme when there
    // is no such caller (a call from C++). Null only without the framework.
    QObject *callerTheme() const;

    // The separator colour for the colour set of the calling item: buttonSeparatorRatio for
    // Button, separatorRatio for the others, and the focus colour for Selection. Native,
    // called straight from the controls' bindings: the same steps in script, or a script
    // function around this call, cost more than the rest of a background. The running
    // binding is made to depend on the colour set and the colours read, as if it had read
    // them itself.
    Q_INVOKABLE QColor separatorColor() const;
    // buttonSeparatorRatio, whatever the caller's colour set.
    Q_INVOKABLE QColor buttonSeparatorColor() const;

    // The rule behind all separator colours: bg moved toward fg by baseRatio, half as far
    // on a dark background (by the framework's brightness and interpolation).
    Q_INVOKABLE QColor separatorColorHelper(const QColor &bg, const QColor &fg, qreal baseRatio) const;

private:
    QObject *callerScope() const;
    QColor separatorColorOf(QObject *theme, bool buttonRatio) const;
    bool resolveColorUtils() const;

    // The framework's colour helpers, found once per engine.
    mutable QPointer<QObject> m_colorUtils;
    mutable QMetaMethod m_brightnessForColor;
    mutable QMetaMethod m_linearInterpolation;
    mutable int m_light = -1;
};

// The framework theme as native items read it, without a link to the framework.
namespace ThemeAccess {
// The theme attached to object, made when create holds and it has none; null without the
// framework.
QObject *attachedTheme(QObject *object, bool create);
QColor backgroundColor(QObject *theme);
QColor alternateBackgroundColor(QObject *theme);
QColor focusColor(QObject *theme);
// Announces every colour change of theme, backgroundColor's among them.
QMetaMethod colorsChangedSignal(QObject *theme);
}
