// Start-up of the two QML modules: plug-in objects and metadata, exported entry points,
// compiled units and the lookup rule, versions and the native types.

#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/private/qqmlmetatype_p.h>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Describes one module under test; the library and source paths are not stored here but read from
// the environment variables these fields name.
struct ModuleInfo
{
    // Import name of the module, which the plug-in metadata must list as its only URI and which
    // names the test rows.
    QString uri;
    QString className;
    // Name of the environment variable holding the path of the module's plug-in library.
    QString libraryEnv;
    // Name of the environment variable holding the module's source directory, whose .qml files
    // decide which documents are checked.
    QString sourceEnv;
    // Resource path with a leading ':', usable directly by QFile and QDir; the qrc URL form is
    // built by dropping the colon.
    QString resourceDir;
};

const ModuleInfo impl{u"org.quarn.solvane.impl"_s, u"org_quarn_solvane_implPlugin"_s, u"SOLVANE_IMPL_LIBRARY"_s,
                      u"SOLVANE_IMPL_SOURCE_DIR"_s, u":/qt/qml/org/quarn/solvane/impl"_s};
const ModuleInfo style{u"org.quarn.solvane"_s, u"org_quarn_solvanePlugin"_s, u"SOLVANE_STYLE_LIBRARY"_s,
                       u"SOLVANE_STYLE_SOURCE_DIR"_s, u":/qt/qml/org/quarn/solvane"_s};

// Returns the compiled unit registered for the URL, or null when none is found; the error status
// is discarded, so callers only see found or not found.
const QQmlPrivate::CachedQmlUnit *cachedUnit(const QUrl &url)
{
    QQmlMetaType::CachedUnitLookupError status;
    return QQmlMetaType::findCachedCompilationUnit(url, &status);
}

// The documents of a module as its source tree has them.
QStringList documents(const ModuleInfo &module)
{
    // Lists only the .qml files, sorted by name, so the data rows built from it come out in a
    // stable alphabetical order.
    return QDir(qEnvironmentVariable(qPrintable(module.sourceEnv))).entryList({u"*.qml"_s}, QDir::Files, QDir::Name);
}

// Counts entries of the unit's ahead-of-time function table up to the first entry whose
// functionPtr is null; a null table counts as 0.
int functionCount(const QQmlPrivate::CachedQmlUnit *unit)
{
    int count = 0;
    for (auto *f = unit->aotCompiledFunctions; f && f->functionPtr; ++f)
        ++count;
    return count;
}

} // namespace

// QtTest runs the private slots in their declaration order, and the tests depend on that: only the
// implementation library is loaded until hookOnlyAnswersForItsModule loads the style library.
class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Declared right after initTestCase so it runs while the style library is still unloaded; its
    // first checks fail if any earlier slot loads it.
    void hookOnlyAnswersForItsModule();
    void metadata_data();
    void metadata();
    void exportedFunctions_data();
    void exportedFunctions();
    void pluginInstance_data();
    void pluginInstance();
    void everyDocumentHasItsUnit_data();
    void everyDocumentHasItsUnit();
    void lookupRule_data();
    void lookupRule();
    void functionlessUnits();
    void qmldir_data();
    void qmldir();
    void versions_data();
    void versions();
    void nativeTypes();

private:
    // Loaded in initTestCase and kept loaded for the whole run, so its lookup hook stays
    // registered.
    QLibrary m_implLibrary;
    // Loaded first by hookOnlyAnswersForItsModule; later tests call load() only if it is not
    // loaded yet.
    QLibrary m_styleLibrary;
};

// Sets both file names but loads only the implementation library.
void tst_Startup::initTestCase()
{
    m_implLibrary.setFileName(qEnvironmentVariable("SOLVANE_IMPL_LIBRARY"));
    m_styleLibrary.setFileName(qEnvironmentVariable("SOLVANE_STYLE_LIBRARY"));
    // Load the implementation module alone first: its hook must not answer for the style.
    QVERIFY2(m_implLibrary.load(), qPrintable(m_implLibrary.errorString()));
}

void tst_Startup::metadata_data()
{
    QTest::addColumn<QString>("libraryEnv");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("uri");
    QTest::newRow("impl") << impl.libraryEnv << impl.className << impl.uri;
    QTest::newRow("style") << style.libraryEnv << style.className << style.uri;
}

