#pragma once

#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// The picture of the simulated capture devices and cameras: a gradient
// (red grows to the right, green downwards) with a coloured square in each
// corner, none of them symmetric to another, and a frame counter: in white
// digits on black above the middle, so that a live picture tells itself from
// a frozen one, and in four grey pixels in the middle row for the tests. Any
// turn, mirror, colour swap or contrast change of the picture shows at the
// corners.
class CaptureTestPattern
{
public:
    enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };
    using Rgb = std::array<std::uint8_t, 3>;

    static constexpr int minimumSide = 16;

    // Red-green-blue of a corner square as the picture is meant to be seen.
    static Rgb cornerColour(Corner corner);
    static int markerSize(int width, int height);
    // A pixel inside the square of that corner of an upright picture.
    static QPoint markerPoint(Corner corner, int width, int height);

    // The picture upright, red first, top row first.
    static std::vector<std::uint8_t> upright(int width, int height);
    // The picture as a device delivers it: blue first, bottom row first.
    static std::vector<std::uint8_t> deviceFrame(int width, int height);
    // The same into width * height * 3 bytes given, each written once.
    static void drawDeviceFrame(std::uint8_t *deviceFrame, int width, int height);

    // Where the counter's digits are drawn in the upright picture; empty for
    // a picture too small to hold them.
    static QRect counterDigitsBox(int width, int height);

    // Writes the counter into a frame in device order, and reads it back
    // from an upright frame with either colour order.
    static void stampCounter(std::uint8_t *deviceFrame, int width, int height, std::uint32_t counter);
    // The rows of the upright picture a stamp may write, first and last
    // plus one: the rest of the picture stays as drawn.
    static std::pair<int, int> counterRows(int width, int height);
    static std::uint32_t readCounter(const std::uint8_t *uprightFrame, int width, int height);
    // The counter read from its digits in an upright frame, red first: they
    // survive a lossy encoder, which the grey pixels do not. -1 when no
    // digits can be read there.
    static std::int64_t readDigits(const std::uint8_t *uprightFrame, int width, int height);
};
