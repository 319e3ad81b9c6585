// A measurement scene holding 10,000 finished distance lines: drawing one
// more line (press, drag, release, with the table refills that come with it),
// refilling the measurement table, collecting the rows alone, and an undo
// followed by a redo. The same for scenes of 1,000 and 10,000 items of every
// kind, to see whether the cost grows linearly with the items: one more
// item of each kind (a line, a polygon, a counting mark) and its undo among
// 1,000 and 10,000, beside a plain scene taking one more path item, a plain
// table losing two rows and the nesting test of one polygon against every
// polygon of the scene. At the end
// the cost at 10,000 against 1,000 is printed for each.
#include "items/BrelvantaColorCounting.h"
#include "items/MeasurementShared.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/MeasurementTableView.h"
#include "scene/SceneData.h"
#include "scene/SceneHost.h"

#include <QApplication>
#include <QGraphicsPathItem>
#include <QGraphicsSceneMouseEvent>
#include <QTableWidget>

#include "ScaleRatioReporter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

constexpr int itemCount = 10000;

class TableHost : public SceneHost
{
public:
    MeasurementTableView *table = nullptr;
    int category = -1;
    MeasurementTableView *measurementTable() const override { return table; }
    int countingCategory() const override { return category; }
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

void mouseClick(QGraphicsScene *scene, QPointF p)
{
    mouse(scene, QEvent::GraphicsSceneMousePress, p, Qt::LeftButton);
    mouse(scene, QEvent::GraphicsSceneMouseRelease, p, Qt::NoButton);
}

void doubleClick(QGraphicsScene *scene, QPointF p)
{
    mouse(scene, QEvent::GraphicsSceneMouseDoubleClick, p, Qt::LeftButton);
    mouse(scene, QEvent::GraphicsSceneMouseRelease, p, Qt::NoButton);
}

void drag(QGraphicsScene *scene, QPointF from, QList<QPointF> through)
{
    mouse(scene, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton);
    for (const QPointF p : through)
        mouse(scene, QEvent::GraphicsSceneMouseMove, p, Qt::LeftButton);
    mouse(scene, QEvent::GraphicsSceneMouseRelease, through.last(), Qt::NoButton);
}

// Item i of a mixed scene, drawn in its own 60-pixel cell as a user draws it.
void drawMixed(BrelvantaMeasurementsHandler *scene, SceneData &data, TableHost *host, int i)
{
    const QPointF o(60.0 * (i % 100), 60.0 * (i / 100));
    const auto at = [o](double x, double y) { return o + QPointF(x, y); };
    const int kind = i % 12;
    static const int tools[] = {SIMPLE_LINE_ACTION, LINE_ACTION,     CIRCLEBR_ACTION, CIRCLE3P_ACTION,
                                ANGLE3P_ACTION,     CURVE_ACTION,    FREEFORM_ACTION, POLYGON_ACTION,
                                FREELINE_ACTION,    ELLIPSE_ACTION,  ARROW_ACTION,    COUNT_ACTION};
    data.currentTool = tools[kind];
    switch (data.currentTool) {
    case LINE_ACTION:
        drag(scene, at(5, 5), {at(45, 5)});
        mouseClick(scene, at(25, 15));
        break;
    case CIRCLEBR_ACTION:
        drag(scene, at(50, 30), {at(30, 30)});
        break;
    case CIRCLE3P_ACTION:
    case ANGLE3P_ACTION:
        for (const QPointF p : {at(10, 30), at(30, 10), at(50, 30)}) {
            mouseClick(scene, p);
            data.currentTool = tools[kind];
        }
        break;
    case CURVE_ACTION:
    case FREEFORM_ACTION:
        drag(scene, at(5, 5), {at(20, 8), at(40, 15), at(45, 40), at(10, 45)});
        break;
    case POLYGON_ACTION:
    case FREELINE_ACTION:
        for (const QPointF p : {at(5, 5), at(45, 5), at(45, 45), at(5, 45)})
            mouseClick(scene, p);
        doubleClick(scene, at(5, 45));
        break;
    case COUNT_ACTION:
        host->category = (i / 12) % 6;
        mouseClick(scene, at(30, 30));
        break;
    default:
        drag(scene, at(5, 5), {at(25, 25), at(45, 45)});
        break;
    }
}

struct MixedScene
{
    SceneData data;
    MeasurementTableView table;
    TableHost *host = nullptr;
    std::unique_ptr<BrelvantaMeasurementsHandler> scene;

