#pragma once

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickshortcut_p.h>

#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>

// A control's mnemonic: the key sequence that the framework gives the control's attached
// MnemonicData, enabled while the control is enabled and visible and its text marks no
// mnemonic of its own ("&x"), and what pressing it does.
class MnemonicShortcut : public QQuickShortcut
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickAbstractButton *control READ control WRITE setControl NOTIFY controlChanged REQUIRED FINAL)
    // Another activation, for a control whose type does not say it (a checkable menu item: Toggle).
    Q_PROPERTY(Activation activation READ activation WRITE setActivation NOTIFY activationChanged FINAL)

public:
    enum Activation {
        // By the control's type: a radio button checks, a check box or switch toggles, any
        // other control clicks.
        Automatic,
        // As a click, without pressing: the control's enabled action is triggered (the control
        // then reports the click itself), or else `clicked` is emitted.
        Click,
        // `toggle()`, reporting a change with `toggled` as a click would.
        Toggle,
        // Checks, never unchecks; reports the change with `toggled`.
        Check,
    };
    Q_ENUM(Activation)

    explicit MnemonicShortcut(QObject *parent = nullptr);

    QQuickAbstractButton *control() const;
    void setControl(QQuickAbstractButton *control);

    Activation activation() const;
    void setActivation(Activation activation);

    // "&" followed by any character other than "&", anywhere in the text.
    static bool hasMarker(const QString &text);

Q_SIGNALS:
    void controlChanged();
    void activationChanged();

private Q_SLOTS:
    // Connected by the framework's signal, which is only known at run time.
    void updateSequence();

private:
    void updateEnabled();
    void activate();

    QPointer<QQuickAbstractButton> m_control;
    QPointer<QObject> m_mnemonic;
    QMetaObject::Connection m_connections[4];
    Activation m_activation = Automatic;
};
