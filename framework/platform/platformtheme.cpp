#include "platformtheme_p.h"

#include "tessaro/platform/platformpluginfactory.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickItem>
#include <QtCore/private/qobject_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickpopupitem_p_p.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace Tessaro::Platform {

namespace PlatformThemeEvents {
// One registration per process, shared by the platform plug-in and the QML module.
template<>
QEvent::Type PropertyChangedEvent<QPointer<PlatformTheme>>::type = static_cast<QEvent::Type>(QEvent::registerEventType());
template<>
QEvent::Type PropertyChangedEvent<PlatformTheme::ColorSet>::type = static_cast<QEvent::Type>(QEvent::registerEventType());
template<>
QEvent::Type PropertyChangedEvent<PlatformTheme::ColorGroup>::type = static_cast<QEvent::Type>(QEvent::registerEventType());
} // namespace PlatformThemeEvents

namespace {

// The colour-set property is declared as int for QML's sake; compiled QML still looks the
// enum up by its name, so it is registered as a type of its own.
const int colorSetMetaType = qRegisterMetaType<PlatformTheme::ColorSet>();

using Palette = PlatformThemePrivate::Colors;

// Watches the application for palette and font changes on behalf of every palette-based
// theme, so no theme needs a filter of its own.
class ApplicationWatcher : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Re-resolves a theme whose plain (non-visual) object is given another QObject parent.
// QObject announces that only to the parent it leaves, before the new one is set: watch
// the current parent and look again once the move is complete.
class ParentChangeFilter : public QObject
{
public:
    ParentChangeFilter(PlatformThemePrivate *d, PlatformTheme *theme)
        : QObject(theme), m_d(d)
    {
        watchParent();
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildRemoved && static_cast<QChildEvent *>(event)->child() == m_d->owner) {
            QMetaObject::invokeMethod(this, [this] {
                watchParent();
                if (m_d->inherit)
                    m_d->resolve();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void watchParent()
    {
        if (m_parent)
            m_parent->removeEventFilter(this);
        m_parent = m_d->owner->parent();
        if (m_parent)
            m_parent->installEventFilter(this);
    }

    PlatformThemePrivate *m_d;
    QPointer<QObject> m_parent;
};

// An unthemed object on the way from themed objects to their themed ancestors: the
// themes whose chain passes through it, and the one watch on its re-parenting that
// serves them all (a connection per theme and object cost most of a theme's set-up).
struct Passing {
    // Usually one or two: a small array, searched from the end (the latest to join are
    // usually the first to leave), is far cheaper to fill and empty than a set.
    QVarLengthArray<PlatformTheme *, 4> themes;
    // Past a few, each theme's place in `themes` as well: the items of a long repeater
    // (a page indicator's dots, a tab bar's tabs) all pass through their container, and
    // searching the array as each joins, leaves or is looked for would grow with the square
    // of their number. Empty (and free) until then.
    QHash<PlatformTheme *, qsizetype> places;
    static constexpr qsizetype placesFrom = 16;

    void add(PlatformTheme *theme)
    {
        if (!places.isEmpty()) {
            // A theme is here once (only a cycle of parents could bring it twice).
            if (!places.contains(theme)) {
                places.insert(theme, themes.size());
                themes.append(theme);
            }
            return;
        }
        themes.append(theme);
        if (themes.size() <= placesFrom)
            return;
        // Switching to places: the array keeps each theme once.
        qsizetype kept = 0;
        for (qsizetype i = 0; i < themes.size(); ++i) {
            PlatformTheme *t = themes.at(i);
            if (places.contains(t))
                continue;
            places.insert(t, kept);
            themes[kept++] = t;
        }
        themes.resize(kept);
    }
    qsizetype indexOf(PlatformTheme *theme) const
    {
        if (!places.isEmpty())
            return places.value(theme, -1);
        for (qsizetype i = themes.size() - 1; i >= 0; --i) {
            if (themes.at(i) == theme)
                return i;
        }
        return -1;
    }
    bool contains(PlatformTheme *theme) const { return indexOf(theme) >= 0; }
    void remove(PlatformTheme *theme)
    {
        const qsizetype i = indexOf(theme);
        if (i < 0)
            return;
        if (places.isEmpty()) {
            themes.remove(i);
            return;
        }
        // The last one takes the place of the one leaving.
        PlatformTheme *last = themes.last();
        themes[i] = last;
        places[last] = i;
        themes.removeLast();
        places.remove(theme);
    }
    // The item listened to (null for other objects and for items already going away).
    QQuickItem *item = nullptr;
    // A popup's parentChanged.
    QMetaObject::Connection connection;
};

// Looks again for the themes passing through an object that was given another parent.
void reresolvePassing(const QObject *object);

class ChainListener : public QQuickItemChangeListener
{
public:
    static constexpr QQuickItemPrivate::ChangeTypes types = QQuickItemPrivate::Parent | QQuickItemPrivate::Destroyed;
    void itemParentChanged(QQuickItem *item, QQuickItem *) override { reresolvePassing(item); }
    void itemDestroyed(QQuickItem *item) override;
};

struct Shared {
    // Themed object -> its theme.
    QHash<const QObject *, PlatformTheme *> themes;
    // Unthemed object -> themes whose chain to their themed ancestor passes through it.
    QHash<const QObject *, Passing> passing;
    ChainListener chainListener;
    QSet<BasicTheme *> basicThemes;
    QHash<qint64, std::shared_ptr<const Palette>> paletteCache;
    // Every colour block in use, to share one between themes with the same colours, and
    // the one last found or made, which the next theme recoloured usually wants too.
    struct ColorBlock {
        const Palette *colors; // readable while `owner` has not expired
        std::weak_ptr<const Palette> owner;
    };
    std::vector<ColorBlock> colorBlocks;
    size_t lastColorBlock = 0;
    // Staging areas of the themes' change trackers, kept for the next tracker.
    std::vector<std::unique_ptr<Palette>> freeStages;
    QPointer<ApplicationWatcher> watcher;
    // The fonts every theme starts with, looked up once per font change: asking the font
    // database costs a font-configuration lookup, and even a default-constructed font (the
    // application font) takes the application's font lock.
    std::optional<PlatformThemePrivate::Fonts> fonts;
};

// Never destroyed: themes that outlive static destruction must still find it.
Shared &shared()
{
    static Shared *s = new Shared;
    return *s;
}

void ChainListener::itemDestroyed(QQuickItem *item)
{
    // Its listeners are dropped with it; the themes still naming it look again as the
    // items below are unparented, and find no entry to leave.
    auto &passing = shared().passing;
    const auto it = passing.find(item);
    if (it != passing.end()) {
        QObject::disconnect(it->connection);
        passing.erase(it);
    }
}

void reresolvePassing(const QObject *object)
{
    auto &passing = shared().passing;
    auto it = passing.constFind(object);
    if (it == passing.cend())
        return;
    const QVarLengthArray<PlatformTheme *, 16> themes(it->themes.cbegin(), it->themes.cend());
    for (PlatformTheme *theme : themes) {
        // Reacting to one theme's change may destroy another or move it elsewhere:
        // only themes still passing through the object are looked at.
        it = passing.constFind(object);
        if (it == passing.cend())
            return;
        if (it->contains(theme) && theme->inherit())
            PlatformThemePrivate::of(theme)->resolve();
    }
}

bool ApplicationWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != QCoreApplication::instance())
        return false;
    if (event->type() == QEvent::ApplicationPaletteChange) {
        shared().paletteCache.clear();
        const auto themes = shared().basicThemes;
        for (BasicTheme *theme : themes)
            theme->applyPalette();
    } else if (event->type() == QEvent::ApplicationFontChange) {
        shared().fonts.reset();
        const auto themes = shared().basicThemes;
        for (BasicTheme *theme : themes)
            theme->applyFonts();
    }
    return false;
}

void ensureApplicationWatcher()
{
    Shared &s = shared();
    QCoreApplication *app = QCoreApplication::instance();
    if (s.watcher || !app)
        return;
    s.watcher = new ApplicationWatcher(app);
    app->installEventFilter(s.watcher);
    if (auto guiApp = qobject_cast<QGuiApplication *>(app)) {
        QObject::connect(guiApp, &QGuiApplication::fontDatabaseChanged, s.watcher, [] {
            shared().fonts.reset();
            const auto themes = shared().basicThemes;
            for (BasicTheme *theme : themes)
                theme->applyFonts();
        });
    }
}

// The application's font, the smallest readable and the fixed font of the system.
const PlatformThemePrivate::Fonts &systemFonts()
{
    ensureApplicationWatcher();
    Shared &s = shared();
    if (!s.watcher) {
        // No application: no font database and no font changes.
        static const PlatformThemePrivate::Fonts plain;
        return plain;
    }
    if (!s.fonts) {
        s.fonts = PlatformThemePrivate::Fonts{QGuiApplication::font(), QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont),
                                QFontDatabase::systemFont(QFontDatabase::FixedFont)};
    }
    return *s.fonts;
}

QColor mix(const QColor &base, const QColor &tint, qreal amount)
{
    const auto channel = [amount](float a, float b) { return a + (b - a) * float(amount); };
    return QColor::fromRgbF(channel(base.redF(), tint.redF()), channel(base.greenF(), tint.greenF()),
                            channel(base.blueF(), tint.blueF()), channel(base.alphaF(), tint.alphaF()));
}

Palette paletteColors(int set, PlatformTheme::ColorGroup group)
{
    using P = PlatformThemePrivate;
    const QPalette palette = QGuiApplication::palette();
    const auto g = static_cast<QPalette::ColorGroup>(group);
    const auto role = [&](QPalette::ColorRole r) { return palette.color(g, r); };

    QPalette::ColorRole backgroundRole = QPalette::Window;
    QPalette::ColorRole alternateRole = QPalette::AlternateBase;
    QPalette::ColorRole textRole = QPalette::WindowText;
    switch (set) {
    case PlatformTheme::View:
        backgroundRole = QPalette::Base;
        textRole = QPalette::Text;
        break;
    case PlatformTheme::Button:
        backgroundRole = QPalette::Button;
        alternateRole = QPalette::Mid;
        textRole = QPalette::ButtonText;
        break;
    case PlatformTheme::Selection:
        backgroundRole = QPalette::Highlight;
        alternateRole = QPalette::Highlight;
        textRole = QPalette::HighlightedText;
        break;
    case PlatformTheme::Tooltip:
        backgroundRole = QPalette::ToolTipBase;
        alternateRole = QPalette::ToolTipBase;
        textRole = QPalette::ToolTipText;
        break;
    case PlatformTheme::Complementary:
        backgroundRole = QPalette::WindowText;
        alternateRole = QPalette::WindowText;
        textRole = QPalette::Window;
        break;
    default: // Window, Header and every unknown set
        break;
    }

    Palette c;
    const QColor background = role(backgroundRole);
    c[P::TextColor] = role(textRole);
    c[P::DisabledTextColor] = palette.color(QPalette::Disabled, textRole);
    c[P::HighlightedTextColor] = role(QPalette::HighlightedText);
    c[P::ActiveTextColor] = role(QPalette::Highlight);
    c[P::LinkColor] = role(QPalette::Link);
    c[P::VisitedLinkColor] = role(QPalette::LinkVisited);
    c[P::NegativeTextColor] = QColor(0xda, 0x44, 0x53);
    c[P::NeutralTextColor] = QColor(0xf6, 0x74, 0x00);
    c[P::PositiveTextColor] = QColor(0x27, 0xae, 0x60);
    c[P::HighlightColor] = role(QPalette::Highlight);
    c[P::BackgroundColor] = background;
    c[P::AlternateBackgroundColor] = set == PlatformTheme::Selection ? background.lighter(115) : role(alternateRole);
    c[P::ActiveBackgroundColor] = mix(background, c[P::HighlightColor], 0.3);
    c[P::LinkBackgroundColor] = mix(background, c[P::LinkColor], 0.2);
    c[P::VisitedLinkBackgroundColor] = mix(background, c[P::VisitedLinkColor], 0.2);
    c[P::NegativeBackgroundColor] = mix(background, c[P::NegativeTextColor], 0.2);
    c[P::NeutralBackgroundColor] = mix(background, c[P::NeutralTextColor], 0.2);
    c[P::PositiveBackgroundColor] = mix(background, c[P::PositiveTextColor], 0.2);
    c[P::HoverColor] = role(QPalette::Highlight);
    c[P::FocusColor] = role(QPalette::Highlight);
    return c;
}

} // namespace

