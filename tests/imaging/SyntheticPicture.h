#pragma once

#include <opencv2/core.hpp>

// Deterministic test pictures, 8-bit B,G,R.
class SyntheticPicture
{
public:
    // Random shapes in random colours on a grey ground: plenty of features.
    static cv::Mat textured(cv::Size size, uint64_t seed);

    // Dark grid lines (3 pixels wide) on a light ground, spacing pixels apart,
    // the first line at offset. k1 bends the lines by the radial model
    // x_d = x_u (1 + k1 r^2), r measured from the centre in units of focal.
    static cv::Mat grid(cv::Size size, int spacing, cv::Point offset, int horizontalLines,
                        int verticalLines, double k1 = 0.0, double focal = 1000.0);
};
