#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickloader_p.h>

// A Loader for a decoration that shows only in some states: without an item its implicit size
// is 0, so a control that reads it takes no room for what it no longer shows. (Qt's Loader
// keeps the size of the last item it held, and its implicit size is read-only in QML.)
class DecorationLoader : public QQuickLoader
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DecorationLoader(QQuickItem *parent = nullptr);
};
