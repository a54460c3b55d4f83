#include "iconlabellayout.h"
#include "iconlabellayout_p.h"
#include "frameworksingletons.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlProperty>
#include <QtQml/private/qqmlcontextdata_p.h>
#include <QtQml/private/qqmldata_p.h>
#include <QtQml/private/qqmlproperty_p.h>

#include <algorithm>
#include <cmath>

namespace {

enum class HandMode { Always, IfDifferent };

// An object that QML is tearing down: deleted or queued for deletion, or living in a
// context already invalidated (its root is being destroyed, the items it made go with
// it). A write through such an object's meta-object may run a Behavior whose deferred
// animation can no longer be built, and its bindings would not run anyway.
bool isTornDown(const QObject *object)
{
    if (QQmlData::wasDeleted(object))
        return true;
    const QQmlData *data = QQmlData::get(object);
    return data && data->context && !data->context->isValid();
}

// The items come from user components: a property the item does not declare
// is skipped rather than added as a dynamic property. Writing through the
// meta-object (not setX() and friends) lets QML Behaviors on the item run.
// The item's property by that name, or an invalid QVariant where it has none.
QVariant readProperty(const QObject *item, const char *name)
{
    const QMetaObject *metaObject = item->metaObject();
    const int index = metaObject->indexOfProperty(name);
    return index < 0 ? QVariant() : metaObject->property(index).read(item);
}

// Whether a binding of the item's own may have written the property: one that QML keeps in
// the item's binding bits, or any on a bindable property, whose bindings are kept elsewhere.
bool mayHaveBinding(const QObject *item, const QMetaProperty &property)
{
    if (property.isBindable())
        return true;
    const QQmlData *data = QQmlData::get(item);
    return data && data->hasBindingBit(property.propertyIndex());
}

void handTo(QObject *item, const char *name, const QVariant &value, HandMode mode = HandMode::Always)
{
    if (isTornDown(item))
        return;
    const QMetaObject *metaObject = item->metaObject();
    const int index = metaObject->indexOfProperty(name);
    if (index < 0)
        return;
    const QMetaProperty property = metaObject->property(index);
    if (mode == HandMode::IfDifferent) {
        // Asked after completion: only a binding can have replaced the value handed before.
        if (!mayHaveBinding(item, property))
            return;
        QVariant current = property.read(item);
        if (current.metaType() != value.metaType())
            current.convert(value.metaType());
        if (current == value)
            return;
    }
    property.write(item, value);
}

// A value handed to an item still being created replaces the item's own binding
// on that property, if any: bindings run only as creation completes, and one left
// in place would undo the handed value, so that the value would be handed once
// more and the item (a Text laying out its text) would do its work twice.
void handOverBinding(QObject *item, const char *name, const QVariant &value, HandMode mode)
{
    if (mode == HandMode::IfDifferent || isTornDown(item))
        return handTo(item, name, value, mode);
    const QMetaObject *metaObject = item->metaObject();
    const int index = metaObject->indexOfProperty(name);
    if (index < 0)
        return;
    // Without the name lookup of a QQmlProperty: a binding of the item's own, if any, goes,
    // then the value is written. A bindable property's binding is taken by QQmlProperty.
    const QMetaProperty metaProperty = metaObject->property(index);
    if (metaProperty.isBindable()) {
        QQmlProperty(item, QString::fromLatin1(name)).write(value);
        return;
    }
    if (mayHaveBinding(item, metaProperty))
        QQmlPropertyPrivate::removeBinding(item, QQmlPropertyIndex(index));
    metaProperty.write(item, value);
}

// Starts (or leaves running toward the same place) the move of one coordinate.
void moveTo(QQuickItem *item, QPointer<QPropertyAnimation> &animation, const char *name, qreal from, qreal to,
            int duration)
{
    if (animation && animation->state() == QAbstractAnimation::Running && animation->endValue().toReal() == to)
        return;
    if (!animation)
        animation = new QPropertyAnimation(item, name, item);
    animation->stop();
    animation->setDuration(duration);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->start();
}

// Geometry is written on every layout that changes it: its properties are Qt Quick's
// own, so their indices hold in every item's meta-object and need no lookup by name.
// The write still goes through the item's (QML) meta-object, Behaviors included.
// `placed` is what was last written to the item: a value that is both that and the
// item's current one is left alone (a Behavior may hold the item short of an older
// target, so the current value alone would not do). An item that glides (`motion`)
// moves there over `duration`.
void placeItem(QQuickItem *item, const QRectF &rect, QRectF &placed, ItemMotion &motion, int duration)
{
    if (isTornDown(item))
        return;
    static const int indices[] = {
        QQuickItem::staticMetaObject.indexOfProperty("x"),
        QQuickItem::staticMetaObject.indexOfProperty("y"),
        QQuickItem::staticMetaObject.indexOfProperty("width"),
        QQuickItem::staticMetaObject.indexOfProperty("height"),
    };
    // An item whose document is being torn down (a pop-up destroyed while it fades out
    // hides its items, which then lay out again) gets its geometry directly: its
    // Behaviors would run code of a context that is gone.
    // Read from the item's data: asking for its QQmlContext would make one for each item.
    const QQmlData *data = QQmlData::get(item);
    const QQmlContextData *context = data ? data->outerContext : nullptr;
    if (!context || !context->isValid()) {
        for (QPropertyAnimation *animation : {motion.x.data(), motion.y.data()}) {
            if (animation)
                animation->stop();
        }
        item->setPosition(rect.topLeft());
        item->setSize(rect.size());
        return;
    }
    const qreal values[] = {rect.x(), rect.y(), rect.width(), rect.height()};
    const qreal last[] = {placed.x(), placed.y(), placed.width(), placed.height()};
    const qreal current[] = {item->x(), item->y(), item->width(), item->height()};
    placed = rect;
    if (motion.glides) {
        // The layout's own item: set directly, its moves animated here.
        for (int i = 0; i < 2; ++i) {
            QPointer<QPropertyAnimation> &animation = i == 0 ? motion.x : motion.y;
            if (values[i] == current[i]) {
                // Already there: a glide still under way toward an older target would
                // carry the item off again.
                if (animation && animation->state() == QAbstractAnimation::Running
                    && animation->endValue().toReal() != values[i]) {
                    animation->stop();
                }
                continue;
            }
            if (motion.animated && duration > 0) {
                moveTo(item, animation, i == 0 ? "x" : "y", current[i], values[i], duration);
                continue;
            }
            if (animation)
                animation->stop();
            i == 0 ? item->setX(values[i]) : item->setY(values[i]);
        }
        item->setSize(rect.size());
        return;
    }
    const QMetaObject *metaObject = item->metaObject();
    for (int i = 0; i < 4; ++i) {
        if (values[i] != last[i] || values[i] != current[i])
            metaObject->property(indices[i]).write(item, values[i]);
    }
}

// The properties are handed over before the item completes: a Text then lays out
// once, at completion, instead of once per property, and an icon resolves its
// source once. Asking for the implicit width first, while that is still free,
// makes a Text compute its implicit size in that same layout rather than laying
// out again when the layout reads the size.
template<typename HandOver>
QQuickItem *createItem(IconLabelLayout *layout, QQmlComponent *component, const QString &objectName,
                       HandOver handOver)
{
    if (!component || !component->isReady())
        return nullptr;
    // Like QQmlComponent::create(): without a creation context, the engine's root one.
    QQmlContext *context = component->creationContext();
    if (!context && component->engine())
        context = component->engine()->rootContext();
    // A context being destroyed creates nothing, and nothing needs creating for it.
    if (!context || !context->isValid() || isTornDown(layout))
        return nullptr;
    QObject *object = component->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        if (object)
            component->completeCreate();
        delete object;
        return nullptr;
    }
    // The layout owns what it creates, so an item cannot outlive it.
    item->setParent(layout);
    item->setParentItem(layout);
    item->setObjectName(objectName);
    item->implicitWidth();
    handOver(item, HandMode::Always);
    component->completeCreate();
    // The component's own bindings ran at completion; where one replaced a value
    // handed over (a default alignment, say), the layout's value is handed again.
    handOver(item, HandMode::IfDifferent);
    return item;
}

