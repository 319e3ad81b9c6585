// The reference of a picture's reopen timing: Qt's bare decode of a file, in
// milliseconds, and its page faults, once a run: first into memory fresh from the system, with the
// picture decoded before still alive (as a window that still shows it gets
// memory: what was freed before is given back first), then into the memory
// of the same picture just decoded and freed. bench_barepicturedecode <file> [runs]
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <sys/resource.h>

namespace {

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

double decodeMs(const QString &path, QImage *picture, long *faults)
{
    const long before = minorFaults();
    const auto started = std::chrono::steady_clock::now();
    QImageReader reader(path);
    *picture = reader.read();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - started;
    *faults = minorFaults() - before;
    return picture->isNull() ? -1 : taken.count();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <picture> [runs]\n", argv[0]);
        return 2;
    }
    // Freed memory stays with the allocator until it is given back on purpose.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    QGuiApplication app(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    // The decoder's first run loads and sets up what every later one finds.
    QImage shown;
    long faults = 0;
    decodeMs(path, &shown, &faults);
    for (int i = 0; i < runs; ++i) {
        malloc_trim(0);
        QImage next;
        const double fresh = decodeMs(path, &next, &faults);
        const long freshFaults = faults;
        shown = next;
        next = QImage();
        // A decode, freed, then the same decode again: it finds the memory
        // of the first where it left it.
        QImage again;
        decodeMs(path, &again, &faults);
        again = QImage();
        const double reused = decodeMs(path, &again, &faults);
        if (fresh < 0 || reused < 0) {
            std::fprintf(stderr, "%s could not be read\n", argv[1]);
            return 1;
        }
        std::printf("%.2f %.2f %ld %ld\n", fresh, reused, freshFaults, faults);
    }
    return 0;
}
