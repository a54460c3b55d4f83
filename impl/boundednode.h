#pragma once

#include <QtCore/qrect.h>
#include <QtQuick/qsgnode.h>

class QQuickItem;

// Holds what an item draws, and lets it reach the renderer only while it can be drawn.
//
// The software renderer rasterises within Qt's coordinate limit (2^23 device pixels) and
// places its nodes by float matrices: a piece that a huge size, a scale or an ancestor's
// transform takes past that limit (a control a million million pixels tall, scaled) makes it
// read outside its pictures. Such a piece draws nothing, as one of a size that is not finite.
// Its place is checked before every frame is drawn: a change of an ancestor's scale or
// position does not update the pieces below it.
//
// An identity transform node: the software renderer records the state of a transform node,
// from which it places a child added later, and none for a plain node.
class BoundedNode : public QSGTransformNode
{
public:
    // The farthest, in device pixels from the window's corner, that a drawn piece reaches.
    static constexpr qreal MaximumExtent = (1 << 23) - 1;

    // For an item's updatePaintNode(): `draw` is the item's own drawing, given its previous
    // node and returning the node to show (that one, or a new one after deleting it, or none).
    // An item too large to draw anywhere keeps its previous node, out of the tree, and is not
    // drawn at that size at all.
    template<typename Draw>
    static QSGNode *update(const QQuickItem *item, QSGNode *oldNode, Draw &&draw);

    BoundedNode();
    ~BoundedNode() override;

    void preprocess() override;

private:
    static bool fits(const QQuickItem *item);
    void setContent(QSGNode *content, const QQuickItem *item);
    void hide();

    QSGNode *m_content = nullptr;
    QRectF m_rect;
    qreal m_devicePixelRatio = 1;
};

template<typename Draw>
QSGNode *BoundedNode::update(const QQuickItem *item, QSGNode *oldNode, Draw &&draw)
{
    auto *node = static_cast<BoundedNode *>(oldNode);
    if (!fits(item)) {
        if (node)
            node->hide();
        return node;
    }
    QSGNode *content = draw(node ? node->m_content : nullptr);
    if (!node) {
        if (!content)
            return nullptr;
        node = new BoundedNode;
    }
    node->setContent(content, item);
    return node;
}
