// Entry point of a Tessaro platform plug-in and the loader that finds one.
#pragma once

#include <QObject>
#include <QString>

#include "tessaroplatform_export.h"

namespace Tessaro::Platform {

class PlatformTheme;
class Units;

class TESSAROPLATFORM_EXPORT PlatformPluginFactory : public QObject
{
    Q_OBJECT
public:
    explicit PlatformPluginFactory(QObject *parent = nullptr);
    ~PlatformPluginFactory() override;

    // Both return a new object owned through `parent`.
    virtual PlatformTheme *makeTheme(QObject *parent) = 0;
    virtual Units *makeUnits(QObject *parent) = 0;

    // The factory of the plug-in named `name` in "<library path>/vxl6/tessaro/platform/",
    // loaded once per process and name; nullptr when there is none, it fails to load,
    // or it implements another interface. An empty name means: the environment variable
    // TESSARO_PLATFORM_PLUGIN, else the Qt Quick Controls style name.
    static PlatformPluginFactory *findPlugin(const QString &name = {});
};

} // namespace Tessaro::Platform

#define PlatformPluginFactory_iid "org.quarn.tessaro.PlatformPluginFactory"
Q_DECLARE_INTERFACE(Tessaro::Platform::PlatformPluginFactory, PlatformPluginFactory_iid)
