// The application palette a desktop derives from its colour scheme.
#pragma once

#include <QPalette>

#include <vxl/vsharedconfig.h>

namespace Quarn {

// The configuration that holds the desktop's colour scheme: the globals, user over system.
VSharedConfigPtr colorSchemeConfig();

// Qt's palette roles from the scheme's colour sets, for the active, inactive and disabled
// groups: window from Window, base and text from View, buttons from Button, highlight
// from Selection, tool tips from Tooltip.
QPalette paletteFromScheme(const VSharedConfigPtr &config);

} // namespace Quarn
