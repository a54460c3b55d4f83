#pragma once

#include "eitheritem.h"

#include <QtCore/qbasictimer.h>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickrectangle_p.h>

class QQuickTextEdit;
class QQuickTextInput;

// The blinking cursor of a text control (a TextInput or TextEdit, so also a TextField or
// TextArea): set as its `cursorDelegate` with `target` the control. The line is this item
// itself, in the control's text colour on the control's cursor rectangle moved to whole
// pixels. It shows exactly while the control has active focus, is editable and has no
// selection; while shown it blinks every half of the platform's cursor flash time, solid
// again for a whole half period after every cursor move.
//
// Written natively: the control creates it on first focus, where a loader with a rectangle,
// a timer and a connection cost many times this one object.
class CursorDelegate : public QQuickRectangle
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged REQUIRED FINAL)

public:
    explicit CursorDelegate(QQuickItem *parent = nullptr);

    QQuickItem *target() const { return m_target.item(); }
    void setTarget(QQuickItem *target);

Q_SIGNALS:
    void targetChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void timerEvent(QTimerEvent *event) override;

private:
    template <typename Text>
    void connectTo(Text *text);
    void updateAll();
    void updateEditable();
    void updateShown();
    void updateGeometry();
    void updateColor();
    void updateBlinking();
    void cursorMoved();
    QPointF wholePixelPosition() const;

    EitherItem<QQuickTextInput, QQuickTextEdit> m_target;
    // Editable and without a selection: all that showing needs besides focus.
    bool m_editable = false;
    QBasicTimer m_blink;
};
