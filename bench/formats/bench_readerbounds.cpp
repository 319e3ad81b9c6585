// Small files that cost a reader the most, read by every reader of the
// program in turns with a bare decode of a sound file of the same size:
// - many scans: progressive JPEGs of 4096 x 4096 whose scans pass over
//   one component again and again (one coefficient a scan), refused by the
//   scan bound; arithmetic CMYK, arithmetic 4:2:0 and Huffman grey. Their
//   first component has 63 scans, more than any bound lets through, so
//   they cost what the files of thousands of scans cost. Beside them,
//   libjpeg's own decode of a sound progressive picture of the same size
//   and kind (libjpeg's script), whole.
// - sound pictures: a 16-bit PNG of 4096 x 4096 and a line drawing of
//   6000 x 4000 in RGB; beside them, Qt's reader of the same file.
// The readers: the window's (PictureFile::load), the thumbnail's
// (BrelvantaPicturesLoader::readScaledImage), OpenCV's for focus stacking
// (PictureFile::readMat) and the compare window's (PictureFile::decode,
// from the bytes). One warm-up round, then each round times each reader
// once and the reference once, the order turned each round; the counters
// are the medians in ms, and whether the reader refused the file.
// As a driver, for a process's peak memory:
//   bench_readerbounds --read=window|thumbnail|readMat|compare|none FILE
// reads FILE once with that reader and prints the time and the outcome.
#include "formats/PictureFile.h"
#include "library/BrelvantaPicturesLoader.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int rounds = 5;
QTemporaryDir *folder = nullptr;

struct Case
{
    const char *name;
    const char *file;
};

const Case cases[] = {
    {"manyScansArithmeticCmyk", "scans_cmyk.jpg"}, {"manyScansArithmetic420", "scans_420.jpg"},
    {"manyScansHuffmanGrey", "scans_grey.jpg"},    {"png16bit4096", "png16.png"},
    {"drawingRgb6000x4000", "drawing.png"},
};

QString pathOf(const char *file)
{
    return folder->filePath(QString::fromLatin1(file));
}

// A plain 4096 x 4096 frame coded by libjpeg: with scans, each of the
// first component's 63 coefficients in a scan of its own, the other
// components' in one; without, libjpeg's progressive script.
QByteArray encodeJpeg(int components, bool arithmetic, bool manyScans)
{
    constexpr int side = 4096;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = side;
    info.image_height = side;
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    info.arith_code = arithmetic;
    std::vector<jpeg_scan_info> scans;
    if (manyScans) {
        jpeg_scan_info dc{};
        dc.comps_in_scan = components;
        for (int c = 0; c < components; ++c)
            dc.component_index[c] = c;
        scans.push_back(dc);
        for (int k = 1; k < 64; ++k) {
            jpeg_scan_info scan{};
            scan.comps_in_scan = 1;
            scan.Ss = scan.Se = k;
            scans.push_back(scan);
        }
        for (int c = 1; c < components; ++c) {
            jpeg_scan_info scan{};
            scan.comps_in_scan = 1;
            scan.component_index[0] = c;
            scan.Ss = 1;
            scan.Se = 63;
            scans.push_back(scan);
        }
        info.scan_info = scans.data();
        info.num_scans = int(scans.size());
    } else {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(side) * components, 90);
    JSAMPROW rows[1] = {row.data()};
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char *>(out), int(size));
    std::free(out);
    return bytes;
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

void makeFiles()
{
    write(pathOf("scans_cmyk.jpg"), encodeJpeg(4, true, true));
    write(pathOf("sound_cmyk.jpg"), encodeJpeg(4, true, false));
    write(pathOf("scans_420.jpg"), encodeJpeg(3, true, true));
    write(pathOf("sound_420.jpg"), encodeJpeg(3, true, false));
    write(pathOf("scans_grey.jpg"), encodeJpeg(1, false, true));
    write(pathOf("sound_grey.jpg"), encodeJpeg(1, false, false));
    // 16 bits a sample, a smooth ramp: about 100 KB.
    QImage deep(4096, 4096, QImage::Format_RGBX64);
    for (int y = 0; y < deep.height(); ++y) {
        auto *line = reinterpret_cast<QRgba64 *>(deep.scanLine(y));
        for (int x = 0; x < deep.width(); ++x)
            line[x] = QRgba64::fromRgba64(quint16(x * 16), quint16(y * 16), 30000, 65535);
    }
    if (!QImageWriter(pathOf("png16.png"), "png").write(deep))
        qFatal("cannot write the 16-bit PNG");
    // A scanned line drawing: black lines on white.
    QImage drawing(6000, 4000, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    {
        QPainter painter(&drawing);
        painter.setPen(QPen(Qt::black, 3));
        for (int i = 0; i < 60; ++i) {
            painter.drawLine(100 + i * 95, 100, 100 + i * 95, 3900);
            painter.drawRect(200 + i * 90, 300 + (i % 7) * 450, 300, 200);
        }
    }
    if (!QImageWriter(pathOf("drawing.png"), "png").write(drawing.convertToFormat(QImage::Format_RGB888)))
        qFatal("cannot write the drawing");
}

// libjpeg's own decode, whole, into rows of its native colours.
void bareJpeg(const QByteArray &bytes)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()), (unsigned long)bytes.size());
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    std::vector<JSAMPLE> row(size_t(info.output_width) * info.output_components);
    JSAMPROW rows[1] = {row.data()};
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows, 1);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(row.data());
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

