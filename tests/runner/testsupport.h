#pragma once

#include <QObject>
#include <QString>

// Helpers that QML tests reach as the singleton `SolvaneTest`.
class TestSupport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString configHome READ configHome CONSTANT)
public:
    using QObject::QObject;

    // The test run's own XDG_CONFIG_HOME, empty at start.
    QString configHome() const;
    // Writes `text` to a file below configHome (relative paths only). Returns success.
    Q_INVOKABLE bool writeConfigFile(const QString &relativePath, const QString &text) const;
    Q_INVOKABLE bool removeConfigFile(const QString &relativePath) const;
    // Sends an application palette change, as a desktop does when the colour scheme changes.
    Q_INVOKABLE void notifyPaletteChange() const;
};
