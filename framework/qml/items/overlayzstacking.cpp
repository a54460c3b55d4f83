#include "overlayzstacking.h"

#include <QQuickItem>

namespace Tessaro {

namespace {

bool isPopup(const QObject *object)
{
    return object->inherits("QQuickPopup");
}

// The object a pop-up or item hangs from: a pop-up's parent item, an item's visual parent
// (a pop-up's content item leads back to its pop-up through its QObject parent), else the
// QObject parent.
QObject *up(const QObject *object)
{
    if (isPopup(object)) {
        if (auto *item = object->property("parent").value<QQuickItem *>())
            return item;
        return object->parent();
    }
    if (auto *item = qobject_cast<const QQuickItem *>(object)) {
        if (item->inherits("QQuickPopupItem") && item->parent() && isPopup(item->parent()))
            return item->parent();
        if (item->parentItem())
            return item->parentItem();
    }
    return object->parent();
}

} // namespace

OverlayZStacking::OverlayZStacking(QObject *parent)
    : QObject(parent)
{
    update();
    if (isPopup(parent))
        connect(parent, SIGNAL(parentChanged()), this, SLOT(update()));
}

OverlayZStacking *OverlayZStacking::qmlAttachedProperties(QObject *object)
{
    return new OverlayZStacking(object);
}

// A pop-up stands at z 1 plus one for every pop-up it is nested in.
void OverlayZStacking::update()
{
    int depth = 0;
    int guard = 0;
    for (QObject *o = up(parent()); o && guard < 1000; o = up(o), ++guard) {
        if (isPopup(o))
            ++depth;
    }
    const qreal z = 1 + depth;
    if (qFuzzyCompare(z, m_z))
        return;
    m_z = z;
    Q_EMIT zChanged();
}

} // namespace Tessaro
