/*
 * Keeps three input-state flags for QML, each setter emitting its signal only when the value
 * really changes. The constructor installs the object as an application-wide event filter, so
 * hasTransientTouchInput follows the latest window input: touch begin or update sets it, while a
 * key press, or a mouse press, move or wheel from a device that is not a touch screen, clears it.
 */
#include "settings.h"

#include <QCoreApplication>
#include <QInputDevice>
#include <QMouseEvent>
#include <QPointingDevice>

TessaroSettings::TessaroSettings(QObject *parent)
    : QObject(parent)
{
    // Without an application instance no filter is installed, and the touch flag then changes only
    // through its setter.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

TessaroSettings::~TessaroSettings() = default;

bool TessaroSettings::isMobile() const
{
    return m_isMobile;
}

void TessaroSettings::setIsMobile(bool mobile)
{
    if (m_isMobile == mobile)
        return;
    m_isMobile = mobile;
    Q_EMIT isMobileChanged();
}

bool TessaroSettings::tabletMode() const
{
    return m_tabletMode;
}

void TessaroSettings::setTabletMode(bool tablet)
{
    if (m_tabletMode == tablet)
        return;
    m_tabletMode = tablet;
    Q_EMIT tabletModeChanged();
}

bool TessaroSettings::hasTransientTouchInput() const
{
    return m_hasTransientTouchInput;
}

void TessaroSettings::setHasTransientTouchInput(bool touch)
{
    if (m_hasTransientTouchInput == touch)
        return;
    m_hasTransientTouchInput = touch;
    Q_EMIT hasTransientTouchInputChanged();
}

bool TessaroSettings::eventFilter(QObject *watched, QEvent *event)
{
    // Input reaches a window first and is then passed on to its items; looking at the
    // window's copy alone sees every event once.
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        setHasTransientTouchInput(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    // Mouse and wheel events are both pointer events, so the cast below holds for all three types.
    case QEvent::Wheel: {
        // Mouse events made up from touch input are still touch input.
        const auto device = static_cast<QPointerEvent *>(event)->pointingDevice();
        // An event with no device counts as non-touch and clears the flag.
        if (!device || device->type() != QInputDevice::DeviceType::TouchScreen)
            setHasTransientTouchInput(false);
        break;
    }
    case QEvent::KeyPress:
        setHasTransientTouchInput(false);
        break;
    default:
        break;
    }
    // Never consumes anything: the filter only observes, and every event still reaches its target.
    return false;
}
