// Runs one scenario document in phases under one Qt Quick Controls style and counts one phase.
//
//   bench_scenarios <style> <scenario> <phase> [count]
//
// documents/<scenario>.qml is an Item that fills the window. It lists its phases in order
// (`phases`), takes `count` (rows, repetitions) and does its work in `step(phase, i)`, which
// answers false once the phase is done. After each step the driver renders frames until nothing
// is left to draw and no animation runs, as a shown window would: animations advance 16 ms per
// frame, and every frame is rendered by the software scene graph into the window's backing
// store. The phases before the named one run first, uncounted; the named phase runs with
// callgrind's instrumentation on (run under valgrind --tool=callgrind --instr-atstart=no), so
// creating the document, loading the style and the earlier phases stay out of the count.

#include <QAbstractTableModel>
#include <QAnimationDriver>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtCore/private/qabstractanimation_p.h>
#include <QtGui/private/qwindow_p.h>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Animation time that moves only when a frame is made, so every run draws the same frames.
class FrameClock : public QAnimationDriver
{
public:
    static constexpr qint64 frameMs = 16;
    void nextFrame()
    {
        m_time += frameMs;
        advance();
    }
    qint64 elapsed() const override { return m_time; }

private:
    qint64 m_time = 0;
};

// Rows × columns of "row,column" texts, for the table scenario; header views show the
// model's section numbers.
class TableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(int rows MEMBER m_rows)
    Q_PROPERTY(int columns MEMBER m_columns)

public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_columns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return QStringLiteral("%1,%2").arg(index.row()).arg(index.column());
    }

private:
    int m_rows = 0;
    int m_columns = 0;
};

class Runner
{
public:
    Runner(QQuickWindow *window, FrameClock *clock) : m_window(window), m_clock(clock)
    {
        QObject::connect(window, &QQuickWindow::afterRendering, window, [this] { ++m_frames; },
                         Qt::DirectConnection);
    }

    // Events, deferred deletions and frames until the window is idle: one frame at a time,
    // each after the animations have moved on by one frame's time.
    void settle()
    {
        auto *windowPrivate = QWindowPrivate::get(m_window);
        for (int frame = 0; frame < maxFramesPerStep; ++frame) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const int rendered = m_frames;
            while (windowPrivate->updateRequestPending && m_frames == rendered)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (m_clock->isRunning()) {
                m_clock->nextFrame();
                continue;
            }
            QCoreApplication::processEvents();
            if (!windowPrivate->updateRequestPending && !m_clock->isRunning())
                return;
        }
        std::fprintf(stderr, "still drawing after %d frames\n", maxFramesPerStep);
    }

    // The number of steps the phase took, or -1 when the document has no such phase.
    int run(QObject *scenario, const QString &phase)
    {
        int i = 0;
        for (;; ++i) {
            bool more = false;
            if (!QMetaObject::invokeMethod(scenario, "step", Q_RETURN_ARG(bool, more), Q_ARG(QString, phase),
                                           Q_ARG(int, i)))
                return -1;
            if (!more)
                break;
            const int before = m_frames;
            settle();
            if (verbose)
                std::fprintf(stderr, "%s step %d: %d frames\n", qPrintable(phase), i, m_frames - before);
        }
        return i;
    }

    int frames() const { return m_frames; }
    void resetFrames() { m_frames = 0; }

private:
    static constexpr int maxFramesPerStep = 1000;
    const bool verbose = qEnvironmentVariableIsSet("BENCH_VERBOSE");
    QQuickWindow *m_window;
    FrameClock *m_clock;
    int m_frames = 0;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <style> <scenario> <phase> [count]\n", argv[0]);
        return 2;
    }
    const QString style = QString::fromLocal8Bit(argv[1]);
    const QString scenarioName = QString::fromLocal8Bit(argv[2]);
    const QString phase = QString::fromLocal8Bit(argv[3]);
    const int count = argc > 4 ? std::atoi(argv[4]) : 0;

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A requested frame is delivered at once, not after the platform's idle time.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Every animation tick moves time on by one frame, however long the frame took to make.
    QUnifiedTimer::instance(true)->setConsistentTiming(true);
    QQuickStyle::setStyle(style);
    QGuiApplication app(argc, argv);
    qmlRegisterType<TableModel>("Bench", 1, 0, "TableModel");

    QQmlEngine engine;
    QQuickWindow window;
    window.resize(800, 600);
    window.show();
    FrameClock clock;
    clock.install();
    Runner runner(&window, &clock);
    runner.settle();

    const QString path = QStringLiteral(BENCH_SCENARIOS_DIR "/%1.qml").arg(scenarioName);
    QQmlComponent component(&engine, QUrl::fromLocalFile(path));
    QVariantMap initial{{QStringLiteral("width"), 800}, {QStringLiteral("height"), 600}};
    if (count > 0)
        initial.insert(QStringLiteral("count"), count);
    std::unique_ptr<QObject> scenario(component.createWithInitialProperties(initial));
    auto *item = qobject_cast<QQuickItem *>(scenario.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    item->setParentItem(window.contentItem());
    runner.settle();

    const QStringList phases = scenario->property("phases").toStringList();
    if (!phases.contains(phase)) {
        std::fprintf(stderr, "%s has no phase %s (it has: %s)\n", qPrintable(scenarioName), qPrintable(phase),
                     qPrintable(phases.join(QLatin1Char(' '))));
        return 2;
    }
    for (const QString &earlier : phases) {
        if (earlier == phase)
            break;
        if (runner.run(scenario.get(), earlier) < 0)
            return 1;
    }

    runner.resetFrames();
    CALLGRIND_START_INSTRUMENTATION;
    const int steps = runner.run(scenario.get(), phase);
    CALLGRIND_STOP_INSTRUMENTATION;
    if (steps < 0)
        return 1;

    std::printf("style=%s scenario=%s phase=%s count=%d steps=%d frames=%d\n", qPrintable(style),
                qPrintable(scenarioName), qPrintable(phase), scenario->property("count").toInt(), steps,
                runner.frames());
    return 0;
}

#include "main.moc"