void destroyItem(QPointer<QQuickItem> &reference)
{
    QQuickItem *item = reference;
    reference.clear();
    if (!item)
        return;
    // Deletion is deferred; take the item off the scene now so no frame shows it.
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
}

bool isEmptySize(const QSizeF &size)
{
    return size.width() <= 0 || size.height() <= 0;
}

Qt::Alignment normalizedAlignment(Qt::Alignment alignment)
{
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignHCenter;
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    return alignment;
}

} // namespace

IconLabelLayoutPrivate::IconLabelLayoutPrivate(IconLabelLayout *layout)
    : q(layout)
{
}

SetterScope::SetterScope(IconLabelLayoutPrivate *d)
    : d(d)
    , outermost(!d->inSetter)
{
    d->inSetter = true;
}

SetterScope::~SetterScope()
{
    if (!outermost)
        return;
    d->inSetter = false;
    if (d->relayoutPending)
        d->q->relayout();
}

// An icon item that reports its icon as not resolved shows nothing: the layout then has no
// icon, as if none were named, rather than an empty place for one.
bool IconLabelLayoutPrivate::iconItemValid() const
{
    if (!iconItem)
        return true;
    const QVariant valid = readProperty(iconItem, "valid");
    return !valid.isValid() || valid.toBool();
}

