// The maker's colour-scheme library: the colours of one colour set and group.
#pragma once

#include <QBrush>
#include <QPalette>
#include <memory>

#include "vsharedconfig.h"
#include "vxl6colorscheme_export.h"

// Colours come from the groups "Colors:<Set>" of a colour-scheme configuration (the
// globals file "quarnglobals" unless a configuration is given); every missing entry
// falls back to the built-in light scheme.
class VXL6COLORSCHEME_EXPORT VColorScheme
{
public:
    enum ColorSet { View = 0, Window = 1, Button = 2, Selection = 3, Tooltip = 4, Complementary = 5, Header = 6, NColorSets };
    enum BackgroundRole { NormalBackground = 0, AlternateBackground = 1, ActiveBackground = 2, LinkBackground = 3,
                          VisitedBackground = 4, NegativeBackground = 5, NeutralBackground = 6, PositiveBackground = 7,
                          NBackgroundRoles };
    enum ForegroundRole { NormalText = 0, InactiveText = 1, ActiveText = 2, LinkText = 3, VisitedText = 4,
                          NegativeText = 5, NeutralText = 6, PositiveText = 7, NForegroundRoles };
    enum DecorationRole { FocusColor = 0, HoverColor = 1, NDecorationRoles };

    // A group outside 0..2 counts as Active; a set outside 0..6 as View... the caller
    // decides: the value is used as given when valid, else View.
    explicit VColorScheme(QPalette::ColorGroup group = QPalette::Normal, ColorSet set = View,
                          VSharedConfigPtr config = {});
    VColorScheme(const VColorScheme &other);
    VColorScheme &operator=(const VColorScheme &other);
    ~VColorScheme();

    QBrush background(BackgroundRole role = NormalBackground) const;
    QBrush foreground(ForegroundRole role = NormalText) const;
    QBrush decoration(DecorationRole role) const;

private:
    struct Private;
    std::shared_ptr<const Private> d;
};
