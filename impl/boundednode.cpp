#include "boundednode.h"

#include <QtGui/qtransform.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <cmath>

namespace {

// Written so that NaN fails too.
bool within(qreal value)
{
    return std::abs(value) <= BoundedNode::MaximumExtent;
}

} // namespace

BoundedNode::BoundedNode()
{
    setFlag(UsePreprocess);
}

BoundedNode::~BoundedNode()
{
    // A content in the tree goes with it.
    if (m_content && m_content->parent() != this)
        delete m_content;
}

bool BoundedNode::fits(const QQuickItem *item)
{
    const qreal dpr = item->window() ? item->window()->effectiveDevicePixelRatio() : 1.0;
    return within(item->width() * dpr) && within(item->height() * dpr);
}

void BoundedNode::setContent(QSGNode *content, const QQuickItem *item)
{
    // A replaced content was deleted by the drawing, which took it out of the tree; the new
    // one joins it at the check before the frame.
    m_content = content;
    m_rect = item->boundingRect();
    m_devicePixelRatio = item->window() ? item->window()->effectiveDevicePixelRatio() : 1.0;
}

void BoundedNode::hide()
{
    if (m_content && m_content->parent() == this)
        removeChildNode(m_content);
    m_rect = QRectF(qQNaN(), qQNaN(), 0, 0);
}

void BoundedNode::preprocess()
{
    if (!m_content)
        return;
    // The renderer's own matrices, from this node up to each root that is drawn: the
    // window's, and that of a layer or an effect's source the piece is drawn into too.
    const QTransform toDevice = QTransform::fromScale(m_devicePixelRatio, m_devicePixelRatio);
    const auto drawable = [this, &toDevice](const QTransform &toRoot) {
        const QRectF mapped = (toRoot * toDevice).mapRect(m_rect);
        return within(mapped.left()) && within(mapped.right()) && within(mapped.top()) && within(mapped.bottom());
    };
    QTransform toRoot;
    bool show = true;
    // The topmost node is checked once, also where it is no root.
    bool checked = false;
    for (QSGNode *node = parent(); node && show; node = node->parent()) {
        checked = false;
        if (node->type() == TransformNodeType) {
            const QMatrix4x4 &matrix = static_cast<QSGTransformNode *>(node)->matrix();
            if (!matrix.isIdentity())
                toRoot *= matrix.toTransform();
        } else if (node->type() == RootNodeType) {
            show = drawable(toRoot);
            checked = true;
        }
    }
    show = show && (checked || drawable(toRoot));
    const bool shown = m_content->parent() == this;
    if (show && !shown)
        appendChildNode(m_content);
    else if (!show && shown)
        removeChildNode(m_content);
}
