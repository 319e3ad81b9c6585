#pragma once

#include <cstdint>

// One pass over a packed 3-byte-per-pixel frame (rows without padding), on
// the calling thread, done stripe by stripe so that each stripe stays in the
// cache between the steps: swap the first and third byte of every pixel and/or turn the rows
// upside down, mirror left to right, and map every byte v to
// saturate(alpha * v + beta) (as cv::Mat::convertTo does). With a step of
// 2 it writes only every other pixel of every other row of that result:
// pixel (x, y) of dst is the whole result's (2x, 2y).
class FrameTransform
{
public:
    bool swapRedBlue = false;
    bool turnRows = false;
    bool mirror = false;
    bool scaleLevels = false;
    double alpha = 1.0;
    double beta = 0.0;
    int step = 1; // 1 or 2

    bool isIdentity() const { return !swapRedBlue && !turnRows && !mirror && !scaleLevels && step == 1; }

    // src holds width x height pixels, dst (width / step) x (height / step)
    // in rows of exactly that many pixels; they must not overlap.
    void apply(const std::uint8_t *src, std::uint8_t *dst, int width, int height) const;

private:
    void applyHalf(const std::uint8_t *src, std::uint8_t *dst, int width, int height) const;
};