// ---------------------------------------------------------------------------------------

// Every theme starts with this block, until it is given colours.
const std::shared_ptr<const Palette> &invalidColors()
{
    static const auto *block = new std::shared_ptr<const Palette>(std::make_shared<Palette>());
    return *block;
}

namespace {

// A colour is its colour model and five 16-bit fields, the first 14 of its 16 bytes (the rest is
// padding). Equal bytes are the same colour; a block shared between themes must hold
// exactly the colours each of them was given.
static_assert(sizeof(QColor) == 16 && std::is_trivially_copyable_v<QColor>);
constexpr size_t colorBytes = 14;

bool sameBits(const QColor &a, const QColor &b)
{
    // Two overlapping eight-byte words cover the fourteen bytes.
    quint64 a0, a1, b0, b1;
    std::memcpy(&a0, &a, 8);
    std::memcpy(&b0, &b, 8);
    std::memcpy(&a1, reinterpret_cast<const char *>(&a) + colorBytes - 8, 8);
    std::memcpy(&b1, reinterpret_cast<const char *>(&b) + colorBytes - 8, 8);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}

// QColor's own comparison (fuzzy for HSL and extended RGB), after the cheap exact one.
bool sameColor(const QColor &a, const QColor &b)
{
    return sameBits(a, b) || a == b;
}

// Sets and groups differ first in their backgrounds, where many share their text colours:
// comparisons start there.
constexpr int roleAt(int i)
{
    return (PlatformThemePrivate::BackgroundColor + i) % PlatformThemePrivate::ColorCount;
}

bool sameBlock(const Palette &a, const Palette &b)
{
    if (!sameBits(a[PlatformThemePrivate::BackgroundColor], b[PlatformThemePrivate::BackgroundColor]))
        return false;
    quint64 differ = 0;
    for (int i = 0; i < PlatformThemePrivate::ColorCount; ++i)
        differ |= !sameBits(a[i], b[i]);
    return !differ;
}

// The block in use holding exactly `values`, made when there is none.
std::shared_ptr<const Palette> sharedBlock(const Palette &values)
{
    Shared &s = shared();
    auto &blocks = s.colorBlocks;
    if (s.lastColorBlock < blocks.size()) {
        const Shared::ColorBlock &last = blocks[s.lastColorBlock];
        // Usually a copy of that very block, padding and all: one memcmp settles it.
        if (!last.owner.expired()
            && (std::memcmp(last.colors, &values, sizeof(Palette)) == 0 || sameBlock(*last.colors, values)))
            return last.owner.lock();
    }
    for (size_t i = 0; i < blocks.size();) {
        if (blocks[i].owner.expired()) {
            blocks[i] = std::move(blocks.back());
            blocks.pop_back();
            continue;
        }
        if (sameBlock(*blocks[i].colors, values)) {
            s.lastColorBlock = i;
            return blocks[i].owner.lock();
        }
        ++i;
    }
    auto block = std::make_shared<const Palette>(values);
    s.lastColorBlock = blocks.size();
    blocks.push_back({block.get(), block});
    return block;
}

} // namespace