bool IconLabelLayoutPrivate::updateHasIcon(bool wasWideLeft)
{
    const bool newHasIcon = display != IconLabelLayout::TextOnly && !icon.isEmpty() && iconItemValid();
    const bool changed = newHasIcon != hasIcon;
    if (changed) {
        hasIcon = newHasIcon;
        Q_EMIT q->hasIconChanged();
    }
    // The wide left padding follows the display and whether there is an icon.
    if (wasWideLeft != q->wideLeftPadding())
        Q_EMIT q->wideLeftPaddingChanged();
    return changed;
}

void IconLabelLayoutPrivate::updateHasLabel()
{
    const bool newHasLabel = display != IconLabelLayout::IconOnly && !text.isEmpty();
    if (newHasLabel == hasLabel)
        return;
    hasLabel = newHasLabel;
    Q_EMIT q->hasLabelChanged();
}

void IconLabelLayoutPrivate::refreshIcon()
{
    if (!updateIconItem())
        syncIconItem();
    q->relayout();
}

bool IconLabelLayoutPrivate::updateIconItem()
{
    // The item exists while an icon is named: it tells whether the name resolves.
    const bool wanted = display != IconLabelLayout::TextOnly && !icon.isEmpty();
    if (wanted && !iconItem) {
        createIconItem();
        return true;
    }
    if (!wanted && iconItem) {
        destroyIconItem();
        return true;
    }
    return false;
}

void IconLabelLayoutPrivate::createIconItem()
{
    placedIconRect = QRectF();
    iconMotion = ItemMotion();
    iconItem = createItem(q, iconComponent, QStringLiteral("iconItem"),
                          [this](QQuickItem *item, HandMode mode) { handIconProperties(item, int(mode)); });
    iconMotion.glides = iconItem && iconItem->metaObject()->indexOfProperty("__settled") >= 0;
    checkIconValidity();
}

// The icon item resolves what it is handed at once, so whether it has an icon is known
// right after it is made or handed a source.
void IconLabelLayoutPrivate::checkIconValidity()
{
    if (updateHasIcon(q->wideLeftPadding()))
        q->relayout();
}

void IconLabelLayoutPrivate::destroyIconItem()
{
    destroyItem(iconItem);
}

void IconLabelLayoutPrivate::syncIconItem()
{
    if (!iconItem)
        return;
    handIconProperties(iconItem, int(HandMode::Always));
    checkIconValidity();
}

void IconLabelLayoutPrivate::handIconProperties(QQuickItem *item, int mode) const
{
    const auto handMode = HandMode(mode);
    handTo(item, "source", icon.nameOrSource(), handMode);
    handTo(item, "implicitWidth", icon.width(), handMode);
    handTo(item, "implicitHeight", icon.height(), handMode);
    handTo(item, "color", icon.color(), handMode);
    handTo(item, "cache", icon.cache(), handMode);
}

