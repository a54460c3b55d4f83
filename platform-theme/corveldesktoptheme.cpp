#include "corveldesktoptheme.h"

#include "stylesingleton.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QtCore/private/qobject_p.h>
#include <QtQuick/private/qquickitem_p.h>

#include <vxl/quarnicon.h>

using namespace Tessaro::Platform;

CorvelDesktopTheme::CorvelDesktopTheme(QObject *parent)
    : PlatformTheme(parent)
{
    setSupportsIconColoring(true);

    if (QQuickItem *item = attachedItem()) {
        watchedItem = item;
        QQuickItemPrivate::get(item)->addItemChangeListener(&itemWatch, QQuickItemPrivate::Enabled | QQuickItemPrivate::Visibility);
        connect(item, &QQuickItem::windowChanged, this, &CorvelDesktopTheme::followWindow);
    }

    if (StyleSingleton *singleton = StyleSingleton::styleSingleton())
        singleton->addWatcher(this);
    updateFonts();

    followWindow();
    if (!trackedWindow)
        applySchemeColors();
}

CorvelDesktopTheme::~CorvelDesktopTheme()
{
    // At unload the singleton may already be gone: then there is no list to leave.
    if (StyleSingleton *singleton = StyleSingleton::existing()) {
        singleton->removeWatcher(this);
        singleton->joinWindow(StyleSingleton::ActivityList, nullptr, this);
        singleton->joinWindow(StyleSingleton::SceneGraphList, nullptr, this);
    }
    // A theme usually goes with its item, as the item's child: the item's listener list is
    // then being torn down already.
    if (watchedItem && !QObjectPrivate::get(watchedItem)->wasDeleted)
        QQuickItemPrivate::get(watchedItem)->removeItemChangeListener(&itemWatch, QQuickItemPrivate::Enabled | QQuickItemPrivate::Visibility);
    trackedWindow.clear();
}

QQuickItem *CorvelDesktopTheme::attachedItem() const
{
    // What qobject_cast answers (no item once the item's QObject part is being destroyed),
    // read from a flag: a meta-object walk per call was a good part of a theme's set-up.
    QObject *object = parent();
    if (!object || !object->isQuickItemType() || QObjectPrivate::get(object)->wasDeleted)
        return nullptr;
    return static_cast<QQuickItem *>(object);
}

void CorvelDesktopTheme::updateFonts()
{
    if (StyleSingleton *singleton = StyleSingleton::existing()) {
        setDefaultFont(singleton->applicationFont());
        setSmallFont(singleton->smallFont());
        setFixedWidthFont(singleton->fixedFont());
    } else {
        setDefaultFont(QGuiApplication::font());
        setSmallFont(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
        setFixedWidthFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
}

void CorvelDesktopTheme::followWindow()
{
    StyleSingleton *singleton = StyleSingleton::existing();
    QWindow *target = nullptr;
    if (QQuickItem *item = attachedItem()) {
        QQuickWindow *window = item->window();
        // An off-screen rendered window is active only as much as the real window showing it.
        QWindow *renderWindow = QQuickRenderControl::renderWindowFor(window);
        // A scene-graph start of the window makes this look again (once per window).
        if (singleton)
            singleton->joinWindow(StyleSingleton::SceneGraphList, window, this);
        target = renderWindow ? renderWindow : window;
    }

    // Leaves the activity of the previous window, if any, and follows the target's.
    trackedWindow = target;
    if (singleton)
        singleton->joinWindow(StyleSingleton::ActivityList, target, this);
    if (!target)
        return;
    applySchemeColors();
}

void CorvelDesktopTheme::applySchemeColors()
{
    if (QCoreApplication::closingDown())
        return;
    StyleSingleton *singleton = StyleSingleton::styleSingleton();
    if (!singleton)
        return;

    int group = colorGroup();
    if (QQuickItem *item = attachedItem()) {
        // Hidden items are recoloured when they show again.
        if (!item->isVisible())
            return;
        if (!item->isEnabled())
            group = QPalette::Disabled;
        else if (trackedWindow && !trackedWindow->isActive() && trackedWindow->isExposed())
            group = QPalette::Inactive;
    }

    const int set = int(colorSet());
    // The plug-in alone colours its themes: colours given for this set, group and loading
    // of the schemes are still the ones shown (an item entering its window, a window's
    // activity walk that changes nothing here).
    if (set == appliedSet && group == appliedGroup && singleton->schemeGeneration == appliedGeneration)
        return;
    appliedSet = set;
    appliedGroup = group;
    appliedGeneration = singleton->schemeGeneration;
    // Nothing is notified before the tracker ends, so nothing touches the cache meanwhile.
    const SchemeColors &entry = singleton->entryFor(set, group);
    const SchemeColors::Roles &roles = entry.roles;
    PlatformThemeChangeTracker tracker(this);
    setTextColor(roles[0]);
    setDisabledTextColor(roles[1]);
    setHighlightedTextColor(roles[2]);
    setActiveTextColor(roles[3]);
    setLinkColor(roles[4]);
    setVisitedLinkColor(roles[5]);
    setNegativeTextColor(roles[6]);
    setNeutralTextColor(roles[7]);
    setPositiveTextColor(roles[8]);
    setHighlightColor(roles[9]);
    setBackgroundColor(roles[10]);
    setAlternateBackgroundColor(set == PlatformTheme::Button ? entry.buttonAlternateBackground : roles[11]);
    setActiveBackgroundColor(roles[12]);
    setLinkBackgroundColor(roles[13]);
    setVisitedLinkBackgroundColor(roles[14]);
    setNegativeBackgroundColor(roles[15]);
    setNeutralBackgroundColor(roles[16]);
    setPositiveBackgroundColor(roles[17]);
    setHoverColor(roles[18]);
    setFocusColor(roles[19]);
}

bool CorvelDesktopTheme::event(QEvent *event)
{
    using namespace PlatformThemeEvents;
    const QEvent::Type type = event->type();
    if (type == DataChangedEvent::type || type == ColorSetChangedEvent::type || type == ColorGroupChangedEvent::type)
        applySchemeColors();
    return PlatformTheme::event(event);
}

QIcon CorvelDesktopTheme::iconFromTheme(const QString &name, const QColor &customColor)
{
    if (customColor != QColor(Qt::transparent)) {
        VIconColors colors;
        colors.setText(customColor);
        return QUARN::icon(name, colors);
    }
    return QUARN::icon(name);
}
