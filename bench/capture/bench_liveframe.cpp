// Cost of turning one device frame into the live frame buffer, beside a
// plain copy of the same frame and beside OpenCV doing the same steps.
// Arguments: width, height, step set (0 swap and turn only, 1 with contrast
// and mirror, 2 with lens correction as well), paced (0 frames back to back,
// 1 a pause of a frame at 30 frames a second after each, as when live).
// Each includes what the kit does for the call the capture thread makes: a
// frame kept bottom-up, as by the simulated devices, is written into the
// live frame buffer turned, swapped, mirrored and levelled in one pass, or
// for the lens path turned by the kit and remapped; a V4L2 kit hands out the
// frame for the lens path without a copy (LensPathUprightKit), and the
// same made at half the size for the view with the kit's frame held beside
// it (HalvedLensPathUprightKit). Counters:
//  - copies: the time of the path in plain copies of the frame, measured in
//    the same run;
//  - cpu_ms: processor time of the whole process per frame, the pause
//    included: what the path costs the machine, threads that keep spinning
//    after the frame included (paced), against work_ms, its time per frame.
#include "capture/KitLiveFullFrame.h"
#include "capture/LiveFrameAdjuster.h"
#include "capture/LiveLensCorrectionMaps.h"
#include "platform/capture/CaptureTestPattern.h"
#include "platform/capture/FrameTransform.h"

#include <benchmark/benchmark.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>

#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>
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

void fixedPointMaps(int width, int height, cv::Mat &map1, cv::Mat &map2)
{
    const double f = 0.9 * width;
    const cv::Matx33d camera(f, 0, width / 2.0, 0, f, height / 2.0, 0, 0, 1);
    const cv::Vec<double, 5> distortion(-0.25, 0.08, 0, 0, 0);
    cv::initUndistortRectifyMap(camera, distortion, cv::Mat(), camera, cv::Size(width, height), CV_16SC2, map1, map2);
}

LiveLensCorrectionMaps lensMaps(int width, int height)
{
    cv::Mat map1, map2;
    fixedPointMaps(width, height, map1, map2);
    LiveLensCorrectionMaps maps;
    maps.assign(map1, map2, width, height);
    return maps;
}

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

constexpr auto framePause = std::chrono::microseconds(33333);

// Runs frame() once an iteration, timed, with the pause after it when
// paced, and sets the counters.
template <typename Frame>
void frames(benchmark::State &state, bool paced, double copy, Frame frame)
{
    double spent = 0;
    const double cpuStart = processSeconds();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        benchmark::ClobberMemory();
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (paced)
            std::this_thread::sleep_for(framePause);
    }
    const double n = double(state.iterations());
    state.counters["cpu_ms"] = 1e3 * (processSeconds() - cpuStart) / n;
    state.counters["work_ms"] = 1e3 * spent / n;
    if (copy > 0)
        state.counters["copies"] = spent / n / copy;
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
    const std::vector<std::uint8_t> device = CaptureTestPattern::deviceFrame(w, h);
    std::vector<std::uint8_t> kitBuffer(device.size()), liveBuffer(device.size());
    LiveLensCorrectionMaps maps = steps == 2 ? lensMaps(w, h) : LiveLensCorrectionMaps();
    LiveFrameAdjuster adjuster;
    const int contrast = steps == 0 ? 100 : 160;
    const bool mirror = steps != 0;
    FrameTransform kit; // the lens path: the kit's frame upright, blue first
    kit.turnRows = true;
    FrameTransform direct; // else: straight into the live frame buffer
    direct.swapRedBlue = true;
    direct.turnRows = true;
    direct.mirror = mirror;
    direct.scaleLevels = contrast != 100;
    LiveFrameAdjuster::contrastFactors(contrast, direct.alpha, direct.beta);

    frames(state, state.range(3) != 0, copySeconds(device, liveBuffer), [&] {
        if (steps == 2) {
            kit.apply(device.data(), kitBuffer.data(), w, h);
            adjuster.processLens(kitBuffer.data(), w, h, true, false, contrast, mirror, maps, liveBuffer.data());
        } else {
            direct.apply(device.data(), liveBuffer.data(), w, h);
        }
    });
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(device.size()));
}