PlatformThemePrivate::PlatformThemePrivate(PlatformTheme *theme, const Fonts &fonts)
    : q(theme)
    , colors(invalidColors())
    , defaultFont(fonts.application)
    , smallFont(fonts.small)
    , fixedWidthFont(fonts.fixed)
{
}

PlatformThemePrivate::~PlatformThemePrivate() = default;

void PlatformThemePrivate::itemParentChanged(QQuickItem *, QQuickItem *)
{
    if (inherit)
        resolve();
}

void PlatformThemePrivate::itemEnabledChanged(QQuickItem *)
{
    updateColorGroup();
}

bool PlatformThemePrivate::isDying(const QObject *object)
{
    return QObjectPrivate::get(object)->wasDeleted;
}

QObject *PlatformThemePrivate::chainParent(QObject *object)
{
    // While an object is torn down its QML meta-object still answers casts to its old
    // type, but the type's own data is gone: treat it as the plain object it now is.
    if (isDying(object))
        return object->parent();
    // A flag instead of a cast: most objects on a chain are items, and every theme walks one.
    if (object->isQuickItemType()) {
        auto item = static_cast<QQuickItem *>(object);
        // A popup's own item hangs below the overlay (or nowhere while closed): its
        // contents belong to the popup, and through it to the item holding the popup.
        if (auto popupItem = qobject_cast<QQuickPopupItem *>(item)) {
            if (QQuickPopup *popup = static_cast<QQuickPopupItemPrivate *>(QQuickItemPrivate::get(popupItem))->popup)
                return popup;
        }
        if (QQuickItem *parent = item->parentItem())
            return parent;
        return item->parent();
    }
    if (auto popup = qobject_cast<QQuickPopup *>(object)) {
        if (QQuickItem *parent = popup->parentItem())
            return parent;
    }
    return object->parent();
}

