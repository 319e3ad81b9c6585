// Edge detection to outlines on a 3840 x 2160 picture, beside bare OpenCV:
// cv::Canny + cv::findContours on the same blurred grey picture.
#include "dxf/Image2DXF.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <opencv2/imgproc.hpp>

namespace {

// Times the path from a colour picture to outlines against OpenCV's edge and contour calls alone.
// Both benchmarks use the one picture that picture() keeps, which main builds before any timing
// starts. One hands the colour picture to a new tracer each round; the other makes the blurred
// grey picture before its loop and times only what follows. Both take the same filter and
// thresholds.
constexpr int filter = 2;
constexpr int lower = 50;
constexpr int higher = 150;

// Many shapes of many greys: thousands of contours.
const QImage &picture()
{
    static const QImage image = [] {
        QImage p(3840, 2160, QImage::Format_RGB32);
        p.fill(QColor(200, 200, 200));
        QPainter painter(&p);
        painter.setRenderHint(QPainter::Antialiasing);
        // The fixed seed repeats the same shapes on each run, so times and counts stay comparable.
        QRandomGenerator random(7);
        for (int i = 0; i < 3000; ++i) {
            const int grey = random.bounded(0, 120);
            painter.setPen(Qt::NoPen);
            // The darkest value, 0, gives (0, 0, 255) and the lightest, 119, gives (119, 59, 136);
            // in grey both stay well below the background's 200.
            painter.setBrush(QColor(grey, grey / 2, 255 - grey));
            const QRectF r(random.bounded(3840), random.bounded(2160), random.bounded(10, 90), random.bounded(10, 90));
            if (i % 2)
                painter.drawEllipse(r);
            else
                painter.drawRect(r);
        }
        return p;
    }();
    return image;
}

void outlines(benchmark::State &state)
{
    size_t count = 0;
    for (auto _ : state) {
        Image2DXF tracer;
        tracer.findOutlinesManual(picture(), filter, lower, higher);
        count = size_t(tracer.outlines.size());
        benchmark::DoNotOptimize(tracer.outlines);
    }
    state.counters["outlines"] = double(count);
}

void bareCannyContours(benchmark::State &state)
{
    cv::Mat grey;
    cv::cvtColor(Image2DXF::toBgr(picture()), grey, cv::COLOR_BGR2GRAY);
    // A filter of 2 gives a 5 x 5 kernel, as the blur needs an odd size; the zeros let OpenCV
    // derive sigma from it.
    cv::GaussianBlur(grey, grey, cv::Size(2 * filter + 1, 2 * filter + 1), 0, 0);
    size_t count = 0;
    for (auto _ : state) {
        cv::Mat edges;
        cv::Canny(grey, edges, lower, higher, 3, true);
        std::vector<std::vector<cv::Point>> contours;
        std::vector<cv::Vec4i> hierarchy;
        cv::findContours(edges, contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_NONE);
        count = contours.size();
        benchmark::DoNotOptimize(contours);
    }
    state.counters["contours"] = double(count);
}

} // namespace

BENCHMARK(bareCannyContours)->Unit(benchmark::kMillisecond);
BENCHMARK(outlines)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    picture();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
