#pragma once

#include "iconlabellayout.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QQmlComponent>

// How the layout moves an item that asks to glide to its new places (by declaring the
// property `__settled`): from the turn of the event loop after the first layout on, over
// the framework's short duration. The animations are made at the first move.
struct ItemMotion {
    // The item declares `__settled`: the layout moves it, so its geometry is set directly
    // rather than through its meta-object (it has no Behaviors of its own there).
    bool glides = false;
    bool animated = false;
    QPointer<QPropertyAnimation> x;
    QPointer<QPropertyAnimation> y;
};

class IconLabelLayoutPrivate : public QObject
{
public:
    explicit IconLabelLayoutPrivate(IconLabelLayout *layout);

    // Announces hasIcon and, against `wasWideLeft`, the wide left padding; true when hasIcon changed.
    bool updateHasIcon(bool wasWideLeft);
    void updateHasLabel();
    bool iconItemValid() const;

    void refreshIcon();
    bool updateIconItem();
    void createIconItem();
    void destroyIconItem();
    void syncIconItem();
    // mode: how the properties are handed (an internal enumeration of the .cpp file)
    void handIconProperties(QQuickItem *item, int mode) const;

    void refreshLabel();
    bool updateLabelItem();
    void createLabelItem();
    void destroyLabelItem();
    void syncLabelItem();

    // Takes in whether an icon item that reports it (a `valid` property) has an icon.
    void checkIconValidity();

    void updateImplicitSize();
    void updateAvailableSize();
    void layout();
    // Tells the items that were there at the first layout that they may animate now.
    void settle();
    // settle() at the next turn of the event loop, batched with the other layouts.
    void queueSettle();
    void unqueueSettle();

    QRectF alignedRect(const QSizeF &size, const QRectF &rect, Qt::Alignment alignment) const;
    void setIconRect(const QRectF &rect);
    void setLabelRect(const QRectF &rect);

    // The framework's short duration, read when an item moves (0 without the framework).
    int moveDuration() const;

    IconLabelLayout *const q;

    QPointer<QQmlComponent> iconComponent;
    QPointer<QQmlComponent> labelComponent;
    QPointer<QQuickItem> iconItem;
    QPointer<QQuickItem> labelItem;

    Solvane::QQuickIcon icon;
    QString text;
    QFont font;
    QColor color;
    QRectF iconRect;
    QRectF labelRect;
    ItemMotion iconMotion;
    ItemMotion labelMotion;
    // What the layout last wrote to each item's geometry.
    QRectF placedIconRect;
    QRectF placedLabelRect;
    qreal availableWidth = 0;
    qreal availableHeight = 0;
    qreal spacing = 0;
    qreal leftPadding = 0;
    qreal rightPadding = 0;
    qreal topPadding = 0;
    qreal bottomPadding = 0;
    Qt::Alignment alignment = Qt::AlignCenter;
    IconLabelLayout::Display display = IconLabelLayout::TextBesideIcon;
    bool hasIcon = false;
    bool hasLabel = false;
    bool mirrored = false;
    bool firstLayoutCompleted = false;
    bool settleQueued = false;
    // Set while the implicit size is being stored, so that the geometry change
    // it may cause does not start a nested relayout of its own.
    bool updatingImplicitSize = false;
    // Set while a setter runs: a geometry change caused by the setter's own
    // signals (a binding that resizes the layout from hasLabel, say) is laid
    // out once the setter is done, not in the middle of it, where it would
    // see half-updated items and re-enter the binding that resized it.
    bool inSetter = false;
    bool relayoutPending = false;
};

// Marks a setter's run; the outermost one lays out a geometry change that
// arrived meanwhile and was not covered by a relayout since.
class SetterScope
{
public:
    explicit SetterScope(IconLabelLayoutPrivate *d);
    ~SetterScope();
    SetterScope(const SetterScope &) = delete;
    SetterScope &operator=(const SetterScope &) = delete;

private:
    IconLabelLayoutPrivate *const d;
    const bool outermost;
};
