// A picture saved with 10,000 measured lines, loaded as the window loads it
// (its keys and cells read on the pool beside the decode) in turns with the
// bare decode of the same picture without keys by its library's own call:
// - JPEG: Qt's reader (24-bit, each row converted to 32-bit); the program
//   has libjpeg write 32-bit pixels itself.
// - PNG: Qt's reader on both sides.
// - TIFF: OpenCV's reader (24-bit BGR) and, beside it, Qt's TIFF reader
//   (32-bit, through libtiff's RGBA raster).
// Each round times one load and one bare decode, the order swapped every
// round; the counters are medians in ms and the median of the rounds'
// ratios. "keys" times the keys and cells read alone (the pool's part) and
// "table" the table made from them (the window's part while the pixels
// decode): both run beside the decode, so only their excess over it waits.
#include "WindowBenchWorld.h"

#include "formats/ImageTextKeys.h"
#include "formats/PictureFile.h"
#include "scene/MeasurementTableModel.h"
#include "scene/PictureTableKeys.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int rowCount = 10000;
constexpr int rounds = 61;
constexpr int warmUpRounds = 4;

bench::World *world = nullptr;

const char *const suffixes[] = {"jpg", "png", "tif"};

ImageTextKeys::Description description()
{
    ImageTextKeys::Description d;
    d.device = QStringLiteral("Bench");
    d.frameWidth = 1920;
    d.frameHeight = 1080;
    d.magnification = QStringLiteral("No Magnification");
    d.calibration = 0.01;
    d.unit = QStringLiteral("mm");
    return d;
}

// The picture as the program saves it, with its table; plain: without keys.
QString savedPicture(int format, bool plain)
{
    const QString path =
        world->path(QStringLiteral("%1.%2").arg(plain ? "plain" : "rows", QLatin1String(suffixes[format])));
    if (QFile::exists(path))
        return path;
    const QImage picture = bench::picture(1920, 1080);
    MeasurementTableModel table;
    table.setRowCount(plain ? 0 : rowCount);
    for (int r = 0; r < table.rowCount(); ++r)
        table.setRow(r, MeasurementRow(QStringLiteral("L%1").arg(r + 1), QStringLiteral("Length"), 0.5 + r * 0.01,
                                       QStringLiteral("mm")));
    QString error;
    if (format == 2) {
        const ImageTextKeys::Keys keys = plain ? ImageTextKeys::Keys() : PictureTableKeys::savedKeys(description(), &table);
        if (!PictureFile::save(picture, path, &error, keys))
            qFatal("cannot write %s: %s", qPrintable(path), qPrintable(error));
        return path;
    }
    QImageWriter writer(path, format == 0 ? "jpeg" : "png");
    if (!plain)
        PictureTableKeys::saveTable(writer, description(), &table);
    if (!writer.write(picture))
        qFatal("cannot write %s", qPrintable(path));
    return path;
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

void bareDecode(int format, const QString &path, bool qt)
{
    if (format == 2 && !qt) {
        const cv::Mat decoded = cv::imread(path.toStdString(), cv::IMREAD_COLOR);
        benchmark::DoNotOptimize(decoded.data);
        return;
    }
    QImageReader reader(path);
    const QImage decoded = reader.read();
    benchmark::DoNotOptimize(decoded.constBits());
}

// Arguments: format (0 JPEG, 1 PNG, 2 TIFF).
void loadBesideDecode(benchmark::State &state)
{
    const int format = int(state.range(0));
    const QString path = savedPicture(format, false);
    const QString plain = savedPicture(format, true);
    std::shared_ptr<const PictureFile::ReadKeys> kept;
    QImage previous;
    const auto load = [&] {
        QString error;
        std::shared_ptr<const PictureFile::ReadKeys> keys;
        const QImage image = PictureFile::load(path, &error, {}, &keys);
        if (image.isNull())
            qFatal("%s", qPrintable(error));
        benchmark::DoNotOptimize(image.constBits());
        // Released outside the timing, as the window frees the picture before.
        previous = image;
        kept = keys;
    };
    for (int round = 0; round < warmUpRounds; ++round) {
        load();
        bareDecode(format, plain, false);
    }
    std::vector<double> loads, decodes, ratios, qtDecodes, keysMs, tableMs;
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    int round = 0;
    for (auto _ : state) {
        double loadMs = 0, decodeMs = 0;
        const auto timeLoad = [&] {
            const double start = nowMs();
            load();
            loadMs = nowMs() - start;
        };
        const auto timeDecode = [&] {
            const double start = nowMs();
            bareDecode(format, plain, false);
            decodeMs = nowMs() - start;
        };
        if (round++ % 2 == 0) {
            timeLoad();
            timeDecode();
        } else {
            timeDecode();
            timeLoad();
        }
        loads.push_back(loadMs);
        decodes.push_back(decodeMs);
        ratios.push_back(loadMs / decodeMs);
        if (format == 2) {
            const double start = nowMs();
            bareDecode(format, plain, true);
            qtDecodes.push_back(nowMs() - start);
        }
        double start = nowMs();
        auto keys = std::make_shared<PictureFile::ReadKeys>();
        keys->holder = QImage(1, 1, QImage::Format_Mono);
        ImageTextKeys::addMissingKeys(&keys->holder, bytes, &keys->cells);
        keysMs.push_back(nowMs() - start);
        start = nowMs();
        MeasurementTableModel table;
        PictureTableKeys::readTable(keys->holder, &keys->cells, &table);
        tableMs.push_back(nowMs() - start);
        state.SetIterationTime(loadMs / 1000.0);
    }
    state.counters["load"] = median(loads);
    state.counters["decode"] = median(decodes);
    state.counters["ratio"] = median(ratios);
    state.counters["keys"] = median(keysMs);
    state.counters["table"] = median(tableMs);
    if (!qtDecodes.empty()) {
        state.counters["qtDecode"] = median(qtDecodes);
        state.counters["qtRatio"] = median(loads) / median(qtDecodes);
    }
}

} // namespace

BENCHMARK(loadBesideDecode)
    ->ArgName("format")
    ->DenseRange(0, 2)
    ->Iterations(rounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::World w("bench_pictureload");
    world = &w;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
