// Shared set-up of the platform theme tests: a private XDG configuration tree made
// before the application exists, and helpers to write configuration files into it.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// Constructed in main before the QGuiApplication, so the variables are set before Qt reads them.
class TestEnvironment
{
public:
    // Points both XDG configuration variables at directories under one temporary root and creates
    // them; QT_QPA_PLATFORM is set to offscreen only when it is empty or unset.
    TestEnvironment()
    {
        qputenv("XDG_CONFIG_HOME", configHome().toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", systemConfigDir().toLocal8Bit());
        QDir().mkpath(configHome());
        QDir().mkpath(systemConfigDir());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    static QString root()
    {
        // Function-static, so every caller shares one directory, created on first use and removed
        // at exit.
        static QTemporaryDir dir;
        return dir.path();
    }
    static QString configHome() { return root() + QLatin1String("/home"); }
    static QString systemConfigDir() { return root() + QLatin1String("/system"); }

    // Writes `text` as the file `name` in the user's configuration directory (or the
    // system one), replacing it.
    static bool writeConfig(const QString &name, const QByteArray &text, bool system = false)
    {
        QFile file((system ? systemConfigDir() : configHome()) + u'/' + name);
        // Truncate replaces any existing contents.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // True only when every byte was written.
        return file.write(text) == text.size();
    }
    static void removeConfig(const QString &name, bool system = false)
    {
        const QString path = (system ? systemConfigDir() : configHome()) + u'/' + name;
        // Restores the owner's read and write permission first, so removal still works if a test
        // took it away.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QFileInfo info(path);
        if (info.isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    // Empties both configuration directories but keeps them; hidden entries are included.
    static void clearAll()
    {
        for (const QString &dir : {configHome(), systemConfigDir()}) {
            QDir d(dir);
            for (const QString &entry : d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
                const QString path = dir + u'/' + entry;
                // ExeOwner is added as well so a directory can be entered for recursive removal.
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                if (QFileInfo(path).isDir())
                    QDir(path).removeRecursively();
                else
                    QFile::remove(path);
            }
        }
    }
};

// The application name fixes the default configuration's file name: "solvanetestrc".
#define SOLVANE_PLATFORM_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char **argv)                                                                            \
    {                                                                                                          \
        TestEnvironment environment;                                                                           \
        QGuiApplication app(argc, argv);                                                                       \
        QGuiApplication::setApplicationName(QStringLiteral("solvanetest"));                                   \
        TestObject test;                                                                                       \
        return QTest::qExec(&test, argc, argv);                                                                \
    }