// Checks the plug-in's embedded JSON: the engine-extension IID, the plug-in class name and the
// list of URIs.
void tst_Startup::metadata()
{
    QFETCH(QString, libraryEnv);
    QFETCH(QString, className);
    QFETCH(QString, uri);
    QPluginLoader loader(qEnvironmentVariable(qPrintable(libraryEnv)));
    const QJsonObject data = loader.metaData();
    QCOMPARE(data.value("IID"_L1).toString(), u"org.qt-project.Qt.QQmlEngineExtensionInterface"_s);
    QCOMPARE(data.value("className"_L1).toString(), className);
    // Comparing against a one-element array also fails if the plug-in declares a second URI.
    QCOMPARE(data.value("uri"_L1).toArray(), QJsonArray{uri});
}

// The registration name is qml_register_types_ followed by the module URI with its dots turned
// into underscores.
void tst_Startup::exportedFunctions_data()
{
    QTest::addColumn<QString>("libraryEnv");
    QTest::addColumn<QString>("registration");
    QTest::newRow("impl") << impl.libraryEnv << u"qml_register_types_org_quarn_solvane_impl"_s;
    QTest::newRow("style") << style.libraryEnv << u"qml_register_types_org_quarn_solvane"_s;
}

// Checks that the library exports the two plug-in entry points and the type registration function.
void tst_Startup::exportedFunctions()
{
    QFETCH(QString, libraryEnv);
    QFETCH(QString, registration);
    QLibrary library(qEnvironmentVariable(qPrintable(libraryEnv)));
    // The registration function has C++ linkage: look it up by its mangled name.
    const QString mangledRegistration = u"_Z%1%2v"_s.arg(registration.size()).arg(registration);
    // The failure message is the symbol that could not be resolved.
    for (const QString &symbol : {u"qt_plugin_instance"_s, u"qt_plugin_query_metadata_v2"_s, mangledRegistration})
        QVERIFY2(library.resolve(qPrintable(symbol)), qPrintable(symbol));
}

// Reuses the same rows; pluginInstance only fetches the libraryEnv column.
void tst_Startup::pluginInstance_data()
{
    exportedFunctions_data();
}

// qt_plugin_instance must hand back the same object on each call, and make a new one once that
// object has been deleted.
void tst_Startup::pluginInstance()
{
    QFETCH(QString, libraryEnv);
    QLibrary library(qEnvironmentVariable(qPrintable(libraryEnv)));
    using InstanceFunction = QObject *(*)();
    auto instance = reinterpret_cast<InstanceFunction>(library.resolve("qt_plugin_instance"));
    QVERIFY(instance);
    // Held in a QPointer so the deletion below can be observed as the pointer becoming null.
    QPointer<QObject> first = instance();
    QVERIFY(first);
    QCOMPARE(instance(), first.data());
    // Deleting the instance must not leave the entry point returning a dangling pointer: the next
    // call has to give a live object again.
    delete first.data();
    QVERIFY(!first);
    QObject *second = instance();
    QVERIFY(second);
    QCOMPARE(instance(), second);
}

// One row per source document of each module, named for example org.quarn.solvane.impl/Units.qml.
void tst_Startup::everyDocumentHasItsUnit_data()
{
    QTest::addColumn<QString>("resourcePath");
    for (const ModuleInfo *module : {&impl, &style}) {
        for (const QString &doc : documents(*module))
            QTest::newRow(qPrintable(module->uri + u'/' + doc)) << module->resourceDir.mid(1) + u'/' + doc;
    }
}

// Both libraries must be loaded for both modules' documents to be found; each document must be in
// the resources and have a cached unit with compiled QML data.
void tst_Startup::everyDocumentHasItsUnit()
{
    QFETCH(QString, resourcePath);
    QVERIFY(m_styleLibrary.isLoaded() || m_styleLibrary.load());
    // Prefixing ':' turns the path back into a resource file path for QFile.
    QVERIFY2(QFile::exists(u':' + resourcePath), "document missing from the resources");
    const QQmlPrivate::CachedQmlUnit *unit = cachedUnit(QUrl(u"qrc:"_s + resourcePath));
    QVERIFY(unit);
    QVERIFY(unit->qmlData);
}

// Until the style library is loaded only the implementation module's lookup answers, so the style
// document must not be found; after loading, both must be.
void tst_Startup::hookOnlyAnswersForItsModule()
{
    // Only the implementation module is loaded yet: nothing answers for the style's paths.
    const QUrl implDocument(u"qrc:/qt/qml/org/quarn/solvane/impl/Units.qml"_s);
    const QUrl styleDocument(u"qrc:/qt/qml/org/quarn/solvane/Button.qml"_s);
    // Guards the precondition that no earlier test has loaded the style library.
    QVERIFY(!m_styleLibrary.isLoaded());
    QVERIFY(cachedUnit(implDocument));
    QVERIFY(!cachedUnit(styleDocument));

    // Each library adds its own hook; the implementation module's keeps answering.
    QVERIFY2(m_styleLibrary.load(), qPrintable(m_styleLibrary.errorString()));
    // The style library's hook answers for its own document while the implementation's keeps
    // answering for its own.
    QVERIFY(cachedUnit(styleDocument));
    QVERIFY(cachedUnit(implDocument));
}

