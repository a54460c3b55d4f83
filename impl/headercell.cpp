/*
 * Draws one header section as a rectangle with a centred text child whose string and implicit size
 * follow the enclosing header view. The cell finds its view itself when reparented, and setView
 * rewires four connections so that role, model and size changes refresh it. updateText reads the
 * model object's value for the view's textRole and, where that value comes from a notifying
 * property, connects the signal back to itself, replacing the previous such connection. Text and
 * size are refreshed only after completion, where componentComplete does both once.
 */
#include "headercell.h"

#include <QtQml/qjsvalue.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/private/qquicktext_p.h>

namespace {

// The entry `role` of a script array's element or of a model object.
QVariant entryOf(const QVariant &element, const QString &role)
{
    // A script value is read only when it is an object; a number or string element gives an
    // invalid variant, and so empty text.
    if (element.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue value = element.value<QJSValue>();
        return value.isObject() ? value.property(role).toVariant() : QVariant();
    }
    if (element.metaType() == QMetaType::fromType<QVariantMap>())
        return element.toMap().value(role);
    // Any other variant that holds a QObject is read by property name; a missing property yields
    // an invalid variant.
    if (QObject *object = element.value<QObject *>())
        return object->property(role.toUtf8().constData());
    return {};
}

bool isArray(const QVariant &model)
{
    if (model.metaType() == QMetaType::fromType<QJSValue>())
        return model.value<QJSValue>().isArray();
    return model.metaType() == QMetaType::fromType<QVariantList>();
}

QString textOf(const QVariant &value)
{
    // Invalid and null values show as empty text rather than as a conversion of nothing.
    if (!value.isValid() || value.isNull())
        return {};
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toString();
    return value.toString();
}

} // namespace

HeaderCell::HeaderCell(QQuickItem *parent)
    : QQuickRectangle(parent)
    , m_text(new QQuickText(this))
{
    setColor(QColor(0xf6, 0xf6, 0xf6));
    border()->setColor(QColor(0xe4, 0xe4, 0xe4));
    border()->setPixelAligned(false);
    m_text->setColor(QColor(0x26, 0x28, 0x2a));
    m_text->setHAlign(QQuickText::AlignHCenter);
    m_text->setVAlign(QQuickText::AlignVCenter);
    connect(m_text, &QQuickText::implicitWidthChanged, this, &HeaderCell::updateImplicitSize);
    connect(m_text, &QQuickText::implicitHeightChanged, this, &HeaderCell::updateImplicitSize);
}

void HeaderCell::componentComplete()
{
    QQuickRectangle::componentComplete();
    // The style's thinnest line, as every other border.
    QQmlEngine *engine = qmlEngine(this);
    // Resolved once per process; if the style module is not registered by then, every cell keeps a
    // width of 1.
    static const int unitsId = qmlTypeId("org.quarn.solvane.impl", 254, 0, "Units");
    QObject *units = engine && unitsId >= 0 ? engine->singletonInstance<QObject *>(unitsId) : nullptr;
    border()->setWidth(units ? units->property("smallBorder").toReal() : 1);
    updateText();
    updateImplicitSize();
}

QQuickHeaderViewBase *HeaderCell::view() const
{
    return m_view;
}

void HeaderCell::setView(QQuickHeaderViewBase *view)
{
    if (m_view == view)
        return;
    // All four connections are dropped before the view changes, so an old view no longer reaches
    // this cell; an empty connection is simply ignored.
    for (auto &connection : m_viewConnections)
        disconnect(connection);
    m_view = view;
    if (view) {
        m_viewConnections[0] = connect(view, &QQuickHeaderViewBase::textRoleChanged, this, &HeaderCell::updateText);
        m_viewConnections[1] = connect(view, &QQuickTableView::modelChanged, this, &HeaderCell::updateText);
        m_viewConnections[2] = connect(view, &QQuickItem::widthChanged, this, &HeaderCell::updateImplicitSize);
        m_viewConnections[3] = connect(view, &QQuickItem::heightChanged, this, &HeaderCell::updateImplicitSize);
    }
    // Before completion, componentComplete does this work once.
    if (isComponentComplete()) {
        updateText();
        updateImplicitSize();
    }
    Q_EMIT viewChanged();
}

QVariant HeaderCell::model() const
{
    // Gives back the held object, or null once it has been destroyed.
    return QVariant::fromValue(m_item.data());
}

void HeaderCell::setModel(const QVariant &model)
{
    // Only a QObject is kept; any other variant leaves the held object null.
    m_item = model.value<QObject *>();
    if (isComponentComplete())
        updateText();
    Q_EMIT modelChanged();
}

void HeaderCell::updateText()
{
    // The notify connection for the previous object or role is dropped first, so each call leaves
    // at most one.
    disconnect(m_entryConnection);
    if (!m_view) {
        m_text->setText(QString());
        return;
    }
    // Looked up once, so the notify signal can be connected by index.
    static const int updateTextSlot = staticMetaObject.indexOfSlot("updateText()");
    const QString role = m_view->textRole();
    QObject *item = m_item;
    // The name of the model object's property that holds the text: its changes reach the cell.
    QString watched;
    QVariant value;
    // Three cases: without a role, modelData itself is shown; for a script array model, the role
    // is read from the element in modelData, which has no notify signal to watch; otherwise the
    // role is a property of the model object and is watched.
    if (role.isEmpty()) {
        watched = QStringLiteral("modelData");
        value = item ? item->property("modelData") : QVariant();
    } else if (isArray(m_view->model())) {
        value = item ? entryOf(item->property("modelData"), role) : QVariant();
    } else {
        watched = role;
        value = item ? item->property(role.toUtf8().constData()) : QVariant();
    }
    if (item && !watched.isEmpty()) {
        const QMetaObject *type = item->metaObject();
        const int index = type->indexOfProperty(watched.toUtf8().constData());
        // Only a property with a notify signal is watched; any other is read once per call.
        if (index >= 0 && type->property(index).hasNotifySignal())
            m_entryConnection = QMetaObject::connect(item, type->property(index).notifySignalIndex(), this, updateTextSlot);
    }
    m_text->setText(textOf(value));
}

void HeaderCell::updateImplicitSize()
{
    // Example: text 60 wide and 14 high with padding 8 gives 76 by 30; in a horizontal header 40
    // high, the height becomes 40 and the width stays 76.
    const qreal textWidth = m_text->implicitWidth() + 2 * cellPadding();
    const qreal textHeight = m_text->implicitHeight() + 2 * cellPadding();
    // A horizontal header stretches the height and a vertical one the width; with no view, only
    // the text size counts.
    const bool horizontal = qobject_cast<QQuickHorizontalHeaderView *>(m_view.data());
    const bool vertical = !horizontal && m_view;
    setImplicitSize(vertical ? qMax(m_view->width(), textWidth) : textWidth,
                    horizontal ? qMax(m_view->height(), textHeight) : textHeight);
}

void HeaderCell::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickRectangle::itemChange(change, value);
    if (change != ItemParentHasChanged)
        return;
    // A view places its cells in its content item.
    QQuickItem *item = value.item;
    QQuickHeaderViewBase *view = nullptr;
    // Only the new parent and its parent item are checked; a view further up is not found, and the
    // view becomes null.
    for (int level = 0; item && !view && level < 2; ++level, item = item->parentItem())
        view = qobject_cast<QQuickHeaderViewBase *>(item);
    setView(view);
}

void HeaderCell::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickRectangle::geometryChange(newGeometry, oldGeometry);
    // The text fills the cell, so its centred alignment centres it in the cell.
    m_text->setSize(newGeometry.size());
}
