#include "textedittouch.h"

#include "frameworksingletons.h"

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/private/qquickloader_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquicktextarea_p.h>
#include <QtQuickTemplates2/private/qquicktextfield_p.h>

using namespace Qt::StringLiterals;

namespace {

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

// A selection opens the bar's pop-up only in tablet mode: followed only then.
template <typename Control>
void TextEditTouch::followSelection(Control *control)
{
    m_selection = connect(control, &Control::selectedTextChanged, this, [this, control] {
        if (!control->selectedText().isEmpty())
            openPopup();
    });
}

void TextEditTouch::componentComplete()
{
    // The bar is the control's child.
    QQuickLoader *loader = bar();
    if (!m_control.set(loader ? loader->parentItem() : nullptr))
        return;
    connect(m_control.item(), &QQuickItem::activeFocusChanged, this, &TextEditTouch::focusChanged);
    m_settings = frameworkSettings(this);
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
        disconnect(m_selection);
        delete m_startHandle;
        delete m_endHandle;
        m_startHandle = m_endHandle = nullptr;
        return;
    }
    if (m_startHandle)
        return;
    m_control.visit([this](auto *control) { followSelection(control); });
    QQmlComponent component(qmlEngine(this), QUrl(u"qrc:/qt/qml/org/quarn/solvane/impl/CursorHandle.qml"_s),
                            QQmlComponent::PreferSynchronous);
    const auto make = [&](bool isSelectionEnd) {
        QObject *handle = component.beginCreate(qmlContext(this));
        if (!handle)
            return handle;
        handle->setParent(this);
        if (auto *item = qobject_cast<QQuickItem *>(handle))
            item->setParentItem(m_control.item());
        handle->setProperty("target", QVariant::fromValue(m_control.item()));
        handle->setProperty("isSelectionEnd", isSelectionEnd);
        component.completeCreate();
        return handle;
    };
    m_startHandle = make(false);
    m_endHandle = make(true);
}

// Ready on focus gained in tablet mode; gone, with its pop-up, on focus lost. Reads the
// control only as an item: a control being destroyed loses its focus when it is no text
// control any more.
void TextEditTouch::focusChanged()
{
    QQuickLoader *loader = bar();
    if (!loader)
        return;
    if (!m_control->hasActiveFocus())
        loader->setVisible(false);
    else if (tabletMode())
        loader->setVisible(true);
}

// Only while the bar holds its pop-up.
void TextEditTouch::openPopup()
{
    QQuickLoader *loader = bar();
    if (auto *popup = loader ? qobject_cast<QQuickPopup *>(loader->item()) : nullptr)
        popup->open();
}
