// The items' way to the attached theme of an item.
#pragma once

#include <tessaro/platform/platformtheme.h>

#include <QtQml/qqml.h>

namespace Tessaro {

// The theme attached to `object`, made only when `create` is true. The attaching function
// is looked up once: the templated qmlAttachedPropertiesObject() asks the type registry
// for it on every call, which cost more than the look-up of the theme itself.
inline Platform::PlatformTheme *attachedTheme(QObject *object, bool create)
{
    static const QQmlAttachedPropertiesFunc attach =
        qmlAttachedPropertiesFunction(nullptr, &Platform::PlatformTheme::staticMetaObject);
    return static_cast<Platform::PlatformTheme *>(qmlAttachedPropertiesObject(object, attach, create));
}

} // namespace Tessaro
