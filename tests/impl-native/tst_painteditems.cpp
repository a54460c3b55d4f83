// Painting of the symbol and dial items, read back from what reaches the
// paint device: the strokes a recording engine receives and the pixels of
// an image.

#include "paintedsymbolitem.h"
#include "solvanedial.h"

#include <QFontDatabase>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Tests PaintedSymbolItem and SolvaneDial by calling their paint functions on two kinds of device
// and reading back what arrives. RecordingDevice hands QPainter a RecordingEngine, which keeps one
// Stroke per path or polyline drawn: either the path or the polyline, the other left empty,
// together with the pen, brush, transform and antialiasing state current at that moment. render
// paints onto a cleared image for pixel checks. onCircle, closeTo and near turn expectations into
// comparisons with tolerance. The last tests put counting subclasses into a QQuickWindow and count
// paint calls across grabWindow to see which changes ask for a repaint.
struct Stroke
{
    QPainterPath path;
    QPolygonF polyline;
    QPen pen;
    QBrush brush;
    QTransform transform;
    bool antialiased = false;
};

class RecordingEngine : public QPaintEngine
{
public:
    // Declaring all features keeps QPainter from emulating any of them, so calls reach the engine
    // as the item issued them.
    RecordingEngine()
        : QPaintEngine(AllFeatures)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Only the parts marked dirty are copied, so each member holds the latest value QPainter set;
    // each recorded stroke takes a copy of them.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
        if (state.state() & DirtyHints)
            m_antialiased = state.renderHints() & QPainter::Antialiasing;
    }

    void drawPath(const QPainterPath &path) override
    {
        // Paths go into the path member with an empty polyline.
        strokes.append({path, {}, m_pen, m_brush, m_transform, m_antialiased});
    }

    // Only polyline mode is recorded; a filled polygon counts as unexpected, since the items are
    // expected to draw open strokes only.
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        QPolygonF polygon(count);
        std::copy(points, points + count, polygon.begin());
        if (mode == PolylineMode)
            strokes.append({{}, polygon, m_pen, m_brush, m_transform, m_antialiased});
        else
            unexpectedCalls++;
    }

    // A pixmap draw is unexpected as well and fails record.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { unexpectedCalls++; }

    QList<Stroke> strokes;
    int unexpectedCalls = 0;

private:
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    bool m_antialiased = false;
};

// A 200 by 200, 96 dpi, 32-bit device whose painting goes only to the recording engine.
class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &engine; }

    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 200;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // The scaled ratio is the ratio of 1 multiplied by devicePixelRatioFScale.
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

    // mutable so the const paintEngine can return a non-const pointer to it.
    mutable RecordingEngine engine;
};

// The painter lives in its own scope so that it has ended before the strokes are read.
QList<Stroke> record(QQuickPaintedItem &item)
{
    RecordingDevice device;
    {
        QPainter painter(&device);
        item.paint(&painter);
    }
    // QCOMPARE returns from the enclosing function on failure, which needs a void function; the
    // lambda gives it one, and the failure is still recorded for the test.
    [&] { QCOMPARE(device.engine.unexpectedCalls, 0); }();
    return device.engine.strokes;
}