void PlatformThemePrivate::init()
{
    owner = q->parent();
    if (!owner) {
        initialized = true;
        return;
    }
    Shared &s = shared();
    // An object keeps the theme it had first.
    if (PlatformTheme *&slot = s.themes[owner]; !slot)
        slot = q;

    if (owner->isQuickItemType()) {
        auto item = static_cast<QQuickItem *>(owner);
        listenedItem = item;
        QQuickItemPrivate::get(item)->addItemChangeListener(this, QQuickItemPrivate::Parent | QQuickItemPrivate::Enabled);
        group = item->isEnabled() ? PlatformTheme::Active : PlatformTheme::Disabled;
    } else if (auto popup = qobject_cast<QQuickPopup *>(owner)) {
        QObject::connect(popup, &QQuickPopup::parentChanged, q, [this] {
            if (inherit)
                resolve();
        });
    } else {
        parentFilter = new ParentChangeFilter(this, q);
    }

    resolve();
    initialized = true;

    // Themes further down that followed a theme above this object now follow this one.
    reresolvePassing(owner);
}

void PlatformThemePrivate::teardown()
{
    // Trackers still open on this theme leave it alone when they end.
    for (PlatformThemeChangeTracker *t = std::exchange(innermostTracker, nullptr); t; t = t->m_outer)
        t->m_theme = nullptr;
    dropStaged();
    Shared &s = shared();
    delete parentFilter;
    parentFilter = nullptr;
    // A theme usually goes with its item, as the item's child: by then the item's list of
    // listeners is being torn down and must not be touched.
    if (listenedItem && !isDying(listenedItem))
        QQuickItemPrivate::get(listenedItem)->removeItemChangeListener(this, QQuickItemPrivate::Parent | QQuickItemPrivate::Enabled);
    listenedItem = nullptr;
    if (owner) {
        auto it = s.themes.find(owner);
        if (it != s.themes.end() && it.value() == q)
            s.themes.erase(it);
    }
    leaveChain();
    follow(nullptr);
    const auto orphans = followerList();
    // They still name this theme as the one they followed (it is alive until the base
    // destructor ends), so their theme-data event reports it as the previous value.
    for (PlatformThemePrivate *p = std::exchange(firstFollower, nullptr); p;) {
        PlatformThemePrivate *next = p->nextSibling;
        p->previousSibling = p->nextSibling = nullptr;
        p = next;
    }
    for (PlatformTheme *theme : orphans)
        theme->d->resolve();
}

