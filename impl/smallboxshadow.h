#pragma once

#include "standardrectangle.h"

class QQuickAbstractButton;

// A copy of the parent's shape one pixel lower, behind it: below an opaque parent only its
// bottom row shows, a cheap drop shadow. It takes the parent's radius. Given the `control`
// it sits in, it also follows the rule of the control's pieces: hidden while the control is
// down and while it is disabled; without one, its user sets `opacity` and `visible`.
// Native: every check box, radio button and switch holds one.
class SmallBoxShadow : public StandardRectangle
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickAbstractButton *control READ control WRITE setControl NOTIFY controlChanged FINAL)

public:
    explicit SmallBoxShadow(QQuickItem *parent = nullptr);

    QQuickAbstractButton *control() const { return m_control; }
    void setControl(QQuickAbstractButton *control);

Q_SIGNALS:
    void controlChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void followParent(QQuickItem *parent);
    void followDown();

    QQuickAbstractButton *m_control = nullptr;
    QMetaObject::Connection m_parentRadius;
};
