/*
 * Gives QML tests control over application-wide state: configuration files kept below
 * XDG_CONFIG_HOME, the palette, the font, the clipboard, the icon theme, the cursor flash time
 * and, when the platform library is built in, its units. It also counts running animations in an
 * object tree and loads a standalone QML document while collecting the warnings it raises. A
 * single stepped animation clock, shared by every engine, is installed by holdAnimationClock,
 * moved in slices by advanceAnimationClock and handed back by releaseAnimationClock.
 */
#include "testsupport.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSaveFile>
#include <QStyleHints>
#include <QTest>
#include <QAbstractAnimation>
#include <QSet>
#include <QtQuick/private/qquickanimation_p.h>
#include <QtQuick/private/qquicktransition_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtGui/private/qwindow_p.h>
#include <QAnimationDriver>

#include <algorithm>
#include <memory>
#ifdef SOLVANE_TEST_HAVE_TESSARO_PLATFORM
#include <tessaro/platform/platformprivate.h>
#include <tessaro/platform/units.h>
#endif

QString TestSupport::configHome() const
{
    return qEnvironmentVariable("XDG_CONFIG_HOME");
}

// Resolves relativePath inside XDG_CONFIG_HOME, or returns empty when the variable is unset or the
// path is absolute or escapes it; with home /tmp/x, "a/../b.conf" gives /tmp/x/b.conf, while
// "../b.conf" cleans to /tmp/b.conf and fails the prefix test.
static QString pathBelowConfigHome(const QString &relativePath)
{
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (home.isEmpty() || QDir::isAbsolutePath(relativePath))
        return {};
    const QString path = QDir::cleanPath(home + QLatin1Char('/') + relativePath);
    // The trailing slash keeps a sibling such as /tmp/xy from passing as below /tmp/x, and it also
    // rejects an empty relativePath, which cleans to home itself.
    if (!path.startsWith(QDir::cleanPath(home) + QLatin1Char('/')))
        return {};
    return path;
}

