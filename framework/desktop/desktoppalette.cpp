/*
 * Builds a Qt palette from the desktop's colour scheme. paletteFromScheme reads the scheme's
 * Window, View, Button, Selection and Tooltip colour sets separately for the active, inactive and
 * disabled groups, and maps each set's backgrounds and foregrounds onto Qt's roles.
 * colorSchemeConfig gives the configuration the scheme is read from.
 */
#include "desktoppalette.h"

#include <vxl/vcolorscheme.h>

namespace Quarn {

VSharedConfigPtr colorSchemeConfig()
{
    // A cascading configuration, so values from more than one level of the configuration are
    // merged.
    return VSharedConfig::openConfig(QStringLiteral("quarnglobals"), VSharedConfig::CascadeConfig);
}

QPalette paletteFromScheme(const VSharedConfigPtr &config)
{
    // Roles not set below keep what a default-constructed QPalette holds.
    QPalette palette;
    // Each group is filled on its own, so a disabled button can differ from an active one.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const VColorScheme window(group, VColorScheme::Window, config);
        const VColorScheme view(group, VColorScheme::View, config);
        const VColorScheme button(group, VColorScheme::Button, config);
        const VColorScheme selection(group, VColorScheme::Selection, config);
        const VColorScheme tooltip(group, VColorScheme::Tooltip, config);

        // Taken once, because the five bevel shades at the end are all derived from it.
        const QColor buttonColor = button.background().color();
        // Captures the current group, so every call writes into that group only.
        const auto set = [&](QPalette::ColorRole role, const QBrush &brush) { palette.setBrush(group, role, brush); };
        set(QPalette::Window, window.background());
        set(QPalette::WindowText, window.foreground());
        set(QPalette::Base, view.background());
        set(QPalette::AlternateBase, view.background(VColorScheme::AlternateBackground));
        set(QPalette::Text, view.foreground());
        set(QPalette::PlaceholderText, view.foreground(VColorScheme::InactiveText));
        set(QPalette::Button, button.background());
        set(QPalette::ButtonText, button.foreground());
        set(QPalette::BrightText, selection.foreground());
        set(QPalette::Highlight, selection.background());
        set(QPalette::HighlightedText, selection.foreground());
        set(QPalette::ToolTipBase, tooltip.background());
        set(QPalette::ToolTipText, tooltip.foreground());
        set(QPalette::Link, view.foreground(VColorScheme::LinkText));
        set(QPalette::LinkVisited, view.foreground(VColorScheme::VisitedText));
        // The bevel shades around the button colour, as Qt derives them.
        set(QPalette::Light, buttonColor.lighter(150));
        set(QPalette::Midlight, buttonColor.lighter(125));
        set(QPalette::Mid, buttonColor.darker(150));
        set(QPalette::Dark, buttonColor.darker(200));
        set(QPalette::Shadow, QColor(Qt::black));
    }
    // The bevel shades follow the scheme's button colour: for example a button of 200 grey gives
    // Light at 150% lighter and Dark at 200% darker.
    return palette;
}

} // namespace Quarn
