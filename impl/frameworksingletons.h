#pragma once

class QObject;

// The framework's singletons in the engine of `context`, or null without an engine: this
// module does not link the framework, and reads them by name.
QObject *frameworkUnits(const QObject *context);
QObject *frameworkColorUtils(const QObject *context);

// The framework's short duration (Tessaro.Units.shortDuration) in the engine of `context`,
// read when needed. 0 without an engine.
int frameworkShortDuration(const QObject *context);
