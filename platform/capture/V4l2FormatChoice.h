#pragma once

#include <cstdint>
#include <vector>

// One pixel format a V4L2 device offers at one frame size, with the highest
// frame rate it reaches there (0 when the device does not say).
struct V4l2FormatOffer
{
    std::uint32_t fourcc = 0;
    int width = 0;
    int height = 0;
    double maxFps = 0;
};

// The format a device is opened in. The size: the one asked for when the
// device offers it, else its largest. The pixel format: of those offered at
// that size, the one with the highest frame rate (up to the ideal rate,
// when one is set), so a camera that runs its full size at full rate only
// compressed is read compressed; at equal rates an uncompressed format is
// taken, which costs nothing to decode. Only formats the frame reader can
// convert count.
struct V4l2FormatChoice
{
    std::uint32_t fourcc = 0;
    int width = 0;
    int height = 0;
    double fps = 0; // 0: leave the device's rate

    bool isValid() const { return fourcc != 0; }

    static V4l2FormatChoice choose(const std::vector<V4l2FormatOffer> &offers, int requestedWidth,
                                   int requestedHeight, int idealFps);
    static bool isReadable(std::uint32_t fourcc);
    static std::uint32_t fourccOf(const char (&code)[5]);
};
