/*
 * Places an inline indicator for IndicatorFace and IndicatorItem. Until completePlacement() runs,
 * setters only record state and place() returns at once. After that, it follows the control's two
 * available sizes and content item, and its mirroring unless `mirrored` was set. It also listens
 * to the content item's width and destruction, and repositions the indicator on each change. Each
 * connection uses the indicator as its context object. The destructor also removes the connections
 * and the item listener.
 */
#include "indicatorplacement.h"

#include <QtQuick/private/qquickitem_p.h>

namespace {
// The listener must be added and removed with this same mask.
constexpr QQuickItemPrivate::ChangeTypes contentChanges = QQuickItemPrivate::Geometry | QQuickItemPrivate::Destroyed;
}

IndicatorPlacement::~IndicatorPlacement()
{
    disconnectControl();
}

bool IndicatorPlacement::isMirrored() const
{
    // With no explicit value and no control, the result is false.
    return m_mirroredSet ? m_mirrored : m_control && m_control->isMirrored();
}

void IndicatorPlacement::setControl(QQuickAbstractButton *control)
{
    if (m_control == control)
        return;
    // Captured before the swap because, without an explicit value, mirroring comes from the
    // control. Example: old control mirrored, new one not, so mirroredChanged is emitted.
    const bool wasMirrored = isMirrored();
    disconnectControl();
    m_control = control;
    // Before completion the control is only stored; connecting happens in completePlacement().
    if (m_complete)
        connectControl();
    notifyControlChanged();
    if (isMirrored() != wasMirrored)
        notifyMirroredChanged();
}

void IndicatorPlacement::setMirrored(bool mirrored)
{
    const bool wasMirrored = isMirrored();
    m_mirrored = mirrored;
    m_mirroredSet = true;
    // An explicit value stops following the control's mirroredChanged.
    followMirrored(false);
    if (mirrored != wasMirrored) {
        place();
        notifyMirroredChanged();
    }
}

void IndicatorPlacement::resetMirrored()
{
    if (!m_mirroredSet)
        return;
    const bool wasMirrored = isMirrored();
    m_mirroredSet = false;
    // Reconnects only once complete and with a control, so it never connects early.
    followMirrored(true);
    if (isMirrored() != wasMirrored) {
        place();
        notifyMirroredChanged();
    }
}

void IndicatorPlacement::completePlacement()
{
    m_complete = true;
    connectControl();
}

void IndicatorPlacement::connectControl()
{
    if (m_control) {
        // The available sizes change with the control's size and with each padding they
        // depend on.
        const auto placeNow = [this] { place(); };
        m_widthConnection = QObject::connect(m_control, &QQuickControl::availableWidthChanged, m_indicator, placeNow);
        m_heightConnection = QObject::connect(m_control, &QQuickControl::availableHeightChanged, m_indicator, placeNow);
        m_contentConnection = QObject::connect(m_control, &QQuickControl::contentItemChanged, m_indicator,
                                               [this] { watchContentItem(); });
        // Follows the control's mirroring only while no explicit value is held.
        followMirrored(!m_mirroredSet);
    }
    // Runs even with no control, which clears the content item and the content flag.
    watchContentItem();
    place();
}

void IndicatorPlacement::disconnectControl()
{
    QObject::disconnect(m_widthConnection);
    QObject::disconnect(m_heightConnection);
    QObject::disconnect(m_contentConnection);
    QObject::disconnect(m_mirroredConnection);
    if (m_contentItem) {
        QQuickItemPrivate::get(m_contentItem)->removeItemChangeListener(this, contentChanges);
        m_contentItem = nullptr;
    }
}

void IndicatorPlacement::followMirrored(bool follow)
{
    if (!follow) {
        QObject::disconnect(m_mirroredConnection);
    } else if (m_complete && m_control && !m_mirroredConnection) {
        m_mirroredConnection = QObject::connect(m_control, &QQuickControl::mirroredChanged, m_indicator, [this] {
            place();
            notifyMirroredChanged();
        });
    }
}

void IndicatorPlacement::watchContentItem()
{
    QQuickItem *contentItem = m_control ? m_control->contentItem() : nullptr;
    // Moves the listener from the old content item to the new one.
    if (contentItem != m_contentItem) {
        if (m_contentItem)
            QQuickItemPrivate::get(m_contentItem)->removeItemChangeListener(this, contentChanges);
        m_contentItem = contentItem;
        if (m_contentItem)
            QQuickItemPrivate::get(m_contentItem)->addItemChangeListener(this, contentChanges);
    }
    if (updateHasContent())
        place();
}

bool IndicatorPlacement::updateHasContent()
{
    // A null content item, or one 0 wide, counts as no content.
    const bool hasContent = m_contentItem && m_contentItem->width() > 0;
    if (hasContent == m_hasContent)
        return false;
    m_hasContent = hasContent;
    notifyControlHasContentChanged();
    return true;
}

void IndicatorPlacement::itemGeometryChanged(QQuickItem *, QQuickGeometryChange change, const QRectF &)
{
    // Only width changes matter, because content depends on width alone.
    if (change.widthChange() && updateHasContent())
        place();
}

void IndicatorPlacement::itemDestroyed(QQuickItem *)
{
    // The item is already gone, so its listener is not removed.
    m_contentItem = nullptr;
    if (updateHasContent())
        place();
}

void IndicatorPlacement::place()
{
    if (!m_complete || !m_control)
        return;
    const QQuickAbstractButton *c = m_control;
    const qreal width = m_indicator->width();
    // Example: control 200 wide, paddings 10 and 10, availableWidth 180, indicator 20 wide.
    // Without content x = 10 + (180 - 20) / 2 = 90; with content x = 10, or 200 - 20 - 10 = 170
    // when mirrored.
    const qreal x = !m_hasContent ? c->leftPadding() + (c->availableWidth() - width) / 2
        : isMirrored() ? c->width() - width - c->rightPadding()
        : c->leftPadding();
    // Example: topPadding 6, availableHeight 40, indicator height 20 gives y = 6 + 10 = 16.
    m_indicator->setPosition({ x, c->topPadding() + (c->availableHeight() - m_indicator->height()) / 2 });
}

void IndicatorFace::componentComplete()
{
    ButtonFace::componentComplete();
    // The base completes first; only then does placement connect and place.
    completePlacement();
}

void IndicatorFace::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    ButtonFace::geometryChange(newGeometry, oldGeometry);
    // Moves are ignored, so the position that place() sets never triggers another place().
    if (newGeometry.size() != oldGeometry.size())
        sizeChanged();
}

void IndicatorItem::componentComplete()
{
    QQuickItem::componentComplete();
    completePlacement();
}

void IndicatorItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // As with the face, only a size change repositions, because place() itself moves the item.
    if (newGeometry.size() != oldGeometry.size())
        sizeChanged();
}
