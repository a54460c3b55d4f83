#include "mnemonicshortcut.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QMetaType>
#include <QtQml/qqml.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickaction_p.h>
#include <QtQuickTemplates2/private/qquickcheckbox_p.h>
#include <QtQuickTemplates2/private/qquickradiobutton_p.h>
#include <QtQuickTemplates2/private/qquickswitch_p.h>

namespace {

// The framework's attached MnemonicData, and what this item reads of it, found by the class
// name that the framework registers, so that this module does not link the framework. Looked
// up once the framework has registered it: there is one such type.
struct MnemonicType
{
    QQmlAttachedPropertiesFunc attached = nullptr;
    QMetaProperty sequence;
    int sequenceChanged = -1;
    QMetaProperty enabled;
    QMetaProperty controlType;
    QMetaProperty label;
    int actionElement = 0;
    int menuItem = 0;

    QObject *of(QObject *object, bool create = true)
    {
        if (!attached) {
            const QMetaObject *type = QMetaType::fromName("MnemonicAttached*").metaObject();
            if (!type)
                return nullptr;
            sequence = type->property(type->indexOfProperty("sequence"));
            sequenceChanged = sequence.hasNotifySignal() ? sequence.notifySignal().methodIndex() : -1;
            enabled = type->property(type->indexOfProperty("enabled"));
            controlType = type->property(type->indexOfProperty("controlType"));
            label = type->property(type->indexOfProperty("label"));
            const QMetaEnum types = type->enumerator(type->indexOfEnumerator("ControlType"));
            actionElement = types.keyToValue("ActionElement");
            menuItem = types.keyToValue("MenuItem");
            attached = qmlAttachedPropertiesFunction(object, type);
        }
        return attached ? qmlAttachedPropertiesObject(object, attached, create) : nullptr;
    }
};

// Reads and writes a property of the data by its own type: no variant in between.
template <typename T>
T readAs(QObject *object, const QMetaProperty &property)
{
    T value{};
    void *argv[] = {&value};
    QMetaObject::metacall(object, QMetaObject::ReadProperty, property.propertyIndex(), argv);
    return value;
}

template <typename T>
void writeAs(QObject *object, const QMetaProperty &property, T value)
{
    int status = -1;
    int flags = 0;
    void *argv[] = {&value, nullptr, &status, &flags};
    QMetaObject::metacall(object, QMetaObject::WriteProperty, property.propertyIndex(), argv);
}

MnemonicType &mnemonicType()
{
    static MnemonicType type;
    return type;
}

int methodIndex(const char *signature)
{
    return MnemonicShortcut::staticMetaObject.indexOfMethod(signature);
}

} // namespace

MnemonicShortcut::MnemonicShortcut(QObject *parent)
    : QQuickShortcut(parent)
{
    connect(this, &QQuickShortcut::activated, this, &MnemonicShortcut::activate);
}

MnemonicShortcut::~MnemonicShortcut()
{
    release();
}

QQuickAbstractButton *MnemonicShortcut::control() const
{
    return button();
}

QQuickAbstractButton *MnemonicShortcut::button() const
{
    return static_cast<QQuickAbstractButton *>(m_control.data());
}

void MnemonicShortcut::release()
{
    disconnect(m_textConnection);
    disconnect(m_sequenceConnection);
    disconnect(m_displayConnection);
    // A control being destroyed has already dropped its listeners and cleared the pointer.
    if (m_control)
        QQuickItemPrivate::get(m_control)->removeItemChangeListener(this, QQuickItemPrivate::Visibility | QQuickItemPrivate::Enabled | QQuickItemPrivate::Destroyed);
}

void MnemonicShortcut::setControl(QQuickAbstractButton *control)
{
    if (m_control.data() == control)
        return;
    static const int textChanged = QQuickAbstractButton::staticMetaObject.indexOfSignal("textChanged()");
    static const int updateTextMarkedSlot = methodIndex("updateTextMarked()");
    static const int updateSequenceSlot = methodIndex("updateSequence()");
    release();
    m_control = control;
    m_textMarked = control && hasMarker(control->text());
    MnemonicType &type = mnemonicType();
    m_mnemonic = control ? type.of(control) : nullptr;
    m_shownWritten = -1;
    if (control) {
        QQuickItemPrivate::get(control)->addItemChangeListener(this, QQuickItemPrivate::Visibility | QQuickItemPrivate::Enabled | QQuickItemPrivate::Destroyed);
        m_textConnection = QMetaObject::connect(control, textChanged, this, updateTextMarkedSlot);
    }
    if (m_mnemonic && type.sequenceChanged >= 0)
        m_sequenceConnection = QMetaObject::connect(m_mnemonic, type.sequenceChanged, this, updateSequenceSlot);
    connectLabel();
    if (!m_completing)
        writeControlType(control);
    if (!m_building) {
        writeData();
        updateSequence();
        updateEnabled();
    }
    Q_EMIT controlChanged();
}

