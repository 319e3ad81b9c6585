#pragma once

#include <cstdint>

// One pass over a packed 3-byte-per-pixel frame (rows without padding), on
// the calling thread, done stripe by stripe so that each stripe stays in the
// cache between the steps: swap the first and third byte of every pixel and/or turn the rows
// upside down, mirror left to right, and map every byte v to
// saturate(alpha * v + beta) (as cv::Mat::convertTo does).
class FrameTransform
{
public:
    bool swapRedBlue = false;
    bool turnRows = false;
    bool mirror = false;
    bool scaleLevels = false;
    double alpha = 1.0;
    double beta = 0.0;

    bool isIdentity() const { return !swapRedBlue && !turnRows && !mirror && !scaleLevels; }

    // src and dst must not overlap.
    void apply(const std::uint8_t *src, std::uint8_t *dst, int width, int height) const;
};
