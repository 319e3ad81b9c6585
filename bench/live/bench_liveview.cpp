// GUI-side cost of one live frame in the live view, beside a plain copy of
// the same frame. Arguments: width, height. The counter "copies" is the time
// of the path in plain copies of the frame, measured in the same run.
//  - PlainCopy: one memcpy of the frame.
//  - CaptureSide: what the capture thread does in the view (updateFrame).
//  - GuiSide: the display tick that shows the pending frame (doUpdate).
//  - FrameToPainted: both, then the live scene drawn at full size.
//  - FirstFrames: the first four frames of a new view, both sides each.
#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoView.h"
#include "platform/capture/CaptureTestPattern.h"
#include "scene/SceneData.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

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

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
