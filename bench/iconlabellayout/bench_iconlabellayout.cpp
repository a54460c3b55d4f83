// Cost of the icon-and-label layout: creating layouts (with their icon and
// label items) and laying existing ones out again. Meant to run under
// callgrind (see run-callgrind.sh): only the measured phase is instrumented.
//
//   bench_iconlabellayout <layouts> create|relayout|align|same|text
//
//   create    create the layouts (each makes an icon item and a label item)
//   relayout  change a padding on each: implicit size and placement again
//   align     change the alignment on each: placement only
//   same      write the current values again: must cost next to nothing
//   text      change the label text on each: items kept, sizes and places again

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <malloc.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Light stand-ins for the icon and label items, so the figures are the
// layout's own and not those of text shaping or image loading.
const QByteArray document = R"(
    import QtQuick
    import org.quarn.solvane.impl
    IconLabelLayout {
        iconComponent: Component {
            Item {
                property string source
                property color color
                property bool cache
                property bool firstLayoutCompleted
            }
        }
        labelComponent: Component {
            Item {
                property string text
                property font font
                property color color
                property int horizontalAlignment
                property int verticalAlignment
                property bool firstLayoutCompleted
                implicitWidth: text.length * 7
                implicitHeight: 17
            }
        }
        icon.name: "edit-copy"
        icon.width: 16
        icon.height: 16
        text: "Label"
        spacing: 6
        width: 120
        height: 30
    }
)";

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    const int count = args.size() > 1 ? args.at(1).toInt() : 1000;
    const QString phase = args.size() > 2 ? args.at(2) : QStringLiteral("create");
    const QStringList phases = {QStringLiteral("create"), QStringLiteral("relayout"), QStringLiteral("align"),
                                QStringLiteral("same"), QStringLiteral("text")};
    if (count <= 0 || !phases.contains(phase)) {
        std::fprintf(stderr, "usage: bench_iconlabellayout <layouts> create|relayout|align|same|text\n");
        return 2;
    }

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(SOLVANE_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    component.setData(document, QUrl::fromLocalFile(QStringLiteral("/bench/layout.qml")));
    if (!component.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }

    QQuickItem root;
    // Warm up: the module is loaded and the type compiled before anything is measured.
    std::unique_ptr<QObject> warmUp(component.create());
    if (!warmUp)
        return 1;

    std::vector<QQuickItem *> layouts;
    layouts.reserve(count);
    const auto createAll = [&] {
        for (int i = 0; i < count; ++i) {
            auto *layout = qobject_cast<QQuickItem *>(component.beginCreate(engine.rootContext()));
            layout->setParentItem(&root);
            layout->setParent(&root);
            component.completeCreate();
            layouts.push_back(layout);
        }
    };

    const size_t heapBefore = heapInUse();
    if (phase == QLatin1String("create")) {
        CALLGRIND_START_INSTRUMENTATION;
        createAll();
        CALLGRIND_STOP_INSTRUMENTATION;
    } else {
        createAll();
    }
    const size_t heapAfterCreate = heapInUse();

    int childItems = 0;
    for (QQuickItem *layout : layouts)
        childItems += int(layout->childItems().size());

    if (phase == QLatin1String("relayout")) {
        CALLGRIND_START_INSTRUMENTATION;
        for (QQuickItem *layout : layouts)
            layout->setProperty("leftPadding", 4);
        CALLGRIND_STOP_INSTRUMENTATION;
    } else if (phase == QLatin1String("align")) {
        CALLGRIND_START_INSTRUMENTATION;
        for (QQuickItem *layout : layouts)
            layout->setProperty("alignment", int(Qt::AlignLeft | Qt::AlignVCenter));
        CALLGRIND_STOP_INSTRUMENTATION;
    } else if (phase == QLatin1String("same")) {
        CALLGRIND_START_INSTRUMENTATION;
        for (QQuickItem *layout : layouts) {
            layout->setProperty("leftPadding", 0);
            layout->setProperty("text", QStringLiteral("Label"));
            layout->setWidth(120);
        }
        CALLGRIND_STOP_INSTRUMENTATION;
    } else if (phase == QLatin1String("text")) {
        CALLGRIND_START_INSTRUMENTATION;
        for (QQuickItem *layout : layouts)
            layout->setProperty("text", QStringLiteral("Longer label"));
        CALLGRIND_STOP_INSTRUMENTATION;
    }

    // No relayout may create or delete items: still one icon and one label each.
    int childItemsAfter = 0;
    for (QQuickItem *layout : layouts)
        childItemsAfter += int(layout->childItems().size());

    std::printf("layouts=%d phase=%s items=%d items-after=%d heap-bytes-per-layout=%zu\n", count,
                qPrintable(phase), childItems, childItemsAfter, (heapAfterCreate - heapBefore) / size_t(count));
    return childItemsAfter == childItems ? 0 : 1;
}
