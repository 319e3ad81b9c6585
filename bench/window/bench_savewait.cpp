// The window's longest wait while a 100-megapixel picture (10,000 x 10,000)
// with a measured line is saved, each command from its action as the menu
// and its shortcut trigger it:
//  - save: Ctrl+S, the picture as shown with its measurements;
//  - capture: F10, the bare picture;
//  - copy: Save a Copy, the picture with its measurements under a name
//    the user gives (a new file each time).
// A 1 ms timer on the window's thread notes the longest gap between its
// ticks from the command until the file is in place ("longest_ms"; the
// time is the whole save's). The reference "fill" is the bare fill of a
// picture of that size on the same thread, what the window's thread did
// for each save with measurements before.
#include "WindowBenchWorld.h"

#include "formats/JpegWriter.h"
#include "platform/FileSaver.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "items/MeasurementAction.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using Window = MainWindowCameraControls;
constexpr int side = 10000;

bench::World *world = nullptr;

// Save a Copy answered with a new name each time.
class CopyAnswers : public bench::Answers
{
public:
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return world->path(QStringLiteral("copy-%1.jpg").arg(++count));
    }
    QString saveFileNameUnconfirmed(QWidget *parent, const QString &caption, const QString &folder,
                                    const QString &filter) override
    {
        return saveFileName(parent, caption, folder, filter);
    }
    int count = 0;
};

struct Shown
{
    std::unique_ptr<Window> window;
    CopyAnswers answers;

    Shown()
    {
        Prompt::setHandler(&answers);
        const QString path = world->path(QStringLiteral("large.jpg"));
        QString error;
        const QByteArray coded = JpegWriter::encode(bench::picture(side, side), 90, {}, &error);
        if (coded.isEmpty() || !FileSaver::save(path, coded, &error))
            qFatal("cannot write %s: %s", qPrintable(path), qPrintable(error));
        window = std::make_unique<Window>();
        window->readSettings();
        window->initializeBrelvantaSoftware();
        window->resize(1600, 1000);
        window->show();
        bench::settle();
        bench::openAndSettle(*window, path);
        // A line across the picture.
        window->sceneData.currentTool = SIMPLE_LINE_ACTION;
        QGraphicsScene *scene = window->measurementScene;
        bench::sceneMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(1000, 1000), Qt::LeftButton);
        bench::sceneMouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(5000, 6000), Qt::LeftButton);
        bench::sceneMouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(9000, 9000), Qt::NoButton);
        bench::settle();
    }
    ~Shown() { Prompt::setHandler(&world->answers); }
};

std::unique_ptr<Shown> shown;

// Arguments: command (0 save, 1 capture, 2 copy).
void saveWait(benchmark::State &state)
{
    if (!shown)
        shown = std::make_unique<Shown>();
    Window &w = *shown->window;
    QAction *const actions[] = {w.ui->actionSave, w.ui->actionSnap, w.ui->actionSaveAs};
    QAction *command = actions[state.range(0)];
    std::vector<double> longest;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        qint64 gap = 0;
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            gap = std::max(gap, now - last);
            last = now;
        });
        ticks.start(1);
        QCoreApplication::processEvents();
        const qint64 start = clock.nsecsElapsed();
        last = start;
        // A measured picture is saved again and again: each save is of unsaved measurements.
        w.sceneData.saved = false;
        command->trigger();
        do
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        while (!w.runningSaves().isEmpty());
        const qint64 now = clock.nsecsElapsed();
        gap = std::max(gap, now - last);
        state.SetIterationTime(double(now - start) / 1e9);
        longest.push_back(double(gap) / 1e6);
    }
    state.counters["longest_ms"] = *std::max_element(longest.begin(), longest.end());
}

void fill(benchmark::State &state)
{
    for (auto _ : state) {
        QImage canvas(side, side, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}

} // namespace

BENCHMARK(fill)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(saveWait)->ArgName("command")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    bench::World here("bench-savewait");
    world = &here;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    shown.reset();
    world = nullptr;
    return 0;
}
