// Finding the platform plug-in: name matching, interface check before instantiation,
// quiet skipping of broken and unrelated files, per-process caching, and the factory's
// products taking over themes and units.

#include <tessaro/platform/platformpluginfactory.h>
#include <tessaro/platform/platformprivate.h>
#include <tessaro/platform/platformtheme.h>
#include <tessaro/platform/units.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>

using namespace Tessaro::Platform;

namespace {

// Checks findPlatformPlugin against test libraries placed under TEST_PLUGIN_ROOT. A library built
// for another interface is rejected before anything is instantiated. Broken, empty, unrelated,
// missing and wrongly suffixed files give null without output. The named plug-in comes back as the
// same factory pointer every time. The call without arguments takes its name from
// TESSARO_PLATFORM_PLUGIN. g_messages collects every non-debug message once initTestCase installs
// collectMessages, so the tests must run in declaration order: the last slot depends on the good
// plug-in having been found and the variable left pointing at it.
QStringList g_messages;

// Debug messages are dropped rather than recorded, so diagnostic output from the loader does not
// fail the quietness checks.
void collectMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        g_messages.append(message);
}

} // namespace

class TestPluginLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void skipsAnotherInterfaceWithoutInstantiating();
    void skipsBrokenAndUnrelatedFiles_data();
    void skipsBrokenAndUnrelatedFiles();
    void findsAndCachesTheNamedPlugin();
    void defaultNameComesFromTheEnvironment();
    void themesAndUnitsComeFromThePlugin();
    void cleanupTestCase();
};

void TestPluginLoader::initTestCase()
{
    // Adding this root to the library paths lets the lookups below find the test libraries placed
    // there.
    QCoreApplication::addLibraryPath(QStringLiteral(TEST_PLUGIN_ROOT));
    // Cleared first so that skipsAnotherInterfaceWithoutInstantiating sees only what this run
    // sets.
    qunsetenv("TESSARO_TEST_OTHER_INSTANTIATED");
    // Installed before any lookup so every warning printed during the test case lands in
    // g_messages; it stays until cleanupTestCase.
    qInstallMessageHandler(collectMessages);
}

void TestPluginLoader::skipsAnotherInterfaceWithoutInstantiating()
{
    QCOMPARE(findPlatformPlugin(QStringLiteral("tessarotestother")), nullptr);
    // A null result alone would not show that the interface was checked before instantiation; this
    // unset variable shows it.
    QVERIFY(!qEnvironmentVariableIsSet("TESSARO_TEST_OTHER_INSTANTIATED"));
    // The joined messages become the failure text, so a failing run shows what was printed.
    QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join(QLatin1Char('\n'))));
}

void TestPluginLoader::skipsBrokenAndUnrelatedFiles_data()
{
    // Each row names a lookup that must fail silently, each for a different reason a candidate
    // file is unusable.
    QTest::addColumn<QString>("name");
    QTest::newRow("text file named like a library") << QStringLiteral("tessarotestbroken");
    QTest::newRow("empty file") << QStringLiteral("tessarotestempty");
    QTest::newRow("library without plug-in metadata") << QStringLiteral("tessarotestunrelated");
    QTest::newRow("no such plug-in") << QStringLiteral("tessarotestmissing");
    QTest::newRow("not a library suffix") << QStringLiteral("tessarotestnotes");
}

void TestPluginLoader::skipsBrokenAndUnrelatedFiles()
{
    QFETCH(QString, name);
    QCOMPARE(findPlatformPlugin(name), nullptr);
    // Asking again is answered from the cache, just as quietly.
    QCOMPARE(findPlatformPlugin(name), nullptr);
    QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join(QLatin1Char('\n'))));
}

void TestPluginLoader::findsAndCachesTheNamedPlugin()
{
    PlatformPluginFactory *factory = findPlatformPlugin(QStringLiteral("tessaro.test.good"));
    QVERIFY(factory);
    // The second call must return the identical pointer, not a new factory of the same kind.
    QCOMPARE(findPlatformPlugin(QStringLiteral("tessaro.test.good")), factory);
    QVERIFY(g_messages.isEmpty());
}

void TestPluginLoader::defaultNameComesFromTheEnvironment()
{
    qputenv("TESSARO_PLATFORM_PLUGIN", "tessaro.test.good");
    // Without an argument the name comes from the variable, so both calls land on the same cached
    // factory.
    QCOMPARE(findPlatformPlugin(), findPlatformPlugin(QStringLiteral("tessaro.test.good")));
    qputenv("TESSARO_PLATFORM_PLUGIN", "tessarotestother");
    QCOMPARE(findPlatformPlugin(), nullptr);
    // Left at the good plug-in for the slot that follows.
    qputenv("TESSARO_PLATFORM_PLUGIN", "tessaro.test.good");
}

void TestPluginLoader::themesAndUnitsComeFromThePlugin()
{
    QQuickItem item;
    // The test plug-in marks its theme through objectName, and the theme is parented to the item
    // it is attached to.
    PlatformTheme *theme = PlatformTheme::qmlAttachedProperties(&item);
    QCOMPARE(theme->objectName(), QStringLiteral("from-good-plugin"));
    QCOMPARE(theme->parent(), &item);
    QCOMPARE(unitsInstance()->objectName(), QStringLiteral("from-good-plugin"));
    QCOMPARE(unitsInstance()->gridUnit(), 42);
    // The units object is shared by the process and owned by the application, not by any item.
    QCOMPARE(unitsInstance()->parent(), QCoreApplication::instance());
}

void TestPluginLoader::cleanupTestCase()
{
    // Restores Qt's default handler so output after the test case is printed normally.
    qInstallMessageHandler(nullptr);
}

QTEST_MAIN(TestPluginLoader)
#include "tst_pluginloader.moc"
