/*
 * Holds the process-wide sizes and durations that layouts and animations read. The grid unit comes
 * from the default font, spacings and durations have setters that signal only real changes, and
 * medium spacing, corner radius and tooltip delay are fixed values. unitsInstance() makes the
 * single object on first use, parented to the application, taking it from the platform plug-in's
 * factory when there is one and otherwise making a plain Units.
 */
#include "tessaro/platform/units.h"

#include "tessaro/platform/platformpluginfactory.h"
#include "tessaro/platform/platformprivate.h"
#include "platformtheme_p.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>

namespace Tessaro::Platform {

namespace {

// The grid unit is the default font's line height, made even so that half a unit
// stays a whole pixel.
int defaultGridUnit()
{
    const int height = QFontMetrics(QGuiApplication::font()).height();
    // An odd height is raised by one: 17 gives 18, while 16 stays 16.
    return height + height % 2;
}

} // namespace

Units::Units(QObject *parent)
    : QObject(parent)
    , m_iconSizes(new IconSizes(this))
    , m_gridUnit(defaultGridUnit())
{
}

Units::~Units() = default;

int Units::gridUnit() const
{
    return m_gridUnit;
}

void Units::setGridUnit(int size)
{
    // An equal value emits nothing, so bindings on the unit are not evaluated again.
    if (m_gridUnit == size)
        return;
    m_gridUnit = size;
    Q_EMIT gridUnitChanged();
}

int Units::smallSpacing() const
{
    return m_smallSpacing;
}

void Units::setSmallSpacing(int size)
{
    if (m_smallSpacing == size)
        return;
    m_smallSpacing = size;
    Q_EMIT smallSpacingChanged();
}

int Units::mediumSpacing() const
{
    return 6;
}

int Units::largeSpacing() const
{
    return m_largeSpacing;
}

void Units::setLargeSpacing(int size)
{
    if (m_largeSpacing == size)
        return;
    m_largeSpacing = size;
    Q_EMIT largeSpacingChanged();
}

int Units::veryShortDuration() const
{
    return m_veryShortDuration;
}

void Units::setVeryShortDuration(int duration)
{
    if (m_veryShortDuration == duration)
        return;
    m_veryShortDuration = duration;
    Q_EMIT veryShortDurationChanged();
}

int Units::shortDuration() const
{
    return m_shortDuration;
}

void Units::setShortDuration(int duration)
{
    if (m_shortDuration == duration)
        return;
    m_shortDuration = duration;
    Q_EMIT shortDurationChanged();
}

int Units::longDuration() const
{
    return m_longDuration;
}

void Units::setLongDuration(int duration)
{
    if (m_longDuration == duration)
        return;
    m_longDuration = duration;
    Q_EMIT longDurationChanged();
}

int Units::veryLongDuration() const
{
    return m_veryLongDuration;
}

void Units::setVeryLongDuration(int duration)
{
    if (m_veryLongDuration == duration)
        return;
    m_veryLongDuration = duration;
    Q_EMIT veryLongDurationChanged();
}

int Units::cornerRadius() const
{
    return 5;
}

IconSizes *Units::iconSizes() const
{
    return m_iconSizes;
}

int Units::toolTipDelay() const
{
    return 700;
}

Units *unitsInstance()
{
    // The QPointer turns null if the object is destroyed, and the next call then makes a new one.
    static QPointer<Units> units;
    if (!units) {
        QObject *parent = QCoreApplication::instance();
        if (PlatformPluginFactory *factory = defaultPlatformFactory())
            units = factory->makeUnits(parent);
        // Covers both no factory and a factory whose makeUnits() returned null.
        if (!units)
            units = new Units(parent);
    }
    return units;
}

} // namespace Tessaro::Platform
