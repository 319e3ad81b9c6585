// Frames a second the recorder writes, beside the bare encoder (OpenCV's
// VideoWriter, FourCC "FMP4", MPEG-4 of the same FFmpeg library as the
// recorder's) writing the same frames in the same run, at 1920 x 1080,
// 4000 x 3000 and 8000 x 8000. The frames are the simulated camera's
// picture, its counter stamped anew in each, as the live view holds them
// (RGB32); the bare encoder gets them already in its blue-green-red order.
// Each iteration records a new file:
//  - Recorder: offered a frame every millisecond, as a live view offers
//    every frame (its clock moved a period each time it is read, so that
//    each frame has a period of its own and none is held back for the
//    rate), from the first offer until the file is finished (close): its
//    thread converting, checking the room and encoding, the index written,
//    the file checked.
//  - RecorderBesideLiveView: the recording as the program makes it, with
//    the live view running beside it: the simulated camera (at 1.5 times
//    the bare encoder's rate, at least 30 a second) through the capture
//    thread into a shown view fitted into a 1280 x 720 window, which shows
//    the larger frames at half size; the recording started and stopped
//    through the view. The view's display ticks and paints run throughout.
//  - BareEncoder: opened, written, released.
// Counters: fps, frames written a second; of_bare, the recorder's fps over
// the bare encoder's at the same size in this run. The first frames of a
// run load the video libraries: one small recording comes first, untimed.
#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaVideoWrite.h"
#include "platform/OpenCvIo.h"
#include "platform/SettingsLocation.h"
#include "platform/capture/CaptureKit.h"
#include "platform/capture/CaptureTestPattern.h"
#include "scene/SceneData.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QSize>
#include <QTemporaryDir>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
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

// A clock that moves a period of 30 a second each time it is read.
std::function<qint64()> periodClock()
{
    auto ticks = std::make_shared<std::atomic<qint64>>(0);
    return [ticks] { return *ticks += 34; };
}

int recordOnce(int width, int height, int count)
{
    const Frames &frames = framesOf(width, height);
    BrelvantaVideoWrite writer;
    writer.setClock(periodClock());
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

void RecorderBesideLiveView(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const int count = framesPerFile(w, h);
    const auto bare = bareFps().find({w, h});
    const int cameraFps = std::max(30, bare == bareFps().end() ? 0 : int(std::ceil(1.5 * bare->second)));
    qputenv("BRELVANTA_SIMULATED_DEVICES", QStringLiteral("Scope=%1x%2").arg(w).arg(h).toUtf8());
    CaptureKit::resetInstance();
    CaptureKit::instance().setIdealFramerate(0, cameraFps);
    double seconds = 0;
    qint64 written = 0;
    bool failed = false;
    {
        SceneData data;
        BrelvantaLiveScene scene(nullptr, &data);
        BrelvantaVideoView view(&scene);
        view.resize(1280, 720);
        view.show();
        const double fit = std::min(1280.0 / w, 720.0 / h);
        view.scale(fit, fit);
        BrelvantaVideoHandler handler;
        QObject::connect(&view, &BrelvantaVideoView::liveReductionChanged, &handler,
                         &BrelvantaVideoHandler::setLiveReduction);
        handler.setLiveReduction(view.liveReduction());
        QObject::connect(
            &handler, &BrelvantaVideoHandler::updateVideoSignal, &view,
            [&view, &handler](uchar *frame) {
                view.updateFrame(frame, handler.getFrameWidth(), handler.getFrameHeight(),
                                 handler.deliveredFrameTag());
            },
            Qt::DirectConnection);
        handler.initCamera(0, w, h);
        handler.startTracking();
        // The first frames, and the rate shown that a recording takes.
        QDeadlineTimer warm(2000);
        while (!warm.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        view.setRecordingClock(periodClock());
        view.setStopDelay(0);
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            if (!view.initializeVideo(folder().path() + QStringLiteral("/L"), w, h)) {
                failed = true;
                break;
            }
            BrelvantaVideoWrite *writer = view.videoRecorder();
            while (writer->framesWritten() < count && !writer->hasFailed())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const int frames = writer->framesWritten();
            const QString file = writer->filePath();
            failed = writer->hasFailed();
            view.toggleRecording();
            QPointer<BrelvantaVideoWrite> closing(writer);
            while (closing)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            QFile::remove(file);
            if (failed)
                break;
            written += frames;
        }
        handler.stopCameraThread();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CaptureKit::resetInstance();
    if (failed || written == 0) {
        state.SkipWithError("the recording failed");
        return;
    }
    const double fps = double(written) / seconds;
    state.counters["fps"] = fps;
    state.counters["camera_fps"] = cameraFps;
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
BENCHMARK(RecorderBesideLiveView)->Args({1920, 1080})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BareEncoder)->Args({4000, 3000})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(Recorder)->Args({4000, 3000})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(RecorderBesideLiveView)->Args({4000, 3000})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BareEncoder)->Args({8000, 8000})->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(Recorder)->Args({8000, 8000})->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(RecorderBesideLiveView)->Args({8000, 8000})->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

int main(int argc, char **argv)
{
    QTemporaryDir settings;
    SettingsLocation::install(settings.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The video libraries load with the first recording; not timed.
    recordOnce(640, 480, 3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