// Rows pairing a URL with whether a cached unit must be found for it.
void tst_Startup::lookupRule_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("found");
    const QString units = u"/qt/qml/org/quarn/solvane/impl/Units.qml"_s;
    QTest::newRow("qrc one slash") << QUrl(u"qrc:"_s + units) << true;
    QTest::newRow("qrc three slashes") << QUrl(u"qrc://"_s + units) << true;
    // Gives the relative form qrc:qt/qml/..., which must still match.
    QTest::newRow("no leading slash") << QUrl(u"qrc:"_s + units.mid(1)) << true;
    // The . and x/.. segments must resolve to impl/FocusRect.qml before the lookup.
    QTest::newRow("dot segments") << QUrl(u"qrc:/qt/qml/org/quarn/solvane/impl/./x/../FocusRect.qml"_s) << true;
    QTest::newRow("style document") << QUrl(u"qrc:/qt/qml/org/quarn/solvane/Button.qml"_s) << true;
    // Same path under the file scheme; only qrc URLs are expected to match.
    QTest::newRow("file scheme") << QUrl(u"file://"_s + units) << false;
    // The qmldir is a resource but not a compiled document.
    QTest::newRow("qmldir") << QUrl(u"qrc:/qt/qml/org/quarn/solvane/impl/qmldir"_s) << false;
    // Matching is case-sensitive: units.qml does not name Units.qml.
    QTest::newRow("letter case") << QUrl(u"qrc:/qt/qml/org/quarn/solvane/impl/units.qml"_s) << false;
    QTest::newRow("empty path") << QUrl(u"qrc:"_s) << false;
}

void tst_Startup::lookupRule()
{
    QFETCH(QUrl, url);
    QFETCH(bool, found);
    QVERIFY(m_styleLibrary.isLoaded() || m_styleLibrary.load());
    QCOMPARE(cachedUnit(url) != nullptr, found);
}

// ButtonGroup.qml must have a unit whose function table is empty or starts with its terminating
// entry.
void tst_Startup::functionlessUnits()
{
    QVERIFY(m_styleLibrary.isLoaded() || m_styleLibrary.load());
    // A document made only of constants carries no compiled functions.
    const QUrl url(u"qrc:/qt/qml/org/quarn/solvane/ButtonGroup.qml"_s);
    const QQmlPrivate::CachedQmlUnit *unit = cachedUnit(url);
    QVERIFY2(unit, qPrintable(url.toString()));
    QCOMPARE(functionCount(unit), 0);
}

// head and tail are the exact first and last lines of the qmldir; singletons are listed after the
// plain type lines in the given order.
void tst_Startup::qmldir_data()
{
    QTest::addColumn<QString>("resourceDir");
    QTest::addColumn<QStringList>("head");
    QTest::addColumn<QStringList>("singletons");
    QTest::addColumn<QStringList>("tail");
    // Building blocks of the module's own documents: in the resources, not in the qmldir.
    QTest::addColumn<QStringList>("unlisted");
    QTest::newRow("impl") << impl.resourceDir
                          << QStringList{u"module org.quarn.solvane.impl"_s,
                                         u"linktarget SolvaneImpl"_s,
                                         u"optional plugin qml_org_quarn_solvane_impl_SolvaneImpl"_s,
                                         u"classname org_quarn_solvane_implPlugin"_s,
                                         u"typeinfo SolvaneImpl.qmltypes"_s,
                                         u"depends QtQuick.Controls"_s,
                                         u"depends QtQuick.Window"_s,
                                         u"depends org.quarn.tessaro"_s,
                                         u"prefer :/qt/qml/org/quarn/solvane/impl/"_s}
                          << QStringList{u"Theme"_s, u"Units"_s} << QStringList{u"depends QtQuick"_s}
                          << QStringList{};
    QTest::newRow("style") << style.resourceDir
                           << QStringList{u"module org.quarn.solvane"_s,
                                          u"linktarget SolvaneStyle"_s,
                                          u"optional plugin qml_org_quarn_solvane_SolvaneStyle"_s,
                                          u"classname org_quarn_solvanePlugin"_s,
                                          u"designersupported"_s,
                                          u"typeinfo SolvaneStyle.qmltypes"_s,
                                          u"depends QtQuick.Controls"_s,
                                          u"depends QtQuick.Window"_s,
                                          u"depends org.quarn.tessaro"_s,
                                          u"depends org.quarn.solvane.impl"_s,
                                          u"depends org.quarn.guiaddons"_s,
                                          u"prefer :/qt/qml/org/quarn/solvane/"_s}
                           << QStringList{} << QStringList{} << QStringList{};
}

