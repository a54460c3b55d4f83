// Internals of the theme: inheritance bookkeeping and the palette-based fallback theme.
#pragma once

#include "tessaro/platform/platformtheme.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QVarLengthArray>
#include <QMetaObject>
#include <QtQuick/private/qquickitemchangelistener_p.h>

#include <array>

namespace Tessaro::Platform {

class PlatformPluginFactory;

// The factory of the platform plug-in named by the environment or the style, looked up
// on first use and kept for the process.
PlatformPluginFactory *defaultPlatformFactory();

// Also listens to its own item's parent and enabled changes: an item-change listener is a
// plain entry in the item's list, where two signal connections per theme cost an allocation
// each and most of a theme's creation.
class PlatformThemePrivate : public QQuickItemChangeListener
{
public:
    enum Color : quint8 {
        TextColor,
        DisabledTextColor,
        HighlightedTextColor,
        ActiveTextColor,
        LinkColor,
        VisitedLinkColor,
        NegativeTextColor,
        NeutralTextColor,
        PositiveTextColor,
        HighlightColor,
        BackgroundColor,
        AlternateBackgroundColor,
        ActiveBackgroundColor,
        LinkBackgroundColor,
        VisitedLinkBackgroundColor,
        NegativeBackgroundColor,
        NeutralBackgroundColor,
        PositiveBackgroundColor,
        HoverColor,
        FocusColor,
        ColorCount,
    };
    using Colors = std::array<QColor, ColorCount>;

    // Notifications a change tracker may hold back.
    enum Pending : quint8 {
        PendingColorSet = 1 << 0,
        PendingColorGroup = 1 << 1,
        PendingColors = 1 << 2,
        PendingDefaultFont = 1 << 3,
        PendingSmallFont = 1 << 4,
        PendingFixedFont = 1 << 5,
    };

    // The fonts a theme starts with.
    struct Fonts {
        QFont application;
        QFont small;
        QFont fixed;
    };
    PlatformThemePrivate(PlatformTheme *theme, const Fonts &fonts);
    static PlatformThemePrivate *of(PlatformTheme *theme) { return theme->d.get(); }
    ~PlatformThemePrivate() override;

    void itemParentChanged(QQuickItem *item, QQuickItem *parent) override;
    void itemEnabledChanged(QQuickItem *item) override;

    // The next object up the theme chain: an item's visual parent (a popup's own item
    // leads to the popup, a popup to the item that holds it), else the QObject parent.
    static QObject *chainParent(QObject *object);
    // True from the moment QObject's destructor starts.
    static bool isDying(const QObject *object);

    void init();
    void teardown();
    // Finds the nearest themed ancestor again and watches the objects in between.
    void resolve();
    void updateEffectiveSet();
    // Tells the theme and its followers that the set in force changed from `previous`.
    void announceSet(int previous);
    void updateColorGroup();
    QColor color(Color role) const
    {
        // Inside a change tracker a getter sees what was set, before it is committed.
        return staged && (stagedMask & (1u << role)) ? (*staged)[role] : (*colors)[role];
    }
    void setColor(Color role, const QColor &color)
    {
        // A plug-in sets all twenty in one tracker: past the first, a store and a bit.
        if (Q_LIKELY(staged)) {
            (*staged)[role] = color;
            stagedMask |= 1u << role;
        } else {
            startStaging(role, color);
        }
    }
    Q_NEVER_INLINE void startStaging(Color role, const QColor &color);
    void notify(quint8 what);
    void flushPending();

    PlatformTheme *const q;
    QObject *owner = nullptr;
    QObject *parentFilter = nullptr;
    // The owner when it is an item that this listens to.
    QQuickItem *listenedItem = nullptr;

    int ownSet = PlatformTheme::Window;
    int effectiveSet = PlatformTheme::Window;
    PlatformTheme::ColorGroup group = PlatformTheme::Active;
    bool inherit = true;
    bool initialized = false;
    bool useAlternateBackgroundColor = false;
    bool supportsIconColoring = false;

    // The theme this one takes its colour set from, and those that take theirs from it.
    // The followers form a list through themselves, so following and leaving allocate
    // nothing (a set per followed theme was a good part of a control's theme cost). A
    // theme leaves that list when it is destroyed, and its followers look again: the
    // pointers never dangle.
    PlatformTheme *followed = nullptr;
    PlatformThemePrivate *firstFollower = nullptr;
    PlatformThemePrivate *previousSibling = nullptr;
    PlatformThemePrivate *nextSibling = nullptr;
    void follow(PlatformTheme *theme);
    // The followers at this moment: reacting to a change may make others join or leave.
    QVarLengthArray<PlatformTheme *, 16> followerList() const;
    // Unthemed objects between the owner and the followed theme. Each is watched for
    // re-parenting once for all the themes whose chain passes through it.
    QVarLengthArray<QObject *, 4> chain;
    // Leaves the chain from the given position on.
    void leaveChain(qsizetype from = 0);

    int trackerDepth = 0;
    // The innermost live tracker of this theme (see PlatformThemeChangeTracker).
    PlatformThemeChangeTracker *innermostTracker = nullptr;
    quint8 pending = 0;

    // Shared with every theme showing the same twenty colours (until a colour is set, the
    // block of invalid colours): a plug-in recolours each of many themes alike, and one
    // block per theme would be most of a theme's memory.
    std::shared_ptr<const Colors> colors;
    // While a tracker is open the colour setters only write here (the roles set are the
    // bits of stagedMask); the outermost tracker's end commits them as one change.
    Colors *staged = nullptr;
    quint32 stagedMask = 0;
    void commitStaged();
    void dropStaged();
    // Takes `block` as the theme's colours, notifying when they differ.
    void adoptColors(std::shared_ptr<const Colors> block);
    QFont defaultFont;
    QFont smallFont;
    QFont fixedWidthFont;
};

// The theme used when no platform plug-in is found: colours from the application
// palette, fonts from the application and the font database.
class BasicTheme : public PlatformTheme
{
    Q_OBJECT
public:
    explicit BasicTheme(QObject *parent);
    ~BasicTheme() override;

    void applyPalette();
    void applyFonts();

protected:
    bool event(QEvent *event) override;
};

} // namespace Tessaro::Platform