void IconLabelLayoutPrivate::refreshLabel()
{
    if (!updateLabelItem())
        syncLabelItem();
    q->relayout();
}

bool IconLabelLayoutPrivate::updateLabelItem()
{
    if (hasLabel && !labelItem) {
        createLabelItem();
        return true;
    }
    if (!hasLabel && labelItem) {
        destroyLabelItem();
        return true;
    }
    return false;
}

void IconLabelLayoutPrivate::createLabelItem()
{
    placedLabelRect = QRectF();
    labelMotion = ItemMotion();
    labelItem = createItem(q, labelComponent, QStringLiteral("labelItem"), [this](QQuickItem *item, HandMode mode) {
        handTo(item, "text", text, mode);
        handTo(item, "font", font, mode);
        handTo(item, "color", color, mode);
        handOverBinding(item, "horizontalAlignment", int(alignment & Qt::AlignHorizontal_Mask), mode);
        handOverBinding(item, "verticalAlignment", int(alignment & Qt::AlignVertical_Mask), mode);
    });
    labelMotion.glides = labelItem && labelItem->metaObject()->indexOfProperty("__settled") >= 0;
}

void IconLabelLayoutPrivate::destroyLabelItem()
{
    destroyItem(labelItem);
}

void IconLabelLayoutPrivate::syncLabelItem()
{
    if (labelItem)
        handTo(labelItem, "text", text);
}

void IconLabelLayoutPrivate::updateImplicitSize()
{
    // Storing the implicit size runs the user's bindings at once; one of them
    // may change what the size depends on (a padding that follows the width of
    // a control sized from this layout). Its relayout is not run nested inside
    // the store, where it would re-enter that binding, but here, after the
    // store: a few passes at most, then the size stands.
    constexpr int MaximumPasses = 4;
    for (int pass = 0; pass < MaximumPasses; ++pass) {
        const bool iconCounts = iconItem && hasIcon;
        const bool labelCounts = labelItem && hasLabel;
        const qreal iw = iconCounts ? iconItem->implicitWidth() : 0;
        const qreal ih = iconCounts ? iconItem->implicitHeight() : 0;
        const qreal tw = labelCounts ? std::ceil(labelItem->implicitWidth()) : 0;
        const qreal th = labelCounts ? std::ceil(labelItem->implicitHeight()) : 0;
        const qreal s = iconCounts && labelCounts && iw > 0 ? spacing : 0;

        qreal w;
        qreal h;
        switch (display) {
        case IconLabelLayout::TextBesideIcon:
            w = iw + s + tw;
            h = std::max(ih, th);
            break;
        case IconLabelLayout::TextUnderIcon:
            w = std::max(iw, tw);
            h = ih + s + th;
            break;
        default:
            w = std::max(iw, tw);
            h = std::max(ih, th);
            break;
        }

        relayoutPending = false;
        updatingImplicitSize = true;
        q->setImplicitSize(w + leftPadding + rightPadding, h + topPadding + bottomPadding);
        updatingImplicitSize = false;
        if (!relayoutPending)
            break;
    }
    relayoutPending = false;
    updateAvailableSize();
}

void IconLabelLayoutPrivate::updateAvailableSize()
{
    const qreal newWidth = std::max<qreal>(0, q->width() - leftPadding - rightPadding);
    const qreal newHeight = std::max<qreal>(0, q->height() - topPadding - bottomPadding);
    if (newWidth != availableWidth) {
        availableWidth = newWidth;
        Q_EMIT q->availableWidthChanged();
    }
    if (newHeight != availableHeight) {
        availableHeight = newHeight;
        Q_EMIT q->availableHeightChanged();
    }
}

