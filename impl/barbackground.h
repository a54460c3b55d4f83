#pragma once

#include <QColor>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/qquickitem.h>

// Background of tab bars and tool bars: the bar's colour, and the framework's separator line
// along the edge that faces the content (under a header, above a footer). Native, as the
// bars are common and a document with a child costs them more than the bar itself: it takes
// the background colour of the bar that holds it (its parent), whose set it shares.
class BarBackground : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The bar's position: tab bars and tool bars number Header and Footer alike.
    Q_PROPERTY(int position READ position WRITE setPosition NOTIFY positionChanged FINAL)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged FINAL)
    // The line: a `Tessaro.Separator` child, whose implicit height is its thickness.
    Q_PROPERTY(QQuickItem *separator READ separator CONSTANT FINAL)

public:
    explicit BarBackground(QQuickItem *parent = nullptr);

    int position() const { return m_position; }
    void setPosition(int position);
    QColor color() const { return m_color; }
    QQuickItem *separator() const { return m_separator; }

Q_SIGNALS:
    void positionChanged();
    void colorChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private Q_SLOTS:
    void updateColor();
    void placeSeparator();

private:
    void followBar();

    QPointer<QObject> m_theme;
    QQuickItem *m_separator = nullptr;
    QColor m_color;
    int m_position = 0;
    bool m_separatorComplete = false;
};