// The lens path as a V4L2 kit feeds it: the frame handed out as kept
// (upright, blue first) without a copy. Arguments: width, height, paced.
// The kit's frame as it hands it out for the lens path, the live buffer
// and the maps.
struct UprightKitFrame
{
    UprightKitFrame(int width, int height)
        : device(CaptureTestPattern::deviceFrame(width, height))
        , kitFrame(device.size())
        , liveBuffer(device.size())
        , maps(lensMaps(width, height))
    {
        FrameTransform kept;
        kept.turnRows = true;
        kept.apply(device.data(), kitFrame.data(), width, height);
    }

    const std::vector<std::uint8_t> device;
    std::vector<std::uint8_t> kitFrame;
    std::vector<std::uint8_t> liveBuffer;
    LiveLensCorrectionMaps maps;
};

void LensPathUprightKit(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    UprightKitFrame kit(w, h);
    LiveFrameAdjuster adjuster;

    frames(state, state.range(2) != 0, copySeconds(kit.device, kit.liveBuffer), [&] {
        adjuster.processLens(kit.kitFrame.data(), w, h, true, false, 160, true, kit.maps, kit.liveBuffer.data());
    });
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kit.device.size()));
}

// The same at half the size for the view, as the capture thread makes it:
// remapped at half the size from the kit's frame, which stays held beside
// it as the kit handed it out (no copy), with what makes it at full size.
// Arguments: width, height, paced.
void HalvedLensPathUprightKit(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    UprightKitFrame kit(w, h);
    LiveFrameAdjuster adjuster;
    KitLiveFullFrame::Steps steps;
    steps.mirror = true;
    steps.contrast = 160;
    const std::shared_ptr<const uchar> held(std::shared_ptr<void>(), kit.kitFrame.data());
    std::shared_ptr<const LiveFullFrame> shown;

    frames(state, state.range(2) != 0, copySeconds(kit.device, kit.liveBuffer), [&] {
        adjuster.processLens(held.get(), w, h, true, steps.turn, steps.contrast, steps.mirror, kit.maps,
                             kit.liveBuffer.data(), true);
        shown = std::make_shared<KitLiveFullFrame>(held, w, h, steps, kit.maps.snapshot());
    });
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kit.device.size()));
}

// The bare references on OpenCV's own pool: the kit's swap and turn of step
// set 0 (cv::cvtColor, cv::flip), and the lens correction (cv::remap with
// the same fixed-point maps). Arguments: width, height, paced.
void OpenCvSwapTurn(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    std::vector<std::uint8_t> device = CaptureTestPattern::deviceFrame(w, h);
    const cv::Mat in(h, w, CV_8UC3, device.data());
    cv::Mat swapped(h, w, CV_8UC3), out(h, w, CV_8UC3);
    frames(state, state.range(2) != 0, 0, [&] {
        cv::cvtColor(in, swapped, cv::COLOR_BGR2RGB);
        cv::flip(swapped, out, 0);
    });
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(device.size()));
}

void OpenCvRemap(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    std::vector<std::uint8_t> device = CaptureTestPattern::deviceFrame(w, h);
    const cv::Mat in(h, w, CV_8UC3, device.data());
    cv::Mat map1, map2, out(h, w, CV_8UC3);
    fixedPointMaps(w, h, map1, map2);
    frames(state, state.range(2) != 0, 0, [&] {
        cv::remap(in, out, map1, map2, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
    });
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(device.size()));
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"w", "h"})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.2);
}

void pathArguments(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"w", "h", "steps", "paced"})->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.2);
    for (int paced : {0, 1})
        for (int steps : {0, 1, 2}) {
            b->Args({1920, 1080, steps, paced});
            b->Args({3840, 2160, steps, paced});
        }
}

// Paced runs are a second of frames each.
void pacedArguments(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"w", "h", "paced"})->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.2);
    for (int paced : {0, 1}) {
        b->Args({1920, 1080, paced});
        b->Args({3840, 2160, paced});
    }
}

} // namespace

BENCHMARK(PlainCopy)->Apply(sizes);
BENCHMARK(OpenCvSwapTurn)->Apply(pacedArguments);
BENCHMARK(OpenCvRemap)->Apply(pacedArguments);
BENCHMARK(FramePath)->Apply(pathArguments);
BENCHMARK(LensPathUprightKit)->Apply(pacedArguments);
BENCHMARK(HalvedLensPathUprightKit)->Apply(pacedArguments);

BENCHMARK_MAIN();