QRectF IconLabelLayoutPrivate::alignedRect(const QSizeF &size, const QRectF &rect, Qt::Alignment alignment) const
{
    Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (mirrored) {
        if (horizontal & Qt::AlignRight)
            horizontal = Qt::AlignLeft;
        else if (horizontal & Qt::AlignLeft)
            horizontal = Qt::AlignRight;
    }

    qreal x = rect.x();
    if (horizontal & Qt::AlignRight)
        x = rect.x() + rect.width() - size.width();
    else if (horizontal & Qt::AlignHCenter)
        x = rect.x() + rect.width() / 2 - size.width() / 2;

    qreal y = rect.y();
    if (alignment & Qt::AlignVCenter)
        y = rect.y() + rect.height() / 2 - size.height() / 2;
    else if (alignment & Qt::AlignBottom)
        y = rect.y() + rect.height() - size.height();

    return QRectF(QPointF(x, y), size);
}

namespace {

// The rectangle grown outward to whole pixels, as QRectF::toAlignedRect() does, but in
// floating point: a layout of huge size would overflow an integer rectangle. A rectangle
// that is not finite anywhere (a layout of infinite size) can show nothing: it is empty.
QRectF pixelAligned(const QRectF &rect)
{
    const qreal left = std::floor(rect.left());
    const qreal top = std::floor(rect.top());
    const qreal right = std::ceil(rect.right());
    const qreal bottom = std::ceil(rect.bottom());
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom))
        return QRectF();
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

} // namespace

void IconLabelLayoutPrivate::setIconRect(const QRectF &rect)
{
    const QRectF pixelRect = pixelAligned(rect);
    if (pixelRect == iconRect)
        return;
    iconRect = pixelRect;
    Q_EMIT q->iconRectChanged();
}

void IconLabelLayoutPrivate::setLabelRect(const QRectF &rect)
{
    if (rect == labelRect)
        return;
    labelRect = rect;
    Q_EMIT q->labelRectChanged();
}

void IconLabelLayoutPrivate::layout()
{
    if (!q->isComponentComplete() || isTornDown(q))
        return;

    const QRectF content(mirrored ? rightPadding : leftPadding, topPadding, availableWidth, availableHeight);
    // Read only once an item glides: new rows and buttons never need it.
    const int duration = iconMotion.animated || labelMotion.animated ? moveDuration() : 0;
    // An icon item whose icon did not resolve is left where it is and takes no room.
    QQuickItem *const icon = hasIcon ? iconItem.data() : nullptr;
    const auto fittedIconSize = [this, icon] {
        return QSizeF(std::min(icon->implicitWidth(), availableWidth),
                      std::min(icon->implicitHeight(), availableHeight));
    };

    switch (display) {
    case IconLabelLayout::IconOnly:
        if (icon) {
            setIconRect(alignedRect(fittedIconSize(), content, alignment));
            placeItem(icon, iconRect, placedIconRect, iconMotion, duration);
        }
        break;
    case IconLabelLayout::TextOnly:
        if (labelItem) {
            const QSizeF labelSize(std::min(labelItem->implicitWidth(), availableWidth),
                                   std::min(labelItem->implicitHeight(), availableHeight));
            setLabelRect(alignedRect(labelSize, content, alignment));
            placeItem(labelItem, labelRect, placedLabelRect, labelMotion, duration);
        }
        break;
    case IconLabelLayout::TextUnderIcon: {
        // Starting at -1 (not 0) is what offsets a lone item by half a unit.
        QSizeF iconSize(-1, -1);
        QSizeF labelSize(-1, -1);
        qreal s = 0;
        if (icon)
            iconSize = fittedIconSize();
        if (labelItem) {
            s = isEmptySize(iconSize) ? 0 : spacing;
            labelSize = QSizeF(std::min(labelItem->implicitWidth(), availableWidth),
                               std::min(labelItem->implicitHeight(), availableHeight - iconSize.height() - s));
        }
        const QSizeF combined(std::max(iconSize.width(), labelSize.width()),
                              iconSize.height() + s + labelSize.height());
        const QRectF box = alignedRect(combined, content, alignment);
        setIconRect(alignedRect(iconSize, box, Qt::AlignHCenter | Qt::AlignTop));
        setLabelRect(alignedRect(labelSize, box, Qt::AlignHCenter | Qt::AlignBottom));
        if (icon)
            placeItem(icon, iconRect, placedIconRect, iconMotion, duration);
        if (labelItem)
            placeItem(labelItem, labelRect, placedLabelRect, labelMotion, duration);
        break;
    }
    default: {
        QSizeF iconSize(0, 0);
        QSizeF labelSize(0, 0);
        qreal s = 0;
        if (icon)
            iconSize = fittedIconSize();
        if (labelItem) {
            s = isEmptySize(iconSize) ? 0 : spacing;
            labelSize = QSizeF(std::min(labelItem->implicitWidth(), availableWidth - iconSize.width() - s),
                               std::min(labelItem->implicitHeight(), availableHeight));
        }
        const QSizeF combined(iconSize.width() + s + labelSize.width(),
                              std::max(iconSize.height(), labelSize.height()));
        const QRectF box = alignedRect(combined, content, alignment);
        setIconRect(alignedRect(iconSize, box, Qt::AlignLeft | Qt::AlignVCenter));
        setLabelRect(alignedRect(labelSize, box, Qt::AlignRight | Qt::AlignVCenter));
        if (icon)
            placeItem(icon, iconRect, placedIconRect, iconMotion, duration);
        if (labelItem)
            placeItem(labelItem, labelRect, placedLabelRect, labelMotion, duration);
        break;
    }
    }

    // The label's target position, not its current one: a Behavior may still
    // be moving it there, and the baseline must not lag behind.
    q->setBaselineOffset(labelItem ? labelRect.y() + labelItem->baselineOffset() : 0);

    if (!firstLayoutCompleted) {
        firstLayoutCompleted = true;
        if (iconItem)
            handTo(iconItem, "firstLayoutCompleted", true);
        if (labelItem)
            handTo(labelItem, "firstLayoutCompleted", true);
        // The first layout runs as the layout completes, before its control gives it its
        // final size: the items animate only from the next turn of the event loop, so that
        // a new control's content does not glide into place.
        queueSettle();
    }
}

