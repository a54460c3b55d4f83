/*
 * Supplies the platform's units. At construction it reads an animation-duration factor from the
 * global config and a base long duration from corvelrc's Units group, turns them into four
 * durations, evens the grid unit and fixes the spacings at 4 and 8. A watcher on the global config
 * re-reads the durations when the factor key changes in its group.
 */
#include "corvelunits.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <limits>

namespace {

VSharedConfigPtr openConfig(const QString &fileName)
{
    return VSharedConfig::openConfig(fileName, VSharedConfig::FullConfig, QStandardPaths::GenericConfigLocation);
}

const QString factorGroup = QStringLiteral("QUARN");
const QString factorKey = QStringLiteral("AnimationDurationFactor");

} // namespace

Units::Units(QObject *parent)
    : Tessaro::Platform::Units(parent)
    , configWatcher(VConfigWatcher::create(openConfig(QString())))
{
    // Without a watcher, durations are read only here, once.
    if (configWatcher) {
        connect(configWatcher.get(), &VConfigWatcher::configChanged, this,
                [this](const VConfigGroup &group, const QList<QByteArray> &names) {
                    // Other groups and keys in the same file are ignored.
                    if (group.name() == factorGroup && names.contains(QByteArrayLiteral("AnimationDurationFactor")))
                        readDurations();
                });
    }
    readDurations();

    setGridUnit(evenGridUnit(gridUnit()));
    setSmallSpacing(4);
    setLargeSpacing(8);
}

Units::~Units()
{
    configWatcher.reset();
}

Units::Durations Units::durationsFor(double factor, int baseLongDuration)
{
    // `!(factor > 0)` also catches NaN.
    const double f = factor > 0 ? factor : 0.0;
    const double x = f * baseLongDuration; // inf * 0 gives NaN, handled below

    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    int n;
    // NaN arises from an infinite factor times a zero base.
    if (std::isnan(x))
        n = 0;
    else if (x >= double(intMax) + 0.5)
        n = intMax;
    else if (x <= double(intMin) - 0.5)
        n = intMin;
    else
        n = int(std::round(x)); // half away from zero
    // Zero, negative or 1 all become 1, so the long duration is at least 1 ms.
    if (n < 2)
        n = 1;

    // Factor 1 with base 200 gives 50, 100, 200, 400; factor 0 gives 0, 0, 1, 2.
    return Durations{n / 4, n / 2, n, n > intMax / 2 ? intMax : 2 * n};
}

int Units::evenGridUnit(int gridUnit)
{
    // INT_MAX is odd and has no even neighbour further from zero: stay on the largest even int.
    if (gridUnit == std::numeric_limits<int>::max())
        return gridUnit - 1;
    return gridUnit + gridUnit % 2;
}

void Units::readDurations()
{
    // Each reading opens the files again, so changes on disk are always seen.
    const double factor = VConfigGroup(openConfig(QString()), factorGroup).readEntry(factorKey, 1.0);
    const int baseLong = VConfigGroup(openConfig(QStringLiteral("corvelrc")), QStringLiteral("Units"))
                             .readEntry(QStringLiteral("longDuration"), 200);

    const Durations d = durationsFor(factor, baseLong);
    setVeryShortDuration(d.veryShort);
    setShortDuration(d.shortDuration);
    setLongDuration(d.longDuration);
    setVeryLongDuration(d.veryLong);
}
