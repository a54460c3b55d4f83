#pragma once

#include <QObject>

class ManualAnimationDriver;

// The animation clock in the test's hands: while held, animations (Behaviors, transitions,
// QML timers) move only when the test advances the clock, never by the wall clock or by
// frames, so a test can look at every value an animation takes on a loaded machine too.
// Reached from QML as the singleton `TestClock`.
class TestClock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool held READ isHeld NOTIFY heldChanged)
public:
    using QObject::QObject;
    ~TestClock() override;

    bool isHeld() const { return m_driver != nullptr; }
    // Takes the clock over; false when another driver holds it already.
    Q_INVOKABLE bool hold();
    // Moves the held clock on by `milliseconds`, in one step.
    Q_INVOKABLE void advance(int milliseconds);
    // Hands the clock back to the wall clock.
    Q_INVOKABLE void release();

signals:
    void heldChanged();

private:
    ManualAnimationDriver *m_driver = nullptr;
};