namespace {

// Layouts laid out for the first time in this turn of the event loop: settled together in
// the next turn by one queued call, rather than one call per layout (a list view builds
// rows by the dozen). A layout destroyed meanwhile leaves a null entry.
std::vector<IconLabelLayoutPrivate *> &pendingSettles()
{
    static std::vector<IconLabelLayoutPrivate *> pending;
    return pending;
}

void postSettles();

void settlePending()
{
    auto &pending = pendingSettles();
    // Only those queued before this turn: a layout made while settling waits for the next.
    const std::size_t count = pending.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (IconLabelLayoutPrivate *d = pending[i]) {
            pending[i] = nullptr;
            d->settleQueued = false;
            d->settle();
        }
    }
    pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(count));
    if (!pending.empty())
        postSettles();
}

void postSettles()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), &settlePending, Qt::QueuedConnection);
}

} // namespace

void IconLabelLayoutPrivate::queueSettle()
{
    auto &pending = pendingSettles();
    if (pending.empty())
        postSettles();
    pending.push_back(this);
    settleQueued = true;
}

void IconLabelLayoutPrivate::unqueueSettle()
{
    if (!settleQueued)
        return;
    auto &pending = pendingSettles();
    std::replace(pending.begin(), pending.end(), this, static_cast<IconLabelLayoutPrivate *>(nullptr));
    settleQueued = false;
}

void IconLabelLayoutPrivate::settle()
{
    // An item made after the first layout never animates: it was not told that layout.
    const auto settleItem = [](QQuickItem *item, ItemMotion &motion) {
        if (!item || !readProperty(item, "firstLayoutCompleted").toBool())
            return;
        motion.animated = motion.glides;
        if (motion.animated)
            handTo(item, "__settled", true);
    };
    settleItem(iconItem, iconMotion);
    settleItem(labelItem, labelMotion);
}

int IconLabelLayoutPrivate::moveDuration() const
{
    return frameworkShortDuration(q);
}

IconLabelLayout::IconLabelLayout(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<IconLabelLayoutPrivate>(this))
{
}

IconLabelLayout::~IconLabelLayout()
{
    d->unqueueSettle();
}

