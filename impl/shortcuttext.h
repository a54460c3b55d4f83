#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// A key sequence as the platform writes it, for showing an action's shortcut beside its menu
// item. A Shortcut item could render it too, but it would register the key as well: with the
// same sequence as the action the key turns ambiguous and neither fires.
class ShortcutText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // `sequence` as an action holds it: a QKeySequence, its text ("Ctrl+E"), or a
    // QKeySequence::StandardKey, which gives its first binding on this platform.
    Q_INVOKABLE QString nativeText(const QVariant &sequence) const;
};