QImage render(QQuickPaintedItem &item)
{
    // qCeil keeps a fractional edge inside the image; filling with transparent clears contents
    // that start out undefined.
    QImage image(qCeil(item.width()), qCeil(item.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // A zero size gives a null image that cannot be painted on, so it is returned unpainted;
    // isBlank counts it as blank.
    if (image.isNull())
        return image;
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

// Blank means every pixel has alpha 0.
bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

// A point of the circle of radius r around c at `degrees`, counter-clockwise
// from three o'clock, in the y-down coordinates of the item.
QPointF onCircle(QPointF c, qreal r, qreal degrees)
{
    // The sine is subtracted because y grows downward. Example: centre (50, 50), radius 47, -130
    // degrees gives about (19.8, 86.0), at the lower left.
    const qreal radians = qDegreesToRadians(degrees);
    return {c.x() + r * std::cos(radians), c.y() - r * std::sin(radians)};
}

// Anti-aliased edges that fall exactly on pixel borders can blend a little of
// a neighbouring stroke into a pixel.
bool closeTo(const QColor &actual, const QColor &expected, int tolerance = 12)
{
    // Each channel, alpha included, may differ by up to the tolerance, 12 of 255 by default.
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance
        && std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

// A macro rather than a function because QVERIFY2 has to return from the test slot; the failure
// text shows both colours as #AARRGGBB.
#define COMPARE_COLOR(actual, expected)                                                             \
    QVERIFY2(closeTo(actual, expected),                                                             \
             qPrintable(QStringLiteral("%1 is not %2").arg((actual).name(QColor::HexArgb), (expected).name(QColor::HexArgb))))

// Compared per axis rather than by distance; 1e-3 absorbs rounding in the recorded coordinates.
bool near(QPointF a, QPointF b, qreal tolerance = 1e-3)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// A symbol that counts its paints, for the repaint tests.
struct CountingSymbol : PaintedSymbolItem
{
    // paints counts each call; the base paint still runs so the item draws as usual.
    int paints = 0;
    void paint(QPainter *painter) override
    {
        ++paints;
        PaintedSymbolItem::paint(painter);
    }
};

} // namespace

class TestPaintedItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- PaintedSymbol -------------------------------------------------

    void symbolDefaults()
    {
        // With no type and an invalid colour, even a sized symbol draws nothing.
        PaintedSymbolItem item;
        QCOMPARE(item.penWidth(), 1.001);
        QCOMPARE(item.symbolType(), PaintedSymbolItem::None);
        QVERIFY(!item.color().isValid());
        item.setSize({20, 20});
        QVERIFY(record(item).isEmpty());
        QVERIFY(isBlank(render(item)));
    }

    void symbolEnum()
    {
        // Values outside 0 to 4, NSymbolTypes and None included, draw nothing, as symbolOutOfRange
        // shows.
        const QMetaEnum e = QMetaEnum::fromType<PaintedSymbolItem::SymbolType>();
        QCOMPARE(e.keyToValue("Checkmark"), 0);
        QCOMPARE(e.keyToValue("LeftArrow"), 1);
        QCOMPARE(e.keyToValue("RightArrow"), 2);
        QCOMPARE(e.keyToValue("UpArrow"), 3);
        QCOMPARE(e.keyToValue("DownArrow"), 4);
        QCOMPARE(e.keyToValue("NSymbolTypes"), 5);
        QCOMPARE(e.keyToValue("None"), 65535);
    }

    void symbolImplicitSize()
    {
        // Taken from the application font at construction: an even height cut
        // to a multiple of six, two thirds of it as the width.
        const QFont original = QGuiApplication::font();
        struct Case { int pixelSize; };
        for (int pixelSize : {9, 12, 14, 20}) {
            QFont font = original;
            font.setPixelSize(pixelSize);
            QGuiApplication::setFont(font);
            const QFontMetricsF metrics(font);
            const qreal h = metrics.height();
            PaintedSymbolItem item;
            // The implicit height is the font's full height and the baseline its ascent, both
            // taken from the application font at construction.
            QCOMPARE(item.implicitHeight(), h);
            QCOMPARE(item.baselineOffset(), metrics.ascent());
            // The width is a whole multiple of 4 (two thirds of a multiple of 6).
            const qreal w = item.implicitWidth();
            // A remainder of 0 shows the width is a multiple of 4.
            QCOMPARE(std::fmod(w, 4.0), 0.0);
            // Only a loose band around h; the exact rounding is pinned with fixed heights in
            // symbolImplicitSizeExamples.
            QVERIFY2(w <= h + 2 && w * 1.5 > h - 6, qPrintable(QStringLiteral("h %1 w %2").arg(h).arg(w)));
        }
        // Restored so later tests see the original application font.
        QGuiApplication::setFont(original);
    }

    void symbolImplicitSizeExamples_data()
    {
        QTest::addColumn<qreal>("fontHeight");
        QTest::addColumn<qreal>("width");
        // The rows pin the rounding: 16 gives 8 while 17 already gives 12, the same as 18, and 20
        // also gives 12.
        QTest::newRow("16") << 16.0 << 8.0;
        QTest::newRow("17") << 17.0 << 12.0;
        QTest::newRow("18") << 18.0 << 12.0;
        QTest::newRow("20") << 20.0 << 12.0;
    }

    void symbolImplicitSizeExamples()
    {
        // Font heights are not freely choosable: look for an installed font
        // whose metrics give the listed height; skip when there is none.
        QFETCH(qreal, fontHeight);
        QFETCH(qreal, width);
        const QFont original = QGuiApplication::font();
        QFont found;
        bool ok = false;
        const QStringList families = QFontDatabase::families();
        for (const QString &family : families) {
            QFont font(family);
            // Pixel sizes 4 to 39 are tried per family; the first exact height match stops both
            // loops.
            for (int px = 4; px < 40 && !ok; ++px) {
                font.setPixelSize(px);
                if (QFontMetricsF(font).height() == fontHeight) {
                    found = font;
                    ok = true;
                }
            }
            if (ok)
                break;
        }
        if (!ok)
            QSKIP("no font of that height here");
        QGuiApplication::setFont(found);
        // The found font is in place only around construction, since that is when the size is
        // taken.
        PaintedSymbolItem item;
        QGuiApplication::setFont(original);
        QCOMPARE(item.implicitHeight(), fontHeight);
        QCOMPARE(item.implicitWidth(), width);

        // A later font change keeps the size from construction.
        QFont other = original;
        other.setPixelSize(31);
        QGuiApplication::setFont(other);
        QCOMPARE(item.implicitWidth(), width);
        QCOMPARE(item.implicitHeight(), fontHeight);
        QGuiApplication::setFont(original);
    }

    void symbolTypeAndPenWidth()
    {
        PaintedSymbolItem item;
        QStringList log;
        connect(&item, &PaintedSymbolItem::symbolTypeChanged, this, [&] { log << QStringLiteral("symbolType"); });
        connect(&item, &PaintedSymbolItem::penWidthChanged, this, [&] { log << QStringLiteral("penWidth %1").arg(item.penWidth()); });

        // The check mark sets the pen width to 2, and penWidthChanged follows symbolTypeChanged.
        item.setSymbolType(PaintedSymbolItem::Checkmark);
        QCOMPARE(log, QStringList({"symbolType", "penWidth 2"}));
        log.clear();

        // Any arrow uses 1.001.
        item.setSymbolType(PaintedSymbolItem::LeftArrow);
        QCOMPARE(item.penWidth(), 1.001);
        QCOMPARE(log, QStringList({"symbolType", "penWidth 1.001"}));
        log.clear();

        // Another arrow keeps 1.001: storing 1 over 1.001 is no change.
        item.setSymbolType(PaintedSymbolItem::DownArrow);
        QCOMPARE(log, QStringList({"symbolType"}));
        log.clear();

        // NSymbolTypes is stored and emits, but keeps the pen width and draws nothing.
        item.setSymbolType(PaintedSymbolItem::NSymbolTypes);
        QCOMPARE(item.penWidth(), 1.001);
        QCOMPARE(log, QStringList({"symbolType"}));
        item.setSize({20, 20});
        QVERIFY(isBlank(render(item)));
        log.clear();

        // The same type twice emits once.
        item.setSymbolType(PaintedSymbolItem::DownArrow);
        item.setSymbolType(PaintedSymbolItem::DownArrow);
        QCOMPARE(log, QStringList({"symbolType"}));
    }

    void symbolOutOfRange_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("-1") << -1;
        QTest::newRow("5") << 5;
        QTest::newRow("6") << 6;
        QTest::newRow("65535") << 65535;
        QTest::newRow("100000") << 100000;
    }

    void symbolOutOfRange()
    {
        QFETCH(int, value);
        PaintedSymbolItem item;
        item.setSize({20, 20});
        item.setColor(Qt::black);
        // The check mark first, so the pen width is 2 and any change to it would show.
        item.setSymbolType(PaintedSymbolItem::Checkmark);
        // Written through the property system; the int is stored as given, as the next line
        // checks.
        QVERIFY(item.setProperty("symbolType", value));
        QCOMPARE(int(item.symbolType()), value);
        QCOMPARE(item.penWidth(), 2.0); // unchanged by a value outside 0..4
        QVERIFY(record(item).isEmpty());
        QVERIFY(isBlank(render(item)));
    }

    void symbolStrokes_data()
    {
        QTest::addColumn<int>("symbol");
        QTest::addColumn<QPointF>("translation");
        QTest::addColumn<QPolygonF>("points");
        QTest::addColumn<qreal>("penWidth");

        // A 20 by 20 item: W = H = 20 - 2 pw.
        QTest::newRow("check mark") << int(PaintedSymbolItem::Checkmark) << QPointF(2, 2)
                                    << QPolygonF({{1, 9}, {16.0 / 3, 16 / 1.2}, {15, 1 + 16.0 / 6}}) << 2.0;
        QTest::newRow("left") << int(PaintedSymbolItem::LeftArrow) << QPointF(1.001, 1.001)
                              << QPolygonF({{11.4981666667, 0.5005}, {4.4995, 8.999}, {11.4981666667, 17.4975}}) << 1.001;
        // Right arrow, W = H = 17.998: from x W/3 = 5.999 at the top, to the tip at 3W/4 = 13.4985
        // on y H/2 = 8.999, back to y H.
        QTest::newRow("right") << int(PaintedSymbolItem::RightArrow) << QPointF(1.001, 1.001)
                               << QPolygonF({{5.9993333333, 0}, {13.4985, 8.999}, {5.9993333333, 17.998}}) << 1.001;
        // The vertical arrows are shifted down by 1.5 pen widths, 1.5015.
        QTest::newRow("up") << int(PaintedSymbolItem::UpArrow) << QPointF(1.001, 1.5015)
                            << QPolygonF({{-0.5005, 13.4985}, {8.999, 3.999}, {18.4985, 13.4985}}) << 1.001;
        QTest::newRow("down") << int(PaintedSymbolItem::DownArrow) << QPointF(1.001, 1.5015)
                              << QPolygonF({{-0.5005, 4.4995}, {8.999, 13.999}, {18.4985, 4.4995}}) << 1.001;
    }

    void symbolStrokes()
    {
        QFETCH(int, symbol);
        QFETCH(QPointF, translation);
        QFETCH(QPolygonF, points);
        QFETCH(qreal, penWidth);

        PaintedSymbolItem item;
        item.setSize({20, 20});
        item.setColor(QColor(10, 20, 30));
        item.setSymbolType(PaintedSymbolItem::SymbolType(symbol));

        const QList<Stroke> strokes = record(item);
        QCOMPARE(strokes.size(), 1);
        const Stroke &stroke = strokes.first();
        QCOMPARE(stroke.polyline.size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(near(stroke.polyline.at(i), points.at(i)), qPrintable(QStringLiteral("point %1: %2,%3").arg(i).arg(stroke.polyline.at(i).x()).arg(stroke.polyline.at(i).y())));
        // The translation is the only transform: the points are drawn relative to it, not mapped
        // in advance.
        QCOMPARE(stroke.transform.type(), QTransform::TxTranslate);
        QCOMPARE(stroke.transform.dx(), translation.x());
        QCOMPARE(stroke.transform.dy(), translation.y());
        QCOMPARE(stroke.pen.widthF(), penWidth);
        QCOMPARE(stroke.pen.color(), QColor(10, 20, 30));
        QCOMPARE(stroke.pen.style(), Qt::SolidLine);
        // Square caps, miter joins and no brush: an open stroked polyline.
        QCOMPARE(stroke.pen.capStyle(), Qt::SquareCap);
        QCOMPARE(stroke.pen.joinStyle(), Qt::MiterJoin);
        QCOMPARE(stroke.brush.style(), Qt::NoBrush);
        QVERIFY(stroke.antialiased);
    }

    void symbolPixels_data()
    {
        QTest::addColumn<int>("symbol");
        QTest::addColumn<QPoint>("inked");   // a pixel the stroke covers
        QTest::addColumn<QPoint>("clear");   // where the mirrored symbol would be
        QTest::newRow("left tip") << int(PaintedSymbolItem::LeftArrow) << QPoint(5, 9) << QPoint(15, 9);
        QTest::newRow("right tip") << int(PaintedSymbolItem::RightArrow) << QPoint(14, 9) << QPoint(4, 9);
        QTest::newRow("up apex") << int(PaintedSymbolItem::UpArrow) << QPoint(9, 5) << QPoint(9, 15);
        QTest::newRow("down apex") << int(PaintedSymbolItem::DownArrow) << QPoint(9, 15) << QPoint(9, 5);
        QTest::newRow("check valley") << int(PaintedSymbolItem::Checkmark) << QPoint(7, 15) << QPoint(7, 3);
    }

    void symbolPixels()
    {
        QFETCH(int, symbol);
        QFETCH(QPoint, inked);
        QFETCH(QPoint, clear);
        PaintedSymbolItem item;
        item.setSize({20, 20});
        item.setColor(QColor(0, 0, 255));
        item.setSymbolType(PaintedSymbolItem::SymbolType(symbol));
        const QImage image = render(item);
        QVERIFY2(qAlpha(image.pixel(inked)) >= 128, qPrintable(QString::number(qAlpha(image.pixel(inked)))));
        // In the premultiplied image a pure blue pixel has blue equal to alpha.
        QCOMPARE(qBlue(image.pixel(inked)), qAlpha(image.pixel(inked)));
        QCOMPARE(qAlpha(image.pixel(clear)), 0);
    }

    void checkMark12()
    {
        // 12 by 12, pen 2, W = H = 8: through (1, 5), (8/3, 8/1.2), (7, 1 + 8/6), shifted by (2, 2).
        PaintedSymbolItem item;
        item.setSize({12, 12});
        item.setColor(Qt::black);
        item.setSymbolType(PaintedSymbolItem::Checkmark);

        const QList<Stroke> strokes = record(item);
        QCOMPARE(strokes.size(), 1);
        // Mapping by the recorded transform gives item coordinates: (1, 5) + (2, 2) = (3, 7) and
        // (7, 1 + 8/6) + (2, 2) = (9, 3 + 8/6).
        const QPolygonF mapped = strokes.first().transform.map(strokes.first().polyline);
        QVERIFY(near(mapped.at(0), {3, 7}));
        QVERIFY(near(mapped.at(1), {2 + 8.0 / 3, 2 + 8 / 1.2}));
        QVERIFY(near(mapped.at(2), {9, 3 + 8.0 / 6}));

        const QImage image = render(item);
        // On the stroke near each vertex.
        QVERIFY(qAlpha(image.pixel(3, 7)) >= 128);
        QVERIFY(qAlpha(image.pixel(4, 8)) >= 128);
        QVERIFY(qAlpha(image.pixel(8, 4)) >= 128);
        // Outside the stroke: the corners and the inside of the tick's angle.
        for (QPoint p : {QPoint(0, 0), QPoint(11, 0), QPoint(0, 11), QPoint(11, 11), QPoint(4, 4)})
            QVERIFY2(qAlpha(image.pixel(p)) == 0, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }

    void symbolTooSmall_data()
    {
        // Each row sits on one side of W = width - 2 pw > 0: the check mark at pen 2 needs more
        // than 4, as 4 leaves W 0 and 4.1 leaves 0.1; an arrow at pen 1.001 is drawn at 3 wide but
        // not at 2 or 2.002.
        QTest::addColumn<int>("symbol");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("painted");
        QTest::newRow("check 4 wide") << int(PaintedSymbolItem::Checkmark) << QSizeF(4, 20) << false;
        QTest::newRow("check 4 high") << int(PaintedSymbolItem::Checkmark) << QSizeF(20, 4) << false;
        QTest::newRow("check 4.1 wide") << int(PaintedSymbolItem::Checkmark) << QSizeF(4.1, 20) << true;
        QTest::newRow("arrow 3 wide") << int(PaintedSymbolItem::RightArrow) << QSizeF(3, 20) << true;
        QTest::newRow("arrow 2 wide") << int(PaintedSymbolItem::RightArrow) << QSizeF(2, 20) << false;
        QTest::newRow("arrow 2.002 wide") << int(PaintedSymbolItem::UpArrow) << QSizeF(2.002, 20) << false;
        QTest::newRow("arrow empty") << int(PaintedSymbolItem::DownArrow) << QSizeF(0, 0) << false;
    }

    void symbolTooSmall()
    {
        QFETCH(int, symbol);
        QFETCH(QSizeF, size);
        QFETCH(bool, painted);
        PaintedSymbolItem item;
        item.setSize(size);
        item.setColor(Qt::black);
        item.setSymbolType(PaintedSymbolItem::SymbolType(symbol));
        QCOMPARE(record(item).size(), painted ? 1 : 0);
    }

    void symbolColor()
    {
        PaintedSymbolItem item;
        QSignalSpy spy(&item, &PaintedSymbolItem::colorChanged);
        item.setColor(Qt::red);
        // Setting the same colour again emits nothing.
        item.setColor(Qt::red);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(item.color(), QColor(Qt::red));
    }

    // ---- SolvaneDial ---------------------------------------------------

    void dialDefaults()
    {
        SolvaneDial dial;
        QVERIFY(!dial.backgroundBorderColor().isValid());
        QVERIFY(!dial.backgroundColor().isValid());
        QVERIFY(!dial.fillBorderColor().isValid());
        QVERIFY(!dial.fillColor().isValid());
        // -140 is the start of the scale, so there is no value arc; with thickness 0 nothing is
        // drawn at all.
        QCOMPARE(dial.angle(), -140.0);
        QCOMPARE(dial.grooveThickness(), 0.0);
        QCOMPARE(dial.notchesVisible(), false);
        dial.setSize({100, 100});
        QVERIFY(record(dial).isEmpty());

        // Exactly seven properties of its own, each writable, with a notify signal named after it
        // plus Changed.
        const QMetaObject *mo = dial.metaObject();
        const char *names[] = {"backgroundBorderColor", "backgroundColor", "fillBorderColor", "fillColor",
                               "angle", "grooveThickness", "notchesVisible"};
        const int offset = mo->propertyOffset();
        QCOMPARE(mo->propertyCount() - offset, 7);
        for (int i = 0; i < 7; ++i) {
            const QMetaProperty p = mo->property(offset + i);
            QCOMPARE(p.name(), names[i]);
            QVERIFY(p.isWritable());
            QCOMPARE(p.notifySignal().name(), QByteArray(names[i]) + "Changed");
        }
    }

    void dialSetters_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("backgroundBorderColor") << QByteArray("backgroundBorderColor") << QVariant(QColor(Qt::red));
        QTest::newRow("backgroundColor") << QByteArray("backgroundColor") << QVariant(QColor(Qt::red));
        QTest::newRow("fillBorderColor") << QByteArray("fillBorderColor") << QVariant(QColor(Qt::red));
        QTest::newRow("fillColor") << QByteArray("fillColor") << QVariant(QColor(Qt::red));
        QTest::newRow("angle") << QByteArray("angle") << QVariant(12.5);
        QTest::newRow("grooveThickness") << QByteArray("grooveThickness") << QVariant(6.0);
        QTest::newRow("notchesVisible") << QByteArray("notchesVisible") << QVariant(true);
    }

    void dialSetters()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        SolvaneDial dial;
        // The string form of SIGNAL: '2' is the prefix the SIGNAL macro puts before a signature,
        // built here from the row's property name.
        QSignalSpy spy(&dial, QByteArray("2" + property + "Changed()").constData());
        QVERIFY(spy.isValid());
        // Written twice: the second, equal write must not emit.
        dial.setProperty(property.constData(), value);
        dial.setProperty(property.constData(), value);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(dial.property(property.constData()), value);
    }

    void dialStrokes()
    {
        // 100 by 100, g 6: the square (3, 3, 94, 94), strokes 6 and 4 wide.
        SolvaneDial dial;
        dial.setSize({100, 100});
        dial.setBackgroundBorderColor(QColor(1, 0, 0));
        dial.setBackgroundColor(QColor(2, 0, 0));
        dial.setFillBorderColor(QColor(3, 0, 0));
        dial.setFillColor(QColor(4, 0, 0));
        dial.setGrooveThickness(6);
        dial.setAngle(0);

        // Order: groove border, groove, value border, value; the inner strokes are g - 2 wide.
        const QList<Stroke> strokes = record(dial);
        QCOMPARE(strokes.size(), 4);
        const qreal widths[] = {6, 4, 6, 4};
        for (int i = 0; i < 4; ++i) {
            const Stroke &s = strokes.at(i);
            QCOMPARE(s.pen.widthF(), widths[i]);
            // Red i + 1 ties each stroke to the setter that used that value above.
            QCOMPARE(s.pen.color(), QColor(i + 1, 0, 0));
            QCOMPARE(s.pen.style(), Qt::SolidLine);
            QCOMPARE(s.pen.capStyle(), Qt::RoundCap);
            QCOMPARE(s.pen.joinStyle(), Qt::BevelJoin);
            QCOMPARE(s.pen.brush().style(), Qt::SolidPattern);
            QCOMPARE(s.brush.style(), Qt::NoBrush);
            QVERIFY(s.antialiased);
            // The arcs are drawn in item coordinates with no transform.
            QVERIFY(s.transform.isIdentity());
        }

        const QPointF centre(50, 50);
        // Half the 94 wide square, so the circle runs through the middle of the strokes.
        const qreal radius = 47;
        // The groove: from -130 degrees clockwise over the top to -410 (= -50).
        for (int i : {0, 1}) {
            const QPainterPath &groove = strokes.at(i).path;
            QVERIFY(near(groove.pointAtPercent(0), onCircle(centre, radius, -130)));
            QVERIFY(near(groove.currentPosition(), onCircle(centre, radius, -50)));
            const QRectF bounds = groove.boundingRect();
            // The top touches 3 because the arc passes twelve o'clock; the bottom stops at the end
            // points since the arc is open below.
            QVERIFY(std::abs(bounds.left() - 3) < 0.05);
            QVERIFY(std::abs(bounds.top() - 3) < 0.05);
            QVERIFY(std::abs(bounds.right() - 97) < 0.05);
            QVERIFY(std::abs(bounds.bottom() - onCircle(centre, radius, -50).y()) < 0.05);
        }
        // The value arc at angle 0: half the groove, ending at twelve o'clock.
        for (int i : {2, 3}) {
            const QPainterPath &value = strokes.at(i).path;
            QVERIFY(near(value.pointAtPercent(0), onCircle(centre, radius, -130)));
            // Twelve o'clock of the circle is (50, 50 - 47).
            QVERIFY(near(value.currentPosition(), {50, 3}));
        }
    }

    void dialSquareIsCentred()
    {
        // 100 by 60, g 6: the square (23, 3, 54, 54).
        SolvaneDial dial;
        dial.setSize({100, 60});
        dial.setBackgroundBorderColor(Qt::black);
        dial.setGrooveThickness(6);
        const QList<Stroke> strokes = record(dial);
        QVERIFY(!strokes.isEmpty());
        // A 100 by 60 item gives a square of side 60 - 6 = 54, centred across: left (100 - 54) / 2
        // = 23, radius 27 around (50, 30).
        const QRectF bounds = strokes.first().path.boundingRect();
        QVERIFY(std::abs(bounds.left() - 23) < 0.05);
        QVERIFY(std::abs(bounds.top() - 3) < 0.05);
        QVERIFY(std::abs(bounds.right() - 77) < 0.05);
        QVERIFY(near(strokes.first().path.pointAtPercent(0), onCircle({50, 30}, 27, -130)));
    }

    void dialValueSpan_data()
    {
        // The value arc runs from -130 degrees over the span, in sixteenths of
        // a degree truncated toward zero; a span of 0 draws no value arc.
        QTest::addColumn<qreal>("angle");
        QTest::addColumn<int>("span");
        // span = -(angle + 140) times 16, truncated; for 139.97, -(279.97 times 16) = -4479.52 is
        // kept as -4479, and for -170 the span is positive, 480.
        QTest::newRow("-140: empty") << -140.0 << 0;
        QTest::newRow("0: half") << 0.0 << -2240;
        QTest::newRow("140: whole") << 140.0 << -4480;
        QTest::newRow("139.97 truncates to -4479") << 139.97 << -4479;
        QTest::newRow("-139.99 truncates to 0") << -139.99 << 0;
        QTest::newRow("-100.03 truncates to -639") << -100.03 << -639;
        QTest::newRow("beyond the end, drawn as computed") << 170.0 << -4960;
        QTest::newRow("before the start, drawn as computed") << -170.0 << 480;
    }

    void dialValueSpan()
    {
        QFETCH(qreal, angle);
        QFETCH(int, span);
        SolvaneDial dial;
        dial.setSize({100, 100});
        dial.setFillBorderColor(Qt::black);
        dial.setFillColor(Qt::white);
        dial.setGrooveThickness(6);
        dial.setAngle(angle);
        const QList<Stroke> strokes = record(dial);
        if (span == 0) {
            QCOMPARE(strokes.size(), 2); // the groove alone
            return;
        }
        QCOMPARE(strokes.size(), 4);
        // The arc that the painter makes of the square (3, 3, 94, 94) for that span.
        QPainterPath expected;
        // Built the same way from the same square, so the whole path, not only its ends, has to
        // match.
        expected.arcMoveTo(QRectF(3, 3, 94, 94), -130);
        expected.arcTo(QRectF(3, 3, 94, 94), -130, span / 16.0);
        for (int i : {2, 3}) {
            const QPainterPath &value = strokes.at(i).path;
            QVERIFY(near(value.pointAtPercent(0), onCircle({50, 50}, 47, -130)));
            QVERIFY2(near(value.currentPosition(), expected.currentPosition(), 1e-9),
                     qPrintable(QStringLiteral("%1,%2").arg(value.currentPosition().x()).arg(value.currentPosition().y())));
            QCOMPARE(value, expected);
        }
    }

    void dialNothingPainted_data()
    {
        // A thickness of zero, below zero or NaN, or a zero width or height, leaves the dial blank
        // even with every colour set.
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("thickness");
        QTest::newRow("g 0") << QSizeF(100, 100) << 0.0;
        QTest::newRow("g negative") << QSizeF(100, 100) << -4.0;
        QTest::newRow("g NaN") << QSizeF(100, 100) << qQNaN();
        QTest::newRow("width 0") << QSizeF(0, 100) << 6.0;
        QTest::newRow("height 0") << QSizeF(100, 0) << 6.0;
        QTest::newRow("empty") << QSizeF(0, 0) << 6.0;
    }

    void dialNothingPainted()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, thickness);
        SolvaneDial dial;
        dial.setSize(size);
        dial.setBackgroundBorderColor(Qt::black);
        dial.setBackgroundColor(Qt::black);
        dial.setFillBorderColor(Qt::black);
        dial.setFillColor(Qt::black);
        dial.setAngle(100);
        dial.setGrooveThickness(thickness);
        QVERIFY(record(dial).isEmpty());
    }

    void dialThinGroove_data()
    {
        // Below 2 the inner strokes would have a width of zero (a cosmetic
        // pen) or less: they are left out, the border strokes stay.
        QTest::addColumn<qreal>("thickness");
        QTest::addColumn<int>("strokes");
        QTest::newRow("0.5") << 0.5 << 2;
        QTest::newRow("1") << 1.0 << 2;
        QTest::newRow("2") << 2.0 << 2;
        QTest::newRow("2.5") << 2.5 << 4;
    }

    void dialThinGroove()
    {
        QFETCH(qreal, thickness);
        QFETCH(int, strokes);
        SolvaneDial dial;
        dial.setSize({50, 50});
        dial.setAngle(0);
        dial.setGrooveThickness(thickness);
        const QList<Stroke> recorded = record(dial);
        QCOMPARE(recorded.size(), strokes);
        // Every recorded pen has a positive width, so no zero-width cosmetic pen is drawn.
        for (const Stroke &s : recorded)
            QVERIFY(s.pen.widthF() > 0);
    }

    void dialBadAngles_data()
    {
        QTest::addColumn<qreal>("angle");
        QTest::newRow("NaN") << qQNaN();
        QTest::newRow("+inf") << qInf();
        QTest::newRow("-inf") << -qInf();
        QTest::newRow("huge") << 1e300;
        QTest::newRow("-huge") << -1e300;
    }

    void dialBadAngles()
    {
        QFETCH(qreal, angle);
        SolvaneDial dial;
        dial.setSize({60, 60});
        dial.setBackgroundBorderColor(Qt::red);
        dial.setFillBorderColor(Qt::blue);
        dial.setGrooveThickness(6);
        // Set once first, so the repeat below meets the same stored value.
        dial.setAngle(angle);
        QSignalSpy spy(&dial, &SolvaneDial::angleChanged);
        dial.setAngle(angle); // the same value again, NaN included
        // No emission even for NaN, where a plain == comparison would report a change.
        QCOMPARE(spy.count(), 0);
        // NaN draws no value arc; the others saturate and draw one.
        QCOMPARE(record(dial).size(), qIsNaN(angle) ? 2 : 4);
        render(dial); // no crash, no undefined conversion
    }

    void dialOversizedGroove()
    {
        // A groove thicker than the item: the square's side is negative. Drawn
        // as computed, without a crash.
        SolvaneDial dial;
        dial.setSize({40, 40});
        dial.setBackgroundBorderColor(Qt::red);
        dial.setGrooveThickness(60);
        dial.setAngle(0);
        // At angle 0 the value arc is drawn as well, giving four strokes.
        QCOMPARE(record(dial).size(), 4);
        render(dial);
    }

    void dialPixels()
    {
        const QColor grooveBorder(255, 0, 0);
        const QColor groove(0, 255, 0);
        const QColor fillBorder(0, 0, 255);
        const QColor fill(255, 255, 0);
        SolvaneDial dial;
        dial.setSize({100, 100});
        dial.setBackgroundBorderColor(grooveBorder);
        dial.setBackgroundColor(groove);
        dial.setFillBorderColor(fillBorder);
        dial.setFillColor(fill);
        dial.setGrooveThickness(6);
        dial.setAngle(0);
        const QImage image = render(dial);

        // The ring runs between radius 44 and 50 around (50, 50); the inner
        // stroke between 45 and 49.
        COMPARE_COLOR(image.pixelColor(0, 50), fillBorder); // left: value arc
        COMPARE_COLOR(image.pixelColor(3, 50), fill);
        COMPARE_COLOR(image.pixelColor(99, 50), grooveBorder); // right: groove only
        COMPARE_COLOR(image.pixelColor(96, 50), groove);
        QCOMPARE(image.pixelColor(50, 50).alpha(), 0); // centre
        // (50, 97) lies on the circle but in the gap between -130 and -50 degrees.
        QCOMPARE(image.pixelColor(50, 97).alpha(), 0); // open at the bottom
        QCOMPARE(image.pixelColor(50, 99).alpha(), 0);
        QCOMPARE(image.pixelColor(10, 10).alpha(), 0); // outside the ring

        // With the angle at the start, no value arc at the left.
        dial.setAngle(-140);
        const QImage empty = render(dial);
        COMPARE_COLOR(empty.pixelColor(0, 50), grooveBorder);
        COMPARE_COLOR(empty.pixelColor(3, 50), groove);

        // The whole groove at 140.
        dial.setAngle(140);
        const QImage full = render(dial);
        COMPARE_COLOR(full.pixelColor(99, 50), fillBorder);
        COMPARE_COLOR(full.pixelColor(96, 50), fill);
        QCOMPARE(full.pixelColor(50, 97).alpha(), 0);
    }

    void dialNotchesDoNotDraw()
    {
        SolvaneDial dial;
        dial.setSize({80, 80});
        dial.setBackgroundBorderColor(Qt::red);
        dial.setBackgroundColor(Qt::green);
        dial.setGrooveThickness(8);
        dial.setAngle(30);
        const QImage before = render(dial);
        QSignalSpy spy(&dial, &SolvaneDial::notchesVisibleChanged);
        dial.setNotchesVisible(true);
        QCOMPARE(spy.count(), 1);
        // notchesVisible notifies but changes no pixel.
        QCOMPARE(render(dial), before);
    }

    // ---- repaint requests, counted in a window -----------------------------

    void repaintOnlyOnChange()
    {
        QQuickWindow window;
        window.resize(100, 100);

        // A dial that counts its paints, like CountingSymbol.
        struct CountingDial : SolvaneDial
        {
            int paints = 0;
            void paint(QPainter *painter) override
            {
                ++paints;
                SolvaneDial::paint(painter);
            }
        };

        // Declared after the window, so destroyed before it.
        auto symbol = std::make_unique<CountingSymbol>();
        symbol->setParentItem(window.contentItem());
        symbol->setSize({20, 20});
        symbol->setColor(Qt::red);
        symbol->setSymbolType(PaintedSymbolItem::Checkmark);
        auto dial = std::make_unique<CountingDial>();
        dial->setParentItem(window.contentItem());
        dial->setPosition({20, 0});
        dial->setSize({60, 60});
        dial->setGrooveThickness(6);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // grabWindow renders a frame, which runs paint for each item marked for an update.
        window.grabWindow();
        const int symbolPaints = symbol->paints;
        const int dialPaints = dial->paints;
        QVERIFY(symbolPaints > 0);
        QVERIFY(dialPaints > 0);

        // Each call writes a value already in place, -140 and false being the defaults, so none
        // may ask for a repaint.
        symbol->setColor(Qt::red);
        symbol->setSymbolType(PaintedSymbolItem::Checkmark);
        dial->setGrooveThickness(6);
        dial->setAngle(-140);
        dial->setNotchesVisible(false);
        window.grabWindow();
        QCOMPARE(symbol->paints, symbolPaints);
        QCOMPARE(dial->paints, dialPaints);

        // One real change each gives exactly one more paint.
        symbol->setColor(Qt::blue);
        dial->setNotchesVisible(true);
        window.grabWindow();
        QCOMPARE(symbol->paints, symbolPaints + 1);
        QCOMPARE(dial->paints, dialPaints + 1);

        // A change of the application font asks both for a repaint.
        QFont font = QGuiApplication::font();
        const QFont original = font;
        // pixelSize is -1 for a font sized in points, in which case 23 pixels is used; either way
        // the font changes.
        font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() + 3 : 23);
        QGuiApplication::setFont(font);
        window.grabWindow();
        // Restored only after the grab, so the counts below reflect the font change alone.
        QGuiApplication::setFont(original);
        QCOMPARE(symbol->paints, symbolPaints + 2);
        QCOMPARE(dial->paints, dialPaints + 2);
    }

    void fontRepaintReachesEveryLiveSymbol()
    {
        // Symbols destroyed first, last and in between of their creation order no longer
        // take part; every symbol still alive, one made afterwards too, is repainted.
        QQuickWindow window;
        window.resize(100, 100);
        // Slots stay at their indices, so a reset slot holds null and marks a destroyed symbol.
        std::vector<std::unique_ptr<CountingSymbol>> symbols;
        const auto add = [&] {
            auto symbol = std::make_unique<CountingSymbol>();
            symbol->setParentItem(window.contentItem());
            // Placed by index at creation, 12 pixels apart.
            symbol->setPosition({qreal(symbols.size() * 12), 0});
            symbol->setSize({12, 12});
            symbol->setColor(Qt::red);
            symbol->setSymbolType(PaintedSymbolItem::Checkmark);
            symbols.push_back(std::move(symbol));
        };
        for (int i = 0; i < 5; ++i)
            add();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Destroyed after showing: first, last and middle.
        symbols[0].reset();
        symbols[4].reset();
        symbols[2].reset();
        // A sixth symbol made after the deletions, at index 5.
        add();
        window.grabWindow();

        const QFont original = QGuiApplication::font();
        QFont font = original;
        font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() + 5 : 25);
        std::vector<int> before;
        // Null slots get 0 and are skipped in the check.
        for (const auto &symbol : symbols)
            before.push_back(symbol ? symbol->paints : 0);
        QGuiApplication::setFont(font);
        window.grabWindow();
        QGuiApplication::setFont(original);
        for (size_t i = 0; i < symbols.size(); ++i) {
            if (symbols[i])
                QCOMPARE(symbols[i]->paints, before[i] + 1);
        }
    }
};

QTEST_MAIN(TestPaintedItems)

#include "tst_painteditems.moc"
