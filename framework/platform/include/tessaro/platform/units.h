// The framework's units: spacings, grid unit, durations, icon sizes (`Tessaro.Units` in QML).
#pragma once

#include <QObject>

#include "tessaroplatform_export.h"

namespace Tessaro::Platform {

// Fixed pixel sizes for icons. Every property is CONSTANT because each getter returns a literal.
class TESSAROPLATFORM_EXPORT IconSizes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int small READ small CONSTANT FINAL)
    Q_PROPERTY(int smallMedium READ smallMedium CONSTANT FINAL)
    Q_PROPERTY(int medium READ medium CONSTANT FINAL)
    Q_PROPERTY(int large READ large CONSTANT FINAL)
    Q_PROPERTY(int huge READ huge CONSTANT FINAL)
    Q_PROPERTY(int enormous READ enormous CONSTANT FINAL)
    Q_PROPERTY(int sizeForLabels READ sizeForLabels CONSTANT FINAL)
public:
    using QObject::QObject;
    // The same 16 as sizeForLabels, so label icons match the small size.
    int small() const { return 16; }
    int smallMedium() const { return 22; }
    int medium() const { return 32; }
    int large() const { return 48; }
    int huge() const { return 64; }
    int enormous() const { return 128; }
    int sizeForLabels() const { return 16; }
};

// Spacings, grid unit and durations for layouts. The ones with a NOTIFY signal can be changed
// through their setters, while mediumSpacing, cornerRadius, iconSizes and toolTipDelay are
// CONSTANT and have no setter.
class TESSAROPLATFORM_EXPORT Units : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int gridUnit READ gridUnit NOTIFY gridUnitChanged FINAL)
    Q_PROPERTY(int smallSpacing READ smallSpacing NOTIFY smallSpacingChanged FINAL)
    Q_PROPERTY(int mediumSpacing READ mediumSpacing CONSTANT FINAL)
    Q_PROPERTY(int largeSpacing READ largeSpacing NOTIFY largeSpacingChanged FINAL)
    Q_PROPERTY(int veryShortDuration READ veryShortDuration NOTIFY veryShortDurationChanged FINAL)
    Q_PROPERTY(int shortDuration READ shortDuration NOTIFY shortDurationChanged FINAL)
    Q_PROPERTY(int longDuration READ longDuration NOTIFY longDurationChanged FINAL)
    Q_PROPERTY(int veryLongDuration READ veryLongDuration NOTIFY veryLongDurationChanged FINAL)
    Q_PROPERTY(int cornerRadius READ cornerRadius CONSTANT FINAL)
    Q_PROPERTY(Tessaro::Platform::IconSizes *iconSizes READ iconSizes CONSTANT FINAL)
    Q_PROPERTY(int toolTipDelay READ toolTipDelay CONSTANT FINAL)
public:
    explicit Units(QObject *parent = nullptr);
    ~Units() override;

    int gridUnit() const;
    // Only the NOTIFY properties may change after QML has read them. A CONSTANT property that
    // changed would leave bindings showing the old value.
    void setGridUnit(int size);
    int smallSpacing() const;
    void setSmallSpacing(int size);
    int mediumSpacing() const;
    int largeSpacing() const;
    void setLargeSpacing(int size);
    int veryShortDuration() const;
    void setVeryShortDuration(int duration);
    int shortDuration() const;
    void setShortDuration(int duration);
    int longDuration() const;
    void setLongDuration(int duration);
    int veryLongDuration() const;
    void setVeryLongDuration(int duration);
    int cornerRadius() const;
    IconSizes *iconSizes() const;
    int toolTipDelay() const;

Q_SIGNALS:
    void gridUnitChanged();
    void smallSpacingChanged();
    void largeSpacingChanged();
    void veryShortDurationChanged();
    void shortDurationChanged();
    void longDurationChanged();
    void veryLongDurationChanged();

private:
    // Returned by iconSizes() and exposed to QML as a CONSTANT property, so the pointer must stay
    // the same for the object's whole life.
    IconSizes *m_iconSizes;
    // Has no in-class default, unlike the members below: it holds a value only once the
    // constructor sets it.
    int m_gridUnit;
    // The large spacing defaults to twice this, 8.
    int m_smallSpacing = 4;
    int m_largeSpacing = 8;
    // The durations double at each step: 50, 100, 200 and 400.
    int m_veryShortDuration = 50;
    int m_shortDuration = 100;
    int m_longDuration = 200;
    int m_veryLongDuration = 400;
};

} // namespace Tessaro::Platform
