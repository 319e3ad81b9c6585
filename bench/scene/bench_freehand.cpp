// One mouse move of a free-hand stroke (curve and free form) in the
// measurement scene, when the stroke already has 100 and 10,000 samples,
// beside the bare reference of moving one line item in a Qt scene. A move
// should cost the same however long the stroke is: the ratio of the two
// stroke lengths is printed at the end.
#include "items/MeasurementAction.h"
#include "items/MeasurementShared.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/MeasurementTableView.h"
#include "scene/SceneData.h"
#include "scene/SceneHost.h"

#include <QApplication>
#include <QGraphicsLineItem>
#include <QGraphicsSceneMouseEvent>

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// Times pointer moves by sending synthetic mouse events into a real measurement scene, so each
// move takes the same event path as user input. A stroke is first grown untimed to the requested
// length, then each timed iteration appends one more sample. The results pass through a reporter
// that keeps the CPU time of each run under its full benchmark name and, once all runs are done,
// divides the long stroke's time by the short one's.
class TableHost : public SceneHost
{
public:
    MeasurementTableView table;
    MeasurementTableView *measurementTable() const override { return const_cast<MeasurementTableView *>(&table); }
    void changeCursor(bool) override {}
};

void mouse(QGraphicsScene *scene, QEvent::Type type, QPointF p, Qt::MouseButtons buttons)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(p);
    event.setScreenPos(p.toPoint());
    // A move changes no button, so the held one appears only in the buttons mask.
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(buttons);
    QApplication::sendEvent(scene, &event);
}

// The n-th sample of a stroke spiralling over the picture.
QPointF sample(int n)
{
    // Each sample turns 0.01 rad and widens the radius by 0.2. The last one used, n = 12000, has
    // radius 2600, so the stroke stays within 400 to 5600 of the 6000-wide scene.
    const double t = n * 0.01;
    return QPointF(3000 + (200 + n * 0.2) * std::cos(t), 3000 + (200 + n * 0.2) * std::sin(t));
}

void strokeMove(benchmark::State &state, int tool)
{
    const int samples = int(state.range(0));
    // Declared before the scene, which holds its address, so that it is destroyed after it.
    SceneData data;
    auto scene = std::make_unique<BrelvantaMeasurementsHandler>(nullptr, &data);
    scene->setHost(std::make_unique<TableHost>());
    scene->setSceneRect(0, 0, 6000, 6000);
    data.currentTool = tool;
    mouse(scene.get(), QEvent::GraphicsSceneMousePress, sample(0), Qt::LeftButton);
    int n = 1;
    for (; n < samples; ++n)
        mouse(scene.get(), QEvent::GraphicsSceneMouseMove, sample(n), Qt::LeftButton);
    // Deliver what the build-up queued, so the first timed move does not start with that backlog.
    QCoreApplication::sendPostedEvents();
    for (auto _ : state) {
        // The stroke keeps growing while timed: over 2000 iterations, 100 samples become 2100 and
        // 10,000 become 12,000.
        mouse(scene.get(), QEvent::GraphicsSceneMouseMove, sample(n++), Qt::LeftButton);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
    mouse(scene.get(), QEvent::GraphicsSceneMouseRelease, sample(n), Qt::NoButton);
}

void curveMove(benchmark::State &state) { strokeMove(state, CURVE_ACTION); }
void freeFormMove(benchmark::State &state) { strokeMove(state, FREEFORM_ACTION); }

// The reference: one line item of a Qt scene given a new end.
void bareLineMove(benchmark::State &state)
{
    QGraphicsScene scene(0, 0, 6000, 6000);
    auto *line = scene.addLine(QLineF(sample(0), sample(1)), QPen(Qt::red, 3));
    int n = 2;
    for (auto _ : state) {
        line->setLine(QLineF(sample(0), sample(n++)));
        state.PauseTiming();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
}

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                m_times[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char *name : {"curveMove", "freeFormMove"}) {
            const std::string base = name;
            // The keys must match the registered arguments and iteration count exactly; if either
            // changes there, the lookup fails and no ratio is printed. Times of 3 and 2
            // microseconds would print 1.50.
            const auto small = m_times.find(base + "/100/iterations:2000");
            const auto large = m_times.find(base + "/10000/iterations:2000");
            if (small != m_times.end() && large != m_times.end() && small->second > 0)
                std::printf("%-14s 10000 samples against 100: %.2f\n", name, large->second / small->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

// A fixed iteration count bounds the growth of the stroke and becomes part of the reported name.
BENCHMARK(curveMove)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(freeFormMove)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(bareLineMove)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Must precede the QApplication, which picks its platform plugin on construction; a value
    // already set is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    MeasurementShared::instance().detach();
    return 0;
}
