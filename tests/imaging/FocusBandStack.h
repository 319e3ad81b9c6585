#pragma once

#include <opencv2/core.hpp>

#include <vector>

// A focus series of one finely textured scene: frame k is sharp in the k-th
// horizontal band and blurred everywhere else. 8-bit B,G,R.
class FocusBandStack
{
public:
    static cv::Mat scene(cv::Size size, uint64_t seed);
    static std::vector<cv::Mat> frames(const cv::Mat &scene, int count, double blurSigma = 3.0);
    // Band k, shrunk by margin rows at its top and bottom.
    static cv::Rect band(cv::Size size, int count, int k, int margin);
    // Variance of the Laplacian of the grey picture inside the area.
    static double sharpness(const cv::Mat &picture, cv::Rect area);
};
