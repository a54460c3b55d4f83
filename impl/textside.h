#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QQuickAbstractButton;
class IconLabelLayout;

// Attached to a button: which sides of its content get the wide text padding. The sides
// are physical and stay put in a mirrored layout. The style's content layout says which
// of its sides hold text; an application's own content item says nothing, so then the
// display mode alone widens the left side and the right side stays plain.
//
//     leftPadding: Impl.TextSide.wideLeft ? Impl.Units.largeHorizontalPadding : horizontalPadding
//
// Nothing is stored or connected: each read computes the side afresh and hands the
// binding that reads it what it read (the content item, the display, the layout's flag),
// as a binding that read those itself would capture them. Hence CONSTANT: the object
// itself never signals.
class TextSide : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(TextSide)
    QML_UNCREATABLE("TextSide is an attached property")
    Q_PROPERTY(bool wideLeft READ wideLeft CONSTANT FINAL)
    Q_PROPERTY(bool wideRight READ wideRight CONSTANT FINAL)

public:
    explicit TextSide(QObject *parent);

    bool wideLeft() const;
    bool wideRight() const;

    static TextSide *qmlAttachedProperties(QObject *object);

private:
    // The content item as the style's layout, or null; captures the content item.
    IconLabelLayout *layout() const;

    QQuickAbstractButton *m_button = nullptr;
    QQmlEngine *m_engine = nullptr;
};
