// Mending a damaged settings file, beside Qt's own reader of the same bytes
// (which reads the mended file afterwards), on the shapes of damage that
// cost the most: the mending must grow with the file as Qt's reader does.
#include "platform/SettingsFileMend.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

enum Shape {
    // Every line damaged, each with a quote left open, as a stray byte leaves it.
    EveryLine,
    // Every other line damaged: a byte Qt never writes in its key.
    EveryOtherLine,
    // The line end after a group header became a byte, joining it to a long value.
    HeaderJoinedToLongValue,
    // A group header, long blank lines, and one damaged byte.
    BlankLinesAndOneByte,
    // The line end between every two entries lost.
    LineEndsLost,
};

QByteArray damagedFile(Shape shape, int size)
{
    QByteArray ini = "[report]\n";
    switch (shape) {
    case EveryLine:
        for (int i = 0; ini.size() < size; ++i)
            ini += "key" + QByteArray::number(i) + "=value\"" + QByteArray::number(i) + "\n";
        break;
    case EveryOtherLine:
        for (int i = 0; ini.size() < size; ++i)
            ini += (i % 2 ? "ke[y" : "key") + QByteArray::number(i) + "=value " + QByteArray::number(i) + "\n";
        break;
    case HeaderJoinedToLongValue:
        ini.chop(1);
        ini += "xtitle\\A=" + QByteArray(size, 'v') + "\ntitle\\B=b\n";
        break;
    case BlankLinesAndOneByte:
        while (ini.size() < size)
            ini += QByteArray(1000, ' ') + "\n";
        ini += "\"\ntitle\\A=a\n";
        break;
    case LineEndsLost:
        for (int i = 0; ini.size() < size; ++i)
            ini += "title\\T" + QByteArray::number(100000 + i) + "=Lab " + QByteArray::number(i);
        ini += "\n";
        break;
    }
    return ini;
}

void mended(benchmark::State &state)
{
    const QByteArray file = damagedFile(Shape(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        QList<SettingsFileMend::Finding> findings;
        benchmark::DoNotOptimize(SettingsFileMend::mended(file, &findings));
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}

void qtReads(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    const QByteArray file = damagedFile(Shape(state.range(0)), int(state.range(1)));
    out.write(file);
    out.close();
    QDateTime time = QDateTime::currentDateTime();
    for (auto _ : state) {
        // Qt reads a path again only once its time changed.
        state.PauseTiming();
        time = time.addSecs(1);
        out.open(QIODevice::ReadOnly);
        out.setFileTime(time, QFileDevice::FileModificationTime);
        out.close();
        state.ResumeTiming();
        QSettings settings(path, QSettings::IniFormat);
        benchmark::DoNotOptimize(settings.allKeys());
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}

void shapes(benchmark::internal::Benchmark *b)
{
    for (const int shape : {EveryLine, EveryOtherLine, HeaderJoinedToLongValue, BlankLinesAndOneByte, LineEndsLost}) {
        for (const int size : {100 << 10, 1600 << 10})
            b->Args({shape, size});
    }
}

} // namespace

BENCHMARK(mended)->Apply(shapes)->Unit(benchmark::kMillisecond);
BENCHMARK(qtReads)->Apply(shapes)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
