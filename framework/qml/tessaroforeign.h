// QML registration of the platform library's classes, which know nothing of QML modules.
#pragma once

#include <QJSEngine>
#include <QtQml/qqml.h>

#include <tessaro/platform/platformprivate.h>
#include <tessaro/platform/platformtheme.h>
#include <tessaro/platform/units.h>

struct PlatformThemeForeign {
    Q_GADGET
    QML_FOREIGN(Tessaro::Platform::PlatformTheme)
    QML_NAMED_ELEMENT(Theme)
    QML_ATTACHED(Tessaro::Platform::PlatformTheme)
    QML_UNCREATABLE("Theme is an attached property")
};

struct IconSizesForeign {
    Q_GADGET
    QML_FOREIGN(Tessaro::Platform::IconSizes)
    QML_ANONYMOUS
};

struct UnitsForeign {
    Q_GADGET
    QML_FOREIGN(Tessaro::Platform::Units)
    QML_NAMED_ELEMENT(Units)
    QML_SINGLETON
public:
    // Every engine shares the process-wide units object, which the platform plug-in made.
    static Tessaro::Platform::Units *create(QQmlEngine *, QJSEngine *)
    {
        Tessaro::Platform::Units *units = Tessaro::Platform::unitsInstance();
        QJSEngine::setObjectOwnership(units, QJSEngine::CppOwnership);
        return units;
    }
};
