#include "solvanedial.h"

#include "boundednode.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Arcs in sixteenths of a degree, 0 pointing right, counter-clockwise positive.
constexpr int GrooveStart = -130 * 16;
constexpr int GrooveSpan = -280 * 16;
constexpr qreal MinimumAngle = -140;

// Equal for the setters: NaN counts as equal to NaN, so writing it twice is no change.
bool sameReal(qreal a, qreal b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The value span, truncated toward zero. Out-of-range and NaN angles must
// not make the conversion to int undefined: NaN draws no value arc, and
// huge spans saturate (the painter treats anything past a full turn as one).
int valueSpan(qreal angle)
{
    const qreal span = (MinimumAngle - angle) * 16;
    if (std::isnan(span))
        return 0;
    const qreal limit = std::numeric_limits<int>::max();
    return int(std::clamp(span, -limit, limit));
}

void strokeArc(QPainter *painter, const QRectF &rect, const QColor &color, qreal width, int span)
{
    // A zero width would be a cosmetic pen and a negative one is undefined:
    // such a stroke is left out.
    if (!(width > 0))
        return;
    painter->setPen(QPen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter->drawArc(rect, GrooveStart, span);
}

} // namespace

class SolvaneDialPrivate
{
public:
    QColor backgroundBorderColor;
    QColor backgroundColor;
    QColor fillBorderColor;
    QColor fillColor;
    qreal angle = MinimumAngle;
    qreal grooveThickness = 0;
    bool notchesVisible = false;
};

SolvaneDial::SolvaneDial(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<SolvaneDialPrivate>())
{
    // The signal is deprecated in favour of the ApplicationFontChange event,
    // which is not delivered to items.
    if (qGuiApp) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        connect(qGuiApp, &QGuiApplication::fontChanged, this, [this] { update(); });
        QT_WARNING_POP
    }
}

SolvaneDial::~SolvaneDial() = default;

QColor SolvaneDial::backgroundBorderColor() const
{
    return d->backgroundBorderColor;
}

void SolvaneDial::setBackgroundBorderColor(const QColor &color)
{
    if (d->backgroundBorderColor == color)
        return;
    d->backgroundBorderColor = color;
    update();
    Q_EMIT backgroundBorderColorChanged();
}

QColor SolvaneDial::backgroundColor() const
{
    return d->backgroundColor;
}

void SolvaneDial::setBackgroundColor(const QColor &color)
{
    if (d->backgroundColor == color)
        return;
    d->backgroundColor = color;
    update();
    Q_EMIT backgroundColorChanged();
}

QColor SolvaneDial::fillBorderColor() const
{
    return d->fillBorderColor;
}

void SolvaneDial::setFillBorderColor(const QColor &color)
{
    if (d->fillBorderColor == color)
        return;
    d->fillBorderColor = color;
    update();
    Q_EMIT fillBorderColorChanged();
}

QColor SolvaneDial::fillColor() const
{
    return d->fillColor;
}

void SolvaneDial::setFillColor(const QColor &color)
{
    if (d->fillColor == color)
        return;
    d->fillColor = color;
    update();
    Q_EMIT fillColorChanged();
}

qreal SolvaneDial::angle() const
{
    return d->angle;
}

void SolvaneDial::setAngle(qreal angle)
{
    if (sameReal(d->angle, angle))
        return;
    d->angle = angle;
    update();
    Q_EMIT angleChanged();
}

qreal SolvaneDial::grooveThickness() const
{
    return d->grooveThickness;
}

void SolvaneDial::setGrooveThickness(qreal thickness)
{
    if (sameReal(d->grooveThickness, thickness))
        return;
    d->grooveThickness = thickness;
    update();
    Q_EMIT grooveThicknessChanged();
}

bool SolvaneDial::notchesVisible() const
{
    return d->notchesVisible;
}

void SolvaneDial::setNotchesVisible(bool visible)
{
    if (d->notchesVisible == visible)
        return;
    d->notchesVisible = visible;
    update();
    Q_EMIT notchesVisibleChanged();
}

void SolvaneDial::paint(QPainter *painter)
{
    // Runs during the scene-graph update, possibly on the render thread:
    // it only reads the item's state.
    const qreal g = d->grooveThickness;
    const QRectF bounds = boundingRect();
    if (!(bounds.width() > 0) || !(bounds.height() > 0) || !(g > 0))
        return;

    const qreal side = std::min(bounds.width() - g, bounds.height() - g);
    const QRectF arcRect(bounds.x() + bounds.width() / 2 - side / 2,
                         bounds.y() + bounds.height() / 2 - side / 2, side, side);
    const int span = valueSpan(d->angle);

    painter->setRenderHint(QPainter::Antialiasing);
    strokeArc(painter, arcRect, d->backgroundBorderColor, g, GrooveSpan);
    strokeArc(painter, arcRect, d->backgroundColor, g - 2, GrooveSpan);
    strokeArc(painter, arcRect, d->fillBorderColor, g, span);
    strokeArc(painter, arcRect, d->fillColor, g - 2, span);
}

// Nothing that can't be drawn reaches the renderer, nor is painted into a picture of the
// item's size.
QSGNode *SolvaneDial::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    return BoundedNode::update(this, oldNode, [this, data](QSGNode *content) {
        return QQuickPaintedItem::updatePaintNode(content, data);
    });
}
