#pragma once

#include "cornerrectangle.h"

class QQuickNumberAnimation;

// A face's fill while it is pressed: hidden at rest, shown at full opacity at once on a press,
// faded out over the framework's short duration (out-cubic) on release and hidden once faded.
// The style's plain rectangle otherwise (no border unless asked for, a radius per corner).
//
// The fade is a NumberAnimation, made on the first release: the fill may sit in a pop-up,
// where an animator would wait for a window.
class PressedFill : public CornerRectangle
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ isPressed WRITE setPressed NOTIFY pressedChanged FINAL)

public:
    explicit PressedFill(QQuickItem *parent = nullptr);

    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);

Q_SIGNALS:
    void pressedChanged();

private:
    void fadeOut();

    QQuickNumberAnimation *m_fade = nullptr;
    bool m_pressed = false;
};