void PlatformThemePrivate::resolve()
{
    PlatformThemeChangeTracker tracker(initialized ? q : nullptr);
    Shared &s = shared();

    PlatformTheme *found = nullptr;
    QVarLengthArray<QObject *, 8> walk;
    if (inherit && owner) {
        QObject *object = chainParent(owner);
        // The bound only protects against pathological parent cycles.
        for (int depth = 0; object && depth < 512; ++depth) {
            const auto it = s.themes.constFind(object);
            if (it != s.themes.cend() && it.value() != q) {
                found = it.value();
                break;
            }
            walk.append(object);
            object = chainParent(object);
        }
    }
    // The chain is usually what it was (a theme looks again when its item is parented
    // and when the item's ancestors are): keep the common start.
    qsizetype same = 0;
    while (same < chain.size() && same < walk.size() && chain.at(same) == walk.at(same))
        ++same;
    leaveChain(same);
    for (qsizetype i = same; i < walk.size(); ++i) {
        QObject *object = walk.at(i);
        chain.append(object);
        Passing &passing = s.passing[object];
        if (passing.themes.isEmpty() && !passing.item && !passing.connection) {
            // An object that is going away has nothing left to watch.
            if (!isDying(object)) {
                if (object->isQuickItemType()) {
                    auto item = static_cast<QQuickItem *>(object);
                    QQuickItemPrivate::get(item)->addItemChangeListener(&s.chainListener, ChainListener::types);
                    passing.item = item;
                } else if (auto popup = qobject_cast<QQuickPopup *>(object)) {
                    passing.connection = QObject::connect(popup, &QQuickPopup::parentChanged, popup,
                                                          [popup] { reresolvePassing(popup); });
                }
            }
        }
        passing.add(q);
    }

    if (followed == found) {
        updateEffectiveSet();
        return;
    }
    PlatformTheme *previous = followed;
    follow(found);
    // The set that follows from the new theme data is stored before the data event is
    // sent, so that a reaction to it already sees the set in force (and a subclass
    // recomputing its colours does so once, not for the old set and then the new).
    const int previousSet = effectiveSet;
    effectiveSet = (inherit && followed) ? followed->d->effectiveSet : ownSet;
    if (initialized) {
        PlatformThemeEvents::DataChangedEvent event(q, previous, found);
        QCoreApplication::sendEvent(q, &event);
    }
    if (effectiveSet != previousSet)
        announceSet(previousSet);
}

void PlatformThemePrivate::leaveChain(qsizetype from)
{
    Shared &s = shared();
    for (qsizetype i = from; i < chain.size(); ++i) {
        const auto it = s.passing.find(chain.at(i));
        if (it == s.passing.end())
            continue;
        it->remove(q);
        if (!it->themes.isEmpty())
            continue;
        // The entry is dropped when its item goes, so an item named here is still alive.
        if (it->item)
            QQuickItemPrivate::get(it->item)->removeItemChangeListener(&s.chainListener, ChainListener::types);
        QObject::disconnect(it->connection);
        s.passing.erase(it);
    }
    chain.resize(from);
}

void PlatformThemePrivate::follow(PlatformTheme *theme)
{
    if (followed) {
        PlatformThemePrivate *leader = followed->d.get();
        if (previousSibling)
            previousSibling->nextSibling = nextSibling;
        else
            leader->firstFollower = nextSibling;
        if (nextSibling)
            nextSibling->previousSibling = previousSibling;
        previousSibling = nextSibling = nullptr;
    }
    followed = theme;
    if (theme) {
        PlatformThemePrivate *leader = theme->d.get();
        nextSibling = leader->firstFollower;
        if (nextSibling)
            nextSibling->previousSibling = this;
        leader->firstFollower = this;
    }
}

