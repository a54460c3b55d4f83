#include "stylesingleton.h"

#include "corveldesktoptheme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>

namespace {

// Trivially destructible, so still readable while static destructors run.
StyleSingleton *s_instance = nullptr;
bool s_destroyed = false;

VColorScheme::ColorSet schemeSet(int colorSet)
{
    // The framework's set numbers are the scheme's; anything else is a window.
    return static_cast<unsigned>(colorSet) < 7 ? static_cast<VColorScheme::ColorSet>(colorSet) : VColorScheme::Window;
}

QPalette::ColorGroup schemeGroup(int colorGroup)
{
    // Converting an out-of-range int to the enum would be undefined; the scheme treats
    // unknown groups as Active anyway.
    return static_cast<unsigned>(colorGroup) < 3 ? static_cast<QPalette::ColorGroup>(colorGroup) : QPalette::Active;
}

} // namespace

SchemeColors::SchemeColors(int colorSet, int colorGroup)
    // A selection never looks inactive.
    : selectionScheme(colorGroup == QPalette::Inactive ? QPalette::Active : schemeGroup(colorGroup), VColorScheme::Selection)
    , scheme(schemeGroup(colorGroup), schemeSet(colorSet))
{
}

StyleSingleton::StyleSingleton()
{
    updateSystemFonts();
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::fontDatabaseChanged, this, &StyleSingleton::notifyWatchersConfigurationChange);
        app->installEventFilter(this);
    }
    QQuickWindow::setTextRenderType(QQuickWindow::QtTextRendering);
    s_instance = this;
}

StyleSingleton::~StyleSingleton()
{
    s_instance = nullptr;
    s_destroyed = true;
}

StyleSingleton *StyleSingleton::styleSingleton()
{
    if (s_destroyed)
        return nullptr;
    static StyleSingleton instance;
    return &instance;
}

StyleSingleton *StyleSingleton::existing()
{
    return s_instance;
}

SchemeColors StyleSingleton::colorsFor(int colorSet, int colorGroup)
{
    const QPair<int, int> key(colorSet, colorGroup);
    auto it = colorCache.constFind(key);
    if (it == colorCache.constEnd())
        it = colorCache.insert(key, SchemeColors(colorSet, colorGroup));
    return *it;
}

template<typename F>
void StyleSingleton::forEachWatcher(F f)
{
    // A theme may be destroyed, or another made, while one recolours (bindings react to
    // the change): removals leave a hole until the outermost walk ends.
    ++m_walking;
    for (qsizetype i = 0; i < watchers.size(); ++i) {
        if (CorvelDesktopTheme *theme = watchers.at(i))
            f(theme);
    }
    if (--m_walking == 0)
        watchers.removeAll(nullptr);
}

void StyleSingleton::addWatcher(CorvelDesktopTheme *theme)
{
    watchers.append(theme);
}

void StyleSingleton::removeWatcher(CorvelDesktopTheme *theme)
{
    const qsizetype i = watchers.indexOf(theme);
    if (i < 0)
        return;
    if (m_walking)
        watchers[i] = nullptr;
    else
        watchers.removeAt(i);
}

void StyleSingleton::reloadSchemes()
{
    colorCache.clear();
    forEachWatcher([](CorvelDesktopTheme *theme) { theme->applySchemeColors(); });
}

void StyleSingleton::updateSystemFonts()
{
    m_smallFont = QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
    m_fixedFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

void StyleSingleton::notifyWatchersConfigurationChange()
{
    updateSystemFonts();
    forEachWatcher([](CorvelDesktopTheme *theme) { theme->updateFonts(); });
}

bool StyleSingleton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance()) {
        if (event->type() == QEvent::ApplicationFontChange)
            notifyWatchersConfigurationChange();
        else if (event->type() == QEvent::ApplicationPaletteChange)
            reloadSchemes();
    }
    return false;
}
