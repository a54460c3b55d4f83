#pragma once

class QQmlComponent;
class QQmlEngine;
class QString;

// The component of one of this module's documents (a file name such as "FocusRect.qml"),
// made once per engine and kept until the engine goes: for native items that build a
// document's object themselves.
QQmlComponent *moduleComponent(QQmlEngine *engine, const QString &document);
