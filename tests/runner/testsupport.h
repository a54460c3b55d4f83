#pragma once

#include <QObject>
#include <QFont>
#include <QString>
#include <QStringList>

// Helpers that QML tests reach as the singleton `SolvaneTest`.
class TestSupport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString configHome READ configHome CONSTANT)
public:
    using QObject::QObject;

    // The test run's own XDG_CONFIG_HOME, empty at start.
    QString configHome() const;
    // Writes `text` to a file below configHome (relative paths only). Returns success.
    Q_INVOKABLE bool writeConfigFile(const QString &relativePath, const QString &text) const;
    Q_INVOKABLE bool removeConfigFile(const QString &relativePath) const;
    // Sends an application palette change, as a desktop does when the colour scheme changes.
    Q_INVOKABLE void notifyPaletteChange() const;
    // Replaces the application font (what the framework's defaultFont follows).
    Q_INVOKABLE void setApplicationFont(const QFont &font) const;
    // Sets the framework units' small and large spacings (Tessaro.Units); false without them.
    Q_INVOKABLE bool setFrameworkSpacings(int smallSpacing, int largeSpacing) const;
    // Sets the platform's cursor flash time (Application.styleHints.cursorFlashTime), in ms.
    Q_INVOKABLE void setCursorFlashTime(int milliseconds) const;
    // Sets the framework units' four durations (Tessaro.Units); false without them.
    Q_INVOKABLE bool setFrameworkDurations(int veryShort, int shortDuration, int longDuration, int veryLong) const;
    // Sets the framework units' grid unit (Tessaro.Units.gridUnit); false without them.
    Q_INVOKABLE bool setFrameworkGridUnit(int gridUnit) const;
    // The application's icon theme (QIcon::themeName), as an application may set its own.
    Q_INVOKABLE QString iconThemeName() const;
    Q_INVOKABLE void setIconThemeName(const QString &name) const;
    // The application clipboard's plain text; an empty text clears it.
    Q_INVOKABLE QString clipboardText() const;
    Q_INVOKABLE void setClipboardText(const QString &text) const;
    // `object` and all its QObject descendants: what a document built, attached objects and
    // pieces it set aside included.
    Q_INVOKABLE int objectCount(QObject *object) const;
    // Running animations of `root` and everything below it (its QObject children and child
    // items, pop-ups' content included): standalone animations and animators, behaviours'
    // animations, transitions and native animations. Each keeps the animation clock ticking
    // whether it draws or not (an animator waiting for a window ticks it without drawing).
    // Only what the test names is counted: animations of other objects in the process, such
    // as a control another test shows, may run meanwhile.
    Q_INVOKABLE int runningAnimations(QObject *root) const;

    // Runs `document` (QML text whose root is a window) as an application does, in an engine
    // of its own: loads it, shows its windows and renders a frame, then destroys the engine as
    // an application's exit does. Returns the warnings printed meanwhile, also those of the
    // teardown that come after any test could see them.
    Q_INVOKABLE QStringList warningsOfApplication(const QString &document) const;

    // The test's own animation clock. While held, QML animations (behaviours, transitions,
    // smoothed and list view movements, and what native code runs on the animation clock)
    // move only when the test advances the clock, so that a test sees every step however
    // slow the machine is. Animators (XAnimator, OpacityAnimator...) run on the scene
    // graph's own clock, and timers (`Timer`, delays) on the wall clock.
    Q_INVOKABLE void holdAnimationClock() const;
    // Advances the held clock by `milliseconds`, one tick every `step` ms (16 when 0 or
    // less), each tick updating every running animation. Holds the clock first if needed.
    Q_INVOKABLE void advanceAnimationClock(int milliseconds, int step = 16) const;
    // Gives the animations back to the wall clock.
    Q_INVOKABLE void releaseAnimationClock() const;
    Q_INVOKABLE bool animationClockHeld() const;
    // Milliseconds the held clock has been advanced in this run, for timing what it drove.
    Q_INVOKABLE double animationClockTime() const;
};
