// The main window as the user has it while counting: started, shown, a
// frozen 1080p picture on display, the counting window open, its table and
// settings on disk, among 2,000 or 10,000 items (lines, polygons and
// counting marks, built directly on the scene, the table filled once after):
//  - undoHeld: Ctrl+Z held down through the window's shortcut until every
//    item is undone, the window painting after each press; everything is
//    redone outside the timing. Argument "table": the measurement table's
//    dock hidden (0) or shown (1).
//  - countingClick: one counting mark clicked through the view, with the
//    paint after it; it is undone outside the timing.
//  - stillPaint: the reference, the view's own paint of the same items with
//    nothing changing.
// At the end the cost at 10,000 against 2,000 is printed for each.
#include "items/MeasurementAction.h"
#include "items/MeasurementShared.h"
#include "platform/SettingsLocation.h"
#include "scene/BrelvantaDockWidget.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MeasurementTableView.h"
#include "widgets/Prompt.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsSceneMouseEvent>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include "ScaleRatioReporter.h"
#include "WindowBenchWorld.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

using Window = MainWindowCameraControls;

constexpr int smallCount = 2000;
constexpr int largeCount = 10000;
constexpr int pictureWidth = 1920;
constexpr int pictureHeight = 1080;

using bench::World;
using bench::openAndSettle;

World *world = nullptr;

QImage picture() { return bench::picture(pictureWidth, pictureHeight); }

using bench::sceneClick;
using bench::sceneMouse;
using bench::settle;
using bench::viewMouse;

// Item i in its own cell of the picture, above the band the clicks go to.
constexpr double cell = 13.0;
constexpr int columns = 146;
constexpr double spareY = 1065;
// The rows start this far below the picture's top, so that every item's
// label, which stands above it, lies in the view. Under the top edge a label
// falls outside and undoing its item paints almost nothing: the top six rows
// hold 43 % of 2,000 items and 9 % of 10,000, so the ratio measured the edge
// rather than the number of items.
constexpr double firstRowY = 90.0;

void buildItem(Window &w, int i)
{
    BrelvantaMeasurementsHandler *scene = w.measurementScene;
    const QPointF o(cell * (i % columns), firstRowY + cell * (i / columns));
    const auto at = [o](double x, double y) { return o + QPointF(x, y) * (cell / 60.0); };
    switch (i % 4) {
    case 0:
    case 2:
        w.sceneData.currentTool = SIMPLE_LINE_ACTION;
        sceneMouse(scene, QEvent::GraphicsSceneMousePress, at(5, 5), Qt::LeftButton);
        sceneMouse(scene, QEvent::GraphicsSceneMouseMove, at(25, 25), Qt::LeftButton);
        sceneMouse(scene, QEvent::GraphicsSceneMouseMove, at(45, 45), Qt::LeftButton);
        sceneMouse(scene, QEvent::GraphicsSceneMouseRelease, at(45, 45), Qt::NoButton);
        break;
    case 1:
        w.sceneData.currentTool = POLYGON_ACTION;
        for (const QPointF p : {at(5, 5), at(45, 5), at(45, 45), at(5, 45)})
            sceneClick(scene, p);
        sceneMouse(scene, QEvent::GraphicsSceneMouseDoubleClick, at(5, 45), Qt::LeftButton);
        sceneMouse(scene, QEvent::GraphicsSceneMouseRelease, at(5, 45), Qt::NoButton);
        break;
    default:
        w.sceneData.currentTool = COUNT_ACTION;
        w.countingButtons->button((i / 4) % 6)->setChecked(true);
        sceneClick(scene, at(30, 30));
        break;
    }
}

struct Shown
{
    std::unique_ptr<Window> window;
    int items = -1;

    Shown()
    {
        window = std::make_unique<Window>();
        window->lateStartDelayMs = 0;
        window->readSettings();
        window->initializeBrelvantaSoftware();
        window->resize(1600, 1000);
        window->show();
        settle();
        window->sceneData.saved = true;
        QImageWriter writer(world->path(QStringLiteral("frozen.png")), "png");
        writer.write(picture());
        openAndSettle(*window, world->path(QStringLiteral("frozen.png")));
        // The counting window open, as the user counts.
        window->countingClicked();
        settle();
        // The user's keys go to the main window, clicked into last.
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            std::fprintf(stderr, "the main window is not active: its shortcuts will not work\n");
    }

