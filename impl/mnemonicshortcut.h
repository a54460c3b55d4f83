#pragma once

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>
#include <QtQuick/private/qquickshortcut_p.h>

#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>

// A control's mnemonic key: the key sequence that the framework gives the control's attached
// MnemonicData, enabled while the control is enabled and visible and its text marks no
// mnemonic of its own ("&x"), and what pressing it does. A check box, switch or radio button
// whose text marks its own letter keeps the template's key, which only reports a click: this
// item then does the click in its place.
//
// It only reads the data: the control's document binds its enabled state, type and label,
// so that an application's own binding or assignment replaces the style's, as in any QML.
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

public:
    // Fixed to int: a script may write any number here, and every int is then a value of the
    // type (an unknown one is taken as Automatic).
    enum Activation : int {
        // By the control's type: a check box, switch or radio button does what a click does
        // (its next check state, then the click or its action's trigger, with every signal
        // of a click but the press and the release); any other control clicks.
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
    ~MnemonicShortcut() override;

    QQuickAbstractButton *control() const;
    void setControl(QQuickAbstractButton *control);

    Activation activation() const;
    void setActivation(Activation activation);

    // "&" followed by any character other than "&", anywhere in the text.
    static bool hasMarker(const QString &text);

Q_SIGNALS:
    void controlChanged();
    void activationChanged();

protected:
    void classBegin() override;
    void componentComplete() override;

    void itemVisibilityChanged(QQuickItem *) override;
    void itemEnabledChanged(QQuickItem *) override;
    void itemDestroyed(QQuickItem *) override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    // Connected by index: cheaper than connecting member pointers, which looks the signal up.
    void updateSequence();
    void updateEnabled();
    void updateTextMarked();

private:
    void release();
    void activate();
    // Automatic on a check box, switch or radio button: activated as a click.
    bool activatesAsClick() const;
    // Watches the template's own key while the text marks a letter that it would only report.
    void updateFilter();
    // Enabled and visible: the shortcut fires only then.
    bool controlShown() const;
    // The control as a button: only while it is whole (not from item notifications, which
    // also come while the control's item part is being destroyed).
    QQuickAbstractButton *button() const;

    // Held as an item: its destructor unparents it, which may make it visible and notify us
    // when it is no longer a button.
    QPointer<QQuickItem> m_control;
    // Whether the control's text marks a mnemonic of its own, as last reported by the button.
    bool m_textMarked = false;
    bool m_filtering = false;
    QPointer<QObject> m_mnemonic;
    QMetaObject::Connection m_textConnection;
    QMetaObject::Connection m_sequenceConnection;
    Activation m_activation = Automatic;
    // While QML builds the shortcut, sequence and state are settled once, at completion.
    bool m_building = false;
};
