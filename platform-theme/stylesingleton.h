#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>

#include <vxl/vcolorscheme.h>

#include <array>
#include <vector>

class CorvelDesktopTheme;
class QWindow;

// The two colour schemes one (colour set, colour group) needs.
struct SchemeColors {
    SchemeColors(int colorSet, int colorGroup);

    VColorScheme selectionScheme;
    VColorScheme scheme;

    // The twenty theme roles read from the two schemes, in the order the theme sets them.
    // Querying a scheme builds a brush per role: with several themes per control, doing
    // that once per entry instead of once per recolouring is most of a theme's cost.
    static constexpr int RoleCount = 20;
    static constexpr int AlternateBackgroundRole = 11;
    using Roles = std::array<QColor, RoleCount>;
    Roles roles;
    // The alternate background of a Button-set theme, which may differ.
    QColor buttonAlternateBackground;
};

// State shared by every theme of the process: the live themes and the schemes they
// draw from, so a scheme is built once per (set, group) however many themes use it.
class StyleSingleton : public QObject
{
    Q_OBJECT

public:
    ~StyleSingleton() override;

    // The one instance, made on first use; nullptr once it has been destroyed at unload.
    static StyleSingleton *styleSingleton();
    // The instance if it exists, without making it.
    static StyleSingleton *existing();

    SchemeColors colorsFor(int colorSet, int colorGroup);
    // The same entry without the copy; valid until the cache next changes.
    const SchemeColors &entryFor(int colorSet, int colorGroup);
    void reloadSchemes();

    // The system's smallest readable and fixed fonts. Asking the font database costs a
    // font-configuration lookup each time, so they are looked up once per font change.
    const QFont &smallFont() const { return m_smallFont; }
    const QFont &fixedFont() const { return m_fixedFont; }
    // The application font, kept here for the same reason (reading it takes a lock).
    const QFont &applicationFont() const { return m_applicationFont; }

    // The live themes, in order of construction.
    QList<CorvelDesktopTheme *> watchers() const;
    void addWatcher(CorvelDesktopTheme *theme);
    void removeWatcher(CorvelDesktopTheme *theme);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Themes that recolour when a window's activity changes, and themes that look at their
    // window again when its scene graph starts. One connection per window and list serves
    // all its themes, where two connections per theme cost most of a theme's set-up.
    enum WindowList { ActivityList, SceneGraphList };
    // Lists `theme` under `window` in `list`, leaving the window it was listed under;
    // a null window only leaves. Listing under the same window again keeps its place.
    void joinWindow(WindowList list, QWindow *window, CorvelDesktopTheme *theme);

    QHash<QPair<int, int>, SchemeColors> colorCache;
    // Counts the loadings of the colour schemes: colours given under an older count are stale.
    quint64 schemeGeneration = 1;
    const SchemeColors *lastEntry = nullptr;
    int lastEntrySet = 0;
    int lastEntryGroup = 0;

public Q_SLOTS:
    void notifyWatchersConfigurationChange();

private:
    StyleSingleton();
    // Calls `f` on every live theme in order; themes destroyed meanwhile are skipped.
    template<typename F>
    void forEachWatcher(F f);

    void updateSystemFonts();
    void compactWatchers();

    // The themes of one window in one list, in order of joining. One that leaves becomes a
    // hole (its index is kept in the theme); holes are squeezed out as for m_watchers.
    struct WindowThemes {
        // Vectors, here and below: every new theme appends, and a QList append detaches first.
        std::vector<CorvelDesktopTheme *> themes;
        qsizetype holes = 0;
        int walking = 0;
        QMetaObject::Connection signal;
        QMetaObject::Connection destroyed;
    };
    void walkWindow(WindowList list, QWindow *window);
    void compactWindow(WindowList list, QWindow *window);
    void dropWindow(WindowList list, QWindow *window);
    QHash<QWindow *, WindowThemes> m_windowThemes[2];
    // Valid until the list gains or loses a window.
    struct LastWindow {
        QWindow *window = nullptr;
        WindowThemes *entry = nullptr;
    };
    LastWindow m_lastWindow[2];

    // Themes in order of construction. One that leaves becomes a hole (found through the
    // index the theme keeps, so tearing down a large tree stays linear); holes are
    // squeezed out once they are half of the list and no walk is under way.
    std::vector<CorvelDesktopTheme *> m_watchers;
    qsizetype m_holes = 0;
    int m_walking = 0;
    QFont m_smallFont;
    QFont m_fixedFont;
    QFont m_applicationFont;
};