    void holdItems(int count)
    {
        if (items == count)
            return;
        Window &w = *window;
        w.sceneData.saved = true;
        w.measurementScene->clearMeasure();
        // Built without the table, which is filled once at the end.
        MeasurementTableView *table = w.measurementTable;
        w.measurementTable = nullptr;
        for (int i = 0; i < count; ++i)
            buildItem(w, i);
        w.measurementTable = table;
        w.measurementScene->updateTable();
        w.updateCapillaryTable();
        w.countingButtons->button(0)->setChecked(true);
        w.sceneData.currentTool = IDLE_ACTION;
        settle();
        items = count;
    }
};

std::unique_ptr<Shown> shown;

Shown &shownWindow()
{
    if (!shown)
        shown = std::make_unique<Shown>();
    return *shown;
}

// A held key: presses marked as repeats after the first, released at the end.
void pressUndo(Window &w, bool repeat)
{
    QTest::simulateEvent(&w, true, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"), repeat);
}

void undoHeld(benchmark::State &state)
{
    Shown &s = shownWindow();
    const int count = int(state.range(0));
    s.holdItems(count);
    Window &w = *s.window;
    const bool tableShown = state.range(1) != 0;
    if (w.ui->actionTable->isChecked() != tableShown)
        w.ui->actionTable->trigger();
    settle();
    if (w.tableDock->isVisible() != tableShown)
        state.SkipWithError("the table's dock is not as asked");
    int presses = 0;
    QElapsedTimer held;
    qint64 heldNs = 0;
    for (auto _ : state) {
        // Until the table is empty: a counting item takes one press a mark.
        presses = 0;
        held.start();
        while (w.measurementTable->rowCount() > 0 && presses < 2 * count) {
            pressUndo(w, presses > 0);
            settle();
            ++presses;
        }
        const qint64 elapsed = held.nsecsElapsed();
        state.PauseTiming();
        held.invalidate();
        heldNs = elapsed;
        QTest::simulateEvent(&w, false, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"), false);
        if (w.measurementTable->rowCount() != 0) {
            state.SkipWithError("the table kept rows after every item was undone");
            break;
        }
        for (int i = 0; i < presses; ++i)
            w.redoButtonClicked();
        settle();
        state.ResumeTiming();
    }
    state.counters["presses"] = presses;
    state.counters["ms_per_press"] = presses > 0 ? heldNs * 1e-6 / presses : 0.0;
    if (tableShown)
        w.ui->actionTable->trigger();
    settle();
}

void countingClick(benchmark::State &state)
{
    Shown &s = shownWindow();
    s.holdItems(int(state.range(0)));
    Window &w = *s.window;
    w.countingButtons->button(0)->setChecked(true);
    for (auto _ : state) {
        w.sceneData.currentTool = COUNT_ACTION;
        viewMouse(w.imageView, QEvent::MouseButtonPress, QPointF(500, spareY), Qt::LeftButton);
        viewMouse(w.imageView, QEvent::MouseButtonRelease, QPointF(500, spareY), Qt::NoButton);
        settle();
        state.PauseTiming();
        w.undoButtonClicked();
        w.sceneData.currentTool = IDLE_ACTION;
        settle();
        state.ResumeTiming();
    }
}

void stillPaint(benchmark::State &state)
{
    Shown &s = shownWindow();
    s.holdItems(int(state.range(0)));
    QWidget *viewport = s.window->imageView->viewport();
    for (auto _ : state)
        viewport->repaint();
}

} // namespace

BENCHMARK(undoHeld)->ArgNames({"items", "table"})->ArgsProduct({{smallCount, largeCount}, {0, 1}})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(countingClick)->ArgName("items")->Arg(smallCount)->Arg(largeCount)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.3);
BENCHMARK(stillPaint)->ArgName("items")->Arg(smallCount)->Arg(largeCount)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.3);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window's debug log is not what is measured.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    World here("bench-undoheld");
    world = &here;
    benchmark::Initialize(&argc, argv);
    ScaleRatioReporter reporter(smallCount, largeCount);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    shown.reset();
    MeasurementShared::instance().detach();
    world = nullptr;
    return 0;
}
