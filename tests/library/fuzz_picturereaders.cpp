// The window's and the browser's picture readers under libFuzzer (or run
// once over files, without it): every input goes to PictureFile::load and
// to the thumbnail reader, as a file on disk. Built by
// scripts/fuzz-pictures.sh; run with a memory and a time limit, e.g.
// `fuzz_picturereaders -rss_limit_mb=600 -timeout=2 corpus/`. Given no
// files, the plain driver reads its seeds (PictureSeeds) and a fixed set of
// their mutations: the test suite runs it so.
#include "formats/PictureFile.h"
#include "library/BrelvantaPicturesLoader.h"
#include "PictureSeeds.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QString scratchPath()
{
    return QDir::tempPath() + QStringLiteral("/fuzz-picture-%1.jpg").arg(QCoreApplication::applicationPid());
}

void readThrough(const QByteArray &bytes)
{
    const QString path = scratchPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
    QElapsedTimer clock;
    clock.start();
    QString window;
    const QImage opened = PictureFile::load(path, &window);
    const qint64 windowMs = clock.restart();
    QString browser;
    const QImage thumbnail = BrelvantaPicturesLoader::readScaledImage(path, 170, &browser);
    const qint64 browserMs = clock.elapsed();
    if (qEnvironmentVariableIsSet("FUZZ_VERBOSE"))
        std::fprintf(stderr, "window %lld ms %dx%d: %s\nbrowser %lld ms %dx%d: %s\n", windowMs, opened.width(),
                     opened.height(), qPrintable(window), browserMs, thumbnail.width(), thumbnail.height(),
                     qPrintable(browser));
    QFile::remove(path);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    readThrough(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}

#ifndef BRELVANTA_LIBFUZZER
int main(int argc, char **argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    if (argc == 1) {
        const QList<QByteArray> inputs = PictureSeeds::withMutations(400);
        for (const QByteArray &input : inputs)
            readThrough(input);
        std::fprintf(stderr, "read %d pictures\n", int(inputs.size()));
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly))
            return 2;
        readThrough(file.readAll());
    }
    return 0;
}
#endif
