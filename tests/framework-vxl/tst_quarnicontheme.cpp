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

    // An application's own theme (here "gallery", holding one icon of its own) keeps what
    // it has; the names it lacks come from the desktop's theme chosen above, at every size.
    void applicationThemeFallsBack()
    {
        QTemporaryDir appIcons;
        QVERIFY(appIcons.isValid());
        QVERIFY(QDir(appIcons.path()).mkpath(QStringLiteral("gallery/16x16/actions")));
        QFile index(appIcons.filePath(QStringLiteral("gallery/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=gallery\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
        index.close();
        QImage own(16, 16, QImage::Format_ARGB32);
        own.fill(QColor(0x20, 0xa0, 0x40));
        QVERIFY(own.save(appIcons.filePath(QStringLiteral("gallery/16x16/actions/gallery-only.png"))));
        QIcon::setThemeSearchPaths({appIcons.path()});
        QIcon::setThemeName(QStringLiteral("gallery"));

        QCOMPARE(QUARN::icon(QStringLiteral("gallery-only")).pixmap(16).toImage().pixelColor(8, 8), QColor(0x20, 0xa0, 0x40));
        const QString fixture = QStringLiteral(VXL_FIXTURE_DATA_DIR "/icons/solvane-fixture");
        for (const char *name : {"arrow-down", "process-working-symbolic", "dialog-cancel", "help-contents"}) {
            const QIcon icon = QUARN::icon(QString::fromLatin1(name));
            QVERIFY2(!icon.isNull(), name);
            QCOMPARE(icon.name(), QString::fromLatin1(name));
            for (int size : {16, 32}) {
                const QImage drawn(QStringLiteral("%1/%2x%2/actions/%3.png").arg(fixture).arg(size).arg(QLatin1String(name)));
                QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
            }
        }
        // Recoloured like any other theme icon.
        const QImage red = QUARN::icon(QStringLiteral("arrow-down"), VIconColors(Qt::red)).pixmap(16).toImage();
        QCOMPARE(red.pixelColor(8, 7).rgb(), QColor(Qt::red).rgb());
        // A name that neither theme has is no icon.
        QVERIFY(QUARN::icon(QStringLiteral("no-such-icon-anywhere")).isNull());
        QVERIFY(QUARN::icon(QStringLiteral("no-such-icon-anywhere"), VIconColors(Qt::red)).isNull());
    }
};

QTEST_MAIN(TestQuarnIconTheme)
#include "tst_quarnicontheme.moc"
