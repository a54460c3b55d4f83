#pragma once

#include <tessaro/platform/platformpluginfactory.h>

// Entry point of the plug-in: the framework asks it for one theme per themed object
// and for its units.
class TessaroCorvelFactory : public Tessaro::Platform::PlatformPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PlatformPluginFactory_iid)
    Q_INTERFACES(Tessaro::Platform::PlatformPluginFactory)

public:
    explicit TessaroCorvelFactory(QObject *parent = nullptr);
    ~TessaroCorvelFactory() override;

    Tessaro::Platform::PlatformTheme *makeTheme(QObject *parent) override;
    Tessaro::Platform::Units *makeUnits(QObject *parent) override;
};
