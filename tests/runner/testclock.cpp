#include "testclock.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QtCore/private/qabstractanimation_p.h>

class ManualAnimationDriver : public QAnimationDriver
{
public:
    qint64 elapsed() const override { return m_elapsed; }
    void step(qint64 milliseconds)
    {
        // Animations started since the last step join the clock's timers by queued calls.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        m_elapsed += milliseconds;
        advance();
    }

private:
    qint64 m_elapsed = 0;
};

TestClock::~TestClock()
{
    release();
}

bool TestClock::hold()
{
    if (m_driver)
        return true;
    auto *driver = new ManualAnimationDriver;
    driver->install();
    // Installed only where no other driver (a render loop's) holds the clock already.
    if (!QUnifiedTimer::instance()->canUninstallAnimationDriver(driver)) {
        delete driver;
        return false;
    }
    m_driver = driver;
    emit heldChanged();
    return true;
}

void TestClock::advance(int milliseconds)
{
    if (m_driver && milliseconds > 0)
        m_driver->step(milliseconds);
}

void TestClock::release()
{
    if (!m_driver)
        return;
    m_driver->uninstall();
    delete m_driver;
    m_driver = nullptr;
    emit heldChanged();
}
