// Reading the table of a picture's side file into the measurement table on
// screen, at 300 and 3,000 rows, beside the bare reference of splitting the
// same text into fields with Qt alone. The cost per row should not grow with
// the rows: loading is linear.
#include "scene/MeasurementTable.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureSideFile.h"

#include <QApplication>
#include <QByteArray>
#include <QTextStream>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QByteArray sideFile(int rows)
{
    QByteArray text = "Device:\tScope\nFormat:\t1920x1080\nMagnification:\tLow\nCalibration:\t0.004\n"
                      "Magnification:\tLow\nPixel size:\t0.004\tmm\n\nTool\tPhysicalQuantity\tValue\tUnit\n";
    for (int r = 0; r < rows; ++r)
        text += "D" + QByteArray::number(r + 1) + "\tLength\t" + QByteArray::number(r * 0.25) + "\tmm\n";
    text += "Comments:\tnone\n";
    return text;
}

void readIntoShownTable(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QByteArray text = sideFile(rows);
    MeasurementTableView *table = MeasurementTable::create(nullptr);
    table->resize(270, 800);
    table->show();
    for (auto _ : state) {
        table->setRowCount(0);
        QTextStream stream(text);
        stream.setCodec("UTF-8");
        benchmark::DoNotOptimize(PictureSideFile::readTable(stream, table));
        QCoreApplication::sendPostedEvents();
    }
    state.counters["per row (us)"] =
        benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    delete table;
}

// The reference: the same lines read and split, no table.
void splitLinesOnly(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QByteArray text = sideFile(rows);
    for (auto _ : state) {
        QTextStream stream(text);
        stream.setCodec("UTF-8");
        int fields = 0;
        while (!stream.atEnd())
            fields += stream.readLine().split(QLatin1Char('\t')).size();
        benchmark::DoNotOptimize(fields);
    }
}

} // namespace

BENCHMARK(readIntoShownTable)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(splitLinesOnly)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
