#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Base of the `Theme` singleton. A QML function cannot tell which object's binding called
// it, yet the separator colours must follow the colour set of the calling item; this type
// finds that item on the QML engine's call stack and hands out its framework theme.
class ThemeHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    // The attached framework theme (Tessaro.Theme) of the object whose binding or function
    // is running, skipping this object's own functions; this object's own theme when there
    // is no such caller (a call from C++). Null only without the framework.
    Q_INVOKABLE QObject *callerTheme() const;

private:
    QObject *callerScope() const;
};
