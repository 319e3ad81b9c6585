#include "platform/capture/CaptureTestPattern.h"

#include <algorithm>

namespace {
constexpr int counterPixels = 4;
}

CaptureTestPattern::Rgb CaptureTestPattern::cornerColour(Corner corner)
{
    switch (corner) {
    case TopLeft:
        return {200, 40, 10};
    case TopRight:
        return {10, 200, 40};
    case BottomLeft:
        return {40, 10, 200};
    case BottomRight:
        return {230, 230, 30};
    }
    return {0, 0, 0};
}

int CaptureTestPattern::markerSize(int width, int height)
{
    return std::max(4, std::min(width, height) / 8);
}

QPoint CaptureTestPattern::markerPoint(Corner corner, int width, int height)
{
    const int half = markerSize(width, height) / 2;
    const bool right = corner == TopRight || corner == BottomRight;
    const bool bottom = corner == BottomLeft || corner == BottomRight;
    return QPoint(right ? width - 1 - half : half, bottom ? height - 1 - half : half);
}

std::vector<std::uint8_t> CaptureTestPattern::upright(int width, int height)
{
    std::vector<std::uint8_t> rgb(size_t(width) * size_t(height) * 3);
    const int marker = markerSize(width, height);
    // Row by row from small tables: the simulated cameras draw large frames
    // each time one is opened.
    std::vector<std::uint8_t> red(size_t(std::max(0, width)));
    for (int x = 0; x < width; ++x)
        red[size_t(x)] = std::uint8_t(x * 255 / std::max(1, width - 1));
    for (int y = 0; y < height; ++y) {
        std::uint8_t *row = rgb.data() + size_t(y) * size_t(width) * 3;
        const std::uint8_t green = std::uint8_t(y * 255 / std::max(1, height - 1));
        for (int x = 0; x < width; ++x) {
            row[3 * x] = red[size_t(x)];
            row[3 * x + 1] = green;
            row[3 * x + 2] = 96;
        }
        const bool top = y < marker, bottom = y >= height - marker;
        if (!top && !bottom)
            continue;
        const Rgb left = cornerColour(top ? TopLeft : BottomLeft);
        const Rgb right = cornerColour(top ? TopRight : BottomRight);
        for (int x = 0; x < std::min(marker, width); ++x)
            std::copy(left.begin(), left.end(), row + 3 * x);
        for (int x = std::max(marker, width - marker); x < width; ++x)
            std::copy(right.begin(), right.end(), row + 3 * x);
    }
    return rgb;
}

std::vector<std::uint8_t> CaptureTestPattern::deviceFrame(int width, int height)
{
    const std::vector<std::uint8_t> rgb = upright(width, height);
    std::vector<std::uint8_t> device(rgb.size());
    const size_t row = size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t *s = rgb.data() + row * size_t(y);
        std::uint8_t *d = device.data() + row * size_t(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            d[3 * x] = s[3 * x + 2];
            d[3 * x + 1] = s[3 * x + 1];
            d[3 * x + 2] = s[3 * x];
        }
    }
    return device;
}

void CaptureTestPattern::stampCounter(std::uint8_t *deviceFrame, int width, int height, std::uint32_t counter)
{
    const int uprightRow = height / 2;
    std::uint8_t *row = deviceFrame + size_t(height - 1 - uprightRow) * size_t(width) * 3;
    for (int i = 0; i < counterPixels; ++i) {
        const std::uint8_t byte = std::uint8_t(counter >> (8 * i));
        std::uint8_t *p = row + size_t(width / 2 + i) * 3;
        p[0] = p[1] = p[2] = byte;
    }
}

std::uint32_t CaptureTestPattern::readCounter(const std::uint8_t *uprightFrame, int width, int height)
{
    const std::uint8_t *row = uprightFrame + size_t(height / 2) * size_t(width) * 3;
    std::uint32_t counter = 0;
    for (int i = 0; i < counterPixels; ++i)
        counter |= std::uint32_t(row[size_t(width / 2 + i) * 3 + 1]) << (8 * i);
    return counter;
}
