// GUI-side cost of one live frame in the live view, beside a plain copy of
// the same frame. Arguments: width, height. The counter "copies" is the time
// of the path in plain copies of the frame, measured in the same run.
//  - PlainCopy: one memcpy of the frame.
//  - CaptureSide: what the capture thread does in the view (updateFrame).
//  - GuiSide: the display tick that shows the pending frame (doUpdate).
//  - FrameToPainted: both, then the live scene drawn at full size.
//  - FirstFrames: the first four frames of a new view, both sides each.
//  - ShownRate: a simulated device at 60 frames a second into a shown view,
//    the GUI thread doing nothing else; "shown" frames a second against the
//    "source" frames delivered, and their "ratio".
#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "platform/SettingsLocation.h"
#include "platform/capture/CaptureKit.h"
#include "platform/capture/CaptureTestPattern.h"
#include "scene/SceneData.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

double copySeconds(const std::vector<std::uint8_t> &src, std::vector<std::uint8_t> &dst)
{
    const int rounds = 30;
    std::memcpy(dst.data(), src.data(), src.size());
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

struct Live
{
    SceneData data;
    BrelvantaLiveScene scene{nullptr, &data};
    BrelvantaVideoView view{&scene};
    Live() { view.stopTimer(); }
};

// Time per frame in plain copies: elapsed / (iterations x copy).
benchmark::Counter inCopies(double copySecondsPerFrame)
{
    return benchmark::Counter(copySecondsPerFrame,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void plainCopy(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    std::vector<std::uint8_t> src = CaptureTestPattern::upright(w, h), dst(src.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::ClobberMemory();
    }
}

void captureSide(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    std::vector<std::uint8_t> src = CaptureTestPattern::upright(w, h), dst(src.size());
    const double copy = copySeconds(src, dst);
    Live live;
    for (auto _ : state) {
        live.view.updateFrame(src.data(), w, h);
        // The display tick between frames hands the memory back, as in use.
        state.PauseTiming();
        live.view.doUpdate();
        state.ResumeTiming();
    }
    state.counters["copies"] = inCopies(copy);
}

void guiSide(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    std::vector<std::uint8_t> src = CaptureTestPattern::upright(w, h), dst(src.size());
    const double copy = copySeconds(src, dst);
    Live live;
    for (auto _ : state) {
        state.PauseTiming();
        live.view.updateFrame(src.data(), w, h);
        state.ResumeTiming();
        live.view.doUpdate();
    }
    state.counters["copies"] = inCopies(copy);
}

void frameToPainted(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    std::vector<std::uint8_t> src = CaptureTestPattern::upright(w, h), dst(src.size());
    const double copy = copySeconds(src, dst);
    Live live;
    QImage target(w, h, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        live.view.updateFrame(src.data(), w, h);
        live.view.doUpdate();
        QPainter painter(&target);
        live.scene.render(&painter, QRectF(0, 0, w, h), QRectF(0, 0, w, h));
    }
    state.counters["copies"] = inCopies(copy);
}

// The first frames of a view just made, each shown before the next comes:
// what the user waits for when the live picture starts.
void firstFrames(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    std::vector<std::uint8_t> src = CaptureTestPattern::upright(w, h), dst(src.size());
    const double copy = copySeconds(src, dst);
    for (auto _ : state) {
        state.PauseTiming();
        auto live = std::make_unique<Live>();
        state.ResumeTiming();
        for (int frame = 0; frame < 4; ++frame) {
            live->view.updateFrame(src.data(), w, h);
            live->view.doUpdate();
        }
        state.PauseTiming();
        live.reset();
        state.ResumeTiming();
    }
    // Per frame.
    state.counters["copies"] = benchmark::Counter(4 * copy, benchmark::Counter::kIsIterationInvariantRate
                                                                | benchmark::Counter::kInvert);
}

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void shownRate(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    qputenv("BRELVANTA_SIMULATED_DEVICES", QStringLiteral("Scope=%1x%2").arg(w).arg(h).toUtf8());
    CaptureKit::resetInstance();
    CaptureKit::instance().setIdealFramerate(0, 60);
    double shown = 0, source = 0;
    {
        Live live;
        live.view.startTimer();
        live.view.resize(1280, 720);
        live.view.show();
        BrelvantaVideoHandler handler;
        std::atomic<int> delivered{0};
        BrelvantaVideoView *view = &live.view;
        QObject::connect(
            &handler, &BrelvantaVideoHandler::updateVideoSignal, view,
            [view, &handler, &delivered](uchar *frame) {
                view->updateFrame(frame, handler.getFrameWidth(), handler.getFrameHeight());
                ++delivered;
            },
            Qt::DirectConnection);
        handler.initCamera(0, w, h);
        handler.startTracking();
        runEventsFor(1500); // the first frames and the first rate
        for (auto _ : state) {
            const int before = delivered;
            // The view counts the frames it showed over each whole second.
            runEventsFor(BrelvantaVideoView::fpsIntervalMs);
            shown += live.view.getMeasuredFps();
            source += delivered - before;
        }
        handler.stopCameraThread();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CaptureKit::resetInstance();
    const double n = double(state.iterations());
    state.counters["shown"] = shown / n;
    state.counters["source"] = source / n;
    state.counters["ratio"] = source > 0 ? shown / source : 0;
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.2);
}

} // namespace

BENCHMARK(plainCopy)->Apply(sizes);
BENCHMARK(captureSide)->Apply(sizes);
BENCHMARK(guiSide)->Apply(sizes);
BENCHMARK(frameToPainted)->Apply(sizes);
BENCHMARK(firstFrames)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(shownRate)->Args({1920, 1080})->Args({3840, 2160})->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The capture side reads and writes settings: a private root.
    QTemporaryDir settings;
    qputenv("BRELVANTA_CONFIG_DIR", settings.path().toLocal8Bit());
    SettingsLocation::install(settings.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
