// Themed icons and their recoloured variant, against the fixture icon theme.
#include <quarnicon.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The tallies the recolouring checks compare: drawn pixels, and how many of them carry a given
// colour.
struct Census
{
    int opaque = 0;        // pixels with alpha > 0
    int ofColor = 0;       // of those, with exactly the colour's RGB
};

Census census(const QImage &image, const QColor &color)
{
    Census c;
    // Converting to ARGB32 makes pixel() return unpremultiplied channels, which the colour
    // comparison below needs.
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            // Transparent background pixels are left out of both counts.
            if (qAlpha(px) == 0)
                continue;
            ++c.opaque;
            // Premultiplied storage rounds the channels of translucent pixels.
            const int tolerance = 255 / qAlpha(px) + 1;
            // The tolerance widens as alpha falls: 2 at alpha 255 or 128, 26 at alpha 10.
            if (qAbs(qRed(px) - color.red()) <= tolerance && qAbs(qGreen(px) - color.green()) <= tolerance
                && qAbs(qBlue(px) - color.blue()) <= tolerance)
                ++c.ofColor;
        }
    }
    return c;
}

} // namespace

class TestQuarnIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every test resolves names against the fixture theme, so the theme must be set before the
    // first one runs.
    void initTestCase()
    {
        QIcon::setThemeSearchPaths({QStringLiteral(VXL_FIXTURE_ICON_DIR)});
        QIcon::setThemeName(QStringLiteral("solvane-fixture"));
    }

    void styleIconsExist_data()
    {
        QTest::addColumn<QString>("name");
        // These are the names the fixture generator draws at 16 and 32 px; each row is named after
        // its icon.
        for (const char *name : {"arrow-down", "arrow-up", "arrow-left", "arrow-right", "process-working-symbolic", "edit-cut",
                                 "edit-copy", "edit-paste", "dialog-ok", "dialog-ok-apply", "dialog-cancel", "dialog-close",
                                 "document-save", "document-save-all", "document-open", "document-revert", "view-refresh",
                                 "edit-delete", "edit-undo", "help-contents"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void styleIconsExist()
    {
        QFETCH(QString, name);
        const QIcon icon = QUARN::icon(name);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.name(), name);
        // Black is used here only for the opaque count, which shows the 16-px pixmap has some
        // drawn pixels.
        QVERIFY(census(icon.pixmap(16).toImage(), Qt::black).opaque > 0);
        QVERIFY(!QUARN::icon(name, VIconColors(Qt::red)).isNull());
    }

    void unknownNamesAndFiles()
    {
        // An empty name, an unknown theme name with and without colours, and a missing absolute
        // path are all expected to give a null icon.
        QVERIFY(QUARN::icon(QString()).isNull());
        QVERIFY(QUARN::icon(QStringLiteral("no-such-icon-anywhere")).isNull());
        QVERIFY(QUARN::icon(QStringLiteral("no-such-icon-anywhere"), VIconColors(Qt::red)).isNull());
        QVERIFY(QUARN::icon(QStringLiteral("/no/such/file.png")).isNull());

        const QString path = QStringLiteral(VXL_FIXTURE_ICON_DIR "/solvane-fixture/16x16/actions/edit-copy.png");
        // The same fixture file given as a plain path and as a file URL must give exactly the
        // file's pixels.
        for (const QString &source : {path, QUrl::fromLocalFile(path).toString()}) {
            const QIcon icon = QUARN::icon(source);
            QVERIFY2(!icon.isNull(), qPrintable(source));
            QCOMPARE(icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32),
                     QImage(path).convertToFormat(QImage::Format_ARGB32));
        }
    }

    void recolouring_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::newRow("red") << QColor(Qt::red);
        QTest::newRow("text white") << QColor(Qt::white);
        QTest::newRow("teal") << QColor(0x11, 0x88, 0x77);
    }

    void recolouring()
    {
        QFETCH(QColor, color);
        const QImage plain = QUARN::icon(QStringLiteral("arrow-down")).pixmap(16).toImage();
        const QImage coloured = QUARN::icon(QStringLiteral("arrow-down"), VIconColors(color)).pixmap(16).toImage();
        QCOMPARE(coloured.size(), plain.size());
        const Census before = census(plain, color);
        const Census after = census(coloured, color);
        // More than ten drawn pixels keep the following equalities from passing on an empty glyph.
        QVERIFY(before.opaque > 10);
        // The grey glyph is far enough from each row's colour that no pixel falls within tolerance
        // of it.
        QCOMPARE(before.ofColor, 0);
        // Every drawn pixel of the grey glyph now has the text colour; the shape is the same.
        QCOMPARE(after.opaque, before.opaque);
        QCOMPARE(after.ofColor, after.opaque);
        // Alpha is compared pixel by pixel, so only RGB may change when recolouring.
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                QCOMPARE(qAlpha(coloured.pixel(x, y)), qAlpha(plain.pixel(x, y)));
    }

    void colouredPartsStay()
    {
        // The fixture's help icon is a blue disc with a grey mark: only the mark turns red.
        const QImage coloured = QUARN::icon(QStringLiteral("help-contents"), VIconColors(Qt::red)).pixmap(32).toImage();
        // At 32 px the disc spans 3.2 to 28.8 on both axes and the mark covers x 14.4–17.6, y
        // 9.6–22.4.
        const Census red = census(coloured, Qt::red);
        const Census blue = census(coloured, QColor(0x20, 0x60, 0xd0));
        QVERIFY(red.ofColor > 0);
        // The disc covers far more pixels than the mark, so more blue pixels than red ones are
        // expected.
        QVERIFY(blue.ofColor > red.ofColor);
        // (16, 6) lies inside the disc but above the mark, so it keeps its blue; (16, 16) lies on
        // the mark and turns red.
        QCOMPARE(coloured.pixelColor(16, 6).rgb(), QColor(0x20, 0x60, 0xd0).rgb());
        QCOMPARE(coloured.pixelColor(16, 16).rgb(), QColor(Qt::red).rgb());
    }

    void disabledModeFades()
    {
        const QIcon icon = QUARN::icon(QStringLiteral("arrow-down"), VIconColors(Qt::red));
        const QImage normal = icon.pixmap(QSize(16, 16), QIcon::Normal).toImage();
        const QImage disabled = icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage();
        // At 16 px the arrow's triangle runs from y 5.6 to 12 about x 8, so (8, 7) sits inside its
        // fully drawn area.
        const QPoint centre(8, 7);
        QVERIFY(qAlpha(normal.pixel(centre)) == 255);
        // Disabled mode is expected to drop alpha below half while keeping the red hue.
        QVERIFY(qAlpha(disabled.pixel(centre)) < 128);
        QCOMPARE(disabled.pixelColor(centre).toRgb().hue(), QColor(Qt::red).hue());
    }

    void textColorSetter()
    {
        VIconColors colors;
        // A default VIconColors has no valid text colour, and asking for an icon with it must
        // still succeed.
        QVERIFY(!colors.text().isValid());
        QVERIFY(!QUARN::icon(QStringLiteral("arrow-up"), colors).isNull()); // no colour: plain icon
        colors.setText(Qt::green);
        QCOMPARE(colors.text(), QColor(Qt::green));
    }
};

QTEST_MAIN(TestQuarnIcon)
#include "tst_quarnicon.moc"
