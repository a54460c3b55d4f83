#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QSaveFile>

QString TestSupport::configHome() const
{
    return qEnvironmentVariable("XDG_CONFIG_HOME");
}

static QString pathBelowConfigHome(const QString &relativePath)
{
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (home.isEmpty() || QDir::isAbsolutePath(relativePath))
        return {};
    const QString path = QDir::cleanPath(home + QLatin1Char('/') + relativePath);
    if (!path.startsWith(QDir::cleanPath(home) + QLatin1Char('/')))
        return {};
    return path;
}

bool TestSupport::writeConfigFile(const QString &relativePath, const QString &text) const
{
    const QString path = pathBelowConfigHome(relativePath);
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

bool TestSupport::removeConfigFile(const QString &relativePath) const
{
    const QString path = pathBelowConfigHome(relativePath);
    return !path.isEmpty() && QFile::remove(path);
}

void TestSupport::notifyPaletteChange() const
{
    // Setting an equal palette sends no change event; toggle through a different one.
    const QPalette original = QGuiApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::ToolTipBase, original.color(QPalette::ToolTipBase).darker(101));
    QGuiApplication::setPalette(changed);
    QGuiApplication::setPalette(original);
}
