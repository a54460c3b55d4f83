#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class PaintedSymbolItemPrivate;

// Paints a small open three-point line symbol (a check mark or an arrow
// head) with an anti-aliased pen, scaled to the item inside a margin of
// one pen width.
class PaintedSymbolItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal penWidth READ penWidth NOTIFY penWidthChanged)
    Q_PROPERTY(SymbolType symbolType READ symbolType WRITE setSymbolType NOTIFY symbolTypeChanged)
    QML_NAMED_ELEMENT(PaintedSymbol)

public:
    // A fixed type: QML may write any int; one that names no symbol paints nothing.
    enum SymbolType : int {
        Checkmark = 0,
        LeftArrow = 1,
        RightArrow = 2,
        UpArrow = 3,
        DownArrow = 4,
        NSymbolTypes = 5,
        None = 65535,
    };
    Q_ENUM(SymbolType)

    explicit PaintedSymbolItem(QQuickItem *parent = nullptr);
    ~PaintedSymbolItem() override;

    QColor color() const;
    void setColor(const QColor &color);

    qreal penWidth() const;

    SymbolType symbolType() const;
    void setSymbolType(SymbolType symbolType);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void colorChanged();
    void penWidthChanged();
    void symbolTypeChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    void setPenWidth(qreal penWidth);

    std::unique_ptr<PaintedSymbolItemPrivate> d;
};
