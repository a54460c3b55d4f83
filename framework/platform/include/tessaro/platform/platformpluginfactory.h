// Entry point of a Tessaro platform plug-in.
#pragma once

#include <QObject>

#include "tessaroplatform_export.h"

namespace Tessaro::Platform {

class PlatformTheme;
class Units;

class TESSAROPLATFORM_EXPORT PlatformPluginFactory : public QObject
{
    Q_OBJECT
public:
    explicit PlatformPluginFactory(QObject *parent = nullptr);
    ~PlatformPluginFactory() override;

    // Both return a new object owned through `parent`.
    virtual PlatformTheme *makeTheme(QObject *parent) = 0;
    virtual Units *makeUnits(QObject *parent) = 0;
};

} // namespace Tessaro::Platform

#define PlatformPluginFactory_iid "org.quarn.tessaro.PlatformPluginFactory"
Q_DECLARE_INTERFACE(Tessaro::Platform::PlatformPluginFactory, PlatformPluginFactory_iid)
