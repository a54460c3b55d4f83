#pragma once

class QObject;

// The framework's short duration (Tessaro.Units.shortDuration) in the engine of `context`,
// read when needed: this module does not link the framework. 0 without an engine.
int frameworkShortDuration(QObject *context);