QQmlComponent *IconLabelLayout::iconComponent() const
{
    return d->iconComponent;
}

void IconLabelLayout::setIconComponent(QQmlComponent *component)
{
    if (d->iconComponent == component)
        return;
    SetterScope scope(d.get());
    d->iconComponent = component;
    d->refreshIcon();
    Q_EMIT iconComponentChanged();
}

QQmlComponent *IconLabelLayout::labelComponent() const
{
    return d->labelComponent;
}

void IconLabelLayout::setLabelComponent(QQmlComponent *component)
{
    if (d->labelComponent == component)
        return;
    SetterScope scope(d.get());
    d->labelComponent = component;
    d->refreshLabel();
    Q_EMIT labelComponentChanged();
}

bool IconLabelLayout::hasIcon() const
{
    return d->hasIcon;
}

bool IconLabelLayout::hasLabel() const
{
    return d->hasLabel;
}

Solvane::QQuickIcon IconLabelLayout::icon() const
{
    return d->icon;
}

void IconLabelLayout::setIcon(const Solvane::QQuickIcon &icon)
{
    if (d->icon == icon)
        return;
    SetterScope scope(d.get());
    const bool wasWideLeft = wideLeftPadding();
    d->icon = icon;
    d->updateHasIcon(wasWideLeft);
    d->refreshIcon();
    Q_EMIT iconChanged();
}

QString IconLabelLayout::text() const
{
    return d->text;
}

void IconLabelLayout::setText(const QString &text)
{
    if (d->text == text)
        return;
    SetterScope scope(d.get());
    d->text = text;
    d->updateHasLabel();
    d->refreshLabel();
    Q_EMIT textChanged(text);
}

QFont IconLabelLayout::font() const
{
    return d->font;
}

void IconLabelLayout::setFont(const QFont &font)
{
    if (d->font == font)
        return;
    SetterScope scope(d.get());
    d->font = font;
    if (d->labelItem)
        handTo(d->labelItem, "font", font);
    d->refreshLabel();
    Q_EMIT fontChanged(font);
}

QColor IconLabelLayout::color() const
{
    return d->color;
}

void IconLabelLayout::setColor(const QColor &color)
{
    if (d->color == color)
        return;
    SetterScope scope(d.get());
    d->color = color;
    if (d->labelItem)
        handTo(d->labelItem, "color", color);
    Q_EMIT colorChanged();
}

QRectF IconLabelLayout::iconRect() const
{
    return d->iconRect;
}

QRectF IconLabelLayout::labelRect() const
{
    return d->labelRect;
}

qreal IconLabelLayout::availableWidth() const
{
    return d->availableWidth;
}

qreal IconLabelLayout::availableHeight() const
{
    return d->availableHeight;
}

qreal IconLabelLayout::spacing() const
{
    return d->spacing;
}

void IconLabelLayout::setSpacing(qreal spacing)
{
    if (d->spacing == spacing)
        return;
    SetterScope scope(d.get());
    d->spacing = spacing;
    Q_EMIT spacingChanged();
    if (d->iconItem && d->labelItem)
        relayout();
}

qreal IconLabelLayout::leftPadding() const
{
    return d->leftPadding;
}

void IconLabelLayout::setLeftPadding(qreal padding)
{
    if (d->leftPadding == padding)
        return;
    SetterScope scope(d.get());
    d->leftPadding = padding;
    Q_EMIT leftPaddingChanged();
    relayout();
}

qreal IconLabelLayout::rightPadding() const
{
    return d->rightPadding;
}

void IconLabelLayout::setRightPadding(qreal padding)
{
    if (d->rightPadding == padding)
        return;
    SetterScope scope(d.get());
    d->rightPadding = padding;
    Q_EMIT rightPaddingChanged();
    relayout();
}

qreal IconLabelLayout::topPadding() const
{
    return d->topPadding;
}

void IconLabelLayout::setTopPadding(qreal padding)
{
    if (d->topPadding == padding)
        return;
    SetterScope scope(d.get());
    d->topPadding = padding;
    Q_EMIT topPaddingChanged();
    relayout();
}

