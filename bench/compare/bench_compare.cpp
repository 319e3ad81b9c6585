// The compare window's panorama: four overlapping 1920 x 1080 pictures cut
// from one generated picture, brought to the stitcher's size and stitched as
// the window does, beside a bare cv::Stitcher on the same four pictures (at
// full size, and at the size the window hands over). After the run it says
// how closely the panorama matches the generated picture.
#include "compare/ImageComparisonWidget.h"
#include "imaging/ImageEditing.h"

#include <QImage>
#include <QtGlobal>

#include <benchmark/benchmark.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/stitching.hpp>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The cases and the match report all draw on one wide picture kept for the whole run. Four crops
// start at x = 0, 1200, 2400 and 3600, and the last ends at 3600 + 1920 = 5520, the picture's full
// width, so changing the step moves both the overlap and the source size.
const int cropWidth = 1920;
const int cropHeight = 1080;
const int step = 1200; // 720 pixels shared by neighbours

// Scatters small discs and boxes at random so that the feature finder has corners everywhere, also
// in the shared strips. The fixed seed repeats the random sequence in each run. At 5520 x 1080 the
// area over 900 gives 6624 shapes.
cv::Mat generatedSource()
{
    const cv::Size size(cropWidth + 3 * step, cropHeight);
    cv::RNG rng(20261214);
    cv::Mat picture(size, CV_8UC3, cv::Scalar(128, 128, 128));
    const int shapes = size.area() / 900;
    for (int k = 0; k < shapes; ++k) {
        const cv::Point centre(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const cv::Scalar colour(rng.uniform(0, 256), rng.uniform(0, 256), rng.uniform(0, 256));
        const int extent = rng.uniform(3, 25);
        if (rng.uniform(0, 2) == 0)
            cv::circle(picture, centre, extent, colour, cv::FILLED, cv::LINE_AA);
        else
            cv::rectangle(picture, cv::Rect(centre, cv::Size(extent, rng.uniform(3, 25))), colour, cv::FILLED);
    }
    cv::GaussianBlur(picture, picture, cv::Size(3, 3), 0.0);
    return picture;
}

// Drawn on the first call and kept, so the crops and the reference in reportMatch come from the
// same pixels.
const cv::Mat &source()
{
    static const cv::Mat picture = generatedSource();
    return picture;
}

std::vector<cv::Mat> crops()
{
    std::vector<cv::Mat> pictures;
    // The rectangle alone is a view into the wide picture, with its row stride; clone gives each
    // crop pixels of its own.
    for (int k = 0; k < 4; ++k)
        pictures.push_back(source()(cv::Rect(k * step, 0, cropWidth, cropHeight)).clone());
    return pictures;
}

// The pictures as the compare window holds them.
std::vector<QImage> cropPictures()
{
    std::vector<QImage> pictures;
    for (const cv::Mat &crop : crops())
        pictures.push_back(ImageEditing::Mat2QImage(crop).convertToFormat(QImage::Format_RGB32));
    return pictures;
}

// The conversion by stitchMatrix happens in here and so counts in comparePanorama's time, while
// bareStitcherWindowSize resizes its pictures before its loop.
QImage windowPanorama(const std::vector<QImage> &pictures, bool &ok)
{
    std::vector<cv::Mat> matrices;
    for (const QImage &picture : pictures)
        matrices.push_back(ImageComparisonWidget::stitchMatrix(picture));
    return ImageEditing::automaticImageStitching(matrices, ok);
}

// Builds a new stitcher for each call, so its setup is part of what is timed. An empty Mat means
// the stitch did not succeed.
cv::Mat bareStitch(const std::vector<cv::Mat> &pictures)
{
    cv::Ptr<cv::Stitcher> stitcher = cv::Stitcher::create(cv::Stitcher::PANORAMA);
    stitcher->setFeaturesFinder(cv::ORB::create(1500, 1.3f, 5));
    stitcher->setWaveCorrection(false);
    cv::Mat panorama;
    if (stitcher->stitch(pictures, panorama) != cv::Stitcher::OK)
        return cv::Mat();
    return panorama;
}

void comparePanorama(benchmark::State &state)
{
    const std::vector<QImage> pictures = cropPictures();
    bool ok = false;
    windowPanorama(pictures, ok); // warm-up
    for (auto _ : state) {
        QImage panorama = windowPanorama(pictures, ok);
        benchmark::DoNotOptimize(panorama.constBits());
    }
    if (!ok)
        state.SkipWithError("the stitch failed");
}

void bareStitcherFullSize(benchmark::State &state)
{
    const std::vector<cv::Mat> pictures = crops();
    bareStitch(pictures);
    for (auto _ : state) {
        cv::Mat panorama = bareStitch(pictures);
        benchmark::DoNotOptimize(panorama.data);
    }
}

void bareStitcherWindowSize(benchmark::State &state)
{
    std::vector<cv::Mat> pictures;
    for (const cv::Mat &crop : crops()) {
        cv::Mat small;
        // 1920 x 1080 to 1280 x 720 is two thirds in both directions, so the shape is kept.
        cv::resize(crop, small, cv::Size(1280, 720), 0, 0, cv::INTER_NEAREST);
        pictures.push_back(small);
    }
    bareStitch(pictures);
    for (auto _ : state) {
        cv::Mat panorama = bareStitch(pictures);
        benchmark::DoNotOptimize(panorama.data);
    }
}

// How far the panorama is from the generated picture at the same scale:
// the sizes, and the median distance of matched features after the best
// homography between the two.
void reportMatch()
{
    bool ok = false;
    const QImage panoramaPicture = windowPanorama(cropPictures(), ok);
    if (!ok) {
        std::printf("panorama: the stitch failed\n");
        return;
    }
    const QImage rgb = panoramaPicture.convertToFormat(QImage::Format_RGB888);
    cv::Mat panorama;
    // The inner Mat only borrows the QImage's pixels, and cvtColor copies them out in OpenCV's
    // blue-first order. The stride has to be passed because QImage pads rows to four bytes: a
    // width of 1001 takes 3004 bytes, not 3003.
    cv::cvtColor(cv::Mat(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                         size_t(rgb.bytesPerLine())),
                 panorama, cv::COLOR_RGB2BGR);
    // Two thirds, the scale of a 1280-wide crop, which makes the reference 3680 x 720.
    const double scale = 1280.0 / cropWidth;
    cv::Mat reference;
    cv::resize(source(), reference, cv::Size(), scale, scale, cv::INTER_AREA);

    cv::Ptr<cv::ORB> orb = cv::ORB::create(5000);
    std::vector<cv::KeyPoint> panoramaKeys, referenceKeys;
    cv::Mat panoramaDesc, referenceDesc;
    orb->detectAndCompute(panorama, cv::noArray(), panoramaKeys, panoramaDesc);
    orb->detectAndCompute(reference, cv::noArray(), referenceKeys, referenceDesc);
    // Cross-checking keeps a pair only if each feature is the other's best match.
    cv::BFMatcher matcher(cv::NORM_HAMMING, true);
    std::vector<cv::DMatch> matches;
    matcher.match(panoramaDesc, referenceDesc, matches);
    std::vector<cv::Point2f> from, to;
    for (const cv::DMatch &m : matches) {
        from.push_back(panoramaKeys[size_t(m.queryIdx)].pt);
        to.push_back(referenceKeys[size_t(m.trainIdx)].pt);
    }
    std::vector<uchar> inliers;
    // A homography needs at least four pairs. With fewer, h stays empty and the return below comes
    // before the unfilled inliers are indexed. Pairs more than 3 pixels off count as outliers.
    const cv::Mat h = from.size() >= 4 ? cv::findHomography(from, to, cv::RANSAC, 3.0, inliers) : cv::Mat();
    if (h.empty()) {
        std::printf("panorama %dx%d: no homography onto the source\n", panorama.cols, panorama.rows);
        return;
    }
    std::vector<cv::Point2f> mapped;
    cv::perspectiveTransform(from, mapped, h);
    std::vector<double> errors;
    for (size_t i = 0; i < from.size(); ++i) {
        if (inliers[i])
            errors.push_back(cv::norm(mapped[i] - to[i]));
    }
    std::sort(errors.begin(), errors.end());
    // Only inliers are measured, and -1 marks that there were none. With 10 sorted errors the
    // median is entry 5 and the 90th percentile entry 9; the index stays below the size for any
    // count above zero.
    const double median = errors.empty() ? -1.0 : errors[errors.size() / 2];
    const double p90 = errors.empty() ? -1.0 : errors[errors.size() * 9 / 10];
    std::printf("panorama %dx%d, source at the same scale %dx%d; %zu of %zu matches fit one homography, "
                "median error %.2f px, 90th percentile %.2f px; homography scale %.4f, %.4f\n",
                panorama.cols, panorama.rows, reference.cols, reference.rows, errors.size(), from.size(), median, p90,
                h.at<double>(0, 0), h.at<double>(1, 1));
}

// Drops Qt's debug messages and sends the rest to stderr, apart from the match report on stdout.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

BENCHMARK(comparePanorama)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(bareStitcherWindowSize)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(bareStitcherFullSize)->Unit(benchmark::kMillisecond)->Iterations(3);

// Initialize takes out the flags it knows, so whatever is left is an unknown argument and ends the
// program with 1. The match report stitches once more after the benchmarks, outside their times.
int main(int argc, char **argv)
{
    qInstallMessageHandler(quiet);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    reportMatch();
    return 0;
}
