#include "vcolorutils.h"

#include <QtMath>

namespace {

// sRGB transfer functions: mixing light rather than encoded values keeps a tint from
// looking muddy halfway (a linear mix of encoded values darkens the middle).
qreal toLinear(qreal c)
{
    return c <= 0.04045 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
}

qreal toEncoded(qreal c)
{
    return c <= 0.0031308 ? c * 12.92 : 1.055 * qPow(c, 1.0 / 2.4) - 0.055;
}

int mixChannel(int a, int b, qreal amount)
{
    const qreal la = toLinear(a / 255.0);
    const qreal lb = toLinear(b / 255.0);
    return qBound(0, qRound(toEncoded(la + (lb - la) * amount) * 255.0), 255);
}

} // namespace

namespace VColorUtils {

// Each of red, green and blue is mixed in linear light: decode both channels from sRGB,
// take base + (color - base) * amount, encode again and round to 8 bits. The amount is
// clamped to 0..1; the result keeps the base's alpha. An invalid colour leaves base as is.
QColor tint(const QColor &base, const QColor &color, qreal amount)
{
    if (!base.isValid() || !color.isValid() || qIsNaN(amount))
        return base;
    amount = qBound(0.0, amount, 1.0);
    const QColor a = base.toRgb();
    const QColor b = color.toRgb();
    return QColor(mixChannel(a.red(), b.red(), amount), mixChannel(a.green(), b.green(), amount),
                  mixChannel(a.blue(), b.blue(), amount), a.alpha());
}

} // namespace VColorUtils
