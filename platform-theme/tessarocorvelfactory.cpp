/*
 * Supplies the framework's plug-in objects: each makeTheme call returns a new CorvelDesktopTheme
 * and each makeUnits call a new Units, both built with the caller's parent.
 */
#include "tessarocorvelfactory.h"

#include "corveldesktoptheme.h"
#include "corvelunits.h"

TessaroCorvelFactory::TessaroCorvelFactory(QObject *parent)
    : Tessaro::Platform::PlatformPluginFactory(parent)
{
}

TessaroCorvelFactory::~TessaroCorvelFactory() = default;

Tessaro::Platform::PlatformTheme *TessaroCorvelFactory::makeTheme(QObject *parent)
{
    return new CorvelDesktopTheme(parent);
}

Tessaro::Platform::Units *TessaroCorvelFactory::makeUnits(QObject *parent)
{
    return new Units(parent);
}