// Argument: the case.
void readers(benchmark::State &state)
{
    const Case &which = cases[state.range(0)];
    const QString path = pathOf(which.file);
    const QByteArray bytes = readAll(path);
    const bool jpeg = path.endsWith(QLatin1String(".jpg"));
    const QString reference = QString(path).replace(QLatin1String("scans_"), QLatin1String("sound_"));
    const QByteArray referenceBytes = readAll(reference);
    struct Reader
    {
        const char *name;
        std::function<bool()> read; // true: a picture
    };
    const std::vector<Reader> all = {
        {"window",
         [&] {
             QString error;
             return !PictureFile::load(path, &error).isNull();
         }},
        {"thumbnail",
         [&] {
             QString error;
             return !BrelvantaPicturesLoader::readScaledImage(path, BrelvantaPicturesLoader::PictureSide, &error)
                         .isNull();
         }},
        {"readMat",
         [&] {
             QString error;
             return !PictureFile::readMat(path, cv::IMREAD_COLOR, &error).empty();
         }},
        {"compare",
         [&] {
             QString error;
             return !PictureFile::decode(bytes, QStringLiteral("p"), &error).isNull();
         }},
        {jpeg ? "bareLibjpegSound" : "bareQtReader",
         [&] {
             if (jpeg) {
                 bareJpeg(referenceBytes);
                 return true;
             }
             return !QImageReader(path).read().isNull();
         }},
    };
    std::vector<std::vector<double>> times(all.size());
    std::vector<bool> shown(all.size());
    for (size_t r = 0; r < all.size(); ++r)
        shown[r] = all[r].read(); // warm-up
    int round = 0;
    for (auto _ : state) {
        double total = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            const size_t r = round % 2 == 0 ? i : all.size() - 1 - i;
            const double start = nowMs();
            all[r].read();
            const double ms = nowMs() - start;
            times[r].push_back(ms);
            total += ms;
        }
        ++round;
        state.SetIterationTime(total / 1000.0);
    }
    for (size_t r = 0; r < all.size(); ++r) {
        state.counters[all[r].name] = median(times[r]);
        state.counters[std::string(all[r].name) + "Shown"] = shown[r] ? 1 : 0;
    }
    state.counters["fileKB"] = bytes.size() / 1024.0;
    state.SetLabel(which.name);
}

} // namespace

BENCHMARK(readers)->ArgName("case")->DenseRange(0, int(std::size(cases)) - 1)->Iterations(rounds)->UseManualTime()->Unit(
    benchmark::kMillisecond);

// One read of one file, for /usr/bin/time -v; "none" gives the idle figure.
int readOnce(const QString &reader, const QString &path)
{
    const double start = nowMs();
    QString error;
    bool shown = false;
    if (reader == QLatin1String("window")) {
        shown = !PictureFile::load(path, &error).isNull();
    } else if (reader == QLatin1String("thumbnail")) {
        shown = !BrelvantaPicturesLoader::readScaledImage(path, BrelvantaPicturesLoader::PictureSide, &error).isNull();
    } else if (reader == QLatin1String("readMat")) {
        shown = !PictureFile::readMat(path, cv::IMREAD_COLOR, &error).empty();
    } else if (reader == QLatin1String("compare")) {
        shown = !PictureFile::decode(readAll(path), QStringLiteral("p"), &error).isNull();
    } else if (reader != QLatin1String("none")) {
        std::fprintf(stderr, "unknown reader %s\n", qPrintable(reader));
        return 2;
    }
    std::printf("%s %s: %.0f ms, %s %s\n", qPrintable(reader), qPrintable(path), nowMs() - start,
                shown ? "shown" : "refused", qPrintable(error));
    return 0;
}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]).startsWith("--read="))
        return readOnce(QString::fromLocal8Bit(argv[1] + 7), QString::fromLocal8Bit(argv[2]));
    QTemporaryDir dir;
    folder = &dir;
    makeFiles();
    for (const Case &c : cases)
        std::fprintf(stderr, "%s: %s, %lld bytes\n", c.name, c.file, QFile(pathOf(c.file)).size());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
