#pragma once

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>
#include <QtQuick/private/qquickshortcut_p.h>

#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>

// A control's mnemonic: the key sequence that the framework gives the control's attached
// MnemonicData, enabled while the control is enabled and visible and its text marks no
// mnemonic of its own ("&x"), and what pressing it does.
//
// With `labels` set, the shortcut also fills in the control's MnemonicData: enabled while the
// control is enabled and visible, the control type, and the control's text as the label;
// each unless the control's user gave its own (as bindings written by the user would win).
//
// The control defaults to the button the shortcut is declared in. `control` is not a
// required property: on Qt 6.4 an object with a required property that a control's document
// creates outside its deferred slots makes a delegate built from that control lose its model
// context (`index`, `modelData`, `model`).
class MnemonicShortcut : public QQuickShortcut, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickAbstractButton *control READ control WRITE setControl NOTIFY controlChanged FINAL)
    // Another activation, for a control whose type does not say it (a checkable menu item: Toggle).
    Q_PROPERTY(Activation activation READ activation WRITE setActivation NOTIFY activationChanged FINAL)
    Q_PROPERTY(Labels labels READ labels WRITE setLabels NOTIFY labelsChanged FINAL)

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

    // What the shortcut writes into the control's MnemonicData.
    enum Labels {
        // Nothing: the control's document binds the data itself.
        None,
        // An action element labelled by the text, unlabelled while the button shows only its icon.
        PushButton,
        // A menu item labelled by the text.
        MenuEntry,
        // An action element labelled by the text, whatever the control displays (a check box,
        // radio button or switch).
        CheckButton,
    };
    Q_ENUM(Labels)

    explicit MnemonicShortcut(QObject *parent = nullptr);
    ~MnemonicShortcut() override;

    QQuickAbstractButton *control() const;
    void setControl(QQuickAbstractButton *control);

    Activation activation() const;
    void setActivation(Activation activation);

    Labels labels() const;
    void setLabels(Labels labels);

    // "&" followed by any character other than "&", anywhere in the text.
    static bool hasMarker(const QString &text);

Q_SIGNALS:
    void controlChanged();
    void activationChanged();
    void labelsChanged();

protected:
    void classBegin() override;
    void componentComplete() override;

    void itemVisibilityChanged(QQuickItem *) override;
    void itemEnabledChanged(QQuickItem *) override;
    void itemDestroyed(QQuickItem *) override;

private Q_SLOTS:
    // Connected by index: cheaper than connecting member pointers, which looks the signal up.
    void updateSequence();
    void updateEnabled();
    void updateTextMarked();
    void updateLabel();

private:
    void release();
    void activate();
    void connectLabel();
    void writeData();
    void writeLabel();
    void writeShown(bool shown);
    // Enabled and visible: a mnemonic counts, and the shortcut fires, only then.
    bool controlShown() const;
    void writeControlType(QObject *control);
    // The control as a button: only while it is whole (not from item notifications, which
    // also come while the control's item part is being destroyed).
    QQuickAbstractButton *button() const;

    // Held as an item: its destructor unparents it, which may make it visible and notify us
    // when it is no longer a button.
    QPointer<QQuickItem> m_control;
    // Whether the control's text marks a mnemonic of its own, as last reported by the button.
    bool m_textMarked = false;
    QPointer<QObject> m_mnemonic;
    QMetaObject::Connection m_textConnection;
    QMetaObject::Connection m_sequenceConnection;
    QMetaObject::Connection m_displayConnection;
    Activation m_activation = Automatic;
    Labels m_labels = None;
    // While QML builds the shortcut, sequence and state are settled once, at completion.
    bool m_building = false;
    bool m_completing = false;
    // The `enabled` last written into the data (-1: none yet).
    int m_shownWritten = -1;
    bool m_userLabel = false;
    bool m_userEnabled = false;
};
