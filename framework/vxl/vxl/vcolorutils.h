// The maker's GUI add-ons: colour helpers.
#pragma once

#include <QColor>

#include "vxl6guiaddons_export.h"

namespace VColorUtils {
// `base` moved toward `color` by `amount` (0: base, 1: color), in a perceptual way of our choosing.
VXL6GUIADDONS_EXPORT QColor tint(const QColor &base, const QColor &color, qreal amount = 0.3);
}
