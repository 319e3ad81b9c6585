// Stacking a focus series of ten full-HD frames, beside a plain per-pixel
// best-focus selection in memory (no smoothing, no frame store) as the
// yardstick. Each run reports the result's sharpness per band relative to the
// sharpest input band ("sharpness", 1.0 = as sharp as the sharp frame).
#include "FocusBandStack.h"

#include "imaging/FocusStacking.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {
// Times focus stacking from JPEG files and from frames in memory, with a simple per-pixel
// selection as the yardstick. All three work on the one series that series() builds on first use
// and keeps. Each leaves its last result in a variable outside the loop, where relativeSharpness()
// compares it with the source frames after the timing.
constexpr int FrameCount = 10;
const cv::Size FullHd(1920, 1080);

const std::vector<cv::Mat> &series()
{
    static const std::vector<cv::Mat> frames = FocusBandStack::frames(FocusBandStack::scene(FullHd, 11), FrameCount);
    return frames;
}

// Band k is measured in the result and in frame k, and the ratios are averaged. A mean of 1.0 can
// therefore hide differences: five bands at 0.9 and five at 1.1 also give 1.0.
double relativeSharpness(const cv::Mat &result)
{
    double sum = 0.0;
    for (int k = 0; k < FrameCount; ++k) {
        const cv::Rect band = FocusBandStack::band(FullHd, FrameCount, k, 20);
        sum += FocusBandStack::sharpness(result, band) / FocusBandStack::sharpness(series()[size_t(k)], band);
    }
    return sum / FrameCount;
}

void focusStackingFiles(benchmark::State &state)
{
    QTemporaryDir files;
    QStringList paths;
    for (int k = 0; k < FrameCount; ++k) {
        paths << files.filePath(QStringLiteral("frame%1.jpg").arg(k));
        cv::imwrite(QFile::encodeName(paths.last()).toStdString(), series()[size_t(k)],
                    {cv::IMWRITE_JPEG_QUALITY, 100});
    }
    const QString store = files.filePath(QStringLiteral("store"));
    cv::Mat result;
    for (auto _ : state) {
        FocusStacking engine(store);
        for (const QString &path : paths)
            engine.addFile(path);
        // SkipWithError does not leave the function, so the return is needed; it also keeps an
        // empty result from being measured.
        if (!engine.focusStack()) {
            state.SkipWithError("the stack failed");
            return;
        }
        result = engine.result;
        benchmark::DoNotOptimize(result.data);
    }
    state.counters["sharpness"] = relativeSharpness(result);
}

void focusStackingLiveFrames(benchmark::State &state)
{
    QTemporaryDir files;
    std::vector<QImage> frames;
    for (const cv::Mat &frame : series()) {
        cv::Mat rgb;
        cv::cvtColor(frame, rgb, cv::COLOR_BGR2RGB);
        // This QImage only borrows the pixels of rgb, which are freed at the end of each pass;
        // copy() gives the stored frame its own.
        frames.push_back(QImage(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888).copy());
    }
    const QString store = files.filePath(QStringLiteral("store"));
    cv::Mat result;
    for (auto _ : state) {
        FocusStacking engine(store);
        for (const QImage &frame : frames)
            engine.addFrame(frame);
        if (!engine.focusStack()) {
            state.SkipWithError("the stack failed");
            return;
        }
        result = engine.result;
        benchmark::DoNotOptimize(result.data);
    }
    state.counters["sharpness"] = relativeSharpness(result);
}

// Per pixel, the frame with the largest absolute Laplacian.
void perPixelBestFocus(benchmark::State &state)
{
    cv::Mat result;
    for (auto _ : state) {
        // Every absolute value exceeds -1, so the first frame fills the whole result, even where
        // its Laplacian is 0.
        cv::Mat best(FullHd, CV_16SC1, cv::Scalar(-1));
        result.create(FullHd, CV_8UC3);
        for (const cv::Mat &frame : series()) {
            cv::Mat gray, laplacian;
            cv::cvtColor(frame, gray, cv::COLOR_BGR2GRAY);
            // Signed 16-bit output keeps the negative responses that 8 bits would cut to 0 before
            // the absolute value is taken.
            cv::Laplacian(gray, laplacian, CV_16S, 3);
            laplacian = cv::abs(laplacian);
            // Strictly greater, so a tie keeps the earlier frame: with 10, 40 and 40 the second
            // frame's pixel stays. The mask is made before best changes, so both copies below pick
            // the same pixels.
            const cv::Mat better = laplacian > best;
            laplacian.copyTo(best, better);
            frame.copyTo(result, better);
        }
        benchmark::DoNotOptimize(result.data);
    }
    state.counters["sharpness"] = relativeSharpness(result);
}
}

BENCHMARK(perPixelBestFocus)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(focusStackingFiles)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(focusStackingLiveFrames)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
