// `Tessaro.Icon`: a themed icon or image file drawn at the item's size.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

namespace Tessaro {

namespace Platform {
class PlatformTheme;
}

class IconItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Icon)
    // A theme icon name, a file path, a URL (file: or qrc:) or a QIcon.
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    // The colour the icon's monochrome parts take. Transparent: a monochrome theme icon takes
    // the text colour of the colour set in force where the theme colours icons, any other
    // icon stays as drawn.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    // Whether the drawn picture is shared with other icons of the same source, colour and size.
    Q_PROPERTY(bool cache READ cache WRITE setCache NOTIFY cacheChanged FINAL)
    Q_PROPERTY(bool valid READ isValid NOTIFY validChanged FINAL)

public:
    explicit IconItem(QQuickItem *parent = nullptr);

    QVariant source() const { return m_source; }
    void setSource(const QVariant &source);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool cache() const { return m_cache; }
    void setCache(bool cache);
    bool isValid() const { return m_valid; }

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();
    void cacheChanged();
    void validChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void componentComplete() override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;

private:
    void resolve();
    void invalidate();
    void setValid(bool valid);
    void followTheme(Platform::PlatformTheme *theme);
    void updateTextColor();

    QVariant m_source;
    QColor m_color = Qt::transparent;
    bool m_cache = true;
    bool m_valid = false;
    bool m_imageChanged = false;
    QIcon m_icon;
    QString m_key; // what identifies the picture in the shared cache; empty: not shared
    // The theme in force on the item, followed for its text colour while it colours icons.
    QPointer<Platform::PlatformTheme> m_theme;
    // The colour a monochrome theme icon takes while the item has no colour of its own;
    // invalid while icons are drawn as they are.
    QColor m_textColor;
    QImage m_image;
    // Where the picture lies in the item: the icon fitted and centred.
    QRectF m_imageRect;
    // The pixel ratio the picture was last drawn for (0: never drawn).
    qreal m_imageDpr = 0;
};

} // namespace Tessaro
