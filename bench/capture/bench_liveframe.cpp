// Cost of turning one device frame into the live frame buffer, beside a
// plain copy of the same frame. Arguments: width, height, step set
// (0 swap and turn only, 1 with contrast and mirror, 2 with lens correction
// as well), worker threads (0 all, 1 one). Each includes what the kit does
// for the call the capture thread makes: a frame kept bottom-up, as by the
// simulated devices, is turned (and without lens correction also swapped)
// by it; a V4L2 kit hands out the frame for the lens path without a copy
// (LensPathUprightKit). The counter "copies" is the time of the path in
// plain copies of the frame, measured in the same run.
#include "capture/LiveFrameAdjuster.h"
#include "capture/LiveLensCorrectionMaps.h"
#include "platform/capture/CaptureTestPattern.h"
#include "platform/capture/FrameTransform.h"

#include <benchmark/benchmark.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

double copySeconds(const std::vector<std::uint8_t> &src, std::vector<std::uint8_t> &dst)
{
    const int rounds = 50;
    std::memcpy(dst.data(), src.data(), src.size());
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

LiveLensCorrectionMaps lensMaps(int width, int height)
{
    const double f = 0.9 * width;
    const cv::Matx33d camera(f, 0, width / 2.0, 0, f, height / 2.0, 0, 0, 1);
    const cv::Vec<double, 5> distortion(-0.25, 0.08, 0, 0, 0);
    cv::Mat map1, map2;
    cv::initUndistortRectifyMap(camera, distortion, cv::Mat(), camera, cv::Size(width, height), CV_16SC2, map1, map2);
    LiveLensCorrectionMaps maps;
    maps.assign(map1, map2, width, height);
    return maps;
}

void PlainCopy(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    std::vector<std::uint8_t> src = CaptureTestPattern::deviceFrame(w, h), dst(src.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(src.size()));
}

void FramePath(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const int steps = int(state.range(2));
    const int previousThreads = cv::getNumThreads();
    if (state.range(3) == 1)
        cv::setNumThreads(1);
    const std::vector<std::uint8_t> device = CaptureTestPattern::deviceFrame(w, h);
    std::vector<std::uint8_t> kitBuffer(device.size()), liveBuffer(device.size());
    LiveLensCorrectionMaps maps = steps == 2 ? lensMaps(w, h) : LiveLensCorrectionMaps();
    LiveFrameAdjuster adjuster;
    FrameTransform kit; // what the capture kit hands out: upright, red first unless lens-corrected
    kit.swapRedBlue = steps != 2;
    kit.turnRows = true;
    const int contrast = steps == 0 ? 100 : 160;
    const bool mirror = steps != 0;

    const double copy = copySeconds(device, liveBuffer);
    double spent = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        kit.apply(device.data(), kitBuffer.data(), w, h);
        if (steps == 2)
            adjuster.processLens(kitBuffer.data(), w, h, true, false, contrast, mirror, maps, liveBuffer.data());
        else
            adjuster.process(kitBuffer.data(), w, h, contrast, mirror, nullptr, liveBuffer.data());
        benchmark::ClobberMemory();
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["copies"] = spent / double(state.iterations()) / copy;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(device.size()));
    cv::setNumThreads(previousThreads);
}

// The lens path as a V4L2 kit feeds it: the frame handed out as kept
// (upright, blue first) without a copy. Arguments: width, height, worker
// threads (0 all, 1 one).
void LensPathUprightKit(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const int previousThreads = cv::getNumThreads();
    if (state.range(2) == 1)
        cv::setNumThreads(1);
    const std::vector<std::uint8_t> device = CaptureTestPattern::deviceFrame(w, h);
    std::vector<std::uint8_t> kitFrame(device.size()), liveBuffer(device.size());
    FrameTransform kept;
    kept.turnRows = true;
    kept.apply(device.data(), kitFrame.data(), w, h);
    LiveLensCorrectionMaps maps = lensMaps(w, h);
    LiveFrameAdjuster adjuster;

    const double copy = copySeconds(device, liveBuffer);
    double spent = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        adjuster.processLens(kitFrame.data(), w, h, true, false, 160, true, maps, liveBuffer.data());
        benchmark::ClobberMemory();
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["copies"] = spent / double(state.iterations()) / copy;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(device.size()));
    cv::setNumThreads(previousThreads);
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"w", "h"})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.2);
}

void pathArguments(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"w", "h", "steps", "threads"})->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.2);
    for (int threads : {0, 1})
        for (int steps : {0, 1, 2}) {
            b->Args({1920, 1080, steps, threads});
            b->Args({3840, 2160, steps, threads});
        }
}

} // namespace

BENCHMARK(PlainCopy)->Apply(sizes);
BENCHMARK(FramePath)->Apply(pathArguments);
BENCHMARK(LensPathUprightKit)
    ->ArgNames({"w", "h", "threads"})
    ->Args({1920, 1080, 0})->Args({3840, 2160, 0})->Args({1920, 1080, 1})->Args({3840, 2160, 1})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.2);

BENCHMARK_MAIN();
