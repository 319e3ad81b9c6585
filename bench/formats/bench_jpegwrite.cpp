// The program's JPEG coder beside the system's JPEG library through its C
// API at the same settings (quality 100, every colour at full resolution,
// optimised Huffman tables, into memory), on a 12-megapixel picture of the
// kind the window saves (32-bit, a photograph's detail in every pixel). The
// library is handed the picture's own rows, as it can read them. Each
// round times one of each, in turns, the order swapped every round; the
// times are the thread's processor time (the machine may be busy), the
// counters their medians in ms and the median of the rounds' ratios.
#include "formats/JpegWriter.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

constexpr int width = 4000;
constexpr int height = 3000;
constexpr int rounds = 9;

QImage photograph()
{
    QImage image(width, height, QImage::Format_RGB32);
    unsigned seed = 1;
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int noise = int(seed >> 28);
            row[x] = qRgb((x / 16 + noise) & 255, (y / 12 + noise) & 255, ((x + y) / 24 + noise) & 255);
        }
    }
    return image;
}

double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

size_t bareEncode(const QImage &picture)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = JDIMENSION(picture.width());
    info.image_height = JDIMENSION(picture.height());
    info.input_components = 4;
    info.in_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(picture.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::free(bytes);
    return size;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void coderBesideLibrary(benchmark::State &state)
{
    const QImage picture = photograph();
    const auto coder = [&] {
        QString error;
        const QByteArray coded = JpegWriter::encode(picture, 100, {}, &error);
        if (coded.isEmpty())
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(coded.constData());
    };
    // Warmed up: both paths and the memory they take.
    coder();
    bareEncode(picture);
    std::vector<double> coderMs, bareMs, ratios;
    int round = 0;
    for (auto _ : state) {
        double c = 0, b = 0;
        const auto timeCoder = [&] {
            const double start = threadMs();
            coder();
            c = threadMs() - start;
        };
        const auto timeBare = [&] {
            const double start = threadMs();
            benchmark::DoNotOptimize(bareEncode(picture));
            b = threadMs() - start;
        };
        if (round++ % 2 == 0) {
            timeCoder();
            timeBare();
        } else {
            timeBare();
            timeCoder();
        }
        coderMs.push_back(c);
        bareMs.push_back(b);
        ratios.push_back(c / b);
        state.SetIterationTime((c + b) / 1e3);
    }
    state.counters["coder_ms"] = median(coderMs);
    state.counters["libjpeg_ms"] = median(bareMs);
    state.counters["ratio"] = median(ratios);
}

} // namespace

BENCHMARK(coderBesideLibrary)->Iterations(rounds)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
