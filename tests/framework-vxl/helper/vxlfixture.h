// `VxlFixture` (module VxlTest): points the process at the fixture icon theme for QML tests.
#pragma once

#include <QObject>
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
};
