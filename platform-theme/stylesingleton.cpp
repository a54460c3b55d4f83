#include "stylesingleton.h"

#include "corveldesktoptheme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>

#include <algorithm>
#include <utility>

#include <vxl/vcolorutils.h>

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
    const VColorScheme &s = scheme;
    const VColorScheme &x = selectionScheme;
    roles = {
        s.foreground(VColorScheme::NormalText).color(),
        s.foreground(VColorScheme::InactiveText).color(),
        x.foreground(VColorScheme::NormalText).color(),
        s.foreground(VColorScheme::ActiveText).color(),
        s.foreground(VColorScheme::LinkText).color(),
        s.foreground(VColorScheme::VisitedText).color(),
        s.foreground(VColorScheme::NegativeText).color(),
        s.foreground(VColorScheme::NeutralText).color(),
        s.foreground(VColorScheme::PositiveText).color(),
        x.background(VColorScheme::NormalBackground).color(),
        s.background(VColorScheme::NormalBackground).color(),
        s.background(VColorScheme::AlternateBackground).color(),
        s.background(VColorScheme::ActiveBackground).color(),
        s.background(VColorScheme::LinkBackground).color(),
        s.background(VColorScheme::VisitedBackground).color(),
        s.background(VColorScheme::NegativeBackground).color(),
        s.background(VColorScheme::NeutralBackground).color(),
        s.background(VColorScheme::PositiveBackground).color(),
        s.decoration(VColorScheme::HoverColor).color(),
        s.decoration(VColorScheme::FocusColor).color(),
    };

    // Buttons whose scheme keeps the stock grey alternate get one that leans toward the
    // highlight instead, so pressed buttons stand out: the background tinted toward the
    // highlight, both as the theme has just set them (roles 10 and 9).
    static const QColor lightGrey(0xbd, 0xc3, 0xc7);
    static const QColor darkGrey(0x4d, 0x4d, 0x4d);
    const QColor rgb = roles[AlternateBackgroundRole].toRgb();
    buttonAlternateBackground = rgb == lightGrey || rgb == darkGrey ? VColorUtils::tint(roles[10], roles[9], 0.4)
                                                                    : roles[AlternateBackgroundRole];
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
    return entryFor(colorSet, colorGroup);
}

const SchemeColors &StyleSingleton::entryFor(int colorSet, int colorGroup)
{
    // Themes are coloured in runs of the same set and group: the entry last asked for is
    // kept at hand. Only an insertion moves the entries, and it replaces the one kept.
    if (lastEntry && lastEntrySet == colorSet && lastEntryGroup == colorGroup)
        return *lastEntry;
    const QPair<int, int> key(colorSet, colorGroup);
    auto it = colorCache.constFind(key);
    if (it == colorCache.constEnd())
        it = colorCache.insert(key, SchemeColors(colorSet, colorGroup));
    lastEntry = &*it;
    lastEntrySet = colorSet;
    lastEntryGroup = colorGroup;
    return *it;
}

namespace {
void removeHoles(std::vector<CorvelDesktopTheme *> &themes)
{
    themes.erase(std::remove(themes.begin(), themes.end(), nullptr), themes.end());
}
} // namespace

template<typename F>
void StyleSingleton::forEachWatcher(F f)
{
    // A theme may be destroyed, or another made, while one recolours (bindings react to
    // the change): the walk sees holes for the ones that left and reaches the new ones.
    ++m_walking;
    for (size_t i = 0; i < m_watchers.size(); ++i) {
        if (CorvelDesktopTheme *theme = m_watchers[i])
            f(theme);
    }
    --m_walking;
    compactWatchers();
}

QList<CorvelDesktopTheme *> StyleSingleton::watchers() const
{
    QList<CorvelDesktopTheme *> live;
    live.reserve(qsizetype(m_watchers.size()) - m_holes);
    for (CorvelDesktopTheme *theme : m_watchers) {
        if (theme)
            live.append(theme);
    }
    return live;
}

void StyleSingleton::addWatcher(CorvelDesktopTheme *theme)
{
    if (theme->watcherIndex >= 0)
        return;
    theme->watcherIndex = qsizetype(m_watchers.size());
    m_watchers.push_back(theme);
}

void StyleSingleton::removeWatcher(CorvelDesktopTheme *theme)
{
    const qsizetype index = std::exchange(theme->watcherIndex, -1);
    if (index < 0 || size_t(index) >= m_watchers.size() || m_watchers[size_t(index)] != theme)
        return;
    m_watchers[size_t(index)] = nullptr;
    ++m_holes;
    compactWatchers();
}

