// Creates N instances of one control type under one Qt Quick Controls style and reports
// what each instance costs.
//
//   bench_controls <style> <type> <N>
//
// One instance is created first, so that loading the style, compiling its documents and
// reading fonts stay out of the figures. Then N instances are created, laid out (polish)
// and counted:
//   - heap bytes per instance: the growth of the allocator's in-use bytes (mallinfo2),
//     meaningful only when not run under valgrind, which replaces the allocator;
//   - instructions per instance: run it under callgrind with
//     --collect-atstart=no --toggle-collect=benchCreateInstances; only that function
//     (creation and polish) is counted.
// BENCH_DOC, when set, replaces the document: a QML text whose root is the object to count
// (the type name then only names the run), for measuring a building block on its own.

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQuick/private/qquickwindow_p.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The document of one instance: documents/<type>.qml where a type needs more than a text
// (or has none), else the type with a short text.
QByteArray documentFor(const QByteArray &type)
{
    QFile file(QStringLiteral(BENCH_DOCUMENTS_DIR "/%1.qml").arg(QString::fromLatin1(type)));
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    return "import QtQuick\nimport QtQuick.Controls\n" + type + " { text: \"Text\" }\n";
}

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

Q_NEVER_INLINE void createInstances(QQmlComponent *component, QQuickItem *root, int count,
                                     std::vector<QObject *> *out)
{
    for (int i = 0; i < count; ++i) {
        QObject *object = component->beginCreate(qmlContext(root));
        if (!object) {
            out->push_back(nullptr);
            return;
        }
        if (auto *item = qobject_cast<QQuickItem *>(object))
            item->setParentItem(root);
        else if (object)
            object->setParent(root);
        component->completeCreate();
        out->push_back(object);
    }
    QQuickWindowPrivate::get(root->window())->polishItems();
}

} // namespace

// Kept out of line under a stable name: callgrind counts exactly this function, and the
// warm-up does not go through it.
extern "C" Q_DECL_EXPORT Q_NEVER_INLINE void benchCreateInstances(QQmlComponent *component,
                                                                   QQuickItem *root, int count,
                                                                   std::vector<QObject *> *out)
{
    createInstances(component, root, count, out);
}

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <style> <type> <N>\n", argv[0]);
        return 2;
    }
    const QByteArray style = argv[1];
    const QByteArray type = argv[2];
    const int count = std::atoi(argv[3]);
    if (count <= 0) {
        std::fprintf(stderr, "N must be positive\n");
        return 2;
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickStyle::setStyle(QString::fromLatin1(style));
    QGuiApplication app(argc, argv);

    QQmlEngine engine;
    QQuickWindow window;
    window.resize(800, 600);
    window.show();

    QQmlComponent rootComponent(&engine);
    rootComponent.setData("import QtQuick\nItem { width: 800; height: 600 }\n", QUrl());
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(rootComponent.create()));
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(rootComponent.errorString()));
        return 1;
    }
    root->setParentItem(window.contentItem());

    QQmlComponent component(&engine);
    const QByteArray document = qEnvironmentVariableIsSet("BENCH_DOC") ? qgetenv("BENCH_DOC")
                                                                       : documentFor(type);
    component.setData(document, QUrl::fromLocalFile(QStringLiteral("/bench/%1.qml").arg(QString::fromLatin1(type))));
    if (!component.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }

    std::vector<QObject *> instances;
    instances.reserve(size_t(count) + 1);
    // Warm-up: the style's documents, fonts and caches.
    createInstances(&component, root.get(), 1, &instances);
    if (!instances.back()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QCoreApplication::processEvents();

    const size_t before = heapInUse();
    benchCreateInstances(&component, root.get(), count, &instances);
    const size_t after = heapInUse();

    std::printf("style=%s type=%s n=%d heap_per_instance=%.1f\n", style.constData(), type.constData(),
                count, (double(after) - double(before)) / count);
    return 0;
}
