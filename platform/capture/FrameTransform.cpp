#include "platform/capture/FrameTransform.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define FRAME_TRANSFORM_X86 1
#endif

namespace {

// Moves the pixels of one row of 3-byte pixels from src to dst: in
// reverse order when mirror, with the first and third byte swapped when swap.
void shuffleRowScalar(const std::uint8_t *src, std::uint8_t *dst, int width, int from, bool mirror, bool swap)
{
    const int a = swap ? 2 : 0, c = swap ? 0 : 2;
    for (int x = from; x < width; ++x) {
        const std::uint8_t *s = src + 3 * (mirror ? width - 1 - x : x);
        std::uint8_t *d = dst + 3 * x;
        d[0] = s[a];
        d[1] = s[1];
        d[2] = s[c];
    }
}

#ifdef FRAME_TRANSFORM_X86
// Five pixels a step: a 16-byte load whose bytes 1..15 (mirrored) or 0..14
// hold the five source pixels, put in order by one shuffle; the 16th byte
// of each store is overwritten by the next store.
__attribute__((target("ssse3"))) int shuffleRowSsse3(const std::uint8_t *src, std::uint8_t *dst, int width,
                                                     bool mirror, bool swap)
{
    const __m128i order = mirror ? (swap ? _mm_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, -128)
                                         : _mm_setr_epi8(13, 14, 15, 10, 11, 12, 7, 8, 9, 4, 5, 6, 1, 2, 3, -128))
                                 : _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, -128);
    int x = 0;
    for (; x <= width - 6; x += 5) {
        const std::uint8_t *s = mirror ? src + 3 * (width - 5 - x) - 1 : src + 3 * x;
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + 3 * x), _mm_shuffle_epi8(in, order));
    }
    return x;
}

bool haveSsse3()
{
    static const bool have = __builtin_cpu_supports("ssse3");
    return have;
}
#endif

void shuffleRow(const std::uint8_t *src, std::uint8_t *dst, int width, bool mirror, bool swap)
{
    int x = 0;
#ifdef FRAME_TRANSFORM_X86
    if (haveSsse3())
        x = shuffleRowSsse3(src, dst, width, mirror, swap);
#endif
    shuffleRowScalar(src, dst, width, x, mirror, swap);
}

// Every other pixel of a row, starting at the first (or, mirrored, at the
// last) of width: count pixels into dst.
void shuffleRowHalf(const std::uint8_t *src, std::uint8_t *dst, int width, int count, bool mirror, bool swap)
{
    const int a = swap ? 2 : 0, c = swap ? 0 : 2;
    const std::ptrdiff_t delta = mirror ? -6 : 6;
    const std::uint8_t *s = src + 3 * (mirror ? width - 1 : 0);
    for (int x = 0; x < count; ++x, s += delta) {
        std::uint8_t *d = dst + 3 * x;
        d[0] = s[a];
        d[1] = s[1];
        d[2] = s[c];
    }
}

} // namespace

void FrameTransform::applyHalf(const std::uint8_t *src, std::uint8_t *dst, int width, int height) const
{
    const int outWidth = width / 2, outHeight = height / 2;
    if (outWidth <= 0 || outHeight <= 0)
        return;
    const size_t rowBytes = size_t(width) * 3, outRowBytes = size_t(outWidth) * 3;
    const int rowsPerStripe = std::max(1, int((64 * 1024) / outRowBytes));
    for (int first = 0; first < outHeight; first += rowsPerStripe) {
        const int rows = std::min(outHeight - first, rowsPerStripe);
        std::uint8_t *out = dst + outRowBytes * size_t(first);
        for (int i = 0; i < rows; ++i) {
            const int y = 2 * (first + i);
            const std::uint8_t *in = src + rowBytes * size_t(turnRows ? height - 1 - y : y);
            shuffleRowHalf(in, out + outRowBytes * size_t(i), width, outWidth, mirror, swapRedBlue);
        }
        if (scaleLevels) {
            cv::Mat to(rows, outWidth, CV_8UC3, out);
            to.convertTo(to, CV_8U, alpha, beta);
        }
    }
}

void FrameTransform::apply(const std::uint8_t *src, std::uint8_t *dst, int width, int height) const
{
    if (width <= 0 || height <= 0)
        return;
    if (step == 2) {
        applyHalf(src, dst, width, height);
        return;
    }
    const size_t rowBytes = size_t(width) * 3;
    if (isIdentity()) {
        std::memcpy(dst, src, rowBytes * size_t(height));
        return;
    }
    // On the calling thread alone: the work is bound by the memory, and a
    // pool's threads woken for every frame cost more than they give.
    // Stripes of about 64 KB: the levels are set while the stripe's rows are
    // still in the cache.
    const int rowsPerStripe = std::max(1, int((64 * 1024) / rowBytes));
    const bool moveRows = swapRedBlue || turnRows || mirror;
    for (int first = 0; first < height; first += rowsPerStripe) {
        const int rows = std::min(height - first, rowsPerStripe);
        std::uint8_t *out = dst + rowBytes * size_t(first);
        if (moveRows) {
            // The source is read in one direction throughout: rows read
            // backwards (mirrored) go from the last to the first, forwards
            // from the first to the last. Against the grain, 4K frames took
            // twice as long.
            const bool downwards = turnRows == mirror;
            for (int i = 0; i < rows; ++i) {
                const int y = downwards ? first + i : first + rows - 1 - i;
                const std::uint8_t *in = src + rowBytes * size_t(turnRows ? height - 1 - y : y);
                if (swapRedBlue || mirror)
                    shuffleRow(in, dst + rowBytes * size_t(y), width, mirror, swapRedBlue);
                else
                    std::memcpy(dst + rowBytes * size_t(y), in, rowBytes);
            }
        }
        if (scaleLevels) {
            // Byte by byte, so it may run in place.
            const cv::Mat in(rows, width, CV_8UC3,
                             moveRows ? out : const_cast<std::uint8_t *>(src) + rowBytes * size_t(first));
            cv::Mat to(rows, width, CV_8UC3, out);
            in.convertTo(to, CV_8U, alpha, beta);
        }
    }
}
