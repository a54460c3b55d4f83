/*
 * Exposes a painted dial's colours, angle and groove thickness to QML. Each setter repaints and
 * signals only on a real change. paint reads the values afresh to stroke the groove and the value
 * arc inside a square centred in the item, shrunk by the thickness so the strokes stay within
 * bounds.
 */
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class SolvaneDialPrivate;

// Paints a dial's 280-degree groove, open at the bottom, and over it the
// value arc from the groove's start to the current angle; each as a
// full-width border stroke under a stroke two units narrower.
class SolvaneDial : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundBorderColor READ backgroundBorderColor WRITE setBackgroundBorderColor NOTIFY backgroundBorderColorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor fillBorderColor READ fillBorderColor WRITE setFillBorderColor NOTIFY fillBorderColorChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(qreal angle READ angle WRITE setAngle NOTIFY angleChanged)
    Q_PROPERTY(qreal grooveThickness READ grooveThickness WRITE setGrooveThickness NOTIFY grooveThicknessChanged)
    Q_PROPERTY(bool notchesVisible READ notchesVisible WRITE setNotchesVisible NOTIFY notchesVisibleChanged)
    QML_ELEMENT

public:
    explicit SolvaneDial(QQuickItem *parent = nullptr);
    ~SolvaneDial() override;

    QColor backgroundBorderColor() const;
    void setBackgroundBorderColor(const QColor &color);

    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);

    QColor fillBorderColor() const;
    void setFillBorderColor(const QColor &color);

    QColor fillColor() const;
    void setFillColor(const QColor &color);

    qreal angle() const;
    // An angle of -140 gives no value arc, and 140 gives (-140 - 140) × 16 = -4480 sixteenths, the
    // whole groove; NaN draws none and counts as unchanged when written again.
    void setAngle(qreal angle);

    qreal grooveThickness() const;
    // The inner strokes are 2 narrower, so at 2 or less only the borders show; at 0 or below
    // nothing is painted.
    void setGrooveThickness(qreal thickness);

    bool notchesVisible() const;
    void setNotchesVisible(bool visible);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void backgroundBorderColorChanged();
    void backgroundColorChanged();
    void fillBorderColorChanged();
    void fillColorChanged();
    void angleChanged();
    void grooveThicknessChanged();
    void notchesVisibleChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    std::unique_ptr<SolvaneDialPrivate> d;
};
