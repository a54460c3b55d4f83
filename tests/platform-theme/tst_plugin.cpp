// The plug-in as the framework sees it: a Qt plug-in file with its metadata and exports,
// found by the framework's loader, whose factory makes the theme and units objects.

#include "testenvironment.h"

#include <QCborMap>
#include <QCborValue>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QProcess>
#include <QStandardPaths>

#include <tessaro/platform/platformpluginfactory.h>
#include <tessaro/platform/platformtheme.h>
#include <tessaro/platform/units.h>
#ifdef SOLVANE_FRAMEWORK_STANDIN
#include <tessaro/platform/platformprivate.h>
#endif

using Tessaro::Platform::PlatformPluginFactory;

namespace {
// Every test opens this one file, whose path is fixed at build time by
// SOLVANE_PLATFORM_PLUGIN_FILE.
const QString pluginFile = QStringLiteral(SOLVANE_PLATFORM_PLUGIN_FILE);
}

class TestPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Checks the installed layout: both the base name and the plugins/vxl6/tessaro/platform
    // directory suffix must match exactly, so renaming the target or changing its install path
    // fails here before any loading test runs.
    void fileName()
    {
        QCOMPARE(QFileInfo(pluginFile).fileName(), QStringLiteral("org.quarn.solvane.so"));
        QVERIFY(pluginFile.endsWith(QLatin1String("/plugins/vxl6/tessaro/platform/org.quarn.solvane.so")));
        QVERIFY(QFileInfo::exists(pluginFile));
    }

#ifdef SOLVANE_FRAMEWORK_STANDIN
    // The second lookup by the same id must return the very same pointer, so the factory is made
    // once and then reused; an unknown id must yield null rather than some other plug-in.
    void foundByTheFrameworkLoader()
    {
        using Tessaro::Platform::findPlatformPlugin;
        PlatformPluginFactory *factory = findPlatformPlugin(QStringLiteral("org.quarn.solvane"));
        QVERIFY(factory);
        QCOMPARE(factory->metaObject()->className(), "TessaroCorvelFactory");
        QCOMPARE(findPlatformPlugin(QStringLiteral("org.quarn.solvane")), factory);
        QVERIFY(!findPlatformPlugin(QStringLiteral("org.quarn.no-such-plugin")));
    }
