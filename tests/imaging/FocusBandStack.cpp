/*
 * Builds a focus series from seeded, slightly blurred noise and measures how sharp a part of a
 * picture is. frames blurs the scene once and copies one sharp band into each clone; band gives
 * callers those same rows for sharpness.
 */
#include "FocusBandStack.h"

#include <opencv2/imgproc.hpp>

cv::Mat FocusBandStack::scene(cv::Size size, uint64_t seed)
{
    cv::RNG rng(seed);
    cv::Mat picture(size, CV_8UC3);
    rng.fill(picture, cv::RNG::UNIFORM, 40, 216);
    cv::GaussianBlur(picture, picture, cv::Size(0, 0), 0.8);
    return picture;
}

std::vector<cv::Mat> FocusBandStack::frames(const cv::Mat &scene, int count, double blurSigma)
{
    cv::Mat blurred;
    cv::GaussianBlur(scene, blurred, cv::Size(0, 0), blurSigma);
    std::vector<cv::Mat> series;
    for (int k = 0; k < count; ++k) {
        cv::Mat frame = blurred.clone();
        const cv::Rect sharp = band(scene.size(), count, k, 0);
        scene(sharp).copyTo(frame(sharp));
        series.push_back(frame);
    }
    return series;
}

cv::Rect FocusBandStack::band(cv::Size size, int count, int k, int margin)
{
    // Neighbouring bands share their bound, leaving no gap: height 100 in 3 bands splits at 33 and
    // 66. Twice the margin must stay below a band's height.
    const int top = size.height * k / count;
    const int bottom = size.height * (k + 1) / count;
    return cv::Rect(0, top + margin, size.width, bottom - top - 2 * margin);
}

double FocusBandStack::sharpness(const cv::Mat &picture, cv::Rect area)
{
    cv::Mat gray, laplacian;
    cv::cvtColor(picture, gray, cv::COLOR_BGR2GRAY);
    cv::Laplacian(gray, laplacian, CV_64F, 3);
    cv::Scalar mean, deviation;
    // Filtered before cropping, so pixels just outside the area affect its edge.
    cv::meanStdDev(laplacian(area), mean, deviation);
    return deviation[0] * deviation[0];
}