QVarLengthArray<PlatformTheme *, 16> PlatformThemePrivate::followerList() const
{
    QVarLengthArray<PlatformTheme *, 16> list;
    for (const PlatformThemePrivate *p = firstFollower; p; p = p->nextSibling)
        list.append(p->q);
    return list;
}

void PlatformThemePrivate::updateEffectiveSet()
{
    const int set = (inherit && followed) ? followed->d->effectiveSet : ownSet;
    if (set == effectiveSet)
        return;
    const int previous = effectiveSet;
    effectiveSet = set;
    announceSet(previous);
}

void PlatformThemePrivate::announceSet(int previous)
{
    const int set = effectiveSet;
    if (initialized) {
        PlatformThemeChangeTracker tracker(q);
        PlatformThemeEvents::ColorSetChangedEvent event(q, PlatformTheme::ColorSet(previous), PlatformTheme::ColorSet(set));
        QCoreApplication::sendEvent(q, &event);
        notify(PendingColorSet);
    }
    if (!firstFollower)
        return;
    const auto below = followerList();
    for (PlatformTheme *theme : below)
        theme->d->updateEffectiveSet();
}

void PlatformThemePrivate::updateColorGroup()
{
    auto item = qobject_cast<QQuickItem *>(owner);
    const auto newGroup = (item && !item->isEnabled()) ? PlatformTheme::Disabled : PlatformTheme::Active;
    if (newGroup == group)
        return;
    const auto previous = group;
    group = newGroup;
    if (initialized) {
        PlatformThemeChangeTracker tracker(q);
        PlatformThemeEvents::ColorGroupChangedEvent event(q, previous, newGroup);
        QCoreApplication::sendEvent(q, &event);
        notify(PendingColorGroup);
    }
}

void PlatformThemePrivate::startStaging(Color role, const QColor &color)
{
    if (trackerDepth == 0) {
        // On its own, a setter is a change of one colour.
        PlatformThemeChangeTracker tracker(q);
        setColor(role, color);
        return;
    }
    auto &stages = shared().freeStages;
    if (stages.empty()) {
        staged = new Colors;
    } else {
        staged = stages.back().release();
        stages.pop_back();
    }
    (*staged)[role] = color;
    stagedMask |= 1u << role;
}

void PlatformThemePrivate::commitStaged()
{
    Colors &values = *staged;
    const Colors &current = *colors;
    constexpr quint32 allRoles = (1u << ColorCount) - 1;
    // A plug-in recolouring a theme with what it already shows gives it a byte copy of
    // its own block: one memcmp settles that.
    if (stagedMask == allRoles && std::memcmp(&values, &current, sizeof(Colors)) == 0) {
        dropStaged();
        return;
    }
    bool changed = false;
    for (int i = 0; i < ColorCount && !changed; ++i) {
        const int role = roleAt(i);
        changed = (stagedMask & (1u << role)) && !sameColor(values[role], current[role]);
    }
    if (changed) {
        if (stagedMask != allRoles) {
            for (int role = 0; role < ColorCount; ++role) {
                if (!(stagedMask & (1u << role)))
                    values[role] = current[role];
            }
        }
        colors = sharedBlock(values);
        pending |= PendingColors;
    }
    dropStaged();
}

void PlatformThemePrivate::dropStaged()
{
    if (!staged)
        return;
    shared().freeStages.emplace_back(std::exchange(staged, nullptr));
    stagedMask = 0;
}

void PlatformThemePrivate::notify(quint8 what)
{
    if (trackerDepth > 0) {
        pending |= what;
        return;
    }
    if (what & PendingColorSet)
        Q_EMIT q->colorSetChanged();
    if (what & PendingColorGroup)
        Q_EMIT q->colorGroupChanged();
    if (what & PendingColors)
        Q_EMIT q->colorsChanged();
    if (what & PendingDefaultFont)
        Q_EMIT q->defaultFontChanged();
    if (what & PendingSmallFont)
        Q_EMIT q->smallFontChanged();
    if (what & PendingFixedFont)
        Q_EMIT q->fixedWidthFontChanged();
}

void PlatformThemePrivate::flushPending()
{
    const quint8 what = std::exchange(pending, 0);
    if (what)
        notify(what);
}

// ---------------------------------------------------------------------------------------

PlatformTheme::PlatformTheme(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PlatformThemePrivate>(this, systemFonts()))
{
    d->init();
}

PlatformTheme::~PlatformTheme()
{
    d->teardown();
}

PlatformTheme::ColorSet PlatformTheme::colorSet() const
{
    return static_cast<ColorSet>(d->effectiveSet);
}

void PlatformTheme::setColorSet(int set)
{
    if (d->ownSet == set)
        return;
    d->ownSet = set;
    d->updateEffectiveSet();
}

bool PlatformTheme::inherit() const
{
    return d->inherit;
}

