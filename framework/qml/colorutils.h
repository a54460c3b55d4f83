// Colour helpers for QML: `Tessaro.ColorUtils`.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

class TessaroColorUtils : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ColorUtils)
    QML_SINGLETON
public:
    enum Brightness {
        Dark,
        Light,
    };
    Q_ENUM(Brightness)

    using QObject::QObject;

    // Light when the colour's perceived luma (ITU-R BT.601 weights) is at least half.
    Q_INVOKABLE TessaroColorUtils::Brightness brightnessForColor(const QColor &color) const;
    // `a` moved toward `b` by `ratio` (clamped to 0..1), each channel alpha included.
    Q_INVOKABLE QColor linearInterpolation(const QColor &a, const QColor &b, double ratio) const;
};
