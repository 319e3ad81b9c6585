// CLAHE contrast and the live undistortion remap on full-HD and UHD frames,
// each beside a plain copy of the same frame as the yardstick.
#include "imaging/ImageEditing.h"
#include "imaging/LensCorrection.h"

#include <QImage>
#include <QtGlobal>

#include <benchmark/benchmark.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace {
// Blurred random noise from a fixed seed serves as the picture, so each run and each benchmark of
// a given size works on the same pixels. The CLAHE pair gets it as a 32-bit QImage, the remap pair
// as the three-channel cv::Mat itself. Inputs, maps and cv::Mat targets are made before the timed
// loops, which leaves only the copy, contrast or remap to be measured. The main function silences
// Qt's messages before it runs the registered benchmarks.
cv::Mat frame(int width, int height)
{
    cv::Mat picture(height, width, CV_8UC3);
    cv::RNG rng(1234);
    rng.fill(picture, cv::RNG::UNIFORM, 0, 256);
    // With a kernel size of 0 x 0, OpenCV derives the kernel from the sigma of 3.0.
    cv::GaussianBlur(picture, picture, cv::Size(0, 0), 3.0);
    return picture;
}

QImage framePicture(int width, int height)
{
    return ImageEditing::Mat2QImage(frame(width, height)).convertToFormat(QImage::Format_RGB32);
}

void livePictureCopy(benchmark::State &state)
{
    const QImage picture = framePicture(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        // copy() duplicates the pixels; a plain assignment would only share them and time next to
        // nothing.
        QImage copy = picture.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}

void claheContrast(benchmark::State &state)
{
    const QImage picture = framePicture(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        QImage result = ImageEditing::contrastWithClahe(picture);
        benchmark::DoNotOptimize(result.constBits());
    }
}

void liveFrameCopy(benchmark::State &state)
{
    const cv::Mat source = frame(int(state.range(0)), int(state.range(1)));
    // Allocated once at the right size and type, so copyTo reuses the memory and no allocation is
    // timed.
    cv::Mat target(source.size(), source.type());
    for (auto _ : state) {
        source.copyTo(target);
        benchmark::DoNotOptimize(target.data);
    }
}

void liveUndistortionRemap(benchmark::State &state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const cv::Mat source = frame(width, height);
    // The maps of a V74 head at zoom x1.0 without auxiliary lens.
    LensCorrection::Setup setup;
    if (!LensCorrection::prepare(LensCalibrationTable::Model1, 10.0, 0, width, height, setup)) {
        state.SkipWithError("no calibration row");
        return;
    }
    const cv::Size size(width, height);
    // Alpha 0.0 scales the view so that only valid source pixels remain in the corrected picture.
    const cv::Mat newCamera =
        cv::getOptimalNewCameraMatrix(setup.cameraMatrix, setup.distortion, size, 0.0, cv::Size(), nullptr, false);
    cv::Mat map1, map2;
    // CV_16SC2 gives fixed-point maps: whole coordinates in map1, interpolation table indices in
    // map2.
    cv::initUndistortRectifyMap(setup.cameraMatrix, setup.distortion, cv::Mat(), newCamera, size, CV_16SC2,
                                map1, map2);
    cv::Mat target(source.size(), source.type());
    for (auto _ : state) {
        cv::remap(source, target, map1, map2, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
        benchmark::DoNotOptimize(target.data);
    }
}

void frameSizes(benchmark::internal::Benchmark *b)
{
    // Width comes first, then height, as the benchmarks read them from range(0) and range(1).
    b->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.2);
}
}

BENCHMARK(livePictureCopy)->Apply(frameSizes);
BENCHMARK(claheContrast)->Apply(frameSizes);
BENCHMARK(liveFrameCopy)->Apply(frameSizes);
BENCHMARK(liveUndistortionRemap)->Apply(frameSizes);

int main(int argc, char **argv)
{
    // The operations write a debug line per call; keep the figures clean.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