void PlatformTheme::setInherit(bool inherit)
{
    if (d->inherit == inherit)
        return;
    d->inherit = inherit;
    d->resolve();
    Q_EMIT inheritChanged();
}

PlatformTheme::ColorGroup PlatformTheme::colorGroup() const
{
    return d->group;
}

#define TESSARO_THEME_COLOR(getter, setter, role)                                                                      \
    QColor PlatformTheme::getter() const                                                                               \
    {                                                                                                                  \
        return d->color(PlatformThemePrivate::role);                                                                   \
    }                                                                                                                  \
    void PlatformTheme::setter(const QColor &color)                                                                    \
    {                                                                                                                  \
        d->setColor(PlatformThemePrivate::role, color);                                                                \
    }

TESSARO_THEME_COLOR(textColor, setTextColor, TextColor)
TESSARO_THEME_COLOR(disabledTextColor, setDisabledTextColor, DisabledTextColor)
TESSARO_THEME_COLOR(highlightedTextColor, setHighlightedTextColor, HighlightedTextColor)
TESSARO_THEME_COLOR(activeTextColor, setActiveTextColor, ActiveTextColor)
TESSARO_THEME_COLOR(linkColor, setLinkColor, LinkColor)
TESSARO_THEME_COLOR(visitedLinkColor, setVisitedLinkColor, VisitedLinkColor)
TESSARO_THEME_COLOR(negativeTextColor, setNegativeTextColor, NegativeTextColor)
TESSARO_THEME_COLOR(neutralTextColor, setNeutralTextColor, NeutralTextColor)
TESSARO_THEME_COLOR(positiveTextColor, setPositiveTextColor, PositiveTextColor)
TESSARO_THEME_COLOR(highlightColor, setHighlightColor, HighlightColor)
TESSARO_THEME_COLOR(backgroundColor, setBackgroundColor, BackgroundColor)
TESSARO_THEME_COLOR(alternateBackgroundColor, setAlternateBackgroundColor, AlternateBackgroundColor)
TESSARO_THEME_COLOR(activeBackgroundColor, setActiveBackgroundColor, ActiveBackgroundColor)
TESSARO_THEME_COLOR(linkBackgroundColor, setLinkBackgroundColor, LinkBackgroundColor)
TESSARO_THEME_COLOR(visitedLinkBackgroundColor, setVisitedLinkBackgroundColor, VisitedLinkBackgroundColor)
TESSARO_THEME_COLOR(negativeBackgroundColor, setNegativeBackgroundColor, NegativeBackgroundColor)
TESSARO_THEME_COLOR(neutralBackgroundColor, setNeutralBackgroundColor, NeutralBackgroundColor)
TESSARO_THEME_COLOR(positiveBackgroundColor, setPositiveBackgroundColor, PositiveBackgroundColor)
TESSARO_THEME_COLOR(hoverColor, setHoverColor, HoverColor)
TESSARO_THEME_COLOR(focusColor, setFocusColor, FocusColor)

#undef TESSARO_THEME_COLOR

void PlatformThemePrivate::adoptColors(std::shared_ptr<const Colors> block)
{
    if (block == colors)
        return;
    const Colors &current = *colors;
    const Colors &values = *block;
    bool changed = false;
    for (int i = 0; i < ColorCount && !changed; ++i)
        changed = !sameColor(values[roleAt(i)], current[roleAt(i)]);
    // Taken over even when equal: the next setting of the same block returns at once.
    colors = std::move(block);
    if (changed)
        notify(PendingColors);
}

// Fonts compare equal across resolve masks; a font that only becomes explicit is a change too.
// An equal font given as another copy is kept (and new themes start with it), so that the
// next theme given the same font compares it by identity: a plug-in looks the system's
// fonts up itself, as separate copies, and gives every theme the same ones.
#define TESSARO_THEME_FONT(getter, setter, member, startMember, pending)                           \
    QFont PlatformTheme::getter() const                                                            \
    {                                                                                               \
        return d->member;                                                                           \
    }                                                                                               \
    void PlatformTheme::setter(const QFont &font)                                                  \
    {                                                                                               \
        if (d->member.resolveMask() == font.resolveMask()) {                                       \
            if (d->member.isCopyOf(font))                                                           \
                return;                                                                             \
            if (d->member == font) {                                                                \
                Shared &s = shared();                                                               \
                if (s.fonts && s.fonts->startMember.isCopyOf(d->member))                            \
                    s.fonts->startMember = font;                                                    \
                d->member = font;                                                                   \
                return;                                                                             \
            }                                                                                       \
        }                                                                                           \
        d->member = font;                                                                           \
        d->notify(PlatformThemePrivate::pending);                                                   \
    }

