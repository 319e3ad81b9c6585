// Importing a generated drawing of 100,000 entities into the overlay, beside
// dxflib's bare parse of the same file into a creation interface that does
// nothing (the floor), and the memory the overlay takes per entity.
#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfImport.h"
#include "dxf/DxfLineStream.h"
#include "dxf/ReadDXFValues.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QTemporaryDir>

#include <fstream>
#include <istream>
#include <unistd.h>

namespace {

constexpr int entityCount = 100000;

QString drawingPath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.path() + QStringLiteral("/generated.dxf");
        QFile file(p);
        file.open(QIODevice::WriteOnly);
        file.write("0\nSECTION\n2\nENTITIES\n");
        for (int i = 0; i < entityCount; ++i) {
            const double x = (i % 400) * 2.5;
            const double y = (i / 400) * 2.5;
            QByteArray e;
            switch (i % 5) {
            case 0:
            case 1:
                e = QStringLiteral("0\nLINE\n8\n0\n62\n%1\n10\n%2\n20\n%3\n30\n0\n11\n%4\n21\n%5\n31\n0\n")
                        .arg(i % 255 + 1).arg(x).arg(y).arg(x + 2).arg(y + 1.5).toLatin1();
                break;
            case 2:
                e = QStringLiteral("0\nCIRCLE\n8\n0\n10\n%1\n20\n%2\n30\n0\n40\n1.1\n").arg(x).arg(y).toLatin1();
                break;
            case 3:
                e = QStringLiteral("0\nARC\n8\n0\n10\n%1\n20\n%2\n30\n0\n40\n1\n50\n15\n51\n200\n").arg(x).arg(y).toLatin1();
                break;
            default:
                e = QStringLiteral("0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n%1\n20\n%2\n10\n%3\n20\n%2\n10\n%3\n20\n%4\n10\n%1\n20\n%4\n")
                        .arg(x).arg(y).arg(x + 2).arg(y + 2).toLatin1();
                break;
            }
            file.write(e);
        }
        file.write("0\nENDSEC\n0\nEOF\n");
        return p;
    }();
    return path;
}

struct DoNothing : DL_CreationAdapter
{
};

long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

void bareParse(benchmark::State &state)
{
    const std::string path = drawingPath().toStdString();
    for (auto _ : state) {
        DoNothing nothing;
        DL_Dxf dxf;
        benchmark::DoNotOptimize(dxf.in(path, &nothing));
    }
    state.counters["entities"] = entityCount;
}

// One pass of the import's own reading (checked line stream, extents only):
// the import runs this, then a drawing pass.
void measuringPass(benchmark::State &state)
{
    const QString path = drawingPath();
    for (auto _ : state) {
        DxfLineStream source(path);
        std::istream stream(&source);
        ReadDXFValues measure(nullptr, true);
        DL_Dxf dxf;
        benchmark::DoNotOptimize(dxf.in(stream, &measure));
    }
    state.counters["entities"] = entityCount;
}

void overlayImport(benchmark::State &state)
{
    const QString path = drawingPath();
    QGraphicsScene imageScene(0, 0, 1920, 1080);
    double bytesPerEntity = 0;
    for (auto _ : state) {
        const long before = residentBytes();
        auto *handler = new DXFSceneHandler(&imageScene, nullptr);
        const DxfImport::Result result = DxfImport::read(*handler, path, imageScene.sceneRect(), 0.98);
        state.PauseTiming();
        if (!result.ok || handler->items().size() != entityCount)
            state.SkipWithError("the drawing was not read whole");
        bytesPerEntity = double(residentBytes() - before) / entityCount;
        delete handler;
        state.ResumeTiming();
    }
    state.counters["entities"] = entityCount;
    state.counters["bytes_per_entity"] = bytesPerEntity;
}

} // namespace

BENCHMARK(bareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(measuringPass)->Unit(benchmark::kMillisecond);
BENCHMARK(overlayImport)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    drawingPath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
