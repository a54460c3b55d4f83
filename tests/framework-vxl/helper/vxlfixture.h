// `VxlFixture` (module VxlTest): points the process at the fixture icon theme for QML tests.
#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqml.h>

class VxlFixture : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Where the fixture theme "solvane-fixture" lives (its PNGs can be loaded as files).
    Q_PROPERTY(QString iconThemeDir READ iconThemeDir CONSTANT FINAL)
public:
    using QObject::QObject;
    QString iconThemeDir() const;
    // Makes "solvane-fixture" the icon theme of the process.
    Q_INVOKABLE void useFixtureIconTheme() const;
    // How wide, in device pixels of the window's picture, the ink over a white ground is
    // inside `item`: from the first to the last column with a pixel at least half as dark
    // as the darkest one there. -1 outside a window. (Qt 6.4's grabImage() crops a
    // device-pixel picture by logical coordinates.)
    Q_INVOKABLE int inkWidth(QQuickItem *item) const;
};
