// What the stand-in's own QML module and tests use of the platform library beyond the
// framework's interface: the plug-in loader and the process-wide units. Not installed,
// and not on the platform plug-in's include path.
#pragma once

#include <QString>

#include "tessaroplatform_export.h"

namespace Tessaro::Platform {

class PlatformPluginFactory;
class Units;

// The factory of the plug-in named `name` in "<library path>/vxl6/tessaro/platform/",
// loaded once per process and name; nullptr when there is none, it fails to load, or it
// implements another interface. An empty name means: the environment variable
// TESSARO_PLATFORM_PLUGIN, else the Qt Quick Controls style name.
TESSAROPLATFORM_EXPORT PlatformPluginFactory *findPlatformPlugin(const QString &name = {});

// The process-wide units object (made by the platform plug-in's factory when one is loaded).
TESSAROPLATFORM_EXPORT Units *unitsInstance();

} // namespace Tessaro::Platform
