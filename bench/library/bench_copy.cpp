// Copying a 256 MB file through the copy window's copier (chunks into a
// temporary file renamed over the destination) beside QFile::copy and a
// plain read-write loop of the same chunk size.
#include "library/FileCopier.h"

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <benchmark/benchmark.h>

namespace {

// Copies one 256 MB file in three ways and reports wall time and bytes per second for each. The
// source is written once, when the first benchmark asks for the shared files, and later benchmarks
// reuse it. All three write to the same destination in the same temporary folder, so they meet the
// same file system.
constexpr qint64 fileBytes = qint64(256) << 20;

struct Files
{
    // Must stay the first member: the initialisers of both paths call dir.filePath().
    QTemporaryDir dir;
    QString source = dir.filePath(QStringLiteral("source.avi"));
    QString destination = dir.filePath(QStringLiteral("copy.avi"));

    Files()
    {
        QFile file(source);
        file.open(QIODevice::WriteOnly);
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        for (int i = 0; i < chunk.size(); ++i)
            chunk[i] = char(i * 31);
        // 256 chunks of 1 MiB give exactly fileBytes.
        for (qint64 written = 0; written < fileBytes; written += chunk.size())
            file.write(chunk);
    }
};

Files &files()
{
    static Files shared;
    return shared;
}

void copier(benchmark::State &state)
{
    Files &f = files();
    // Stays false throughout, so no copy is cancelled.
    std::atomic<bool> cancel{false};
    for (auto _ : state) {
        const FileCopier::Result result = FileCopier::copy(f.source, f.destination, cancel);
        if (!result.ok)
            state.SkipWithError(result.error.toUtf8().constData());
    }
    state.SetBytesProcessed(state.iterations() * fileBytes);
}

void qfileCopy(benchmark::State &state)
{
    Files &f = files();
    for (auto _ : state) {
        // QFile::copy refuses to overwrite an existing file, so the last copy goes first; its
        // removal is timed too.
        QFile::remove(f.destination);
        if (!QFile::copy(f.source, f.destination))
            state.SkipWithError("QFile::copy failed");
    }
    state.SetBytesProcessed(state.iterations() * fileBytes);
}

void plainLoop(benchmark::State &state)
{
    Files &f = files();
    for (auto _ : state) {
        // Both files close at the end of each iteration, so flushing Qt's write buffer is inside
        // the measured time.
        QFile in(f.source), out(f.destination);
        in.open(QIODevice::ReadOnly);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        while (!in.atEnd())
            out.write(in.read(FileCopier::defaultChunkBytes));
    }
    state.SetBytesProcessed(state.iterations() * fileBytes);
}

} // namespace

BENCHMARK(copier)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(qfileCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(plainLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

BENCHMARK_MAIN();
