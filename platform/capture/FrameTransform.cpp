#include "platform/capture/FrameTransform.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define FRAME_TRANSFORM_X86 1
#endif

namespace {

void mirrorRowScalar(const std::uint8_t *src, std::uint8_t *dst, int width, int from)
{
    for (int x = from; x < width; ++x) {
        const std::uint8_t *s = src + 3 * (width - 1 - x);
        std::uint8_t *d = dst + 3 * x;
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
    }
}

#ifdef FRAME_TRANSFORM_X86
// Five pixels a step: a 16-byte load whose bytes 1..15 hold the five source
// pixels, reversed by one shuffle; the 16th byte of each store is
// overwritten by the next store.
__attribute__((target("ssse3"))) int mirrorRowSsse3(const std::uint8_t *src, std::uint8_t *dst, int width)
{
    const __m128i order = _mm_setr_epi8(13, 14, 15, 10, 11, 12, 7, 8, 9, 4, 5, 6, 1, 2, 3, -128);
    int x = 0;
    for (; x <= width - 6; x += 5) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + 3 * (width - 5 - x) - 1));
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

} // namespace

void FrameTransform::mirrorRow(const std::uint8_t *src, std::uint8_t *dst, int width)
{
    int x = 0;
#ifdef FRAME_TRANSFORM_X86
    if (haveSsse3())
        x = mirrorRowSsse3(src, dst, width);
#endif
    mirrorRowScalar(src, dst, width, x);
}

void FrameTransform::apply(const std::uint8_t *src, std::uint8_t *dst, int width, int height) const
{
    if (width <= 0 || height <= 0)
        return;
    const size_t rowBytes = size_t(width) * 3;
    // Stripes of about 64 KB keep each worker's rows in its cache.
    const int rowsPerStripe = std::max(1, int((64 * 1024) / rowBytes));
    const int stripes = (height + rowsPerStripe - 1) / rowsPerStripe;
    cv::parallel_for_(cv::Range(0, stripes), [&](const cv::Range &range) {
        std::vector<std::uint8_t> scratch;
        for (int stripe = range.start; stripe < range.end; ++stripe) {
            const int first = stripe * rowsPerStripe;
            const int rows = std::min(height, first + rowsPerStripe) - first;
            const int srcFirst = turnRows ? height - first - rows : first;
            cv::Mat in(rows, width, CV_8UC3, const_cast<std::uint8_t *>(src) + rowBytes * size_t(srcFirst));
            cv::Mat out(rows, width, CV_8UC3, dst + rowBytes * size_t(first));
            bool inOut = false; // the stripe's pixels are in out already

            if (swapRedBlue) {
                cv::cvtColor(in, out, cv::COLOR_BGR2RGB);
                if (turnRows)
                    cv::flip(out, out, 0);
                inOut = true;
            } else if (turnRows) {
                for (int y = 0; y < rows; ++y)
                    std::memcpy(out.ptr(y), in.ptr(rows - 1 - y), rowBytes);
                inOut = true;
            }
            if (mirror) {
                if (inOut) {
                    scratch.resize(rowBytes);
                    for (int y = 0; y < rows; ++y) {
                        std::memcpy(scratch.data(), out.ptr(y), rowBytes);
                        mirrorRow(scratch.data(), out.ptr(y), width);
                    }
                } else {
                    for (int y = 0; y < rows; ++y)
                        mirrorRow(in.ptr(y), out.ptr(y), width);
                }
                inOut = true;
            }
            // Byte by byte, so it may run in place.
            if (scaleLevels) {
                (inOut ? out : in).convertTo(out, CV_8U, alpha, beta);
                inOut = true;
            }
            if (!inOut)
                std::memcpy(out.data, in.data, rowBytes * size_t(rows));
        }
    });
}
