// Without a desktop that names an icon theme, the globals file chooses it.
#include <quarnicon.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

class TestQuarnIconTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void themeFromGlobals()
    {
        // Offscreen names no icon theme; the choice happens once, at the first icon.
        QCOMPARE(QIcon::themeName(), QString());
        QTemporaryDir home;
        QVERIFY(home.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        qputenv("XDG_DATA_DIRS", QByteArray(VXL_FIXTURE_DATA_DIR));
        QFile globals(home.path() + QLatin1String("/quarnglobals"));
        QVERIFY(globals.open(QIODevice::WriteOnly));
        globals.write("[Icons]\nTheme=solvane-fixture\n");
        globals.close();

        const QIcon icon = QUARN::icon(QStringLiteral("arrow-down"));
        QCOMPARE(QIcon::themeName(), QStringLiteral("solvane-fixture"));
        QVERIFY(QIcon::themeSearchPaths().contains(QStringLiteral(VXL_FIXTURE_DATA_DIR "/icons")));
        QVERIFY(!icon.isNull());
        QVERIFY(!icon.pixmap(16).isNull());
    }
};

QTEST_MAIN(TestQuarnIconTheme)
#include "tst_quarnicontheme.moc"
