// Mending a settings file whose lines are damaged, one after another (each
// with a quote left open, as a stray byte leaves it), beside Qt's own
// reader of the same bytes, which the mended file is read by afterwards.
#include "platform/SettingsFileMend.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QByteArray damagedFile(int lines)
{
    QByteArray ini = "[Brelvanta]\n";
    for (int i = 0; i < lines; ++i)
        ini += "key" + QByteArray::number(i) + "=value\"" + QByteArray::number(i) + "\n";
    return ini;
}

void mended(benchmark::State &state)
{
    const QByteArray file = damagedFile(int(state.range(0)));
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
    const QByteArray file = damagedFile(int(state.range(0)));
    out.write(file);
    out.close();
    for (auto _ : state) {
        QSettings settings(path, QSettings::IniFormat);
        benchmark::DoNotOptimize(settings.allKeys());
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}

} // namespace

BENCHMARK(mended)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(qtReads)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
