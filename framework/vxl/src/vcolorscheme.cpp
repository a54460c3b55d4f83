/*
 * Builds the colours of one colour set for one palette group. It starts from a built-in light
 * scheme, overlays the set's configuration group, then either applies an Inactive override group
 * or fades toward the background and applies a Disabled override group. The result is stored in a
 * private Colors record that the three accessors index by role. Configuration values go through
 * the same parser and group-apply helper for every key list.
 */
#include "vcolorscheme.h"

#include <array>

// A colour-scheme configuration holds one group per colour set:
//
//   [Colors:View]                 (likewise Colors:Window, Colors:Button, Colors:Selection,
//   BackgroundNormal=255,255,255   Colors:Tooltip, Colors:Complementary, Colors:Header)
//   ForegroundNormal=#1f2328
//
// Keys: BackgroundNormal, BackgroundAlternate, BackgroundActive, BackgroundLink,
// BackgroundVisited, BackgroundNegative, BackgroundNeutral, BackgroundPositive,
// ForegroundNormal, ForegroundInactive, ForegroundActive, ForegroundLink, ForegroundVisited,
// ForegroundNegative, ForegroundNeutral, ForegroundPositive, DecorationFocus, DecorationHover.
// Values are "r,g,b", "r,g,b,a" (0..255) or any name QColor accepts ("#rrggbb").
//
// The Inactive group uses the Active colours; a group "[Colors:<Set>][Inactive]" with the same
// keys overrides single roles for it. The Disabled group fades every foreground and decoration
// halfway toward the set's normal background; "[Colors:<Set>][Disabled]" overrides roles after
// that. Anything missing or unreadable takes the built-in light scheme.