bool TestSupport::writeConfigFile(const QString &relativePath, const QString &text) const
{
    const QString path = pathBelowConfigHome(relativePath);
    // Missing parent directories are made first; QSaveFile writes to a temporary file that commit
    // renames into place, so a failed write leaves any earlier file as it was and returns false.
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

bool TestSupport::removeConfigFile(const QString &relativePath) const
{
    const QString path = pathBelowConfigHome(relativePath);
    // False both for a path outside the configuration directory and for a file that cannot be
    // removed.
    return !path.isEmpty() && QFile::remove(path);
}

void TestSupport::notifyPaletteChange() const
{
    // Setting an equal palette sends no change event; toggle through a different one.
    const QPalette original = QGuiApplication::palette();
    QPalette changed = original;
    // darker(101) changes the colour only slightly, so the palette compares unequal and the second
    // call restores the original.
    changed.setColor(QPalette::ToolTipBase, original.color(QPalette::ToolTipBase).darker(101));
    QGuiApplication::setPalette(changed);
    QGuiApplication::setPalette(original);
}

void TestSupport::setApplicationFont(const QFont &font) const
{
    QGuiApplication::setFont(font);
}

// True only when built with the platform library and its units instance exists; otherwise the
// arguments are ignored, and false tells the test that the setting had no effect.
bool TestSupport::setFrameworkSpacings(int smallSpacing, int largeSpacing) const
{
#ifdef SOLVANE_TEST_HAVE_TESSARO_PLATFORM
    if (auto *units = Tessaro::Platform::unitsInstance()) {
        units->setSmallSpacing(smallSpacing);
        units->setLargeSpacing(largeSpacing);
        return true;
    }
#else
    Q_UNUSED(smallSpacing)
    Q_UNUSED(largeSpacing)
#endif
    return false;
}

void TestSupport::setCursorFlashTime(int milliseconds) const
{
    QGuiApplication::styleHints()->setCursorFlashTime(milliseconds);
}

bool TestSupport::setFrameworkDurations(int veryShort, int shortDuration, int longDuration, int veryLong) const
{
#ifdef SOLVANE_TEST_HAVE_TESSARO_PLATFORM
    if (auto *units = Tessaro::Platform::unitsInstance()) {
        units->setVeryShortDuration(veryShort);
        units->setShortDuration(shortDuration);
        units->setLongDuration(longDuration);
        units->setVeryLongDuration(veryLong);
        return true;
    }
#else
    Q_UNUSED(veryShort)
    Q_UNUSED(shortDuration)
    Q_UNUSED(longDuration)
    Q_UNUSED(veryLong)
#endif
    return false;
}

bool TestSupport::setFrameworkGridUnit(int gridUnit) const
{
#ifdef SOLVANE_TEST_HAVE_TESSARO_PLATFORM
    if (auto *units = Tessaro::Platform::unitsInstance()) {
        units->setGridUnit(gridUnit);
        return true;
    }
#else
    Q_UNUSED(gridUnit)
#endif
    return false;
}

QString TestSupport::clipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

void TestSupport::setClipboardText(const QString &text) const
{
    // An empty text clears the clipboard instead of storing an empty string.
    if (text.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(text);
}

QString TestSupport::iconThemeName() const
{
    return QIcon::themeName();
}

void TestSupport::setIconThemeName(const QString &name) const
{
    QIcon::setThemeName(name);
}

int TestSupport::objectCount(QObject *object) const
{
    // Counts the object plus every descendant that findChildren reaches through QObject
    // parenthood, so a leaf gives 1 and null gives 0.
    return object ? 1 + int(object->findChildren<QObject *>().size()) : 0;
}

// Walks a stack over QObject children, QQuickItem child items and popup items, which overlap, with
// seen keeping an object that is reached twice from being counted twice. Only top-level animations
// count, so a running group of three members adds 1.
int TestSupport::runningAnimations(QObject *root) const
{
    int running = 0;
    QSet<QObject *> seen;
    QList<QObject *> pending;
    if (root)
        pending.append(root);
    while (!pending.isEmpty()) {
        QObject *const object = pending.takeLast();
        if (seen.contains(object))
            continue;
        seen.insert(object);
        if (auto *animation = qobject_cast<QAbstractAnimation *>(object)) {
            // A group's members run as part of it.
            if (!animation->group() && animation->state() == QAbstractAnimation::Running)
                ++running;
        } else if (auto *transition = qobject_cast<QQuickTransition *>(object)) {
            if (transition->running())
                ++running;
        } else if (auto *animation = qobject_cast<QQuickAbstractAnimation *>(object)) {
            // Members of a group or a transition run as part of it; a behaviour's animation
            // reports its own running.
            if (!animation->group() && !qobject_cast<QQuickTransition *>(animation->parent())
                && animation->isRunning()) {
                ++running;
            }
        }
        pending.append(object->children());
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            const QList<QQuickItem *> childItems = item->childItems();
            for (QQuickItem *child : childItems)
                pending.append(child);
        }
        // A pop-up's item and what it holds are not its children.
        if (auto *popup = qobject_cast<QQuickPopup *>(object))
            pending.append(popup->popupItem());
    }
    return running;
}

namespace {

QStringList *collectedWarnings = nullptr;
QtMessageHandler forwardedHandler = nullptr;

// While warningsOfApplication runs, collects warnings, criticals and fatals, and still passes
// every message, debug included, to the handler installed before it.
void collectWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (collectedWarnings && type != QtDebugMsg && type != QtInfoMsg)
        collectedWarnings->append(message);
    if (forwardedHandler)
        forwardedHandler(type, context, message);
}

} // namespace

