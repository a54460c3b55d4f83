#include "mnemonicshortcut.h"

#include <QMetaProperty>
#include <QMetaType>
#include <QPointer>
#include <QtGui/qevent.h>
#include <QtQml/qqml.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p_p.h>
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

    QObject *of(QObject *object)
    {
        if (!attached) {
            const QMetaObject *type = QMetaType::fromName("MnemonicAttached*").metaObject();
            if (!type)
                return nullptr;
            sequence = type->property(type->indexOfProperty("sequence"));
            sequenceChanged = sequence.hasNotifySignal() ? sequence.notifySignal().methodIndex() : -1;
            attached = qmlAttachedPropertiesFunction(object, type);
        }
        return attached ? qmlAttachedPropertiesObject(object, attached, true) : nullptr;
    }
};

MnemonicType &mnemonicType()
{
    static MnemonicType type;
    return type;
}

int methodIndex(const char *signature)
{
    return MnemonicShortcut::staticMetaObject.indexOfMethod(signature);
}

// Reaches the template's protected, virtual nextCheckState(): a check box's answers for
// its tristate and its own nextCheckState function, the base's keeps an exclusive group's
// checked button checked.
class CheckStateStep : public QQuickAbstractButton
{
public:
    static void take(QQuickAbstractButton *button)
    {
        void (QQuickAbstractButton::*next)() = &CheckStateStep::nextCheckState;
        (button->*next)();
    }
};

// What the template does when a press is released over the button, without the press and
// the release: the next check state (reported by toggled), then the click or the action.
void click(QQuickAbstractButton *button)
{
    const QPointer<QQuickAbstractButton> guard(button);
    CheckStateStep::take(button);
    // A handler of toggled may have destroyed the button.
    if (guard)
        QQuickAbstractButtonPrivate::get(button)->trigger();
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
    // A control being destroyed has already dropped its listeners and cleared the pointer.
    if (m_control) {
        QQuickItemPrivate::get(m_control)->removeItemChangeListener(this, QQuickItemPrivate::Visibility | QQuickItemPrivate::Enabled | QQuickItemPrivate::Destroyed);
        if (m_filtering)
            m_control->removeEventFilter(this);
    }
    m_filtering = false;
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
    if (control) {
        QQuickItemPrivate::get(control)->addItemChangeListener(this, QQuickItemPrivate::Visibility | QQuickItemPrivate::Enabled | QQuickItemPrivate::Destroyed);
        m_textConnection = QMetaObject::connect(control, textChanged, this, updateTextMarkedSlot);
    }
    if (m_mnemonic && type.sequenceChanged >= 0)
        m_sequenceConnection = QMetaObject::connect(m_mnemonic, type.sequenceChanged, this, updateSequenceSlot);
    updateSequence();
    updateEnabled();
    updateFilter();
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
        if (auto *parentButton = qobject_cast<QQuickAbstractButton *>(parent()))
            setControl(parentButton);
    }
    m_building = false;
    updateSequence();
    updateEnabled();
    updateFilter();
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
    m_control = nullptr;
    m_mnemonic = nullptr;
    // The control drops its filters itself.
    m_filtering = false;
    if (!m_building)
        updateEnabled();
}

MnemonicShortcut::Activation MnemonicShortcut::activation() const
{
    return m_activation;
}

void MnemonicShortcut::setActivation(Activation activation)
{
    // Any number may arrive from a script: one that names no activation is the automatic one.
    if (activation < Automatic || activation > Check)
        activation = Automatic;
    if (m_activation == activation)
        return;
    m_activation = activation;
    updateFilter();
    Q_EMIT activationChanged();
}

bool MnemonicShortcut::controlShown() const
{
    return m_control && m_control->isEnabled() && m_control->isVisible();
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
    // A Shortcut keeps firing inside a disabled or hidden item, so it follows the control.
    setEnabled(controlShown() && !m_textMarked);
}

void MnemonicShortcut::updateTextMarked()
{
    m_textMarked = m_control && hasMarker(button()->text());
    updateEnabled();
    updateFilter();
}

bool MnemonicShortcut::activatesAsClick() const
{
    return m_activation == Automatic
        && (qobject_cast<QQuickCheckBox *>(m_control) || qobject_cast<QQuickSwitch *>(m_control)
            || qobject_cast<QQuickRadioButton *>(m_control));
}

void MnemonicShortcut::updateFilter()
{
    if (m_building || !m_control)
        return;
    const bool filter = m_textMarked && activatesAsClick();
    if (filter == m_filtering)
        return;
    m_filtering = filter;
    if (filter)
        m_control->installEventFilter(this);
    else
        m_control->removeEventFilter(this);
}

bool MnemonicShortcut::eventFilter(QObject *watched, QEvent *event)
{
    // Only the template's own key: an action's shortcut arrives at the button too.
    if (event->type() == QEvent::Shortcut && m_filtering && watched == m_control.data()
        && static_cast<QShortcutEvent *>(event)->shortcutId() == QQuickAbstractButtonPrivate::get(button())->shortcutId) {
        if (controlShown())
            click(button());
        return true;
    }
    return QQuickShortcut::eventFilter(watched, event);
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
    if (activatesAsClick()) {
        click(control);
        return;
    }
    switch (m_activation) {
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
