#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickAbstractButton;

// Attached to a button: which sides of its content get the wide text padding. The sides
// are physical and stay put in a mirrored layout. The style's content layout says which
// of its sides hold text; an application's own content item says nothing, so then the
// display mode alone widens the left side and the right side stays plain.
//
//     leftPadding: Impl.TextSide.wideLeft ? Impl.Units.largeHorizontalPadding : horizontalPadding
class TextSide : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(TextSide)
    QML_UNCREATABLE("TextSide is an attached property")
    Q_PROPERTY(bool wideLeft READ wideLeft NOTIFY wideLeftChanged FINAL)
    Q_PROPERTY(bool wideRight READ wideRight NOTIFY wideRightChanged FINAL)

public:
    explicit TextSide(QObject *parent);

    bool wideLeft() const { return m_wideLeft; }
    bool wideRight() const { return m_wideRight; }

    static TextSide *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void wideLeftChanged();
    void wideRightChanged();

private:
    void followContentItem();
    void update();

    QQuickAbstractButton *m_button = nullptr;
    // To the content layout's two flags, while the content item is one.
    QMetaObject::Connection m_layoutLeft;
    QMetaObject::Connection m_layoutRight;
    bool m_wideLeft = false;
    bool m_wideRight = false;
};
