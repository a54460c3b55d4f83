#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickbehavior_p.h>

// The style's colour fade: `Impl.ColorFade on color { enabled: <the highlight> }`. A colour
// change animates over the framework's short duration with an out-cubic curve while `enabled`
// holds. Declared before the colour's binding, it fades the move into the highlight and not
// the move back (bindings that follow the same property run in declaration order).
//
// The animation is made on the first change after the control is built, and takes the
// duration in force at each change: most controls never change colour, and a fade follows a
// changed duration from its next change on. (Made whether or not `enabled` holds: `enabled`
// may read `targetValue`, which the change sets.) `runningChanged` passes the animation's on,
// for a piece that must stay while it fades; a signal rather than a property, which every fade
// would pay for when it is built.
class ColorFade : public QQuickBehavior
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ColorFade(QObject *parent = nullptr);

    void write(const QVariant &value) override;
    void componentFinalized() override;

Q_SIGNALS:
    void runningChanged(bool running);

private:
    // Changes before then only set the colour.
    bool m_finalized = false;
};