void tst_Startup::qmldir()
{
    QFETCH(QString, resourceDir);
    QFETCH(QStringList, head);
    QFETCH(QStringList, singletons);
    QFETCH(QStringList, tail);
    QFETCH(QStringList, unlisted);
    QFile file(resourceDir + u"/qmldir"_s);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Empty lines, including the one after a trailing newline, are dropped before comparing.
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);

    QCOMPARE(lines.mid(0, head.size()), head);
    // With an empty tail, mid(lines.size()) is an empty list and the comparison passes.
    QCOMPARE(lines.mid(lines.size() - tail.size()), tail);
    // Keeps only the type lines between head and tail.
    lines = lines.mid(head.size(), lines.size() - head.size() - tail.size());

    // Every document but the singletons and the unlisted ones is a type line, in alphabetical
    // order, then the singletons.
    QStringList expected;
    // Reads the compiled resource directory, not the source tree, sorted by name.
    QStringList docs = QDir(resourceDir).entryList({u"*.qml"_s}, QDir::Files, QDir::Name);
    // Each unlisted name must be an existing document, so a stale entry fails.
    for (const QString &name : std::as_const(unlisted))
        QVERIFY2(docs.contains(name + u".qml"_s), qPrintable(name));
    for (const QString &doc : std::as_const(docs)) {
        // Drops the 4 characters of .qml, e.g. Button.qml gives Button.
        const QString type = doc.chopped(4);
        if (!singletons.contains(type) && !unlisted.contains(type))
            expected << u"%1 254.0 %2"_s.arg(type, doc);
    }
    for (const QString &type : std::as_const(singletons))
        expected << u"singleton %1 254.0 %1.qml"_s.arg(type);
    QCOMPARE(lines, expected);
}

void tst_Startup::versions_data()
{
    QTest::addColumn<QString>("import");
    QTest::addColumn<bool>("loads");
    for (const ModuleInfo *module : {&impl, &style}) {
        for (const auto &[version, loads] : {std::pair{"254.0", true}, std::pair{"254.254", true},
                                             std::pair{"1.0", false}, std::pair{"253.0", false}}) {
            QTest::newRow(qPrintable(module->uri + u' ' + QLatin1StringView(version)))
                << module->uri + u' ' + QLatin1StringView(version) << loads;
        }
    }
}

// Imports are resolved from the qml directory next to the test's directory, through the module's
// qmldir rather than the already loaded libraries.
void tst_Startup::versions()
{
    QFETCH(QString, import);
    QFETCH(bool, loads);
    QQmlEngine engine;
    engine.addImportPath(QCoreApplication::applicationDirPath() + u"/../qml"_s);
    QQmlComponent component(&engine);
    // The document imports the module at the row's version, plus QtQml for QtObject.
    component.setData(QByteArray("import " + import.toUtf8() + "\nimport QtQml\nQtObject {}\n"), QUrl(u"file:///versions.qml"_s));
    QCOMPARE(component.isReady(), loads);
    // A rejected version must fail with the engine's "not installed" error, not some other error.
    if (!loads)
        QVERIFY2(component.errorString().contains("not installed"_L1), qPrintable(component.errorString()));
}

// Each of the three native types must compile and instantiate from the implementation module.
void tst_Startup::nativeTypes()
{
    QQmlEngine engine;
    engine.addImportPath(QCoreApplication::applicationDirPath() + u"/../qml"_s);
    // The layout requires its two components.
    for (const char *type : {"SolvaneDial {}", "PaintedSymbol {}",
                             "IconLabelLayout { iconComponent: Component { Item {} } labelComponent: Component { Item {} } }"}) {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick\nimport org.quarn.solvane.impl 254.0\n") + type + "\n",
                          QUrl(u"file:///native.qml"_s));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // Deletes each created object before the next iteration.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
    }
    // PaintedSymbolItem is expected not to be a type name of the module, so this document must
    // fail.
    QQmlComponent className(&engine);
    className.setData("import org.quarn.solvane.impl 254.0\nPaintedSymbolItem {}\n", QUrl(u"file:///native.qml"_s));
    QVERIFY(className.isError());
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
