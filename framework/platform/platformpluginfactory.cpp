#include "tessaro/platform/platformpluginfactory.h"
#include "tessaro/platform/platformprivate.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QJsonObject>
#include <QFileInfo>
#include <QPluginLoader>
#include <QPointer>
#include <QQuickStyle>

namespace Tessaro::Platform {

namespace {

// "libfoo.so" and "foo.so" both name the plug-in "foo"; so do "foo.dll" and "libfoo.dylib".
// Plug-in names may hold dots ("org.quarn.solvane.so"). Anything else names nothing.
QString pluginName(const QString &fileName)
{
    QString name = fileName;
    bool isLibrary = false;
    for (const QLatin1String suffix : {QLatin1String(".so"), QLatin1String(".dylib"), QLatin1String(".dll")}) {
        if (name.endsWith(suffix)) {
            name.chop(suffix.size());
            isLibrary = true;
            break;
        }
    }
    if (!isLibrary)
        return {};
    if (name.startsWith(QLatin1String("lib")))
        name.remove(0, 3);
    return name;
}

// Smaller than any shared-library header: Qt cannot map an empty file and says so.
constexpr qint64 MinimumLibrarySize = 64;

PlatformPluginFactory *loadFactory(const QString &name)
{
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    for (const QString &path : libraryPaths) {
        const QDir dir(path + QLatin1String("/vxl6/tessaro/platform"));
        if (!dir.exists())
            continue;
        const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Readable);
        for (const QFileInfo &file : files) {
            if (file.size() < MinimumLibrarySize || pluginName(file.fileName()) != name)
                continue;
            // The metadata is read without running any of the library's code, so a library
            // made for another interface is never instantiated.
            QPluginLoader loader(file.absoluteFilePath());
            if (loader.metaData().value(QLatin1String("IID")).toString() != QLatin1String(PlatformPluginFactory_iid))
                continue;
            QObject *instance = loader.instance();
            if (instance && instance->metaObject()->inherits(&PlatformPluginFactory::staticMetaObject))
                return static_cast<PlatformPluginFactory *>(instance);
        }
    }
    return nullptr;
}

} // namespace

PlatformPluginFactory *defaultPlatformFactory()
{
    // Themes are made for nearly every item: look the style's plug-in up once.
    static bool looked = false;
    static QPointer<PlatformPluginFactory> factory;
    if (!looked) {
        looked = true;
        factory = findPlatformPlugin();
    }
    return factory;
}

PlatformPluginFactory::PlatformPluginFactory(QObject *parent)
    : QObject(parent)
{
}

PlatformPluginFactory::~PlatformPluginFactory() = default;

PlatformPluginFactory *findPlatformPlugin(const QString &name)
{
    QString wanted = name;
    if (wanted.isEmpty())
        wanted = qEnvironmentVariable("TESSARO_PLATFORM_PLUGIN");
    if (wanted.isEmpty())
        wanted = QQuickStyle::name();
    if (wanted.isEmpty())
        return nullptr;

    // One attempt per process and name, found or not.
    static QHash<QString, QPointer<PlatformPluginFactory>> cache;
    auto it = cache.constFind(wanted);
    if (it == cache.cend())
        it = cache.insert(wanted, loadFactory(wanted));
    return it.value();
}

} // namespace Tessaro::Platform