qreal IconLabelLayout::bottomPadding() const
{
    return d->bottomPadding;
}

void IconLabelLayout::setBottomPadding(qreal padding)
{
    if (d->bottomPadding == padding)
        return;
    SetterScope scope(d.get());
    d->bottomPadding = padding;
    Q_EMIT bottomPaddingChanged();
    relayout();
}

bool IconLabelLayout::isMirrored() const
{
    return d->mirrored;
}

void IconLabelLayout::setMirrored(bool mirrored)
{
    if (d->mirrored == mirrored)
        return;
    SetterScope scope(d.get());
    d->mirrored = mirrored;
    Q_EMIT mirroredChanged();
    d->layout();
}

Qt::Alignment IconLabelLayout::alignment() const
{
    return d->alignment;
}

void IconLabelLayout::setAlignment(Qt::Alignment alignment)
{
    const Qt::Alignment normalized = normalizedAlignment(alignment);
    if (d->alignment == normalized)
        return;
    SetterScope scope(d.get());
    d->alignment = normalized;
    if (d->labelItem) {
        handTo(d->labelItem, "horizontalAlignment", int(normalized & Qt::AlignHorizontal_Mask));
        handTo(d->labelItem, "verticalAlignment", int(normalized & Qt::AlignVertical_Mask));
    }
    Q_EMIT alignmentChanged();
    d->layout();
}

IconLabelLayout::Display IconLabelLayout::display() const
{
    return d->display;
}

void IconLabelLayout::setDisplay(Display display)
{
    if (d->display == display)
        return;
    SetterScope scope(d.get());
    const bool wasIconOnly = iconOnly();
    const bool wasTextOnly = textOnly();
    const bool wasTextBesideIcon = textBesideIcon();
    const bool wasTextUnderIcon = textUnderIcon();
    const bool wasWideLeft = wideLeftPadding();
    d->display = display;
    Q_EMIT displayChanged();
    if (wasIconOnly != iconOnly())
        Q_EMIT iconOnlyChanged();
    if (wasTextOnly != textOnly())
        Q_EMIT textOnlyChanged();
    if (wasTextBesideIcon != textBesideIcon())
        Q_EMIT textBesideIconChanged();
    if (wasTextUnderIcon != textUnderIcon())
        Q_EMIT textUnderIconChanged();
    d->updateHasIcon(wasWideLeft);
    d->updateHasLabel();
    d->updateIconItem();
    d->updateLabelItem();
    relayout();
}

bool IconLabelLayout::iconOnly() const
{
    return d->display == IconOnly;
}

bool IconLabelLayout::textOnly() const
{
    return d->display == TextOnly;
}

bool IconLabelLayout::textBesideIcon() const
{
    return d->display == TextBesideIcon;
}

bool IconLabelLayout::textUnderIcon() const
{
    return d->display == TextUnderIcon;
}

bool IconLabelLayout::wideLeftPadding() const
{
    return d->display == TextOnly || d->display == TextUnderIcon
        || (d->display == TextBesideIcon && !d->hasIcon);
}

void IconLabelLayout::relayout()
{
    // Nothing to size or place for a layout that is being destroyed: its parent's
    // destruction may still resize it (a binding to the parent's size re-running as the
    // parent lets go of its children), and placing the items would run their Behaviors.
    if (!isComponentComplete() || isTornDown(this))
        return;
    if (d->updatingImplicitSize) {
        // Asked for while the implicit size is being stored: done right after.
        d->relayoutPending = true;
        return;
    }
    d->relayoutPending = false;
    d->updateImplicitSize();
    d->layout();
}

void IconLabelLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (newGeometry != oldGeometry) {
        d->updateAvailableSize();
        // While the implicit size is being stored, the relayout in progress
        // lays out right after; while a setter runs, it is laid out once the
        // setter is done.
        if (d->updatingImplicitSize)
            return QQuickItem::geometryChange(newGeometry, oldGeometry);
        if (d->inSetter)
            d->relayoutPending = true;
        else
            relayout();
    }
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void IconLabelLayout::componentComplete()
{
    QQuickItem::componentComplete();
    relayout();
}
