// Frames a second the recorder writes, beside the bare encoder (OpenCV's
// VideoWriter, FourCC "FMP4", as the recorder opens it) writing the same
// frames in the same run, at 1920 x 1080, 4000 x 3000 and 8000 x 8000.
// The frames are the simulated camera's picture, its counter stamped anew
// in each, as the live view holds them (RGB32); the bare encoder gets them
// already in its blue-green-red order. Each iteration records a new file:
//  - Recorder: offered a frame every millisecond, as a live view offers
//    every frame (its clock moved a second each time it is read, so that it
//    never holds a frame back for the rate), from the first offer until the
//    file is finished (close): its thread converting, checking the room and
//    encoding, the index written, the file checked.
//  - BareEncoder: opened, written, released.
// Counters: fps, frames written a second; of_bare, the recorder's fps over
// the bare encoder's at the same size in this run. The first frames of a
// run load the video libraries: one small recording comes first, untimed.
#include "capture/BrelvantaVideoWrite.h"
#include "platform/OpenCvIo.h"
#include "platform/SettingsLocation.h"
#include "platform/capture/CaptureTestPattern.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QTemporaryDir>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The camera's picture with its counter, upright, as the view keeps it.
QImage cameraFrame(int width, int height, std::uint32_t counter)
{
    std::vector<std::uint8_t> device = CaptureTestPattern::deviceFrame(width, height);
    CaptureTestPattern::stampCounter(device.data(), width, height, counter);
    QImage frame(width, height, QImage::Format_RGB32);
    // The device's rows run bottom-up, blue first: the words 0xffRRGGBB
    // lie blue first in memory.
    for (int y = 0; y < height; ++y) {
        const std::uint8_t *in = device.data() + size_t(height - 1 - y) * size_t(width) * 3;
        uchar *out = frame.scanLine(y);
        for (int x = 0; x < width; ++x, in += 3, out += 4) {
            std::memcpy(out, in, 3);
            out[3] = 0xff;
        }
    }
    return frame;
}

cv::Mat bgrOf(const QImage &frame)
{
    cv::Mat bgr(frame.height(), frame.width(), CV_8UC3);
    for (int y = 0; y < frame.height(); ++y) {
        const uchar *in = frame.constScanLine(y);
        uchar *out = bgr.ptr(y);
        for (int x = 0; x < frame.width(); ++x, in += 4, out += 3)
            std::memcpy(out, in, 3);
    }
    return bgr;
}

// Two frames of one size at a time: the largest take 256 MB each.
struct Frames
{
    QSize size;
    QImage shown[2];
    cv::Mat bgr[2];
};

const Frames &framesOf(int width, int height)
{
    static Frames frames;
    if (frames.size != QSize(width, height)) {
        frames = Frames();
        frames.size = QSize(width, height);
        for (int i = 0; i < 2; ++i) {
            frames.shown[i] = cameraFrame(width, height, std::uint32_t(1000 + i));
            frames.bgr[i] = bgrOf(frames.shown[i]);
        }
    }
    return frames;
}

// Frames a file: enough for a few seconds of encoding at each size.
int framesPerFile(int width, int height)
{
    const qint64 pixels = qint64(width) * height;
    return pixels <= 1920 * 1080 ? 90 : pixels <= 4000 * 3000 ? 24 : 6;
}

std::map<std::pair<int, int>, double> &bareFps()
{
    static std::map<std::pair<int, int>, double> fps;
    return fps;
}

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

int recordOnce(int width, int height, int count)
{
    const Frames &frames = framesOf(width, height);
    std::atomic<qint64> ticks{0};
    BrelvantaVideoWrite writer;
    writer.setClock([&ticks] { return ticks += 1000; });
    if (!writer.initializeVideo(folder().path() + QStringLiteral("/V"), width, height, 30))
        return 0;
    for (int i = 0; writer.framesWritten() < count && !writer.hasFailed(); ++i) {
        writer.offerFrame(frames.shown[i % 2]);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    writer.close();
    const int written = writer.framesWritten();
    QFile::remove(writer.filePath());
    return writer.hasFailed() ? 0 : written;
}

void Recorder(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const int count = framesPerFile(w, h);
    framesOf(w, h);
    double seconds = 0;
    qint64 written = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int frames = recordOnce(w, h, count);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (frames == 0) {
            state.SkipWithError("the recording failed");
            return;
        }
        written += frames;
    }
    const double fps = double(written) / seconds;
    state.counters["fps"] = fps;
    const auto bare = bareFps().find({w, h});
    if (bare != bareFps().end())
        state.counters["of_bare"] = fps / bare->second;
}

void BareEncoder(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const int count = framesPerFile(w, h);
    const Frames &frames = framesOf(w, h);
    const std::string path = QFile::encodeName(folder().path() + QStringLiteral("/bare.avi")).toStdString();
    double seconds = 0;
    qint64 written = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        cv::VideoWriter writer(path, cv::VideoWriter::fourcc('F', 'M', 'P', '4'), 29, cv::Size(w, h), true);
        if (!writer.isOpened()) {
            state.SkipWithError("the encoder did not open");
            return;
        }
        for (int i = 0; i < count; ++i)
            writer.write(frames.bgr[i % 2]);
        writer.release();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        written += count;
    }
    QFile::remove(QFile::decodeName(path.c_str()));
    const double fps = double(written) / seconds;
    state.counters["fps"] = fps;
    bareFps()[{w, h}] = fps;
}

} // namespace

// Size by size, the bare encoder first: the recorder's ratio is to it.
BENCHMARK(BareEncoder)->Args({1920, 1080})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(Recorder)->Args({1920, 1080})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BareEncoder)->Args({4000, 3000})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(Recorder)->Args({4000, 3000})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BareEncoder)->Args({8000, 8000})->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(Recorder)->Args({8000, 8000})->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

int main(int argc, char **argv)
{
    QTemporaryDir settings;
    SettingsLocation::install(settings.path());
    QCoreApplication app(argc, argv);
    // The video libraries load with the first recording; not timed.
    recordOnce(640, 480, 3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
