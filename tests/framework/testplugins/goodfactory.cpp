// A working platform plug-in for the loader tests: marks what it makes.
#include <tessaro/platform/platformpluginfactory.h>
#include <tessaro/platform/platformtheme.h>
#include <tessaro/platform/units.h>

// Test plug-in meant to be accepted: it declares the platform factory interface id. Each make call
// builds a plain base theme or base units, parented to the caller's object and named so that a
// test can tell them from ones made without a plug-in.
class GoodFactory : public Tessaro::Platform::PlatformPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PlatformPluginFactory_iid)
    Q_INTERFACES(Tessaro::Platform::PlatformPluginFactory)
public:
    Tessaro::Platform::PlatformTheme *makeTheme(QObject *parent) override
    {
        auto theme = new Tessaro::Platform::PlatformTheme(parent);
        theme->setObjectName(QStringLiteral("from-good-plugin"));
        return theme;
    }
    Tessaro::Platform::Units *makeUnits(QObject *parent) override
    {
        auto units = new Tessaro::Platform::Units(parent);
        units->setObjectName(QStringLiteral("from-good-plugin"));
        // An explicit grid unit, a second mark alongside the object name.
        units->setGridUnit(42);
        return units;
    }
};

#include "goodfactory.moc"
