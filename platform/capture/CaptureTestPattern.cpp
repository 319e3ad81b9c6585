/*
 * Draws a synthetic test picture, stamps a frame counter into it and reads that counter back. The
 * upright and the device form share one row painter and one red ramp, and differ only in row order
 * and colour order. Stamping goes over a device frame that is already drawn, again for every new
 * count, and leaves the rows outside counterRows() alone. The readers expect the frame turned
 * upright first. Stamp and readers find the digits through the same box and cell size, so a change
 * to that layout reaches both.
 */
#include "platform/capture/CaptureTestPattern.h"

#include <algorithm>

namespace {

constexpr int counterPixels = 4;

// Digits of 3 x 5 cells, a row of three bits each, the left cell highest.
constexpr std::uint8_t glyphs[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
                                        {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
                                        {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
// Room for any 32-bit counter; a blank cell around and between the digits.
constexpr int digitCount = 10;
// Three cells and a blank one for each digit, plus a blank one at the left edge: 10 * 4 + 1 = 41.
constexpr int cellsWide = digitCount * 4 + 1;
constexpr int cellsHigh = 7;

int cellSide(int width, int height)
{
    // At width / 120 the 41 cells take about a third of the width, which leaves the corner squares
    // free at the sides. 640 x 480 gives min(12, 5) = 5.
    return std::min(height / 40, width / 120);
}

// The counter in decimal digits, right-aligned in its black box.
void drawDigits(std::uint8_t *deviceFrame, int width, int height, std::uint32_t counter)
{
    const QRect box = CaptureTestPattern::counterDigitsBox(width, height);
    // A picture too small for digits still gets its counter pixels from stampCounter().
    if (box.isEmpty())
        return;
    const int cell = cellSide(width, height);
    std::array<int, digitCount> digits;
    digits.fill(-1);
    // Filled from the right, and the test for zero comes after a digit is stored: 0 still shows
    // one digit, and 42 leaves eight places at -1, which stay black.
    for (int i = digitCount - 1; i >= 0; --i) {
        digits[size_t(i)] = int(counter % 10);
        counter /= 10;
        if (counter == 0)
            break;
    }
    std::vector<std::uint8_t> row(size_t(box.width()) * 3);
    for (int cy = 0; cy < cellsHigh; ++cy) {
        // Black again for every row of cells, so that a stamp wipes the digits of the one before.
        // Cell rows 0 and 6 get no digits and form the border.
        std::fill(row.begin(), row.end(), std::uint8_t(0));
        const int glyphRow = cy - 1;
        for (int d = 0; d < digitCount && glyphRow >= 0 && glyphRow < 5; ++d) {
            if (digits[size_t(d)] < 0)
                continue;
            const std::uint8_t bits = glyphs[digits[size_t(d)]][glyphRow];
            for (int gx = 0; gx < 3; ++gx) {
                if (bits & (4 >> gx))
                    std::fill_n(row.begin() + (1 + d * 4 + gx) * cell * 3, cell * 3, std::uint8_t(255));
            }
        }
        // Device order: the bottom row first; white and black read alike in either colour order.
        for (int y = 0; y < cell; ++y) {
            const int uprightY = box.top() + cy * cell + y;
            std::uint8_t *target = deviceFrame + (size_t(height - 1 - uprightY) * size_t(width) + size_t(box.left())) * 3;
            std::copy(row.begin(), row.end(), target);
        }
    }
}

} // namespace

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
    // 640 x 480 gives squares of 60 pixels.
    return std::max(4, std::min(width, height) / 8);
}

QPoint CaptureTestPattern::markerPoint(Corner corner, int width, int height)
{
    // Half a square in from the edges is its middle: at 640 x 480 the right squares cover columns
    // 580 to 639 and the point is at 609.
    const int half = markerSize(width, height) / 2;
    const bool right = corner == TopRight || corner == BottomRight;
    const bool bottom = corner == BottomLeft || corner == BottomRight;
    return QPoint(right ? width - 1 - half : half, bottom ? height - 1 - half : half);
}

namespace {

// Upright row y of the picture, red first or (device order) blue first.
void drawRow(std::uint8_t *row, const std::vector<std::uint8_t> &red, int y, int width, int height, bool blueFirst)
{
    const int marker = CaptureTestPattern::markerSize(width, height);
    // Green is byte 1 in both orders; red and blue trade bytes 0 and 2.
    const int r = blueFirst ? 2 : 0, b = 2 - r;
    // The last row reaches exactly 255; the max avoids a division by zero for a single row.
    const std::uint8_t green = std::uint8_t(y * 255 / std::max(1, height - 1));
    for (int x = 0; x < width; ++x) {
        row[3 * x + r] = red[size_t(x)];
        row[3 * x + 1] = green;
        row[3 * x + b] = 96;
    }
    // In a picture so low that both bands cover a row, the top colours win.
    const bool top = y < marker, bottom = y >= height - marker;
    if (!top && !bottom)
        return;
    const auto paint = [row, r, b](int x, const CaptureTestPattern::Rgb &c) {
        row[3 * x + r] = c[0];
        row[3 * x + 1] = c[1];
        row[3 * x + b] = c[2];
    };
    const CaptureTestPattern::Rgb left
        = CaptureTestPattern::cornerColour(top ? CaptureTestPattern::TopLeft : CaptureTestPattern::BottomLeft);
    const CaptureTestPattern::Rgb right
        = CaptureTestPattern::cornerColour(top ? CaptureTestPattern::TopRight : CaptureTestPattern::BottomRight);
    for (int x = 0; x < std::min(marker, width); ++x)
        paint(x, left);
    // Starting no further left than marker keeps the right square from painting over the left one
    // in a narrow picture.
    for (int x = std::max(marker, width - marker); x < width; ++x)
        paint(x, right);
}

std::vector<std::uint8_t> redRamp(int width)
{
    std::vector<std::uint8_t> red(size_t(std::max(0, width)));
    for (int x = 0; x < width; ++x)
        red[size_t(x)] = std::uint8_t(x * 255 / std::max(1, width - 1));
    return red;
}

} // namespace

std::vector<std::uint8_t> CaptureTestPattern::upright(int width, int height)
{
    std::vector<std::uint8_t> rgb(size_t(width) * size_t(height) * 3);
    // Row by row from small tables: the simulated cameras draw large frames
    // each time one is opened.
    const std::vector<std::uint8_t> red = redRamp(width);
    for (int y = 0; y < height; ++y)
        drawRow(rgb.data() + size_t(y) * size_t(width) * 3, red, y, width, height, false);
    return rgb;
}

std::vector<std::uint8_t> CaptureTestPattern::deviceFrame(int width, int height)
{
    std::vector<std::uint8_t> device(size_t(width) * size_t(height) * 3);
    drawDeviceFrame(device.data(), width, height);
    return device;
}

void CaptureTestPattern::drawDeviceFrame(std::uint8_t *deviceFrame, int width, int height)
{
    const std::vector<std::uint8_t> red = redRamp(width);
    // Only the target row is reversed. Gradient and corners are still worked out for upright row
    // y, so both forms show the same picture.
    for (int y = 0; y < height; ++y)
        drawRow(deviceFrame + size_t(height - 1 - y) * size_t(width) * 3, red, y, width, height, true);
}

QRect CaptureTestPattern::counterDigitsBox(int width, int height)
{
    const int cell = cellSide(width, height);
    if (cell < 2)
        return QRect();
    // Centred above the middle row, which holds the counter's pixels; the
    // corner squares stay clear.
    const QSize size(cellsWide * cell, cellsHigh * cell);
    // 640 x 480 gives a box of 205 x 35 at (217, 200). It ends at row 234, and one cell of five
    // rows parts it from the middle row, 240.
    return QRect(QPoint((width - size.width()) / 2, height / 2 - cell - size.height()), size);
}

void CaptureTestPattern::stampCounter(std::uint8_t *deviceFrame, int width, int height, std::uint32_t counter)
{
    drawDigits(deviceFrame, width, height, counter);
    const int uprightRow = height / 2;
    std::uint8_t *row = deviceFrame + size_t(height - 1 - uprightRow) * size_t(width) * 3;
    for (int i = 0; i < counterPixels; ++i) {
        // Lowest byte first: 258 becomes the greys 2, 1, 0, 0. The picture must be at least 7 wide
        // for all four pixels to fit in the row.
        const std::uint8_t byte = std::uint8_t(counter >> (8 * i));
        std::uint8_t *p = row + size_t(width / 2 + i) * 3;
        p[0] = p[1] = p[2] = byte;
    }
}

std::pair<int, int> CaptureTestPattern::counterRows(int width, int height)
{
    // The digits' box ends above the middle row, which holds the pixels.
    const QRect box = counterDigitsBox(width, height);
    const int middle = height / 2;
    // 640 x 480 gives {200, 241}; 160 x 120 has no digits and gives the middle row alone, {60,
    // 61}.
    return {box.isEmpty() ? middle : std::max(0, std::min(box.top(), middle)), middle + 1};
}

std::uint32_t CaptureTestPattern::readCounter(const std::uint8_t *uprightFrame, int width, int height)
{
    // Green is read because it stays in place in either colour order. The bytes must be exact: a
    // grey off by one already gives another counter.
    const std::uint8_t *row = uprightFrame + size_t(height / 2) * size_t(width) * 3;
    std::uint32_t counter = 0;
    for (int i = 0; i < counterPixels; ++i)
        counter |= std::uint32_t(row[size_t(width / 2 + i) * 3 + 1]) << (8 * i);
    return counter;
}

std::int64_t CaptureTestPattern::readDigits(const std::uint8_t *uprightFrame, int width, int height)
{
    const QRect box = counterDigitsBox(width, height);
    if (box.isEmpty())
        return -1;
    const int cell = cellSide(width, height);
    // A cell is lit when the middle of it is brighter than mid-grey.
    const auto lit = [&](int cx, int cy) {
        // The centre of a cell is furthest from its edges, where an encoder blurs black and white
        // together.
        const int x = box.left() + cx * cell + cell / 2, y = box.top() + cy * cell + cell / 2;
        const std::uint8_t *p = uprightFrame + (size_t(y) * size_t(width) + size_t(x)) * 3;
        return int(p[0]) + int(p[1]) + int(p[2]) > 3 * 128;
    };
    std::int64_t counter = 0;
    bool begun = false;
    for (int d = 0; d < digitCount; ++d) {
        std::array<std::uint8_t, 5> rows{};
        for (int gy = 0; gy < 5; ++gy)
            for (int gx = 0; gx < 3; ++gx)
                if (lit(1 + d * 4 + gx, 1 + gy))
                    rows[size_t(gy)] |= std::uint8_t(4 >> gx);
        const bool blank = std::all_of(rows.begin(), rows.end(), [](std::uint8_t r) { return r == 0; });
        if (blank) {
            // Blank places may only lead the number; one after a digit means this is no whole
            // counter.
            if (begun)
                return -1;
            continue;
        }
        int digit = -1;
        for (int g = 0; g < 10 && digit < 0; ++g)
            if (std::equal(rows.begin(), rows.end(), glyphs[g]))
                digit = g;
        // A shape that matches no glyph ends the reading, since skipping it would shift the digits
        // that follow.
        if (digit < 0)
            return -1;
        begun = true;
        counter = counter * 10 + digit;
    }
    // Ten blank places are no reading, whereas a stamped 0 has one digit and returns 0.
    return begun ? counter : -1;
}
