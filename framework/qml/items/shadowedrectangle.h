// `Tessaro.ShadowedRectangle`: a rounded rectangle with an inner border and a soft drop shadow.
#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>

// The grouped properties `border` and `shadow`. Outside the namespace: qmlcachegen 6.4
// crashes on grouped properties whose type is namespaced.
class ShadowedRectangleBorderGroup : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)
public:
    using QObject::QObject;
    // Setting the same width again emits nothing; when drawn, the width is clamped to between zero
    // and half the rectangle's shorter side.
    qreal width() const { return m_width; }
    void setWidth(qreal width);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
Q_SIGNALS:
    // The one signal for both properties: the rectangle connects it to its redraw, so any change
    // makes a new picture.
    void changed();

private:
    qreal m_width = 0;
    QColor m_color = Qt::black;
};

// A shadow is drawn only while both its size and its colour's alpha are above zero.
class ShadowedRectangleShadowGroup : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)
    Q_PROPERTY(qreal xOffset READ xOffset WRITE setXOffset NOTIFY changed FINAL)
    Q_PROPERTY(qreal yOffset READ yOffset WRITE setYOffset NOTIFY changed FINAL)
public:
    using QObject::QObject;
    qreal size() const { return m_size; }
    void setSize(qreal size);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal xOffset() const { return m_xOffset; }
    void setXOffset(qreal offset);
    qreal yOffset() const { return m_yOffset; }
    void setYOffset(qreal offset);
Q_SIGNALS:
    void changed();

private:
    qreal m_size = 0;
    // Fully transparent, so setting the size alone casts no shadow until a colour is given.
    QColor m_color = QColor(0, 0, 0, 0);
    // The offsets move the blurred shape and enlarge the picture; they also form part of the cache
    // key.
    qreal m_xOffset = 0;
    qreal m_yOffset = 0;
};

namespace Tessaro {

class ShadowedRectangle : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(ShadowedRectangleBorderGroup *border READ border CONSTANT FINAL)
    Q_PROPERTY(ShadowedRectangleShadowGroup *shadow READ shadow CONSTANT FINAL)

public:
    // Creates both groups as children and ties their changes to a redraw.
    explicit ShadowedRectangle(QQuickItem *parent = nullptr);

    qreal radius() const { return m_radius; }
    // When drawn, the radius is clamped to between zero and half the shorter side, so a value too
    // large gives round ends.
    void setRadius(qreal radius);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    ShadowedRectangleBorderGroup *border() const { return m_border; }
    ShadowedRectangleShadowGroup *shadow() const { return m_shadow; }

Q_SIGNALS:
    void radiusChanged();
    void colorChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    // Makes the picture on the GUI thread; the paint step only uploads it when it changed.
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;

private:
    void invalidate();
    // For 100x40 with shadow size 8 and offset (0,4), the area spans x -8 to 108 and y -4 to 52,
    // so 116x56.
    QRectF pictureArea(const QRectF &rect) const;
    QImage picture(const QRectF &rect, const QRectF &area, qreal dpr) const;
    // Returns a null image unless the pixel ratio and size are whole and the rectangle is wider
    // and taller than twice its corner reach.
    QImage stretchedShadow(const QRectF &rect, const QRectF &area, qreal dpr) const;

    ShadowedRectangleBorderGroup *m_border;
    ShadowedRectangleShadowGroup *m_shadow;
    qreal m_radius = 0;
    QColor m_color = Qt::white;
    QImage m_image;       // fill, border and shadow, drawn on the GUI thread
    QRectF m_imageRect;   // where it lies in item coordinates (the shadow reaches outside)
    // Set by each polish and cleared once the texture is made; a newly created node sets it again
    // so that it gets a texture.
    bool m_imageChanged = false;
    bool m_shadowOnly = false; // the picture holds no sharp edge
};

} // namespace Tessaro
