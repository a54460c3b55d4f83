/*
 * Backs the QML ColorUtils singleton: a light or dark verdict from weighted luma, and per-channel
 * blending of two colours.
 */
#include "colorutils.h"

#include <QtGlobal>

TessaroColorUtils::Brightness TessaroColorUtils::brightnessForColor(const QColor &color) const
{
    const QColor rgb = color.toRgb();
    // Pure green gives 0.587 and counts as Light, while pure red gives 0.299 and counts as Dark.
    const double luma = 0.299 * rgb.redF() + 0.587 * rgb.greenF() + 0.114 * rgb.blueF();
    return luma >= 0.5 ? Light : Dark;
}

QColor TessaroColorUtils::linearInterpolation(const QColor &a, const QColor &b, double ratio) const
{
    // NaN counts as no movement.
    const double t = qIsNaN(ratio) ? 0.0 : qBound(0.0, ratio, 1.0);
    // An invalid end blends as transparent, so each channel, alpha included, moves from or toward
    // zero.
    const QColor from = a.isValid() ? a.toRgb() : QColor(Qt::transparent);
    const QColor to = b.isValid() ? b.toRgb() : QColor(Qt::transparent);
    const auto channel = [t](float x, float y) { return float(x + (y - x) * t); };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}
