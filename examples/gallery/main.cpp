// The style's gallery: every control type the style has, one section per type.
//
//   solvane-gallery [--dark] [--screenshot <file.png>]
//
// With no display it renders offscreen and writes a screenshot.

#include "gallerytypes.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    const bool headless = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Run from the build tree without installing.
    QCoreApplication::addLibraryPath(QStringLiteral(SOLVANE_BUILD_PLUGIN_DIR));
    // The desktop of this machine gives Qt its palette from the colour scheme and follows
    // changes to it, as a desktop session that selects it would.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"))
        qputenv("QT_QPA_PLATFORMTHEME", "quarn");

    // The colour scheme lives in the configuration: a dark run gets a configuration of its own.
    QTemporaryDir configHome;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--dark") == 0) {
            QFile::copy(QStringLiteral(SOLVANE_SCHEMES_DIR "/SolvaneDark.colors"),
                        configHome.filePath(QStringLiteral("quarnglobals")));
            qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
        }
    }

    QQuickStyle::setStyle(QStringLiteral("org.quarn.solvane"));
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("solvane-gallery"));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("dark"), QStringLiteral("Use the dark colour scheme.")});
    parser.addOption({QStringLiteral("screenshot"), QStringLiteral("Write a screenshot to <file> and quit."),
                      QStringLiteral("file")});
    parser.process(app);

    QString screenshot = parser.value(QStringLiteral("screenshot"));
    if (screenshot.isEmpty() && QGuiApplication::platformName() == QLatin1String("offscreen"))
        screenshot = QDir::current().absoluteFilePath(parser.isSet(QStringLiteral("dark"))
                                                          ? QStringLiteral("solvane-gallery-dark.png")
                                                          : QStringLiteral("solvane-gallery.png"));

    registerGalleryTypes();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(SOLVANE_BUILD_QML_DIR));
    engine.load(QUrl(QStringLiteral("qrc:/gallery/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    if (!screenshot.isEmpty()) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        // Give loaders and the first frame time to settle, then grab.
        QTimer::singleShot(500, &app, [window, screenshot] {
            const bool ok = window && window->grabWindow().save(screenshot);
            std::fprintf(ok ? stdout : stderr, ok ? "screenshot written to %s\n" : "could not write %s\n",
                         qPrintable(screenshot));
            QCoreApplication::exit(ok ? 0 : 1);
        });
    }
    return app.exec();
}