namespace {

// Each key array is indexed by its role enum: applyGroup writes roles[i] from keys[i], so the
// order here must match the enum order exactly.
constexpr std::array<const char *, VColorScheme::NBackgroundRoles> backgroundKeys{
    "BackgroundNormal", "BackgroundAlternate", "BackgroundActive", "BackgroundLink",
    "BackgroundVisited", "BackgroundNegative", "BackgroundNeutral", "BackgroundPositive"};
constexpr std::array<const char *, VColorScheme::NForegroundRoles> foregroundKeys{
    "ForegroundNormal", "ForegroundInactive", "ForegroundActive", "ForegroundLink",
    "ForegroundVisited", "ForegroundNegative", "ForegroundNeutral", "ForegroundPositive"};
constexpr std::array<const char *, VColorScheme::NDecorationRoles> decorationKeys{"DecorationFocus", "DecorationHover"};

// Indexed by ColorSet, so the order must follow that enum.
constexpr std::array<const char *, VColorScheme::NColorSets> setGroups{
    "Colors:View", "Colors:Window", "Colors:Button", "Colors:Selection",
    "Colors:Tooltip", "Colors:Complementary", "Colors:Header"};

// One colour per role, each array indexed by its role enum.
struct Colors
{
    std::array<QColor, VColorScheme::NBackgroundRoles> background;
    std::array<QColor, VColorScheme::NForegroundRoles> foreground;
    std::array<QColor, VColorScheme::NDecorationRoles> decoration;
};

// Straight interpolation of the encoded RGB floats and alpha: t=0 gives a and t=1 gives b.
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// The built-in light scheme ("Solvane Light"): calm greys with a blue accent.
Colors defaults(VColorScheme::ColorSet set)
{
    struct Base
    {
        const char *bgNormal, *bgAlternate, *fgNormal, *fgInactive;
    };
    // Rows follow ColorSet order; only the normal and alternate backgrounds and the normal and
    // inactive text differ per set, and the rest is derived below.
    static constexpr std::array<Base, VColorScheme::NColorSets> bases{{
        {"#ffffff", "#f4f5f6", "#1f2328", "#737a82"}, // View
        {"#eceef0", "#e2e5e8", "#1f2328", "#737a82"}, // Window
        {"#f7f8f9", "#bdc3c7", "#1f2328", "#737a82"}, // Button
        {"#3b7dd8", "#326cbd", "#ffffff", "#dbe6f6"}, // Selection
        {"#fbfbf4", "#f0f0e6", "#1f2328", "#737a82"}, // Tooltip
        {"#25282c", "#2e3237", "#f1f2f3", "#a4abb3"}, // Complementary
        {"#e4e7ea", "#d9dde1", "#1f2328", "#737a82"}, // Header
    }};
    // The constructor has already clamped set into range.
    const Base &base = bases[set];
    // Selection and Complementary have dark backgrounds, so they take the lighter accent variants.
    const bool dark = set == VColorScheme::Selection || set == VColorScheme::Complementary;

    Colors c;
    const QColor bg(QString::fromLatin1(base.bgNormal));
    c.background[VColorScheme::NormalBackground] = bg;
    c.background[VColorScheme::AlternateBackground] = QColor(QString::fromLatin1(base.bgAlternate));
    c.foreground[VColorScheme::NormalText] = QColor(QString::fromLatin1(base.fgNormal));
    c.foreground[VColorScheme::InactiveText] = QColor(QString::fromLatin1(base.fgInactive));
    c.foreground[VColorScheme::ActiveText] = dark ? QColor(0xa9, 0xcc, 0xff) : QColor(0x2b, 0x6c, 0xc9);
    c.foreground[VColorScheme::LinkText] = dark ? QColor(0xbf, 0xd9, 0xff) : QColor(0x1f, 0x63, 0xc7);
    c.foreground[VColorScheme::VisitedText] = dark ? QColor(0xd9, 0xc2, 0xf0) : QColor(0x80, 0x4a, 0xb8);
    c.foreground[VColorScheme::NegativeText] = dark ? QColor(0xff, 0x9e, 0xa3) : QColor(0xc9, 0x2f, 0x3a);
    c.foreground[VColorScheme::NeutralText] = dark ? QColor(0xff, 0xd0, 0x8a) : QColor(0xc7, 0x7a, 0x0e);
    c.foreground[VColorScheme::PositiveText] = dark ? QColor(0x9f, 0xe3, 0xb4) : QColor(0x27, 0x8f, 0x4d);
    // The tinted backgrounds sit a fifth of the way from the normal background to their text colour.
    c.background[VColorScheme::ActiveBackground] = mix(bg, c.foreground[VColorScheme::ActiveText], 0.2);
    // For example, the light active background from white and #2b6cc9 has red 255 + (43 - 255) *
    // 0.2 = 212.6, which comes to about 213.
    c.background[VColorScheme::LinkBackground] = mix(bg, c.foreground[VColorScheme::LinkText], 0.2);
    c.background[VColorScheme::VisitedBackground] = mix(bg, c.foreground[VColorScheme::VisitedText], 0.2);
    c.background[VColorScheme::NegativeBackground] = mix(bg, c.foreground[VColorScheme::NegativeText], 0.2);
    c.background[VColorScheme::NeutralBackground] = mix(bg, c.foreground[VColorScheme::NeutralText], 0.2);
    c.background[VColorScheme::PositiveBackground] = mix(bg, c.foreground[VColorScheme::PositiveText], 0.2);
    c.decoration[VColorScheme::FocusColor] = dark ? QColor(0xa9, 0xcc, 0xff) : QColor(0x3b, 0x7d, 0xd8);
    c.decoration[VColorScheme::HoverColor] = dark ? QColor(0x8f, 0xb8, 0xf0) : QColor(0x6e, 0xa1, 0xe6);
    return c;
}

// An invalid result tells applyGroup to keep the colour already there.
QColor parseColor(const QVariant &raw)
{
    if (!raw.isValid())
        return {};
    const QString text = raw.toString().trimmed();
    if (text.contains(u',')) {
        // A comma selects the component form: "10, 20,30" gives (10,20,30,255), while "1,2" or
        // "256,0,0" give an invalid colour.
        const auto parts = QStringView(text).split(u',');
        if (parts.size() != 3 && parts.size() != 4)
            return {};
        // Alpha stays 255 when only three parts are given.
        std::array<int, 4> v{0, 0, 0, 255};
        for (qsizetype i = 0; i < parts.size(); ++i) {
            bool ok = false;
            v[size_t(i)] = parts[i].trimmed().toInt(&ok);
            if (!ok || v[size_t(i)] < 0 || v[size_t(i)] > 255)
                return {};
        }
        return QColor(v[0], v[1], v[2], v[3]);
    }
    // Names and #rrggbb strings go to QColor; an unknown name yields an invalid colour.
    return QColor::fromString(text);
}

void applyGroup(Colors &c, const VSharedConfig &config, const QString &group)
{
    // The generic lambda serves all three arrays; keys and roles have equal sizes by the constants
    // they are declared with.
    auto apply = [&](auto &roles, const auto &keys) {
        for (size_t i = 0; i < keys.size(); ++i) {
            const QColor color = parseColor(config.value(group, QString::fromLatin1(keys[i])));
            if (color.isValid())
                roles[i] = color;
        }
    };
    // Keys absent from the group read as invalid QVariants and leave their roles untouched.
    apply(c.background, backgroundKeys);
    apply(c.foreground, foregroundKeys);
    apply(c.decoration, decorationKeys);
}

} // namespace