void MnemonicShortcut::classBegin()
{
    m_building = true;
    QQuickShortcut::classBegin();
}

void MnemonicShortcut::componentComplete()
{
    if (!m_control) {
        if (auto *parentButton = qobject_cast<QQuickAbstractButton *>(parent())) {
            // Its type was written with `labels`.
            m_completing = true;
            setControl(parentButton);
            m_completing = false;
        }
    }
    if (m_mnemonic && m_labels != None) {
        // A label or a disabled mnemonic that the control's user gave stays theirs.
        const MnemonicType &type = mnemonicType();
        m_userLabel = !readAs<QString>(m_mnemonic, type.label).isEmpty();
        m_userEnabled = !readAs<bool>(m_mnemonic, type.enabled);
    }
    // Before the sequence is followed: it settles once, on the data as written.
    writeData();
    m_building = false;
    updateSequence();
    updateEnabled();
    QQuickShortcut::componentComplete();
}

void MnemonicShortcut::itemVisibilityChanged(QQuickItem *)
{
    updateEnabled();
}

void MnemonicShortcut::itemEnabledChanged(QQuickItem *)
{
    updateEnabled();
}

void MnemonicShortcut::itemDestroyed(QQuickItem *)
{
    disconnect(m_textConnection);
    disconnect(m_sequenceConnection);
    disconnect(m_displayConnection);
    m_control = nullptr;
    m_mnemonic = nullptr;
    if (!m_building)
        updateEnabled();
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

MnemonicShortcut::Labels MnemonicShortcut::labels() const
{
    return m_labels;
}

void MnemonicShortcut::setLabels(Labels labels)
{
    if (m_labels == labels)
        return;
    m_labels = labels;
    if (QObject *control = m_control ? m_control.data() : parent())
        writeControlType(control);
    connectLabel();
    if (!m_building)
        writeData();
    Q_EMIT labelsChanged();
}

void MnemonicShortcut::connectLabel()
{
    static const int displayChanged = QQuickAbstractButton::staticMetaObject.indexOfSignal("displayChanged()");
    static const int updateLabelSlot = methodIndex("updateLabel()");
    disconnect(m_displayConnection);
    if (m_control && m_labels == PushButton)
        m_displayConnection = QMetaObject::connect(m_control, displayChanged, this, updateLabelSlot);
}

void MnemonicShortcut::writeControlType(QObject *control)
{
    if (m_labels == None || !qobject_cast<QQuickAbstractButton *>(control))
        return;
    MnemonicType &type = mnemonicType();
    // Whoever uses the control gives its own type before the control's document builds this
    // shortcut (a dialog button box marks its buttons): data that exists by then holds it.
    if (m_building && type.of(control, false))
        return;
    QObject *mnemonic = type.of(control);
    if (!mnemonic)
        return;
    const int value = m_labels == MenuEntry ? type.menuItem : type.actionElement;
    // Declared as int or as the enumeration, which may have another width.
    if (type.controlType.metaType().sizeOf() == sizeof(int))
        writeAs<int>(mnemonic, type.controlType, value);
    else
        type.controlType.write(mnemonic, value);
}

void MnemonicShortcut::writeData()
{
    writeLabel();
    writeShown(controlShown());
}

void MnemonicShortcut::writeLabel()
{
    if (!m_mnemonic || m_labels == None || !m_control || m_userLabel)
        return;
    const QQuickAbstractButton *control = button();
    const bool iconOnly = m_labels == PushButton && control->display() == QQuickAbstractButton::IconOnly;
    writeAs<QString>(m_mnemonic, mnemonicType().label, iconOnly ? QString() : control->text());
}

bool MnemonicShortcut::controlShown() const
{
    return m_control && m_control->isEnabled() && m_control->isVisible();
}

void MnemonicShortcut::writeShown(bool shown)
{
    if (!m_mnemonic || m_labels == None || m_userEnabled || m_shownWritten == int(shown))
        return;
    m_shownWritten = shown;
    writeAs<bool>(m_mnemonic, mnemonicType().enabled, shown);
}

void MnemonicShortcut::updateLabel()
{
    if (!m_building)
        writeLabel();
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
    if (m_building)
        return;
    const bool shown = controlShown();
    writeShown(shown);
    // A Shortcut keeps firing inside a disabled or hidden item, so it follows the control.
    setEnabled(shown && !m_textMarked);
}

void MnemonicShortcut::updateTextMarked()
{
    m_textMarked = m_control && hasMarker(button()->text());
    updateLabel();
    updateEnabled();
}

void MnemonicShortcut::updateSequence()
{
    if (m_building)
        return;
    const MnemonicType &type = mnemonicType();
    setSequence(m_mnemonic ? type.sequence.read(m_mnemonic) : QVariant(QString()));
}

void MnemonicShortcut::activate()
{
    QQuickAbstractButton *control = button();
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
