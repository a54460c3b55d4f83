#include "mnemonicshortcut.h"

#include <QMetaProperty>
#include <QMetaType>
#include <QtQml/qqml.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickaction_p.h>
#include <QtQuickTemplates2/private/qquickcheckbox_p.h>
#include <QtQuickTemplates2/private/qquickradiobutton_p.h>
#include <QtQuickTemplates2/private/qquickswitch_p.h>

namespace {

// The framework's attached MnemonicData of an object, found by the class name that the
// framework registers, so that this module does not link the framework.
QObject *mnemonicDataOf(QObject *object)
{
    static QQmlAttachedPropertiesFunc function = nullptr;
    if (!function) {
        if (const QMetaObject *type = QMetaType::fromName("MnemonicAttached*").metaObject())
            function = qmlAttachedPropertiesFunction(object, type);
    }
    return function ? qmlAttachedPropertiesObject(object, function, true) : nullptr;
}

} // namespace

MnemonicShortcut::MnemonicShortcut(QObject *parent)
    : QQuickShortcut(parent)
{
    connect(this, &QQuickShortcut::activated, this, &MnemonicShortcut::activate);
}

QQuickAbstractButton *MnemonicShortcut::control() const
{
    return m_control;
}

void MnemonicShortcut::setControl(QQuickAbstractButton *control)
{
    if (m_control == control)
        return;
    for (QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
    m_control = control;
    m_mnemonic = control ? mnemonicDataOf(control) : nullptr;
    if (control) {
        m_connections[0] = connect(control, &QQuickItem::enabledChanged, this, &MnemonicShortcut::updateEnabled);
        m_connections[1] = connect(control, &QQuickItem::visibleChanged, this, &MnemonicShortcut::updateEnabled);
        m_connections[2] = connect(control, &QQuickAbstractButton::textChanged, this, &MnemonicShortcut::updateEnabled);
    }
    if (m_mnemonic) {
        const QMetaObject *meta = m_mnemonic->metaObject();
        const QMetaProperty sequence = meta->property(meta->indexOfProperty("sequence"));
        const QMetaMethod update = staticMetaObject.method(staticMetaObject.indexOfMethod("updateSequence()"));
        if (sequence.hasNotifySignal() && update.isValid())
            m_connections[3] = connect(m_mnemonic, sequence.notifySignal(), this, update);
    }
    updateSequence();
    updateEnabled();
    Q_EMIT controlChanged();
}

MnemonicShortcut::Activation MnemonicShortcut::activation() const
{
    return m_activation;
}

void MnemonicShortcut::setActivation(Activation activation)
{
    if (m_activation == activation)
        return;
    m_activation = activation;
    Q_EMIT activationChanged();
}

bool MnemonicShortcut::hasMarker(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'&' && text.at(i + 1) != u'&')
            return true;
    }
    return false;
}

void MnemonicShortcut::updateEnabled()
{
    // A Shortcut keeps firing inside a disabled or hidden item, so it follows the control.
    setEnabled(m_control && m_control->isEnabled() && m_control->isVisible() && !hasMarker(m_control->text()));
}

void MnemonicShortcut::updateSequence()
{
    setSequence(m_mnemonic ? m_mnemonic->property("sequence") : QVariant(QString()));
}

void MnemonicShortcut::activate()
{
    QQuickAbstractButton *control = m_control;
    if (!control)
        return;
    Activation how = m_activation;
    if (how == Automatic) {
        how = qobject_cast<QQuickRadioButton *>(control) ? Check
            : qobject_cast<QQuickCheckBox *>(control) || qobject_cast<QQuickSwitch *>(control) ? Toggle
            : Click;
    }
    switch (how) {
    case Check:
        if (control->isChecked())
            return;
        control->setChecked(true);
        Q_EMIT control->toggled();
        break;
    case Toggle: {
        const bool wasChecked = control->isChecked();
        control->toggle();
        if (control->isChecked() != wasChecked)
            Q_EMIT control->toggled();
        break;
    }
    case Automatic:
    case Click:
        if (QQuickAction *action = control->action(); action && action->isEnabled())
            action->trigger(control);
        else
            Q_EMIT control->clicked();
        break;
    }
}
