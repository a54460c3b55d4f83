// Cost of the platform theme: creating themes for cached colour sets, and an application
// palette change with many themes alive. Meant to run under callgrind (see run-callgrind.sh):
// only the measured phase is instrumented.
//
//   bench_platformtheme <themes> create|items|palette|destroy

#include "corveldesktoptheme.h"
#include "stylesingleton.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <malloc.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <memory>
#include <vector>

using Tessaro::Platform::PlatformTheme;

namespace {
// Written as QML writes them (the framework's interface offers no C++ setter).
void setColorSet(QObject *theme, int set)
{
    theme->setProperty("colorSet", set);
}
void setInherit(QObject *theme, bool inherit)
{
    theme->setProperty("inherit", inherit);
}

size_t heapInUse()
{
    return mallinfo2().uordblks;
}
} // namespace

int main(int argc, char **argv)
{
    // Fixed, empty configuration: the built-in scheme.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", config.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    const int count = args.size() > 1 ? args.at(1).toInt() : 1000;
    const QString phase = args.size() > 2 ? args.at(2) : QStringLiteral("create");
    const QStringList phases{QStringLiteral("create"), QStringLiteral("items"), QStringLiteral("palette"), QStringLiteral("destroy")};
    if (count <= 0 || !phases.contains(phase)) {
        std::fprintf(stderr, "usage: bench_platformtheme <themes> create|items|palette|destroy\n");
        return 2;
    }

    // Warm up: the shared state and the cache entry of the plain objects' set and group.
    QObject owner;
    new CorvelDesktopTheme(&owner);
    StyleSingleton &singleton = *StyleSingleton::styleSingleton();

    // One parent per theme, as the framework attaches one theme per object; top-level, so
    // no theme inherits from another.
    std::vector<std::unique_ptr<QObject>> parents;
    for (int i = 0; i < count; ++i)
        parents.push_back(std::make_unique<QObject>());

    QQuickWindow window;
    std::vector<QQuickItem *> items;
    if (phase == QLatin1String("items")) {
        // Items in a window; their themes' set and group are cached by a first one.
        auto *first = new QQuickItem(window.contentItem());
        new CorvelDesktopTheme(first);
        for (int i = 0; i < count; ++i)
            items.push_back(new QQuickItem(window.contentItem()));
    }

    if (phase == QLatin1String("palette")) {
        // Themes spread over three sets, all alive during the change.
        for (int i = 0; i < count; ++i) {
            auto *theme = new CorvelDesktopTheme(parents[size_t(i)].get());
            setInherit(theme, false);
            setColorSet(theme, PlatformTheme::ColorSet(i % 3));
        }
        QPalette palette = QGuiApplication::palette();
        palette.setColor(QPalette::Window, Qt::red);
        const qsizetype entriesBefore = singleton.colorCache.size();

        CALLGRIND_ZERO_STATS;
        CALLGRIND_START_INSTRUMENTATION;
        QGuiApplication::setPalette(palette);
        CALLGRIND_STOP_INSTRUMENTATION;

        std::printf("phase=palette themes=%d cache entries before=%lld after=%lld schemes built=%lld\n", count,
                    qlonglong(entriesBefore), qlonglong(singleton.colorCache.size()),
                    qlonglong(2 * singleton.colorCache.size()));
        return 0;
    }

    if (phase == QLatin1String("destroy")) {
        // Themes leave the shared list as their objects die, newest first (the worst order).
        for (const auto &parent : parents)
            new CorvelDesktopTheme(parent.get());
        CALLGRIND_ZERO_STATS;
        CALLGRIND_START_INSTRUMENTATION;
        while (!parents.empty())
            parents.pop_back();
        CALLGRIND_STOP_INSTRUMENTATION;
        std::printf("phase=destroy themes=%d\n", count);
        return 0;
    }

    const qsizetype entriesBefore = singleton.colorCache.size();
    const size_t heapBefore = heapInUse();
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
    if (phase == QLatin1String("create")) {
        for (const auto &parent : parents)
            new CorvelDesktopTheme(parent.get());
    } else {
        for (QQuickItem *item : items)
            new CorvelDesktopTheme(item);
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    const size_t heapAfter = heapInUse();

    std::printf("phase=%s themes=%d new cache entries=%lld heap bytes per theme=%.1f\n", qPrintable(phase), count,
                qlonglong(singleton.colorCache.size() - entriesBefore),
                double(heapAfter - heapBefore) / count);
    return 0;
}