TESSARO_THEME_FONT(defaultFont, setDefaultFont, defaultFont, application, PendingDefaultFont)
TESSARO_THEME_FONT(smallFont, setSmallFont, smallFont, small, PendingSmallFont)
TESSARO_THEME_FONT(fixedWidthFont, setFixedWidthFont, fixedWidthFont, fixed, PendingFixedFont)

#undef TESSARO_THEME_FONT

bool PlatformTheme::useAlternateBackgroundColor() const
{
    return d->useAlternateBackgroundColor;
}

void PlatformTheme::setUseAlternateBackgroundColor(bool use)
{
    if (d->useAlternateBackgroundColor == use)
        return;
    d->useAlternateBackgroundColor = use;
    Q_EMIT useAlternateBackgroundColorChanged();
}

qreal PlatformTheme::frameContrast() const
{
    return 0.2;
}

bool PlatformTheme::supportsIconColoring() const
{
    return d->supportsIconColoring;
}

void PlatformTheme::setSupportsIconColoring(bool supports)
{
    if (d->supportsIconColoring == supports)
        return;
    d->supportsIconColoring = supports;
    Q_EMIT supportsIconColoringChanged();
}

QIcon PlatformTheme::iconFromTheme(const QString &name, const QColor &customColor)
{
    const QIcon icon = QIcon::fromTheme(name);
    if (!customColor.isValid() || customColor.alpha() == 0 || icon.isNull())
        return icon;
    QIcon tinted;
    for (int size : {16, 22, 32, 48, 64}) {
        QPixmap pixmap = icon.pixmap(size, size);
        if (pixmap.isNull())
            continue;
        QPainter painter(&pixmap);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), customColor);
        painter.end();
        tinted.addPixmap(pixmap);
    }
    return tinted;
}

PlatformTheme *PlatformTheme::qmlAttachedProperties(QObject *object)
{
    if (PlatformPluginFactory *factory = defaultPlatformFactory()) {
        if (PlatformTheme *theme = factory->makeTheme(object))
            return theme;
    }
    return new BasicTheme(object);
}

bool PlatformTheme::event(QEvent *event)
{
    return QObject::event(event);
}

// ---------------------------------------------------------------------------------------

PlatformThemeChangeTracker::PlatformThemeChangeTracker(PlatformTheme *theme, PropertyChanges changes)
    : m_theme(theme)
{
    if (!theme)
        return;
    m_outer = std::exchange(theme->d->innermostTracker, this);
    ++theme->d->trackerDepth;
    quint8 held = 0;
    if (changes & ColorSet)
        held |= PlatformThemePrivate::PendingColorSet;
    if (changes & ColorGroup)
        held |= PlatformThemePrivate::PendingColorGroup;
    if (changes & Color)
        held |= PlatformThemePrivate::PendingColors;
    if (changes & Font)
        held |= PlatformThemePrivate::PendingDefaultFont | PlatformThemePrivate::PendingSmallFont
            | PlatformThemePrivate::PendingFixedFont;
    theme->d->pending |= held;
}

PlatformThemeChangeTracker::~PlatformThemeChangeTracker()
{
    if (!m_theme)
        return;
    m_theme->d->innermostTracker = m_outer;
    if (--m_theme->d->trackerDepth == 0) {
        if (m_theme->d->staged)
            m_theme->d->commitStaged();
        m_theme->d->flushPending();
    }
}

// ---------------------------------------------------------------------------------------

BasicTheme::BasicTheme(QObject *parent)
    : PlatformTheme(parent)
{
    ensureApplicationWatcher();
    shared().basicThemes.insert(this);
    applyFonts();
    applyPalette();
}

BasicTheme::~BasicTheme()
{
    shared().basicThemes.remove(this);
}

void BasicTheme::applyPalette()
{
    const int set = colorSet();
    const ColorGroup group = colorGroup();
    // Sets are kept as given (any int); the key keeps them apart per group.
    const qint64 key = qint64(set) * 4 + int(group);
    Shared &s = shared();
    auto it = s.paletteCache.constFind(key);
    if (it == s.paletteCache.cend())
        it = s.paletteCache.insert(key, std::make_shared<const Palette>(paletteColors(set, group)));
    PlatformThemePrivate::of(this)->adoptColors(it.value());
}

void BasicTheme::applyFonts()
{
    const PlatformThemePrivate::Fonts &fonts = systemFonts();
    PlatformThemeChangeTracker tracker(this);
    setDefaultFont(fonts.application);
    setSmallFont(fonts.small);
    setFixedWidthFont(fonts.fixed);
}

bool BasicTheme::event(QEvent *event)
{
    if (event->type() == PlatformThemeEvents::DataChangedEvent::type
        || event->type() == PlatformThemeEvents::ColorSetChangedEvent::type
        || event->type() == PlatformThemeEvents::ColorGroupChangedEvent::type) {
        applyPalette();
    }
    return PlatformTheme::event(event);
}

} // namespace Tessaro::Platform
