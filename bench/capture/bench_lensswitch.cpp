// Switching the live lens correction on, through the video handler of a
// simulated camera, up to the first corrected frame it delivers: the maps
// read from their raw copy, and from the XML alone (the raw copy removed
// before each switch, as on the first switch after an older version), beside
// a bare cv::remap of one frame with the same maps in the same run.
// Arguments: width, height. Counters:
//  - call_ms: how long the switch holds its caller, the window's thread;
//  - ready_ms: until the maps are read, fitted and handed to the capture thread;
//  - remaps: the time to the first corrected frame in bare remaps. The first
//    corrected frame is taken as the second delivered after the hand-over
//    (one may have been under way), so the figure is an upper bound.
#include "capture/BrelvantaVideoHandler.h"
#include "imaging/UndistortionMapFile.h"
#include "platform/SettingsLocation.h"
#include "platform/capture/CaptureKit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <atomic>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

void makeMaps(int width, int height, cv::Mat &map1, cv::Mat &map2)
{
    const cv::Mat camera
        = (cv::Mat_<double>(3, 3) << width * 0.9, 0.0, width / 2, 0.0, width * 0.9, height / 2, 0.0, 0.0, 1.0);
    const cv::Mat distortion = (cv::Mat_<double>(1, 4) << -0.2, 0.05, 0.0, 0.0);
    cv::initUndistortRectifyMap(camera, distortion, cv::Mat(), camera, cv::Size(width, height), CV_16SC2, map1,
                                map2);
}

double bareRemapSeconds(int width, int height)
{
    cv::Mat map1, map2;
    makeMaps(width, height, map1, map2);
    cv::Mat source(height, width, CV_8UC3, cv::Scalar(40, 120, 200)), target;
    cv::remap(source, target, map1, map2, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
    const int rounds = 10;
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        cv::remap(source, target, map1, map2, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
        benchmark::DoNotOptimize(target.data);
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / rounds;
}

template <typename Done>
void spinUntil(Done done)
{
    while (!done()) {
        QCoreApplication::processEvents();
        QThread::usleep(200);
    }
}

void bareRemap(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    cv::Mat map1, map2;
    makeMaps(w, h, map1, map2);
    cv::Mat source(h, w, CV_8UC3, cv::Scalar(40, 120, 200)), target;
    for (auto _ : state) {
        cv::remap(source, target, map1, map2, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
        benchmark::DoNotOptimize(target.data);
    }
}

// Argument 2: 1 for the XML alone.
void switchOnToCorrectedFrame(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const bool xmlOnly = state.range(2) != 0;
    const double remap = bareRemapSeconds(w, h);
    qputenv("BRELVANTA_SIMULATED_DEVICES", QStringLiteral("Scope=%1x%2").arg(w).arg(h).toUtf8());
    CaptureKit::resetInstance();
    CaptureKit::instance().setIdealFramerate(0, 60);
    {
        cv::Mat map1, map2;
        makeMaps(w, h, map1, map2);
        QDir().mkpath(UndistortionMapFile::folder());
        UndistortionMapFile::write(map1, map2, 1);
    }
    double call = 0, ready = 0, total = 0;
    {
        BrelvantaVideoHandler handler;
        std::atomic<int> delivered{0};
        QObject::connect(&handler, &BrelvantaVideoHandler::updateVideoSignal, &handler,
                         [&delivered](uchar *) { ++delivered; }, Qt::DirectConnection);
        bool answered = false;
        QObject::connect(&handler, &BrelvantaVideoHandler::lensCorrectionReady, &handler,
                         [&answered](bool) { answered = true; });
        handler.initCamera(0, w, h);
        handler.startTracking();
        spinUntil([&delivered] { return delivered >= 3; });
        for (auto _ : state) {
            handler.setLensCorrection(false);
            if (xmlOnly)
                QFile::remove(UndistortionMapFile::binaryPath());
            UndistortionMapFile::dropCache();
            answered = false;
            const auto start = Clock::now();
            handler.setLensCorrection(true);
            const auto called = Clock::now();
            spinUntil([&answered] { return answered; });
            const auto handedOver = Clock::now();
            const int after = delivered;
            spinUntil([&delivered, after] { return delivered >= after + 2; });
            const auto corrected = Clock::now();
            const double seconds = std::chrono::duration<double>(corrected - start).count();
            state.SetIterationTime(seconds);
            call += std::chrono::duration<double>(called - start).count();
            ready += std::chrono::duration<double>(handedOver - start).count();
            total += seconds;
        }
        handler.stopCameraThread();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CaptureKit::resetInstance();
    const double n = double(state.iterations());
    state.counters["call_ms"] = 1000 * call / n;
    state.counters["ready_ms"] = 1000 * ready / n;
    state.counters["remaps"] = total / n / remap;
}

} // namespace

BENCHMARK(bareRemap)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.1);
BENCHMARK(switchOnToCorrectedFrame)
    ->Args({1920, 1080, 0})
    ->Args({3840, 2160, 0})
    ->Iterations(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(switchOnToCorrectedFrame)
    ->Args({1920, 1080, 1})
    ->Args({3840, 2160, 1})
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    qputenv("BRELVANTA_CONFIG_DIR", settings.path().toLocal8Bit());
    SettingsLocation::install(settings.path());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
