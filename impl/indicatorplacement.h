#pragma once

#include "buttonface.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>

// Where an inline indicator (the check box's, radio button's and switch's) sits in its
// control: against the left padding edge while the control shows content (`contentItem` wider
// than 0), or against the right one when `mirrored`; centred in the padding rectangle without
// content, whatever `mirrored` says; always centred vertically. Not rounded.
//
// `mirrored` is the control's unless set (the delegates set the opposite, which puts their
// indicator at the trailing edge). Native: the rule as bindings costs every such control more
// than following the control's two available sizes, its content item and, while the default
// holds, its mirroring.
class IndicatorPlacement : public QQuickItemChangeListener
{
public:
    QQuickAbstractButton *control() const { return m_control; }
    bool isMirrored() const;
    bool controlHasContent() const { return m_hasContent; }
    void setControl(QQuickAbstractButton *control);
    void setMirrored(bool mirrored);
    void resetMirrored();

protected:
    explicit IndicatorPlacement(QQuickItem *indicator) : m_indicator(indicator) {}
    ~IndicatorPlacement();

    // Places from now on; before, the control's bindings are still being applied.
    void completePlacement();
    // The indicator's own size changed.
    void sizeChanged() { place(); }

    virtual void notifyControlChanged() = 0;
    virtual void notifyMirroredChanged() = 0;
    virtual void notifyControlHasContentChanged() = 0;

private:
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &old) override;
    void itemDestroyed(QQuickItem *item) override;

    void connectControl();
    void disconnectControl();
    void followMirrored(bool follow);
    void watchContentItem();
    // Whether `controlHasContent` changed.
    bool updateHasContent();
    void place();

    QQuickItem *m_indicator;
    QPointer<QQuickAbstractButton> m_control;
    QQuickItem *m_contentItem = nullptr;
    QMetaObject::Connection m_widthConnection;
    QMetaObject::Connection m_heightConnection;
    QMetaObject::Connection m_contentConnection;
    QMetaObject::Connection m_mirroredConnection;
    bool m_mirrored = false;
    bool m_mirroredSet = false;
    bool m_hasContent = false;
    bool m_complete = false;
};

// The owners declare the properties on these members and notify through the three hooks.
// The check box's and radio button's box: the raised face, placed in its control.
class IndicatorFace : public ButtonFace, public IndicatorPlacement
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickAbstractButton *control READ control WRITE setControl NOTIFY controlChanged REQUIRED FINAL)
    Q_PROPERTY(bool mirrored READ isMirrored WRITE setMirrored RESET resetMirrored NOTIFY mirroredChanged FINAL)
    Q_PROPERTY(bool controlHasContent READ controlHasContent NOTIFY controlHasContentChanged FINAL)

public:
    explicit IndicatorFace(QQuickItem *parent = nullptr) : ButtonFace(parent), IndicatorPlacement(this) {}

Q_SIGNALS:
    void controlChanged();
    void mirroredChanged();
    void controlHasContentChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void notifyControlChanged() override { Q_EMIT controlChanged(); }
    void notifyMirroredChanged() override { Q_EMIT mirroredChanged(); }
    void notifyControlHasContentChanged() override { Q_EMIT controlHasContentChanged(); }
};

// The switch's indicator: a plain item, placed in its control.
class IndicatorItem : public QQuickItem, public IndicatorPlacement
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickAbstractButton *control READ control WRITE setControl NOTIFY controlChanged REQUIRED FINAL)
    Q_PROPERTY(bool mirrored READ isMirrored WRITE setMirrored RESET resetMirrored NOTIFY mirroredChanged FINAL)
    Q_PROPERTY(bool controlHasContent READ controlHasContent NOTIFY controlHasContentChanged FINAL)

public:
    explicit IndicatorItem(QQuickItem *parent = nullptr) : QQuickItem(parent), IndicatorPlacement(this) {}

Q_SIGNALS:
    void controlChanged();
    void mirroredChanged();
    void controlHasContentChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void notifyControlChanged() override { Q_EMIT controlChanged(); }
    void notifyMirroredChanged() override { Q_EMIT mirroredChanged(); }
    void notifyControlHasContentChanged() override { Q_EMIT controlHasContentChanged(); }
};