#endif

    // Only IID and className may come back; the absence of MetaData and URI means no extra JSON
    // was embedded with the plug-in.
    void metaData()
    {
        QPluginLoader loader(pluginFile);
        const QJsonObject json = loader.metaData();
        QCOMPARE(json.value(QLatin1String("IID")).toString(), QStringLiteral("org.quarn.tessaro.PlatformPluginFactory"));
        QCOMPARE(json.value(QLatin1String("className")).toString(), QStringLiteral("TessaroCorvelFactory"));
        QVERIFY(!json.contains(QLatin1String("MetaData")));
        QVERIFY(!json.contains(QLatin1String("URI")));
    }

    void rawMetaData()
    {
        // The exported query returns a header and a CBOR map holding just the interface and class.
        QLibrary library(pluginFile);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        auto query = reinterpret_cast<QtPluginMetaDataFunction>(library.resolve("qt_plugin_query_metadata_v2"));
        QVERIFY(query);
        const QPluginMetaData raw = query();
        // raw.size is unsigned, so this check is what keeps the payload length computed below from
        // wrapping around; it also ensures there is a CBOR body after the header.
        QVERIFY(raw.size > sizeof(QPluginMetaData::Header));
        const auto *bytes = static_cast<const char *>(raw.data);
        const auto *header = reinterpret_cast<const QPluginMetaData::Header *>(bytes);
        QCOMPARE(header->version, QPluginMetaData::CurrentMetaDataVersion);
        QCOMPARE(header->qt_major_version, quint8(QT_VERSION_MAJOR));
        // fromRawData does not copy, so the bytes must stay valid while they are decoded; the
        // library stays loaded for the whole function.
        const QCborValue value = QCborValue::fromCbor(
            QByteArray::fromRawData(bytes + sizeof(QPluginMetaData::Header), qsizetype(raw.size - sizeof(QPluginMetaData::Header))));
        QVERIFY(value.isMap());
        const QCborMap map = value.toMap();
        // A size of 2 rules out any key besides the two checked below by their integer keys.
        QCOMPARE(map.size(), 2);
        QCOMPARE(map.value(2).toString(), QStringLiteral("org.quarn.tessaro.PlatformPluginFactory")); // IID
        QCOMPARE(map.value(3).toString(), QStringLiteral("TessaroCorvelFactory"));                    // class name
        QVERIFY(library.resolve("qt_plugin_instance"));
    }

    // The class-name check is a plain substring test over the whole symbol list, so it also
    // catches mangled C++ symbols, which embed the class name. Without nm the test is skipped
    // rather than failed.
    void exportedSymbols()
    {
        const QString nm = QStandardPaths::findExecutable(QStringLiteral("nm"));
        if (nm.isEmpty())
            QSKIP("nm is not installed");
        QProcess process;
        process.start(nm, {QStringLiteral("-D"), QStringLiteral("--defined-only"), pluginFile});
        QVERIFY(process.waitForFinished());
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
        QVERIFY(out.contains(QLatin1String(" T qt_plugin_instance\n")));
        QVERIFY(out.contains(QLatin1String(" T qt_plugin_query_metadata_v2\n")));
        // The classes stay private to the library.
        for (const char *name : {"CorvelDesktopTheme", "StyleSingleton", "TessaroCorvelFactory", "SchemeColors"})
            QVERIFY2(!out.contains(QLatin1String(name)), name);
    }

    void instance()
    {
        QPluginLoader loader(pluginFile);
        QVERIFY2(loader.load(), qPrintable(loader.errorString()));
        QObject *instance = loader.instance();
        QVERIFY(instance);
        // A second instance() call must hand back the same object, not build another.
        QCOMPARE(loader.instance(), instance);
        QCOMPARE(instance->parent(), nullptr);

        const QMetaObject *mo = instance->metaObject();
        QCOMPARE(mo->className(), "TessaroCorvelFactory");
        QCOMPARE(mo->superClass(), &PlatformPluginFactory::staticMetaObject);
        // Equal counts and offsets mean the factory class declares no signals, slots, invokables
        // or properties beyond its base's.
        QCOMPARE(mo->methodCount(), mo->methodOffset());
        QCOMPARE(mo->propertyCount(), mo->propertyOffset());
        QVERIFY(instance->qt_metacast("TessaroCorvelFactory"));
        QVERIFY(instance->qt_metacast("org.quarn.tessaro.PlatformPluginFactory"));
        QVERIFY(qobject_cast<PlatformPluginFactory *>(instance));

        // The raw entry point, resolved through a separate QLibrary handle, must return the
        // loader's object on every call, so one instance is shared by all callers.
        auto entry = reinterpret_cast<QObject *(*)()>(QLibrary(pluginFile).resolve("qt_plugin_instance"));
        QVERIFY(entry);
        QCOMPARE(entry(), instance);
        QCOMPARE(entry(), instance);
    }

    void factory()
    {
        QPluginLoader loader(pluginFile);
        auto *factory = qobject_cast<PlatformPluginFactory *>(loader.instance());
        QVERIFY(factory);

        QObject parent;
        Tessaro::Platform::PlatformTheme *theme = factory->makeTheme(&parent);
        QVERIFY(theme);
        QCOMPARE(theme->parent(), &parent);
        QCOMPARE(theme->metaObject()->className(), "CorvelDesktopTheme");
        QVERIFY(factory->makeTheme(&parent) != theme); // one per call

        Tessaro::Platform::Units *units = factory->makeUnits(&parent);
        QVERIFY(units);
        QCOMPARE(units->parent(), &parent);
        QCOMPARE(units->metaObject()->className(), "Units");
        // shortDuration 100 is half of a long duration of 200 at factor 1, the defaults traced in
        // tst_units.
        QCOMPARE(units->smallSpacing(), 4);
        QCOMPARE(units->largeSpacing(), 8);
        QCOMPARE(units->shortDuration(), 100);
        QCOMPARE(units->gridUnit() % 2, 0);
        QVERIFY(factory->makeUnits(&parent) != units);
        // Owned through the parent: destroying it takes them along.
        QPointer<QObject> guardTheme(theme), guardUnits(units);
        delete theme;
        QVERIFY(!guardTheme);
        QVERIFY(guardUnits);
    }

    void instanceRecreatedAfterDeletion()
    {
        // Whoever loaded the plug-in may delete the factory; the next call makes a new one.
        auto entry = reinterpret_cast<QObject *(*)()>(QLibrary(pluginFile).resolve("qt_plugin_instance"));
        QVERIFY(entry);
        QPointer<QObject> first = entry();
        QVERIFY(first);
        // The new object is not compared with the first because it may occupy the freed address;
        // only its class and its stability across calls are checked.
        delete first.data();
        QVERIFY(!first);
        QObject *second = entry();
        QVERIFY(second);
        QCOMPARE(second->metaObject()->className(), "TessaroCorvelFactory");
        QCOMPARE(entry(), second);
    }
};

SOLVANE_PLATFORM_TEST_MAIN(TestPlugin)
#include "tst_plugin.moc"
