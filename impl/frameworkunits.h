#pragma once

class QObject;

// The framework's units singleton (Tessaro.Units) in the engine of `context`, or null
// without an engine: this module does not link the framework, and reads it by name.
QObject *frameworkUnits(QObject *context);

// The framework's short duration (Tessaro.Units.shortDuration) in the engine of `context`,
// read when needed. 0 without an engine.
int frameworkShortDuration(QObject *context);
