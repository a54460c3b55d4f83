// Qt Quick Test runner for the project's QML tests: offscreen, a pinned font, a fresh
// configuration directory, the style under test selected, and every warning a failure.

#include "teststringmodel.h"
#include "testsupport.h"
#include "testtablemodel.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQmlError>
#include <QTemporaryDir>
#include <QtQuickTest>
#include <QtTest/QTest>
#ifdef SOLVANE_TEST_HAVE_GALLERY
#include "gallerytypes.h"
#endif

namespace {

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        // Metrics in the tests are computed for this font; U+FF3F falls back to a CJK font.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(9);
        QGuiApplication::setFont(font);
        qmlRegisterSingletonType<TestSupport>("SolvaneTest", 1, 0, "SolvaneTest",
                                              [](QQmlEngine *, QJSEngine *) { return new TestSupport; });
        qmlRegisterType<TestStringModel>("SolvaneTest", 1, 0, "TestStringModel");
        qmlRegisterType<TestTableModel>("SolvaneTest", 1, 0, "TestTableModel");
#ifdef SOLVANE_TEST_HAVE_GALLERY
        registerGalleryTypes();
#endif
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // A QML warning while a test runs (TypeError, binding loop, unknown property...)
        // fails that test; the engine still prints it.
        connect(engine, &QQmlEngine::warnings, this, [](const QList<QQmlError> &warnings) {
            for (const QQmlError &warning : warnings)
                QTest::qFail(qPrintable(warning.toString()), __FILE__, __LINE__);
        });
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Each run starts from an empty configuration, so a developer's own files never leak in.
    QTemporaryDir configHome;
    if (!qEnvironmentVariableIsSet("SOLVANE_KEEP_XDG_CONFIG")) {
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", QByteArray(configHome.path().toLocal8Bit() + "/system"));
        // A test may start from files of its own: SOLVANE_TEST_CONFIG="<name>=<file>;...".
        const QStringList seeds = qEnvironmentVariable("SOLVANE_TEST_CONFIG").split(u';', Qt::SkipEmptyParts);
        for (const QString &seed : seeds) {
            const qsizetype eq = seed.indexOf(u'=');
            if (eq <= 0 || !QFile::copy(seed.mid(eq + 1), configHome.filePath(seed.left(eq))))
                qFatal("Cannot copy the configuration file %s", qPrintable(seed));
        }
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    const QString style = qEnvironmentVariable("SOLVANE_TEST_STYLE", QStringLiteral("org.quarn.solvane"));
    QQuickStyle::setStyle(style);

    Setup setup;
    return quick_test_main_with_setup(argc, argv, "solvane", nullptr, &setup);
}

#include "main.moc"
