// Names an application's own icon theme lacks come from the desktop's theme, whose files
// are read once: a name costs no file checks of its own.
#include <quarnicon.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

bool writeIcon(const QString &path, QColor color, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(color);
    return QDir().mkpath(QFileInfo(path).path()) && image.save(path);
}

const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                       "<rect width='16' height='16' fill='#0000ff'/></svg>";

} // namespace

class TestQuarnIconLookup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QTemporaryDir m_data;
    QTemporaryDir m_app;
    QString m_desk;

private Q_SLOTS:
    // The desktop's theme "desk" (three sizes, inheriting "deskbase") and the application's
    // own theme "app", which has one icon.
    void initTestCase()
    {
        QVERIFY(m_home.isValid() && m_data.isValid() && m_app.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_data.path()));
        QVERIFY(writeFile(m_home.filePath(QStringLiteral("quarnglobals")), "[Icons]\nTheme=desk\n"));
        m_desk = m_data.filePath(QStringLiteral("icons/desk"));
        QVERIFY(writeFile(m_desk + QLatin1String("/index.theme"),
                          "[Icon Theme]\nName=desk\nInherits=deskbase\n"
                          "Directories=16x16/actions,16x16@2x/actions,24x24/actions,32x32/actions,scalable/actions\n\n"
                          "[16x16/actions]\nSize=16\nType=Fixed\n\n"
                          "[16x16@2x/actions]\nSize=16\nScale=2\nType=Fixed\n\n"
                          "[24x24/actions]\nSize=24\nType=Fixed\n\n"
                          "[32x32/actions]\nSize=32\nType=Fixed\n\n"
                          "[scalable/actions]\nSize=16\nType=Scalable\n"));
        QVERIFY(writeIcon(m_desk + QLatin1String("/16x16/actions/desk-only.png"), QColor(0xff, 0, 0), 16));
        QVERIFY(writeIcon(m_desk + QLatin1String("/32x32/actions/desk-only.png"), QColor(0, 0xff, 0), 32));
        QVERIFY(writeIcon(m_desk + QLatin1String("/16x16/actions/both-formats.png"), QColor(0xff, 0, 0), 16));
        QVERIFY(writeIcon(m_desk + QLatin1String("/32x32/actions/both-formats.png"), QColor(0xff, 0, 0), 32));
        QVERIFY(writeFile(m_desk + QLatin1String("/32x32/actions/both-formats.svg"), svg));
        // "sized" at 16, 24 and 32 px; "doubled" at 16 px for scale 1 and 2 (and 32 px).
        QVERIFY(writeIcon(m_desk + QLatin1String("/16x16/actions/sized.png"), QColor(0xff, 0, 0), 16));
        QVERIFY(writeIcon(m_desk + QLatin1String("/24x24/actions/sized.png"), QColor(0, 0, 0xff), 24));
        QVERIFY(writeIcon(m_desk + QLatin1String("/32x32/actions/sized.png"), QColor(0, 0xff, 0), 32));
        QVERIFY(writeIcon(m_desk + QLatin1String("/16x16/actions/doubled.png"), QColor(0xff, 0, 0), 16));
        QVERIFY(writeIcon(m_desk + QLatin1String("/16x16@2x/actions/doubled.png"), QColor(0xff, 0xff, 0), 32));
        QVERIFY(writeIcon(m_desk + QLatin1String("/32x32/actions/doubled.png"), QColor(0, 0xff, 0), 32));
        // Neither a directory of the index nor an icon file: never looked at.
        QVERIFY(writeIcon(m_desk + QLatin1String("/64x64/actions/unlisted.png"), Qt::black, 64));
        QVERIFY(writeFile(m_desk + QLatin1String("/16x16/actions/notes.txt"), "text"));
        const QString base = m_data.filePath(QStringLiteral("icons/deskbase"));
        QVERIFY(writeFile(base + QLatin1String("/index.theme"),
                          "[Icon Theme]\nName=deskbase\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n"));
        QVERIFY(writeIcon(base + QLatin1String("/16x16/actions/inherited.png"), QColor(0, 0, 0xff), 16));

        QVERIFY(writeFile(m_app.filePath(QStringLiteral("app/index.theme")),
                          "[Icon Theme]\nName=app\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n"));
        QVERIFY(writeIcon(m_app.filePath(QStringLiteral("app/16x16/actions/app-only.png")), QColor(0x20, 0xa0, 0x40), 16));
        QIcon::setThemeSearchPaths({m_app.path()});
        QIcon::setThemeName(QStringLiteral("app"));
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QColor>("at16");
        QTest::newRow("application's own") << QStringLiteral("app-only") << QList<int>{16} << QColor(0x20, 0xa0, 0x40);
        QTest::newRow("desktop's, each size") << QStringLiteral("desk-only") << QList<int>{16, 32} << QColor(0xff, 0, 0);
        QTest::newRow("inherited by the desktop's") << QStringLiteral("inherited") << QList<int>{16} << QColor(0, 0, 0xff);
        QTest::newRow("unlisted directory") << QStringLiteral("unlisted") << QList<int>{} << QColor();
        QTest::newRow("not an icon file") << QStringLiteral("notes") << QList<int>{} << QColor();
        QTest::newRow("nowhere") << QStringLiteral("no-such-icon") << QList<int>{} << QColor();
    }
    void lookup()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, sizes);
        QFETCH(QColor, at16);
        const QIcon icon = QUARN::icon(name);
        QCOMPARE(icon.isNull(), sizes.isEmpty());
        if (sizes.isEmpty())
            return;
        QList<int> available;
        for (const QSize &size : icon.availableSizes())
            available.append(size.width());
        std::sort(available.begin(), available.end());
        QCOMPARE(available, sizes);
        QCOMPARE(icon.pixmap(16).toImage().pixelColor(8, 8), at16);
    }

    // A directory with both formats of a name gives its SVG (drawn blue here, the PNG red;
    // without Qt's SVG support the SVG draws nothing, but the PNG is not taken either).
    void svgBeforePng()
    {
        const QIcon icon = QUARN::icon(QStringLiteral("both-formats"));
        QVERIFY(!icon.isNull());
        const QImage at32 = icon.pixmap(32).toImage();
        QVERIFY(at32.isNull() || at32.pixelColor(16, 16) == QColor(0, 0, 0xff));
        QCOMPARE(icon.pixmap(16).toImage().pixelColor(8, 8), QColor(0xff, 0, 0));
    }

    // A 16-px icon at the scale factors desktops use takes the file drawn for 16 px at the
    // whole scale at or above the factor, else the one nearest in pixels (not the file of
    // the device size: a theme's toolbar sizes are small pictures with room around them),
    // drawn at 16 px times the factor; recoloured the same.
    void scaleFactors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<QColor>("color");
        const QColor red(0xff, 0, 0);
        for (const qreal factor : {1.0, 1.25, 1.5, 1.75, 2.0}) {
            QTest::addRow("16, 24 and 32 px at %g", factor) << QStringLiteral("sized") << factor
                                                            << (factor == 1 ? red : QColor(0, 0xff, 0));
            QTest::addRow("16 px at scale 2 at %g", factor) << QStringLiteral("doubled") << factor
                                                            << (factor == 1 ? red : QColor(0xff, 0xff, 0));
        }
    }
    void scaleFactors()
    {
        QFETCH(QString, name);
        QFETCH(qreal, factor);
        QFETCH(QColor, color);
        for (const QIcon &icon : {QUARN::icon(name), QUARN::icon(name, VIconColors(Qt::black))}) {
            const QPixmap pixmap = icon.pixmap(QSize(16, 16), factor);
            QCOMPARE(pixmap.size(), QSize(16, 16) * factor);
            QCOMPARE(pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2), color);
        }
    }

    // The desktop theme's files were read at its first search: a file that appears later is
    // not looked for, whatever its name.
    void filesReadOnce()
    {
        QVERIFY(QUARN::icon(QStringLiteral("desk-only")).availableSizes().size() == 2);
        QVERIFY(writeIcon(m_desk + QLatin1String("/16x16/actions/added-later.png"), Qt::red, 16));
        QVERIFY(QUARN::icon(QStringLiteral("added-later")).isNull());
        QVERIFY(QFile::remove(m_desk + QLatin1String("/16x16/actions/added-later.png")));
    }
};

QTEST_MAIN(TestQuarnIconLookup)
#include "tst_quarniconlookup.moc"
