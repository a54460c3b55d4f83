#include "paintedsymbolitem.h"

#include "boundednode.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// A width of exactly 1 is stored and reported as 1.001, so that the stroke is
// never treated as a one-pixel hairline, which may drop its caps and joins.
constexpr qreal SinglePixelPenWidth = 1.001;

} // namespace

class PaintedSymbolItemPrivate
{
public:
    QColor color;
    qreal penWidth = SinglePixelPenWidth;
    PaintedSymbolItem::SymbolType symbolType = PaintedSymbolItem::None;
    QPen pen;
};

PaintedSymbolItem::PaintedSymbolItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<PaintedSymbolItemPrivate>())
{
    d->pen = QPen(d->color, d->penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);

    // The implicit size is taken once from the application font: an even
    // height, its width cut down to a multiple of six, two thirds of it used.
    const QFontMetricsF metrics(QGuiApplication::font());
    const qreal h = metrics.height();
    const qreal a = h + std::fmod(h, 2.0);
    const qreal b = a - std::fmod(a, 6.0);
    setImplicitSize(b - b / 3, h);
    setBaselineOffset(metrics.ascent());

    // The signal is deprecated in favour of the ApplicationFontChange event,
    // which is not delivered to items.
    if (qGuiApp) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        connect(qGuiApp, &QGuiApplication::fontChanged, this, [this] { update(); });
        QT_WARNING_POP
    }
}

PaintedSymbolItem::~PaintedSymbolItem() = default;

QColor PaintedSymbolItem::color() const
{
    return d->color;
}

void PaintedSymbolItem::setColor(const QColor &color)
{
    if (d->color == color)
        return;
    d->color = color;
    d->pen.setColor(color);
    update();
    Q_EMIT colorChanged();
}

qreal PaintedSymbolItem::penWidth() const
{
    return d->penWidth;
}

void PaintedSymbolItem::setPenWidth(qreal penWidth)
{
    if (penWidth == d->penWidth || (penWidth == 1 && d->penWidth == SinglePixelPenWidth))
        return;
    d->penWidth = penWidth == 1 ? SinglePixelPenWidth : penWidth;
    d->pen.setWidthF(d->penWidth);
    Q_EMIT penWidthChanged();
}

PaintedSymbolItem::SymbolType PaintedSymbolItem::symbolType() const
{
    return d->symbolType;
}

void PaintedSymbolItem::setSymbolType(SymbolType symbolType)
{
    if (d->symbolType == symbolType)
        return;
    d->symbolType = symbolType;
    update();
    Q_EMIT symbolTypeChanged();
    switch (symbolType) {
    case Checkmark:
        setPenWidth(2);
        break;
    case LeftArrow:
    case RightArrow:
    case UpArrow:
    case DownArrow:
        setPenWidth(1);
        break;
    default:
        break;
    }
}

void PaintedSymbolItem::paint(QPainter *painter)
{
    // Runs during the scene-graph update, possibly on the render thread:
    // it only reads state that the setters settled.
    const SymbolType type = d->symbolType;
    const qreal pw = d->penWidth;
    const qreal w = width() - 2 * pw;
    const qreal h = height() - 2 * pw;
    if (type < Checkmark || type > DownArrow || !(std::min(w, h) > 0))
        return;

    const bool vertical = type == UpArrow || type == DownArrow;
    painter->translate(pw, vertical ? 1.5 * pw : pw);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(d->pen);
    painter->setRenderHint(QPainter::Antialiasing);

    QPointF points[3];
    switch (type) {
    case Checkmark:
        points[0] = {pw / 2, pw / 2 + h / 2};
        points[1] = {w / 3, h / 1.2};
        points[2] = {w - pw / 2, pw / 2 + h / 6};
        break;
    case LeftArrow:
        points[0] = {w / 1.5 - pw / 2, pw / 2};
        points[1] = {w / 4, h / 2};
        points[2] = {w / 1.5 - pw / 2, h - pw / 2};
        break;
    case RightArrow:
        points[0] = {w / 3, 0};
        points[1] = {0.75 * w, h / 2};
        points[2] = {w / 3, h};
        break;
    case UpArrow:
        points[0] = {-pw / 2, 0.75 * h};
        points[1] = {w / 2, h / 4 - pw / 2};
        points[2] = {w + pw / 2, 0.75 * h};
        break;
    case DownArrow:
        points[0] = {-pw / 2, h / 4};
        points[1] = {w / 2, 0.75 * h + pw / 2};
        points[2] = {w + pw / 2, h / 4};
        break;
    default:
        return;
    }
    painter->drawPolyline(points, 3);
}

// Nothing that can't be drawn reaches the renderer, nor is painted into a picture of the
// item's size.
QSGNode *PaintedSymbolItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    return BoundedNode::update(this, oldNode, [this, data](QSGNode *content) {
        return QQuickPaintedItem::updatePaintNode(content, data);
    });
}
