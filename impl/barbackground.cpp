/*
 * Paints a bar's background as one rectangle in its theme's background colour and keeps a
 * separator line along its top or bottom edge. The separator is created from the registered QML
 * type during construction with only classBegin() run; its componentComplete() waits until
 * followBar() runs while the background has a parent item. followBar() runs on completion and on
 * each later parent change; it moves the colour subscription to the new theme. updateColor()
 * caches the colour and schedules a repaint, and updatePaintNode() then draws or drops the
 * rectangle.
 */
#include "barbackground.h"

#include "themehelper.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/private/qqmlmetatype_p.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgrectanglenode.h>
#include <QtQuickTemplates2/private/qquicktabbar_p.h>

namespace {

// The framework's separator, made as QML would make it, without a document around it.
QQuickItem *makeSeparator()
{
    // Looked up once per process; when the type is not registered, the background has no line and
    // every later use checks m_separator for null.
    static const int typeId = qmlTypeId("org.quarn.tessaro", 1, 0, "Separator");
    if (typeId < 0)
        return nullptr;
    return qobject_cast<QQuickItem *>(QQmlMetaType::qmlTypeById(typeId).create());
}

} // namespace

BarBackground::BarBackground(QQuickItem *parent)
    : QQuickItem(parent)
    , m_separator(makeSeparator())
{
    // Without this flag updatePaintNode() is never called.
    setFlag(ItemHasContents);
    if (m_separator) {
        // Completed once the bar holds this background: the line then takes the bar's theme
        // rather than making one of its own.
        static_cast<QQmlParserStatus *>(m_separator)->classBegin();
        m_separator->setParent(this);
        m_separator->setParentItem(this);
        // The line's thickness can change after it is placed, so its y is recomputed.
        connect(m_separator, &QQuickItem::heightChanged, this, &BarBackground::placeSeparator);
    }
}

void BarBackground::setPosition(int position)
{
    if (m_position == position)
        return;
    m_position = position;
    placeSeparator();
    Q_EMIT positionChanged();
}

void BarBackground::componentComplete()
{
    QQuickItem::componentComplete();
    followBar();
}

void BarBackground::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Parent changes before completion are ignored; componentComplete() does the first follow.
    if (change == ItemParentHasChanged && isComponentComplete())
        followBar();
}

// Takes the colours of the bar that now holds the background, and completes the line there.
void BarBackground::followBar()
{
    QObject *theme = ThemeAccess::attachedTheme(parentItem(), true);
    if (theme != m_theme) {
        if (m_theme)
            disconnect(m_theme, nullptr, this, nullptr);
        m_theme = theme;
        if (theme) {
            static const QMetaMethod update = staticMetaObject.method(staticMetaObject.indexOfSlot("updateColor()"));
            connect(theme, ThemeAccess::colorsChangedSignal(theme), this, update);
        }
        // Also runs when the new theme is null, which clears the colour to an invalid one.
        updateColor();
    }
    // The flag keeps componentComplete() to a single call even if the bar is reparented later.
    if (m_separator && !m_separatorComplete && parentItem()) {
        m_separatorComplete = true;
        static_cast<QQmlParserStatus *>(m_separator)->componentComplete();
    }
}

void BarBackground::updateColor()
{
    const QColor color = m_theme ? ThemeAccess::backgroundColor(m_theme) : QColor();
    if (color == m_color)
        return;
    m_color = color;
    update();
    Q_EMIT colorChanged();
}

void BarBackground::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    placeSeparator();
}

void BarBackground::placeSeparator()
{
    if (!m_separator)
        return;
    const qreal lineHeight = m_separator->height();
    // Header example: height 40 and a 1-pixel line put the line at y 39; a footer puts it at y 0.
    m_separator->setPosition(QPointF(0, m_position == QQuickTabBar::Footer ? 0 : height() - lineHeight));
    m_separator->setWidth(width());
}

QSGNode *BarBackground::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Deleting the old node and returning null takes the rectangle out of the scene.
    if (!m_color.isValid() || m_color.alpha() == 0 || !window()) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<QSGRectangleNode *>(oldNode);
    if (!node)
        node = window()->createRectangleNode();
    node->setRect(boundingRect());
    node->setColor(m_color);
    return node;
}
