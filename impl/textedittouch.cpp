#include "textedittouch.h"

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/private/qquickloader_p.h>

using namespace Qt::StringLiterals;

namespace {

QObject *frameworkSettings(QQmlEngine *engine)
{
    static const int typeId = qmlTypeId("org.quarn.tessaro", 1, 0, "Settings");
    return engine && typeId >= 0 ? engine->singletonInstance<QObject *>(typeId) : nullptr;
}

// The settings' tablet mode property, found once by name (this module does not link the
// framework).
QMetaProperty tabletModeProperty(QObject *settings)
{
    static const QMetaProperty property = settings->metaObject()->property(
        settings->metaObject()->indexOfProperty("tabletMode"));
    return property;
}

} // namespace

TextEditTouch::TextEditTouch(QObject *parent)
    : QObject(parent)
{
}

void TextEditTouch::componentComplete()
{
    // The bar is the control's child.
    QQuickLoader *loader = bar();
    m_control = loader ? loader->parentItem() : nullptr;
    if (!m_control)
        return;
    m_settings = frameworkSettings(qmlEngine(this));
    if (!m_settings)
        return;
    static const int slot = staticMetaObject.indexOfSlot("updateHandles()");
    connect(m_settings, tabletModeProperty(m_settings).notifySignal(), this, staticMetaObject.method(slot));
    updateHandles();
}

QQuickLoader *TextEditTouch::bar() const
{
    return qobject_cast<QQuickLoader *>(parent());
}

bool TextEditTouch::tabletMode() const
{
    return m_settings && tabletModeProperty(m_settings).read(m_settings).toBool();
}

// Outside tablet mode no handle can show, so none exists; in tablet mode each is the
// control's child and holds its item only while shown.
void TextEditTouch::updateHandles()
{
    const bool tablet = tabletMode();
    if (!tablet) {
        delete m_startHandle;
        delete m_endHandle;
        m_startHandle = m_endHandle = nullptr;
        return;
    }
    if (m_startHandle)
        return;
    QQmlComponent component(qmlEngine(this), QUrl(u"qrc:/qt/qml/org/quarn/solvane/impl/CursorHandle.qml"_s),
                            QQmlComponent::PreferSynchronous);
    const auto make = [&](bool isSelectionEnd) {
        QObject *handle = component.beginCreate(qmlContext(this));
        if (!handle)
            return handle;
        handle->setParent(this);
        if (auto *item = qobject_cast<QQuickItem *>(handle))
            item->setParentItem(m_control);
        handle->setProperty("target", QVariant::fromValue(m_control));
        handle->setProperty("isSelectionEnd", isSelectionEnd);
        component.completeCreate();
        return handle;
    };
    m_startHandle = make(false);
    m_endHandle = make(true);
}