    explicit MixedScene(int count)
    {
        scene = std::make_unique<BrelvantaMeasurementsHandler>(nullptr, &data);
        auto h = std::make_unique<TableHost>();
        host = h.get();
        scene->setHost(std::move(h));
        scene->setSceneRect(0, 0, 6100, 6100);
        for (int i = 0; i < count; ++i)
            drawMixed(scene.get(), data, host, i);
        host->table = &table;
        scene->updateTable();
    }
};

MixedScene &mixedScene(int count)
{
    static std::map<int, std::unique_ptr<MixedScene>> scenes;
    std::unique_ptr<MixedScene> &slot = scenes[count];
    if (!slot)
        slot = std::make_unique<MixedScene>(count);
    return *slot;
}

void mixedAddOneItem(benchmark::State &state)
{
    MixedScene &mixed = mixedScene(int(state.range(0)));
    for (auto _ : state) {
        mixed.data.currentTool = POLYGON_ACTION;
        for (const QPointF p : {QPointF(100, 6050), QPointF(300, 6050), QPointF(300, 6090)})
            mouseClick(mixed.scene.get(), p);
        doubleClick(mixed.scene.get(), QPointF(300, 6090));
        state.PauseTiming();
        mixed.scene->undo(); // the next polygon drops it again
        state.ResumeTiming();
    }
    state.counters["items"] = double(mixed.scene->itemList.size());
}

enum Kind { Line, Polygon, CountingMark };

// The counting item of category 0, which every counting mark below goes to.
BrelvantaMeasurementsSegment *firstCounting(MixedScene &mixed)
{
    for (BrelvantaMeasurementsSegment *item : qAsConst(mixed.scene->itemList))
        if (auto *counting = dynamic_cast<BrelvantaColorCounting *>(item))
            if (counting->getCategoryIndex() == 0)
                return item;
    return nullptr;
}

// One item of a kind below the cells of the others, and what the event loop
// does after it (the scene's index follows the new item).
void addKind(MixedScene &mixed, Kind kind)
{
    BrelvantaMeasurementsHandler *scene = mixed.scene.get();
    switch (kind) {
    case Line:
        drawLine(scene, mixed.data, QPointF(100, 6050), QPointF(300, 6050));
        break;
    case Polygon:
        mixed.data.currentTool = POLYGON_ACTION;
        for (const QPointF p : {QPointF(100, 6050), QPointF(300, 6050), QPointF(300, 6090)})
            mouseClick(scene, p);
        doubleClick(scene, QPointF(300, 6090));
        break;
    case CountingMark:
        mixed.host->category = 0;
        mixed.data.currentTool = COUNT_ACTION;
        mouseClick(scene, QPointF(500, 6050));
        break;
    }
    QCoreApplication::processEvents();
}

// Takes the new item back the way the user does; a counting mark is the
// newest label of its category's item, which the next mark drops.
void takeBack(MixedScene &mixed, Kind kind)
{
    if (kind == CountingMark) {
        if (BrelvantaMeasurementsSegment *counting = firstCounting(mixed))
            counting->undo();
        mixed.scene->updateTable();
    } else {
        mixed.scene->undo();
    }
    mixed.data.currentTool = IDLE_ACTION;
    QCoreApplication::processEvents();
}

// Argument "kind": 0 line, 1 polygon, 2 counting mark.
void addItemOfKind(benchmark::State &state)
{
    MixedScene &mixed = mixedScene(int(state.range(0)));
    const auto kind = Kind(state.range(1));
    for (auto _ : state) {
        addKind(mixed, kind);
        state.PauseTiming();
        takeBack(mixed, kind);
        state.ResumeTiming();
    }
    state.counters["items"] = double(mixed.scene->itemList.size());
}

void undoItemOfKind(benchmark::State &state)
{
    MixedScene &mixed = mixedScene(int(state.range(0)));
    const auto kind = Kind(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        addKind(mixed, kind);
        state.ResumeTiming();
        takeBack(mixed, kind);
    }
    state.counters["items"] = double(mixed.scene->itemList.size());
}

// The yardstick of the scene: a plain scene of as many path items taking one more.
void bareSceneAdd(benchmark::State &state)
{
    const int count = int(state.range(0));
    QGraphicsScene scene(0, 0, 6100, 6100);
    for (int i = 0; i < count; ++i) {
        QPainterPath path;
        path.addRect(QRectF(60.0 * (i % 100) + 5, 60.0 * (i / 100) + 5, 40, 40));
        scene.addPath(path);
    }
    QCoreApplication::processEvents();
    QPainterPath path;
    path.addPolygon(QPolygonF({QPointF(100, 6050), QPointF(300, 6050), QPointF(300, 6090), QPointF(100, 6050)}));
    for (auto _ : state) {
        QGraphicsPathItem *item = scene.addPath(path);
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete item;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The yardstick of the table: a plain table of as many rows losing the two
// rows of a polygon at its end.
void bareTableRemoveRows(benchmark::State &state)
{
    const int count = int(state.range(0));
    QTableWidget table(count, 4);
    for (auto _ : state) {
        table.model()->removeRows(count - 2, 2);
        state.PauseTiming();
        table.model()->insertRows(count - 2, 2);
        state.ResumeTiming();
    }
}

// The yardstick of the nesting: one new polygon tested against every polygon
// of a scene of that many items (one in twelve a polygon), bounding boxes first.
void barePolygonNesting(benchmark::State &state)
{
    const int count = int(state.range(0));
    QVector<QPainterPath> paths;
    QVector<QRectF> bounds;
    for (int i = 7; i < count; i += 12) {
        const QPointF o(60.0 * (i % 100), 60.0 * (i / 100));
        QPainterPath path;
        path.addPolygon(QPolygonF({o + QPointF(5, 5), o + QPointF(45, 5), o + QPointF(45, 45), o + QPointF(5, 45),
                                   o + QPointF(5, 5)}));
        paths << path;
        bounds << path.boundingRect();
    }
    QPainterPath added;
    added.addPolygon(QPolygonF({QPointF(100, 6050), QPointF(300, 6050), QPointF(300, 6090), QPointF(100, 6050)}));
    for (auto _ : state) {
        const QRectF box = added.boundingRect();
        int nested = 0;
        for (int k = 0; k < paths.size(); ++k)
            if ((box.contains(bounds.at(k)) && added.contains(paths.at(k)))
                || (bounds.at(k).contains(box) && paths.at(k).contains(added)))
                ++nested;
        benchmark::DoNotOptimize(nested);
    }
}

// A calibration change: every row of the table gets a new value.
void recalibrate(SceneData &data, BrelvantaMeasurementsHandler *scene)
{
    data.calibration = data.calibration == 1.0 ? 0.5 : 1.0;
    data.unit = QStringLiteral("mm");
    scene->calibrateValues();
}

void mixedRefillRows(benchmark::State &state)
{
    MixedScene &mixed = mixedScene(int(state.range(0)));
    for (auto _ : state)
        recalibrate(mixed.data, mixed.scene.get());
    state.counters["rows"] = double(mixed.table.rowCount());
}

void mixedCollectRows(benchmark::State &state)
{
    MixedScene &mixed = mixedScene(int(state.range(0)));
    for (auto _ : state) {
        const QList<MeasurementRow> rows = mixed.scene->tableRows();
        benchmark::DoNotOptimize(rows.size());
    }
}

void mixedUndoThenRedo(benchmark::State &state)
{
    MixedScene &mixed = mixedScene(int(state.range(0)));
    for (auto _ : state) {
        mixed.scene->undo();
        mixed.scene->redo();
    }
}

// Every item undone, newest first, then every item redone, oldest first.
void mixedUndoRedoAll(benchmark::State &state)
{
    MixedScene &mixed = mixedScene(int(state.range(0)));
    const int count = int(mixed.scene->itemList.size());
    for (auto _ : state) {
        // A counting mark is undone one label at a time.
        for (int i = 0; i < 2 * count; ++i)
            mixed.scene->undo();
        for (int i = 0; i < 2 * count; ++i)
            mixed.scene->redo();
    }
    state.counters["items"] = double(count);
}

struct FullScene
{
    SceneData data;
    MeasurementTableView table;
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
        recalibrate(full.data, full.scene.get());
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

// The first passes allocate what the later ones reuse.
constexpr double warmUp = 0.2;

BENCHMARK(addOneItem)->Unit(benchmark::kMillisecond)->MinWarmUpTime(warmUp);
BENCHMARK(refillRows)->Unit(benchmark::kMillisecond)->MinWarmUpTime(warmUp);
BENCHMARK(collectRows)->Unit(benchmark::kMillisecond)->MinWarmUpTime(warmUp);
BENCHMARK(undoThenRedo)->Unit(benchmark::kMillisecond)->MinWarmUpTime(warmUp);
BENCHMARK(mixedAddOneItem)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinWarmUpTime(warmUp);
BENCHMARK(mixedRefillRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinWarmUpTime(warmUp);
BENCHMARK(mixedCollectRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinWarmUpTime(warmUp);
BENCHMARK(mixedUndoThenRedo)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinWarmUpTime(warmUp);
BENCHMARK(addItemOfKind)
    ->ArgsProduct({{1000, 10000}, {Line, Polygon, CountingMark}})
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(warmUp);
BENCHMARK(undoItemOfKind)
    ->ArgsProduct({{1000, 10000}, {Line, Polygon}})
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(warmUp);
BENCHMARK(bareSceneAdd)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinWarmUpTime(warmUp);
BENCHMARK(bareTableRemoveRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinWarmUpTime(warmUp);
BENCHMARK(barePolygonNesting)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinWarmUpTime(warmUp);
BENCHMARK(mixedUndoRedoAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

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
    ScaleRatioReporter reporter(1000, 10000);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    MeasurementShared::instance().detach();
    return 0;
}