struct VColorScheme::Private
{
    Colors colors;
};

// The order is defaults, then the base group, then the group adjustment; each step only overwrites
// what the previous one produced.
VColorScheme::VColorScheme(QPalette::ColorGroup group, ColorSet set, VSharedConfigPtr config)
{
    // An out-of-range set falls back to View rather than indexing past setGroups.
    if (set < 0 || set >= NColorSets)
        set = View;
    // Every group other than Disabled and Inactive is treated as Active.
    if (group != QPalette::Disabled && group != QPalette::Inactive)
        group = QPalette::Active;
    if (!config)
        config = VSharedConfig::openConfig();

    auto p = std::make_shared<Private>();
    Colors &c = p->colors;
    c = defaults(set);
    const QString setGroup = QString::fromLatin1(setGroups[set]);
    applyGroup(c, *config, setGroup);

    if (group == QPalette::Inactive) {
        // The INI parser reads the header "[Colors:View][Inactive]" as the group
        // "Colors:View][Inactive", which is the name built here.
        applyGroup(c, *config, setGroup + QLatin1String("][Inactive"));
    } else if (group == QPalette::Disabled) {
        // The background is taken after the base override, so the fade follows a configured
        // background: #1f2328 text on white becomes roughly #8f9194.
        const QColor bg = c.background[NormalBackground];
        for (QColor &fg : c.foreground)
            fg = mix(fg, bg, 0.5);
        for (QColor &deco : c.decoration)
            deco = mix(deco, bg, 0.5);
        // Disabled overrides are applied after the fade, so configured colours are used as
        // written.
        applyGroup(c, *config, setGroup + QLatin1String("][Disabled"));
    }
    // d is set only once every colour is final.
    d = std::move(p);
}

VColorScheme::VColorScheme(const VColorScheme &other) = default;
VColorScheme &VColorScheme::operator=(const VColorScheme &other) = default;
VColorScheme::~VColorScheme() = default;

QBrush VColorScheme::background(BackgroundRole role) const
{
    // An out-of-range role reads the normal background instead of indexing past the array; the
    // colour becomes a solid brush.
    if (role < 0 || role >= NBackgroundRoles)
        role = NormalBackground;
    return d->colors.background[role];
}

QBrush VColorScheme::foreground(ForegroundRole role) const
{
    // An out-of-range role reads the normal text colour.
    if (role < 0 || role >= NForegroundRoles)
        role = NormalText;
    return d->colors.foreground[role];
}

QBrush VColorScheme::decoration(DecorationRole role) const
{
    // An out-of-range role reads the focus colour.
    if (role < 0 || role >= NDecorationRoles)
        role = FocusColor;
    return d->colors.decoration[role];
}
