// Implements the factory class but announces another interface: the loader must not
// even instantiate it.
#include <tessaro/platform/platformpluginfactory.h>
#include <tessaro/platform/platformtheme.h>
#include <tessaro/platform/units.h>

class OtherFactory : public Tessaro::Platform::PlatformPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.example.SomethingElse")
public:
    OtherFactory()
    {
        qputenv("TESSARO_TEST_OTHER_INSTANTIATED", "1");
    }
    Tessaro::Platform::PlatformTheme *makeTheme(QObject *parent) override
    {
        return new Tessaro::Platform::PlatformTheme(parent);
    }
    Tessaro::Platform::Units *makeUnits(QObject *parent) override
    {
        return new Tessaro::Platform::Units(parent);
    }
};

#include "otherfactory.moc"
