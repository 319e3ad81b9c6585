// The reference of the drawing's open timing: dxflib's bare parse of a file
// into a creation interface that does nothing, timed from outside the
// program, once a line in seconds: bench_baredxfparse <file> [runs].
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
struct DoNothing : DL_CreationAdapter
{
};
} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file.dxf> [runs]\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    for (int i = 0; i < runs; ++i) {
        const auto started = std::chrono::steady_clock::now();
        DoNothing nothing;
        DL_Dxf dxf;
        if (!dxf.in(path, &nothing)) {
            std::fprintf(stderr, "%s could not be read\n", path.c_str());
            return 1;
        }
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - started;
        std::printf("%.4f\n", taken.count());
    }
    return 0;
}
