/*
 * Normalises each accepted kind of shortcut value into one QKeySequence, then writes it in the
 * platform's native text.
 */
#include "shortcuttext.h"

#include <QKeySequence>

QString ShortcutText::nativeText(const QVariant &sequence) const
{
    QKeySequence keys;
    switch (sequence.typeId()) {
    case QMetaType::Int: {
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(QKeySequence::StandardKey(sequence.toInt()));
        // A standard key with no binding on this platform leaves keys empty, which yields an empty
        // string.
        if (!bindings.isEmpty())
            keys = bindings.first();
        break;
    }
    case QMetaType::QKeySequence:
        keys = sequence.value<QKeySequence>();
        break;
    default:
        keys = QKeySequence::fromString(sequence.toString());
        break;
    }
    return keys.toString(QKeySequence::NativeText);
}
