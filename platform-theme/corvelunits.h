#pragma once

#include <tessaro/platform/units.h>
#include <vxl/vsharedconfig.h>

// The framework's units as this platform sees them: an even grid unit, fixed spacings
// and animation durations scaled by the user's animation-duration factor.
//
// Deliberately in the global namespace: the framework and its tools know the class by
// its meta-object name "Units".
class Units : public Tessaro::Platform::Units
{
    Q_OBJECT

public:
    explicit Units(QObject *parent = nullptr);
    ~Units() override;

    struct Durations {
        int veryShort;
        int shortDuration;
        int longDuration;
        int veryLong;
    };
    // The four durations for an animation-duration factor and a base long duration (ms).
    // Never overflows: huge or infinite products saturate, NaN counts as no animation.
    static Durations durationsFor(double factor, int baseLongDuration);
    // `gridUnit` made even by moving an odd value one step away from zero (saturating).
    static int evenGridUnit(int gridUnit);

private:
    void readDurations();

    VConfigWatcher::Ptr configWatcher;
};