QStringList TestSupport::warningsOfApplication(const QString &document) const
{
    QStringList warnings;
    collectedWarnings = &warnings;
    forwardedHandler = qInstallMessageHandler(collectWarning);
    {
        // The engine lives only in this block so that it is torn down, and its warnings are
        // raised, while collection is still on.
        auto engine = std::make_unique<QQmlApplicationEngine>();
        engine->loadData(document.toUtf8(), QUrl(QStringLiteral("file:///application.qml")));
        // A document that fails to load has no root objects, and this line makes that failure
        // always show in the result.
        if (engine->rootObjects().isEmpty())
            warnings.append(QStringLiteral("The document did not load"));
        for (QObject *root : engine->rootObjects()) {
            if (auto *window = qobject_cast<QQuickWindow *>(root)) {
                if (!QTest::qWaitForWindowExposed(window))
                    warnings.append(QStringLiteral("The window was not shown"));
                // Lays out and draws what the document opened, popups included.
                window->grabWindow();
            }
        }
    }
    // Puts the earlier handler back and clears both globals so that later messages are no longer
    // collected.
    qInstallMessageHandler(forwardedHandler);
    forwardedHandler = nullptr;
    collectedWarnings = nullptr;
    return warnings;
}

namespace {

// Time that moves only when the test says so.
class SteppedAnimationDriver : public QAnimationDriver
{
public:
    qint64 elapsed() const override { return m_elapsed; }

    void start() override
    {
        // The unified timer adds this to the time at which the driver started.
        m_elapsed = 0;
        QAnimationDriver::start();
    }

    void step(int milliseconds)
    {
        // Animations started since the last tick join through queued calls; animators start,
        // and hand their values over, when their window renders.
        QCoreApplication::sendPostedEvents();
        renderRequestedFrames();
        m_elapsed += milliseconds;
        // total keeps growing across start, which resets m_elapsed, so it gives the test a clock
        // that never goes back.
        total += milliseconds;
        if (isRunning())
            advance();
        // Running posted events and rendering again after advance lets values set in this tick,
        // and animators it started, reach the scene before step returns.
        QCoreApplication::sendPostedEvents();
        renderRequestedFrames();
    }

    // Renders now each window that asked for a frame, as its platform's timer would.
    static void renderRequestedFrames()
    {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow *window : windows) {
            QWindowPrivate *const d = QWindowPrivate::get(window);
            // Clearing the private pending flag before sending lets the window request its next
            // frame while this one renders.
            if (!window->isExposed() || !d->updateRequestPending)
                continue;
            d->updateRequestPending = false;
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window, &request);
        }
    }

    bool installed = false;
    qint64 total = 0;

private:
    qint64 m_elapsed = 0;
};

SteppedAnimationDriver *steppedDriver()
{
    // Lives as long as the application; every test file's engine uses the same clock.
    static auto *const driver = new SteppedAnimationDriver;
    return driver;
}

} // namespace

void TestSupport::holdAnimationClock() const
{
    SteppedAnimationDriver *const driver = steppedDriver();
    if (driver->installed)
        return;
    driver->install();
    driver->installed = true;
}

void TestSupport::advanceAnimationClock(int milliseconds, int step) const
{
    // Advancing always takes the clock from the wall clock first, and the clock stays held
    // afterwards.
    holdAnimationClock();
    // A non-positive step falls back to 16 ms; advancing 40 ms with step 16 steps 16, 16 and then
    // 8, and a negative milliseconds steps nothing.
    if (step <= 0)
        step = 16;
    SteppedAnimationDriver *const driver = steppedDriver();
    for (int left = std::max(milliseconds, 0); left > 0; left -= step)
        driver->step(std::min(left, step));
}

void TestSupport::releaseAnimationClock() const
{
    SteppedAnimationDriver *const driver = steppedDriver();
    if (!driver->installed)
        return;
    driver->uninstall();
    driver->installed = false;
}

bool TestSupport::animationClockHeld() const
{
    return steppedDriver()->installed;
}

double TestSupport::animationClockTime() const
{
    // Sum of every step in milliseconds since the application started, unaffected by release.
    return double(steppedDriver()->total);
}
