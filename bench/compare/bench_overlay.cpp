// One live frame of 1920 x 1080 with a picture laid over it at half opacity:
// the overlay window's whole path for a frame (the copy on the capture
// thread, the repaint tick's conversion, the blend of the pair as shown) and
// the blend alone, beside a bare cv::addWeighted of the same two frames.
#include "compare/OverlayComparisonFrame.h"
#include "compare/OverlayComparisonWidget.h"

#include <QApplication>
#include <QImage>
#include <QTransform>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>

#include <vector>

namespace {

const int width = 1920;
const int height = 1080;

// A live frame (RGB888 bytes) and the picture laid over it.
struct Frames
{
    Frames() : live(size_t(width) * height * 3), overlay(width, height, QImage::Format_RGB32)
    {
        cv::RNG rng(36);
        cv::Mat bytes(height, width, CV_8UC3, live.data());
        rng.fill(bytes, cv::RNG::UNIFORM, 0, 256);
        cv::Mat over(height, width, CV_8UC4, overlay.bits(), size_t(overlay.bytesPerLine()));
        rng.fill(over, cv::RNG::UNIFORM, 0, 256);
    }
    std::vector<uchar> live;
    QImage overlay;
};

const Frames &frames()
{
    static const Frames f;
    return f;
}

void BM_OverlayWindowFrame(benchmark::State &state)
{
    const Frames &f = frames();
    OverlayComparisonWidget window;
    window.resize(1280, 800);
    window.toggleLive(true);
    window.setFrameSize(width, height);
    std::vector<uchar> frame = f.live;
    emit window.updateScene(frame.data());
    window.updateLiveScene();
    window.changeScene(f.overlay);
    for (auto _ : state) {
        frame[0] = uchar(frame[0] + 1); // a new frame each time
        emit window.updateScene(frame.data());
        window.updateLiveScene();
        QImage blended = window.frame()->blendedImage();
        benchmark::DoNotOptimize(blended.constBits());
    }
}
BENCHMARK(BM_OverlayWindowFrame)->Unit(benchmark::kMillisecond);

void BM_OverlayBlend(benchmark::State &state)
{
    const Frames &f = frames();
    const QImage reference(f.live.data(), width, height, width * 3, QImage::Format_RGB888);
    for (auto _ : state) {
        QImage blended = OverlayComparisonFrame::blend(reference, f.overlay, QTransform(), 0.5);
        benchmark::DoNotOptimize(blended.constBits());
    }
}
BENCHMARK(BM_OverlayBlend)->Unit(benchmark::kMillisecond);

// The reference: both frames as OpenCV holds them, blended at half weight.
void BM_BareAddWeighted(benchmark::State &state)
{
    const Frames &f = frames();
    const cv::Mat live(height, width, CV_8UC3, const_cast<uchar *>(f.live.data()));
    cv::Mat overlay;
    cv::Mat(height, width, CV_8UC4, const_cast<uchar *>(f.overlay.constBits()), size_t(f.overlay.bytesPerLine()))
        .copyTo(overlay);
    cv::Mat overlay3(height, width, CV_8UC3);
    const int pairs[] = {0, 0, 1, 1, 2, 2};
    cv::mixChannels(&overlay, 1, &overlay3, 1, pairs, 3);
    cv::Mat out;
    for (auto _ : state) {
        cv::addWeighted(live, 0.5, overlay3, 0.5, 0.0, out);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_BareAddWeighted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
