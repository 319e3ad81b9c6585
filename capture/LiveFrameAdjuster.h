#pragma once

#include <cstdint>
#include <vector>

class LiveLensCorrectionMaps;

// The adjustment of a live frame: contrast, mirror and lens correction,
// written into the live frame buffer. Contrast c maps every channel value v
// to saturate(alpha * v + beta), with alpha = c / 100 for c <= 100,
// (c + 30) / 130 above, and beta = 100 - c; 100 leaves the frame as it is.
class LiveFrameAdjuster
{
public:
    static void contrastFactors(int contrast, double &alpha, double &beta);

    // From a frame that is already upright and red first. frame and out
    // hold width * height * 3 bytes and must not overlap; frame is left
    // unchanged. lens may be null (no correction); it must fit the frame size.
    void process(const std::uint8_t *frame, int width, int height, int contrast, bool mirror,
                 LiveLensCorrectionMaps *lens, std::uint8_t *out);

    // The lens-corrected frame from a frame as the kit hands it out, blue
    // first when swapRedBlue and to be turned upside down when turn: the
    // flips are folded into the maps and the rest is done as they are read,
    // so the frame is read once. With half, out gets every other pixel of
    // every other row of that frame ((width / 2) x (height / 2) pixels);
    // only where lens.halves(width, height).
    void processLens(const std::uint8_t *frame, int width, int height, bool swapRedBlue, bool turn, int contrast,
                     bool mirror, LiveLensCorrectionMaps &lens, std::uint8_t *out, bool half = false);

private:
    std::vector<std::uint8_t> m_adjusted; // the frame with a contrast the remap cannot take
};
