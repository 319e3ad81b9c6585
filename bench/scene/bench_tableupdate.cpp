// A measurement scene holding 1,000 or 10,000 finished distance lines, each
// with its row in the measurement table: drawing one more line (press, drag,
// release, with the table updates that come with it), dragging one line to a
// new place, deleting one with the Delete key, refilling the whole table,
// collecting the rows alone, an undo followed by a redo, and every line
// undone then redone. At the end the cost of each single-item change (and of
// undoing and redoing everything) at 10,000 items is given against 1,000.
// After each gesture the posted work runs, as the event loop would run it
// before the next one (the scene's polish and update passes).
#include "items/MeasurementShared.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/MeasurementTableView.h"
#include "scene/SceneData.h"
#include "scene/SceneHost.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

#include "ScaleRatioReporter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int smallScene = 1000;
constexpr int largeScene = 10000;

class TableHost : public SceneHost
{
public:
    MeasurementTableView *table = nullptr;
    MeasurementTableView *measurementTable() const override { return table; }
    void changeCursor(bool) override {}
};

void mouse(QGraphicsScene *scene, QEvent::Type type, QPointF p, Qt::MouseButtons buttons)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(p);
    event.setScreenPos(p.toPoint());
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(buttons);
    QApplication::sendEvent(scene, &event);
}

// What the event loop does between two gestures of the user.
void settle()
{
    QCoreApplication::sendPostedEvents();
}

void drag(QGraphicsScene *scene, QPointF from, QPointF to)
{
    mouse(scene, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton);
    mouse(scene, QEvent::GraphicsSceneMouseMove, to, Qt::LeftButton);
    mouse(scene, QEvent::GraphicsSceneMouseRelease, to, Qt::NoButton);
    settle();
}

void drawLine(BrelvantaMeasurementsHandler *scene, SceneData &data, QPointF from, QPointF to)
{
    data.currentTool = SIMPLE_LINE_ACTION;
    drag(scene, from, to);
}

struct FullScene
{
    SceneData data;
    MeasurementTableView table;
    TableHost *host = nullptr;
    std::unique_ptr<BrelvantaMeasurementsHandler> scene;

    explicit FullScene(int items)
    {
        scene = std::make_unique<BrelvantaMeasurementsHandler>(nullptr, &data);
        auto h = std::make_unique<TableHost>();
        host = h.get();
        scene->setHost(std::move(h));
        scene->setSceneRect(0, 0, 6100, 6300);
        // Built without a table, then filled once.
        for (int i = 0; i < items; ++i) {
            const QPointF start(60.0 * (i % 100), 60.0 * (i / 100));
            drawLine(scene.get(), data, start, start + QPointF(40, 0));
        }
        host->table = &table;
        scene->updateTable();
    }
};

// Gone before the application object.
std::map<int, std::unique_ptr<FullScene>> scenes;

FullScene &fullScene(int items)
{
    std::unique_ptr<FullScene> &scene = scenes[items];
    if (!scene)
        scene = std::make_unique<FullScene>(items);
    return *scene;
}

// A line of its own, away from the grid of the others.
const QPointF spareStart(100, 6250);
const QPointF spareEnd(300, 6250);

void addOneItem(benchmark::State &state)
{
    FullScene &full = fullScene(int(state.range(0)));
    for (auto _ : state) {
        drawLine(full.scene.get(), full.data, spareStart, spareEnd);
        state.PauseTiming();
        full.scene->undo(); // the next line drops it again
        settle();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(full.table.rowCount());
}

void moveOneItem(benchmark::State &state)
{
    FullScene &full = fullScene(int(state.range(0)));
    // The middle line of the scene, dragged right and back again in turns.
    const int middle = int(state.range(0)) / 2;
    QPointF grip = QPointF(60.0 * (middle % 100), 60.0 * (middle / 100)) + QPointF(20, 0);
    double step = 5;
    for (auto _ : state) {
        full.data.currentTool = IDLE_ACTION;
        drag(full.scene.get(), grip, grip + QPointF(step, 0));
        grip += QPointF(step, 0);
        step = -step;
    }
    full.scene->clearSelectedItems();
}

void deleteOneItem(benchmark::State &state)
{
    FullScene &full = fullScene(int(state.range(0)));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
    for (auto _ : state) {
        state.PauseTiming();
        drawLine(full.scene.get(), full.data, spareStart, spareEnd);
        full.data.currentTool = IDLE_ACTION;
        mouse(full.scene.get(), QEvent::GraphicsSceneMousePress, (spareStart + spareEnd) / 2, Qt::LeftButton);
        mouse(full.scene.get(), QEvent::GraphicsSceneMouseRelease, (spareStart + spareEnd) / 2, Qt::NoButton);
        settle();
        state.ResumeTiming();
        QApplication::sendEvent(full.scene.get(), &press);
        QApplication::sendEvent(full.scene.get(), &release);
        settle();
    }
    state.counters["rows"] = double(full.table.rowCount());
}

void refillRows(benchmark::State &state)
{
    FullScene &full = fullScene(largeScene);
    for (auto _ : state) {
        // A calibration change gives every item new rows.
        full.data.calibration = full.data.calibration == 1.0 ? 0.5 : 1.0;
        full.data.unit = QStringLiteral("mm");
        full.scene->calibrateValues();
    }
    state.counters["rows"] = double(full.table.rowCount());
}

void collectRows(benchmark::State &state)
{
    FullScene &full = fullScene(largeScene);
    for (auto _ : state) {
        const QList<MeasurementRow> rows = full.scene->tableRows();
        benchmark::DoNotOptimize(rows.size());
    }
}

void undoThenRedo(benchmark::State &state)
{
    FullScene &full = fullScene(largeScene);
    for (auto _ : state) {
        full.scene->undo();
        full.scene->redo();
    }
}

// Every line undone, newest first, then every line redone, oldest first;
// with the table, or (second argument 0) the scene alone.
void undoRedoAll(benchmark::State &state)
{
    FullScene &full = fullScene(int(state.range(0)));
    const bool withTable = state.range(1) != 0;
    const int count = int(full.scene->itemList.size());
    if (!withTable)
        full.host->table = nullptr;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            full.scene->undo();
        for (int i = 0; i < count; ++i)
            full.scene->redo();
    }
    full.host->table = &full.table;
    full.scene->updateTable();
    state.counters["items"] = double(count);
}

} // namespace

// The first passes allocate what the later ones reuse.
constexpr double warmUp = 0.2;

BENCHMARK(addOneItem)->Arg(smallScene)->Arg(largeScene)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(warmUp);
BENCHMARK(moveOneItem)->Arg(smallScene)->Arg(largeScene)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(warmUp);
BENCHMARK(deleteOneItem)->Arg(smallScene)->Arg(largeScene)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(warmUp);
BENCHMARK(refillRows)->Unit(benchmark::kMillisecond)->MinWarmUpTime(warmUp);
BENCHMARK(collectRows)->Unit(benchmark::kMillisecond)->MinWarmUpTime(warmUp);
BENCHMARK(undoThenRedo)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(warmUp);
BENCHMARK(undoRedoAll)
    ->ArgNames({"", "table"})
    ->Args({smallScene, 1})
    ->Args({largeScene, 1})
    ->Args({smallScene, 0})
    ->Args({largeScene, 0})
    ->Args({2 * largeScene, 0}) // past the caches: linear from here on
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The scene's debug log is not what is measured.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    ScaleRatioReporter reporter(smallScene, largeScene);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    scenes.clear();
    MeasurementShared::instance().detach();
    return 0;
}
