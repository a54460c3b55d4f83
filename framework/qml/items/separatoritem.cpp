#include "separatoritem.h"

#include "attachedtheme.h"

#include <tessaro/platform/platformtheme.h>

#include <QQuickWindow>
#include <QSGRectangleNode>

namespace Tessaro {

namespace {

QColor mix(const QColor &from, const QColor &to, qreal t)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t), float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t), float(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

} // namespace

SeparatorItem::SeparatorItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setImplicitSize(1, 1);
}

void SeparatorItem::setWeight(Weight weight)
{
    if (m_weight == weight)
        return;
    m_weight = weight;
    updateColor();
    Q_EMIT weightChanged();
}

void SeparatorItem::componentComplete()
{
    QQuickItem::componentComplete();
    // A line that starts hidden (a scroll bar's, shown only while the bar is always on)
    // takes its theme when it is first shown: most such lines never are.
    if (isVisible())
        attachTheme();
}

void SeparatorItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue && !m_theme && isComponentComplete())
        attachTheme();
    // A theme of its own follows the line itself; a borrowed one is looked for again.
    else if (change == ItemParentHasChanged && value.item && m_theme && m_theme->parent() != this)
        attachTheme();
}

void SeparatorItem::attachTheme()
{
    // The theme in force here: a line in a themed control's piece (a bar's background)
    // takes that theme's colours, which a theme of its own would only repeat. Looked for
    // up to the control around the piece (the nearest theme is the one whose set is in
    // force); farther up, finding none would cost more than the theme that the line then
    // makes. Looked for again when the line moves.
    Platform::PlatformTheme *theme = nullptr;
    QQuickItem *item = this;
    for (int level = 0; item && !theme && level < 3; ++level, item = item->parentItem())
        theme = attachedTheme(item, false);
    if (!theme)
        theme = attachedTheme(this, true);
    if (theme != m_theme) {
        if (m_theme)
            disconnect(m_theme, nullptr, this, nullptr);
        m_theme = theme;
        if (m_theme)
            connect(m_theme, &Platform::PlatformTheme::colorsChanged, this, &SeparatorItem::updateColor);
    }
    updateColor();
}

// The line is the background moved toward the text colour: a fifth of the way for the
// normal weight, a tenth for the light one.
void SeparatorItem::updateColor()
{
    if (!m_theme)
        return;
    const qreal amount = m_weight == Weight::Light ? 0.1 : 0.2;
    const QColor color = mix(m_theme->backgroundColor(), m_theme->textColor(), amount);
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QSGNode *SeparatorItem::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    if (!m_color.isValid() || !window()) {
        delete node;
        return nullptr;
    }
    auto *rect = static_cast<QSGRectangleNode *>(node);
    if (!rect)
        rect = window()->createRectangleNode();
    rect->setRect(boundingRect());
    rect->setColor(m_color);
    return rect;
}

} // namespace Tessaro