void StyleSingleton::compactWatchers()
{
    if (m_walking || size_t(m_holes) * 2 < m_watchers.size())
        return;
    removeHoles(m_watchers);
    m_holes = 0;
    for (size_t i = 0; i < m_watchers.size(); ++i)
        m_watchers[i]->watcherIndex = qsizetype(i);
}

void StyleSingleton::joinWindow(WindowList list, QWindow *window, CorvelDesktopTheme *theme)
{
    CorvelDesktopTheme::WindowSlot &slot = theme->windowSlots[list];
    if (slot.window == window)
        return;
    auto &windows = m_windowThemes[list];
    if (QWindow *previous = std::exchange(slot.window, nullptr)) {
        const auto it = windows.find(previous);
        if (it != windows.end() && slot.index >= 0 && size_t(slot.index) < it->themes.size()
            && it->themes[size_t(slot.index)] == theme) {
            it->themes[size_t(slot.index)] = nullptr;
            ++it->holes;
            compactWindow(list, previous);
        }
        slot.index = -1;
    }
    if (!window)
        return;

    // Themes join their window in runs (a window's items are made together): the entry of
    // the window last joined is kept at hand until the list gains or loses a window.
    LastWindow &last = m_lastWindow[list];
    if (last.window == window) {
        slot.window = window;
        slot.index = qsizetype(last.entry->themes.size());
        last.entry->themes.push_back(theme);
        return;
    }
    auto it = windows.find(window);
    if (it == windows.end()) {
        it = windows.insert(window, WindowThemes());
        if (list == ActivityList) {
            it->signal = connect(window, &QWindow::activeChanged, this, [this, window] { walkWindow(ActivityList, window); });
        } else if (auto *quickWindow = qobject_cast<QQuickWindow *>(window)) {
            it->signal = connect(quickWindow, &QQuickWindow::sceneGraphInitialized, this,
                                 [this, window] { walkWindow(SceneGraphList, window); });
        }
        it->destroyed = connect(window, &QObject::destroyed, this, [this, list, window] { dropWindow(list, window); });
    }
    last = {window, &it.value()};
    slot.window = window;
    slot.index = qsizetype(it->themes.size());
    it->themes.push_back(theme);
}

void StyleSingleton::walkWindow(WindowList list, QWindow *window)
{
    auto &windows = m_windowThemes[list];
    auto it = windows.find(window);
    if (it == windows.end())
        return;
    ++it->walking;
    // Themes may leave, join or be destroyed while one reacts: look the list up each time
    // and skip the holes.
    for (qsizetype i = 0;; ++i) {
        it = windows.find(window);
        if (it == windows.end())
            return;
        if (size_t(i) >= it->themes.size())
            break;
        if (CorvelDesktopTheme *theme = it->themes[size_t(i)]) {
            if (list == ActivityList)
                theme->applySchemeColors();
            else
                theme->followWindow();
        }
    }
    --it->walking;
    compactWindow(list, window);
}

void StyleSingleton::compactWindow(WindowList list, QWindow *window)
{
    auto &windows = m_windowThemes[list];
    const auto it = windows.find(window);
    if (it == windows.end() || it->walking)
        return;
    if (size_t(it->holes) == it->themes.size()) {
        disconnect(it->signal);
        disconnect(it->destroyed);
        windows.erase(it);
        m_lastWindow[list] = {};
        return;
    }
    if (size_t(it->holes) * 2 < it->themes.size())
        return;
    removeHoles(it->themes);
    it->holes = 0;
    for (size_t i = 0; i < it->themes.size(); ++i)
        it->themes[i]->windowSlots[list].index = qsizetype(i);
}

void StyleSingleton::dropWindow(WindowList list, QWindow *window)
{
    auto &windows = m_windowThemes[list];
    const auto it = windows.find(window);
    if (it == windows.end())
        return;
    for (CorvelDesktopTheme *theme : std::as_const(it->themes)) {
        if (theme)
            theme->windowSlots[list] = {};
    }
    disconnect(it->signal);
    windows.erase(it);
    m_lastWindow[list] = {};
}

void StyleSingleton::reloadSchemes()
{
    colorCache.clear();
    lastEntry = nullptr;
    ++schemeGeneration;
    forEachWatcher([](CorvelDesktopTheme *theme) { theme->applySchemeColors(); });
}

void StyleSingleton::updateSystemFonts()
{
    m_applicationFont = QGuiApplication::font();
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
