// A measurement scene holding 10,000 finished distance lines: drawing one
// more line (press, drag, release, with the table refills that come with it),
// refilling the measurement table, collecting the rows alone, and an undo
// followed by a redo.
#include "items/MeasurementShared.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/SceneData.h"
#include "scene/SceneHost.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QTableWidget>

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

constexpr int itemCount = 10000;

class TableHost : public SceneHost
{
public:
    QTableWidget *table = nullptr;
    QTableWidget *measurementTable() const override { return table; }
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

void drawLine(BrelvantaMeasurementsHandler *scene, SceneData &data, QPointF from, QPointF to)
{
    data.currentTool = SIMPLE_LINE_ACTION;
    mouse(scene, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton);
    mouse(scene, QEvent::GraphicsSceneMouseMove, to, Qt::LeftButton);
    mouse(scene, QEvent::GraphicsSceneMouseRelease, to, Qt::NoButton);
}

struct FullScene
{
    SceneData data;
    QTableWidget table{0, 4};
    TableHost *host = nullptr;
    std::unique_ptr<BrelvantaMeasurementsHandler> scene;

    FullScene()
    {
        scene = std::make_unique<BrelvantaMeasurementsHandler>(nullptr, &data);
        auto h = std::make_unique<TableHost>();
        host = h.get();
        scene->setHost(std::move(h));
        scene->setSceneRect(0, 0, 6100, 6100);
        // Built without a table: each new line would otherwise refill it.
        for (int i = 0; i < itemCount; ++i) {
            const QPointF start(60.0 * (i % 100), 60.0 * (i / 100));
            drawLine(scene.get(), data, start, start + QPointF(40, 0));
        }
        host->table = &table;
        scene->updateTable();
    }
};

FullScene &fullScene()
{
    static FullScene full;
    return full;
}

void addOneItem(benchmark::State &state)
{
    FullScene &full = fullScene();
    for (auto _ : state) {
        drawLine(full.scene.get(), full.data, QPointF(100, 6050), QPointF(300, 6050));
        state.PauseTiming();
        full.scene->undo(); // the next line drops it again
        state.ResumeTiming();
    }
    state.counters["items"] = double(full.scene->itemList.size());
}

void refillRows(benchmark::State &state)
{
    FullScene &full = fullScene();
    for (auto _ : state)
        full.scene->updateTable();
    state.counters["rows"] = double(full.table.rowCount());
}

void collectRows(benchmark::State &state)
{
    FullScene &full = fullScene();
    for (auto _ : state) {
        const QList<MeasurementRow> rows = full.scene->tableRows();
        benchmark::DoNotOptimize(rows.size());
    }
}

void undoThenRedo(benchmark::State &state)
{
    FullScene &full = fullScene();
    for (auto _ : state) {
        full.scene->undo();
        full.scene->redo();
    }
}

} // namespace

BENCHMARK(addOneItem)->Unit(benchmark::kMillisecond);
BENCHMARK(refillRows)->Unit(benchmark::kMillisecond);
BENCHMARK(collectRows)->Unit(benchmark::kMillisecond);
BENCHMARK(undoThenRedo)->Unit(benchmark::kMillisecond);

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
    benchmark::RunSpecifiedBenchmarks();
    MeasurementShared::instance().detach();
    return 0;
}
