#include "capture/LiveLensCorrectionMaps.h"

#include "capture/CaptureLog.h"
#include "imaging/SpareMapMemory.h"
#include "platform/capture/FrameMemory.h"
#include "platform/capture/FrameWorkers.h"

#include <QDebug>

#include <opencv2/imgproc.hpp>

#include <array>
#include <cmath>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define LENS_REMAP_X86 1
#endif

namespace {

// The fixed-point form of cv::convertMaps: positions in 1/32 pixel.
constexpr int fractionBits = 5;
constexpr int fractionSteps = 1 << fractionBits;
constexpr int fractionMask = fractionSteps - 1;
// The four weights of a pixel add up to 1 << weightBits.
constexpr int weightBits = 2 * fractionBits;

// Per fraction index, the weights of the upper and of the lower pair of
// neighbours, laid out as the vector path multiplies them: (left, right)
// for each of the three channels, then a zero pair.
struct alignas(16) PairWeights
{
    std::int16_t upper[8];
    std::int16_t lower[8];
};

const std::array<PairWeights, fractionSteps * fractionSteps> &weightTable()
{
    static const auto table = [] {
        std::array<PairWeights, fractionSteps * fractionSteps> t{};
        for (int fy = 0; fy < fractionSteps; ++fy)
            for (int fx = 0; fx < fractionSteps; ++fx) {
                PairWeights &w = t[size_t(fy * fractionSteps + fx)];
                for (int c = 0; c < 3; ++c) {
                    w.upper[2 * c] = std::int16_t((fractionSteps - fx) * (fractionSteps - fy));
                    w.upper[2 * c + 1] = std::int16_t(fx * (fractionSteps - fy));
                    w.lower[2 * c] = std::int16_t((fractionSteps - fx) * fy);
                    w.lower[2 * c + 1] = std::int16_t(fx * fy);
                }
            }
        return t;
    }();
    return table;
}

// Levels in 1/16 of a step: what the vector path adds and multiplies with.
struct LevelScale
{
    bool active = false;
    std::uint16_t factor = 0; // alpha in 1/8192
    std::int16_t offset = 0;  // beta in 1/16, with the rounding half step
    std::array<std::uint8_t, 256> table{};
};

// One output pixel; neighbours outside the frame are black.
inline void blendPixel(const std::uint8_t *src, int width, int height, int sx, int sy, int fractions,
                       const LevelScale &levels, bool swapRedBlue, std::uint8_t *out)
{
    const PairWeights &w = weightTable()[size_t(fractions)];
    const int weights[4] = {w.upper[0], w.upper[1], w.lower[0], w.lower[1]};
    int sum[3] = {1 << (weightBits - 1), 1 << (weightBits - 1), 1 << (weightBits - 1)};
    for (int k = 0; k < 4; ++k) {
        const int x = sx + (k & 1), y = sy + (k >> 1);
        if (weights[k] == 0 || x < 0 || y < 0 || x >= width || y >= height)
            continue;
        const std::uint8_t *p = src + (size_t(y) * size_t(width) + size_t(x)) * 3;
        for (int c = 0; c < 3; ++c)
            sum[c] += weights[k] * (levels.active ? levels.table[p[c]] : p[c]);
    }
    for (int c = 0; c < 3; ++c)
        out[swapRedBlue ? 2 - c : c] = std::uint8_t(sum[c] >> weightBits);
}

void remapRowScalar(const std::uint8_t *src, int width, int height, const std::int16_t *xy,
                    const std::uint16_t *fractions, const LevelScale &levels, bool swapRedBlue, std::uint8_t *out,
                    int count)
{
    for (int x = 0; x < count; ++x)
        blendPixel(src, width, height, xy[2 * x], xy[2 * x + 1], fractions[x], levels, swapRedBlue, out + 3 * x);
}

#ifdef LENS_REMAP_X86
// Without the clamp to 0..255, for a pack with unsigned saturation next.
__attribute__((target("avx2"))) inline __m256i scaleLevelsUnclamped(__m256i v, __m256i factor, __m256i offset)
{
    const __m256i scaled = _mm256_mulhi_epu16(_mm256_slli_epi16(v, 7), factor);
    return _mm256_srai_epi16(_mm256_adds_epi16(scaled, offset), 4);
}

// Per pixel: the two neighbours of each row in one 8-byte load, spread to
// 16-bit channel pairs and weighted by one multiply-add each. Pixels whose
// neighbours reach the last column or row take the plain path.
__attribute__((target("ssse3"))) inline __m128i scaleLevels(__m128i v, __m128i factor, __m128i offset)
{
    const __m128i scaled = _mm_mulhi_epu16(_mm_slli_epi16(v, 7), factor);
    const __m128i shifted = _mm_srai_epi16(_mm_adds_epi16(scaled, offset), 4);
    return _mm_min_epi16(_mm_max_epi16(shifted, _mm_setzero_si128()), _mm_set1_epi16(255));
}

template <bool scaled>
__attribute__((target("ssse3"))) void remapRowSsse3(const std::uint8_t *src, int width, int height,
                                                    const std::int16_t *xy, const std::uint16_t *fractions,
                                                    const LevelScale &levels, bool swapRedBlue, std::uint8_t *out,
                                                    int count)
{
    // The swap of red and blue costs nothing: it is in the spreading.
    const __m128i spread = swapRedBlue ? _mm_setr_epi8(2, -1, 5, -1, 1, -1, 4, -1, 0, -1, 3, -1, -1, -1, -1, -1)
                                       : _mm_setr_epi8(0, -1, 3, -1, 1, -1, 4, -1, 2, -1, 5, -1, -1, -1, -1, -1);
    const __m128i rounding = _mm_set1_epi32(1 << (weightBits - 1));
    const __m128i factor = _mm_set1_epi16(std::int16_t(levels.factor));
    const __m128i offset = _mm_set1_epi16(levels.offset);
    const auto &table = weightTable();
    const size_t stride = size_t(width) * 3;
    const unsigned lastFastX = unsigned(width - 2), lastFastY = unsigned(height - 1);
    for (int x = 0; x < count; ++x) {
        const int sx = xy[2 * x], sy = xy[2 * x + 1];
        if (unsigned(sx) >= lastFastX || unsigned(sy) >= lastFastY) {
            blendPixel(src, width, height, sx, sy, fractions[x], levels, swapRedBlue, out + 3 * x);
            continue;
        }
        const std::uint8_t *p = src + size_t(sy) * stride + size_t(sx) * 3;
        const PairWeights &w = table[fractions[x]];
        __m128i upper = _mm_shuffle_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(p)), spread);
        __m128i lower = _mm_shuffle_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(p + stride)), spread);
        if (scaled) {
            upper = scaleLevels(upper, factor, offset);
            lower = scaleLevels(lower, factor, offset);
        }
        __m128i sum = _mm_add_epi32(_mm_madd_epi16(upper, _mm_load_si128(reinterpret_cast<const __m128i *>(w.upper))),
                                    _mm_madd_epi16(lower, _mm_load_si128(reinterpret_cast<const __m128i *>(w.lower))));
        sum = _mm_srli_epi32(_mm_add_epi32(sum, rounding), weightBits);
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(sum, sum), sum);
        const std::uint32_t pixel = std::uint32_t(_mm_cvtsi128_si32(bytes));
        std::memcpy(out + 3 * x, &pixel, 3);
    }
}

// Eight pixels a step, in two groups of four whose 64-bit lanes hold one
// pixel each: the left and right neighbour of each channel side by side as
// bytes, weighted across by one unsigned-by-signed multiply-add, then the
// upper and lower sums weighted down by one 16-bit multiply-add. The sums
// and their rounding are those of the one-pixel path, so the two agree to
// the bit. The groups are pixels (0, 1, 4, 5) and (2, 3, 6, 7), which the
// final pack puts back in order.
template <bool scaled>
__attribute__((target("avx2"))) inline __m256i blendFour(const std::uint8_t *src, size_t stride,
                                                         const std::uint32_t *offsets, __m128i fractions,
                                                         __m256i pairs, __m256i spreadLow, __m256i spreadHigh,
                                                         __m256i factor, __m256i offset)
{
    const auto load = [src](std::uint32_t at) {
        std::int64_t v;
        std::memcpy(&v, src + at, sizeof v);
        return v;
    };
    __m256i upper = _mm256_set_epi64x(load(offsets[3]), load(offsets[2]), load(offsets[1]), load(offsets[0]));
    __m256i lower = _mm256_set_epi64x(load(offsets[3] + stride), load(offsets[2] + stride),
                                      load(offsets[1] + stride), load(offsets[0] + stride));
    if (scaled) {
        upper = _mm256_packus_epi16(scaleLevelsUnclamped(_mm256_shuffle_epi8(upper, spreadLow), factor, offset),
                                    scaleLevelsUnclamped(_mm256_shuffle_epi8(upper, spreadHigh), factor, offset));
        lower = _mm256_packus_epi16(scaleLevelsUnclamped(_mm256_shuffle_epi8(lower, spreadLow), factor, offset),
                                    scaleLevelsUnclamped(_mm256_shuffle_epi8(lower, spreadHigh), factor, offset));
    } else {
        upper = _mm256_shuffle_epi8(upper, pairs);
        lower = _mm256_shuffle_epi8(lower, pairs);
    }
    const __m256i f = _mm256_cvtepu16_epi64(fractions);
    // Across: (32 - fx, fx) for each channel, then a zero pair.
    const __m256i fx = _mm256_shuffle_epi8(_mm256_and_si256(f, _mm256_set1_epi64x(fractionMask)),
                                           _mm256_setr_epi8(0, 0, 0, 0, 0, 0, -1, -1, 8, 8, 8, 8, 8, 8, -1, -1, 0,
                                                            0, 0, 0, 0, 0, -1, -1, 8, 8, 8, 8, 8, 8, -1, -1));
    const __m256i across = _mm256_add_epi8(
        _mm256_set1_epi64x(0x0000002000200020LL),
        _mm256_sign_epi8(fx, _mm256_set1_epi64x(0x000001ff01ff01ffLL)));
    const __m256i upperSums = _mm256_maddubs_epi16(upper, across);
    const __m256i lowerSums = _mm256_maddubs_epi16(lower, across);
    // Down: (32 - fy, fy) as one 32-bit word per pixel.
    const __m256i fy = _mm256_srli_epi64(f, fractionBits);
    const __m256i down = _mm256_add_epi64(_mm256_mul_epu32(fy, _mm256_set1_epi64x(0xffff)),
                                          _mm256_set1_epi64x(fractionSteps));
    const __m256i rounding = _mm256_set1_epi32(1 << (weightBits - 1));
    __m256i first = _mm256_madd_epi16(_mm256_unpacklo_epi16(upperSums, lowerSums), _mm256_shuffle_epi32(down, 0x00));
    __m256i second = _mm256_madd_epi16(_mm256_unpackhi_epi16(upperSums, lowerSums), _mm256_shuffle_epi32(down, 0xaa));
    first = _mm256_srli_epi32(_mm256_add_epi32(first, rounding), weightBits);
    second = _mm256_srli_epi32(_mm256_add_epi32(second, rounding), weightBits);
    return _mm256_packs_epi32(first, second);
}

template <bool scaled>
__attribute__((target("avx2"))) void remapRowAvx2x8(const std::uint8_t *src, int width, int height,
                                                    const std::int16_t *xy, const std::uint16_t *fractions,
                                                    const LevelScale &levels, bool swapRedBlue, std::uint8_t *out,
                                                    int count)
{
    const __m256i pairs = swapRedBlue ? _mm256_setr_epi8(2, 5, 1, 4, 0, 3, -1, -1, 10, 13, 9, 12, 8, 11, -1, -1, 2,
                                                         5, 1, 4, 0, 3, -1, -1, 10, 13, 9, 12, 8, 11, -1, -1)
                                      : _mm256_setr_epi8(0, 3, 1, 4, 2, 5, -1, -1, 8, 11, 9, 12, 10, 13, -1, -1, 0,
                                                         3, 1, 4, 2, 5, -1, -1, 8, 11, 9, 12, 10, 13, -1, -1);
    const __m256i spreadLow
        = swapRedBlue ? _mm256_setr_epi8(2, -1, 5, -1, 1, -1, 4, -1, 0, -1, 3, -1, -1, -1, -1, -1, 2, -1, 5, -1, 1, -1,
                                         4, -1, 0, -1, 3, -1, -1, -1, -1, -1)
                      : _mm256_setr_epi8(0, -1, 3, -1, 1, -1, 4, -1, 2, -1, 5, -1, -1, -1, -1, -1, 0, -1, 3, -1, 1, -1,
                                         4, -1, 2, -1, 5, -1, -1, -1, -1, -1);
    const __m256i spreadHigh = _mm256_or_si256(
        _mm256_add_epi8(spreadLow, _mm256_set1_epi8(8)), _mm256_cmpgt_epi8(_mm256_setzero_si256(), spreadLow));
    const __m256i factor = _mm256_set1_epi16(std::int16_t(levels.factor));
    const __m256i offset = _mm256_set1_epi16(levels.offset);
    const size_t stride = size_t(width) * 3;
    // Both neighbours and the whole 8-byte loads inside the frame.
    const __m256i limits = _mm256_set1_epi32(int((unsigned(height - 1) << 16) | unsigned(width - 2)));
    const __m256i toOffset = _mm256_set1_epi32(int((unsigned(stride) << 16) | 3u));
    const __m128i order = _mm_setr_epi8(0, 1, 2, 3, 8, 9, 10, 11, 4, 5, 6, 7, 12, 13, 14, 15);
    const __m256i squeeze = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4, 5, 6,
                                             8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7);
    constexpr int prefetchDistance = 128;
    alignas(32) std::uint32_t offsets[8];
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i positions = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(xy + 2 * x));
        const __m256i inside = _mm256_andnot_si256(_mm256_cmpgt_epi16(_mm256_setzero_si256(), positions),
                                                   _mm256_cmpgt_epi16(limits, positions));
        if (_mm256_movemask_epi8(inside) != -1) {
            remapRowSsse3<scaled>(src, width, height, xy + 2 * x, fractions + x, levels, swapRedBlue, out + 3 * x, 8);
            continue;
        }
        _mm256_store_si256(reinterpret_cast<__m256i *>(offsets), _mm256_madd_epi16(positions, toOffset));
        // The source a curved row reaches next is no stream the processor
        // foresees: ask for it ahead.
        if (x + prefetchDistance < count) {
            const std::int16_t *ahead = xy + 2 * (x + prefetchDistance);
            if (unsigned(ahead[0]) < unsigned(width) && unsigned(ahead[1]) < unsigned(height - 1)) {
                const std::uint8_t *p = src + size_t(ahead[1]) * stride + size_t(ahead[0]) * 3;
                _mm_prefetch(reinterpret_cast<const char *>(p), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char *>(p + stride), _MM_HINT_T0);
            }
        }
        // Pixels (0, 1, 4, 5) and (2, 3, 6, 7), with their fractions.
        const std::uint32_t firstOffsets[4] = {offsets[0], offsets[1], offsets[4], offsets[5]};
        const std::uint32_t secondOffsets[4] = {offsets[2], offsets[3], offsets[6], offsets[7]};
        const __m128i f = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(fractions + x)), order);
        const __m256i a = blendFour<scaled>(src, stride, firstOffsets, f, pairs, spreadLow, spreadHigh, factor, offset);
        const __m256i b = blendFour<scaled>(src, stride, secondOffsets, _mm_unpackhi_epi64(f, f), pairs, spreadLow,
                                            spreadHigh, factor, offset);
        // Pixels 0-3 in the low half and 4-7 in the high half, four bytes
        // each, then three bytes each and the 24 bytes together.
        const __m256i bytes = _mm256_permutevar8x32_epi32(
            _mm256_shuffle_epi8(_mm256_packus_epi16(a, b), squeeze), join);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 3 * x), _mm256_castsi256_si128(bytes));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + 3 * x + 16), _mm256_extracti128_si256(bytes, 1));
    }
    if (x < count)
        remapRowSsse3<scaled>(src, width, height, xy + 2 * x, fractions + x, levels, swapRedBlue, out + 3 * x,
                              count - x);
}

bool haveAvx2()
{
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}

bool haveSsse3()
{
    static const bool have = __builtin_cpu_supports("ssse3");
    return have;
}
#endif

LevelScale levelScale(double alpha, double beta)
{
    LevelScale levels;
    levels.active = alpha != 1.0 || beta != 0.0;
    if (!levels.active)
        return levels;
    levels.factor = std::uint16_t(std::lround(alpha * 8192));
    levels.offset = std::int16_t(std::lround(beta * 16) + 8);
    for (int v = 0; v < 256; ++v)
        levels.table[size_t(v)] = cv::saturate_cast<std::uint8_t>(alpha * v + beta);
    return levels;
}

// Makes m of that size and type, its fresh memory asked for in huge pages
// before anything is written to it.
void prepare(cv::Mat &m, cv::Size size, int type)
{
    if (m.size() == size && m.type() == type && m.u && m.u->refcount == 1)
        return;
    m.release();
    m.create(size, type);
    FrameMemory::adviseHugePages(m.data, m.total() * m.elemSize());
}

// The memory of the maps folded for a flipped source, in a pool of its own:
// the maps they are folded from are held meanwhile.
SpareMapMemory &foldedMemory()
{
    static SpareMapMemory memory;
    return memory;
}

// The memory of the halved maps, for the same reason.
SpareMapMemory &halfMemory()
{
    static SpareMapMemory memory;
    return memory;
}

// The same buffer, as given: a shared one, never written (see prepare).
bool sharesBuffer(const cv::Mat &held, const cv::Mat &given)
{
    return !held.empty() && held.data == given.data && held.u == given.u && held.size == given.size
           && held.type() == given.type() && held.step[0] == given.step[0];
}

bool isFixedPair(const cv::Mat &map1, const cv::Mat &map2)
{
    return !map1.empty() && map1.dims == 2 && map1.type() == CV_16SC2
           && (map2.empty() || (map2.type() == CV_16UC1 && map2.size() == map1.size()));
}

bool fractionsInRange(const cv::Mat &map2)
{
    if (map2.empty())
        return false;
    for (int r = 0; r < map2.rows; ++r) {
        const std::uint16_t *row = map2.ptr<std::uint16_t>(r);
        std::uint16_t any = 0;
        for (int c = 0; c < map2.cols; ++c)
            any |= row[c];
        if (any >= fractionSteps * fractionSteps)
            return false;
    }
    return true;
}

// Row r of the fitted pair from the given one, read mirrored and/or turned
// (see setSourceFlips).
void foldRow(const std::int16_t *xyIn, const std::uint16_t *fractionsIn, std::int16_t *xy, std::uint16_t *fractions,
             int cols, bool mirror, bool turn, int lastColumn, int lastRow)
{
    for (int c = 0; c < cols; ++c) {
        int x = xyIn[2 * c] * fractionSteps + (fractionsIn[c] & fractionMask);
        int y = xyIn[2 * c + 1] * fractionSteps + (fractionsIn[c] >> fractionBits);
        if (mirror)
            x = lastColumn - x;
        if (turn)
            y = lastRow - y;
        xy[2 * c] = cv::saturate_cast<std::int16_t>(x >> fractionBits);
        xy[2 * c + 1] = cv::saturate_cast<std::int16_t>(y >> fractionBits);
        fractions[c] = std::uint16_t((y & fractionMask) * fractionSteps + (x & fractionMask));
    }
}

// The pair as one CV_32FC2 map of absolute source positions; empty when it
// is not a remap pair.
cv::Mat toFloatMap(const cv::Mat &map1, const cv::Mat &map2)
{
    if (map1.empty() || map1.dims != 2)
        return cv::Mat();
    if (map1.type() == CV_32FC2 && map2.empty())
        return map1.clone();
    if (!map2.empty() && map2.size() != map1.size())
        return cv::Mat();
    const bool fixedPair = map1.type() == CV_16SC2 && (map2.empty() || map2.type() == CV_16UC1);
    const bool floatPair = map1.type() == CV_32FC1 && map2.type() == CV_32FC1;
    if (!fixedPair && !floatPair)
        return cv::Mat();
    cv::Mat xy, unused;
    cv::convertMaps(map1, map2, xy, unused, CV_32FC2);
    return xy;
}

} // namespace

bool LiveLensCorrectionMaps::assign(const cv::Mat &map1, const cv::Mat &map2, int frameWidth, int frameHeight)
{
    try {
        if (frameWidth <= 0 || frameHeight <= 0)
            return false;
        // Fitted maps that are the old pair as given go with it: a fit
        // into them would write into maps others hold.
        const bool fittedAsGiven = !m_fixedXY.empty() && m_fixedXY.data == m_source1.data;
        // Copied into the buffers held where they fit: fresh memory of this
        // size costs more in page faults than the copy.
        if (isFixedPair(map1, map2)) {
            // Kept as they are: the remap reads this form, and a round trip
            // through floating point would cost more than the remap. Maps
            // whose fractions are all in range are shared, not copied: they
            // are only read, and a buffer shared is never written into (see
            // prepare). Fractions shared already were looked at then.
            if (sharesBuffer(m_source2, map2) || fractionsInRange(map2)) {
                m_source2 = map2;
            } else {
                prepare(m_source2, map1.size(), CV_16UC1);
                if (map2.empty())
                    m_source2.setTo(0);
                else
                    cv::bitwise_and(map2, cv::Scalar(fractionSteps * fractionSteps - 1), m_source2);
            }
            m_source1 = map1;
        } else {
            const cv::Mat xy = toFloatMap(map1, map2);
            if (xy.empty())
                return false;
            m_source1 = xy;
            m_source2.release();
        }
        if (fittedAsGiven) {
            m_fixedXY.release();
            m_fixedFractions.release();
        }
        m_fitted = false;
        return fitTo(frameWidth, frameHeight);
    } catch (const cv::Exception &e) {
        qCWarning(lcCapture) << "Lens correction maps refused:" << e.what();
        clear();
        return false;
    }
}

LiveLensCorrectionMaps LiveLensCorrectionMaps::snapshot() const
{
    // Only what the remap reads: the maps as given may go as soon as new
    // ones come (a 4K map of floats is 66 MB).
    LiveLensCorrectionMaps held;
    held.m_fixedXY = m_fixedXY;
    held.m_fixedFractions = m_fixedFractions;
    held.m_fitted = m_fitted;
    held.m_mirrored = m_mirrored;
    held.m_turned = m_turned;
    held.m_foldOnWorkers = m_foldOnWorkers;
    return held;
}

LiveLensCorrectionMaps LiveLensCorrectionMaps::given() const
{
    LiveLensCorrectionMaps given;
    given.m_foldOnWorkers = m_foldOnWorkers;
    // Maps in another form are a conversion, made again from the maps
    // given: nothing of theirs is worth holding.
    if (!m_source2.empty()) {
        given.m_source1 = m_source1;
        given.m_source2 = m_source2;
    }
    return given;
}

void LiveLensCorrectionMaps::clear()
{
    m_source1.release();
    m_source2.release();
    m_fixedXY.release();
    m_fixedFractions.release();
    m_halfXY.release();
    m_halfFractions.release();
    m_fitted = false;
    m_mirrored = false;
    m_turned = false;
}

bool LiveLensCorrectionMaps::fits(int frameWidth, int frameHeight) const
{
    return m_fitted && m_fixedXY.cols == frameWidth && m_fixedXY.rows == frameHeight;
}

bool LiveLensCorrectionMaps::fitTo(int frameWidth, int frameHeight)
{
    if (m_source1.empty() || frameWidth <= 0 || frameHeight <= 0)
        return false;
    if (fits(frameWidth, frameHeight))
        return true;
    try {
        m_halfXY.release();
        m_halfFractions.release();
        const bool mirrored = m_mirrored, turned = m_turned;
        const bool sameSize = m_source1.cols == frameWidth && m_source1.rows == frameHeight;
        if (sameSize && !m_source2.empty()) {
            // Used as given: the remap only reads them, and a copy of the
            // maps of a 4K frame is 50 MB of fresh memory. Flips are folded
            // into a copy as it is made (see setSourceFlips).
            m_fixedXY = m_source1;
            m_fixedFractions = m_source2;
            m_fitted = true;
            m_mirrored = m_turned = false;
            setSourceFlips(mirrored, turned);
            if (m_halfXY.empty())
                makeHalves();
            return true;
        } else {
            cv::Mat xy = m_source2.empty() ? m_source1 : toFloatMap(m_source1, m_source2);
            if (!sameSize) {
                cv::Mat resized;
                cv::resize(xy, resized, cv::Size(frameWidth, frameHeight), 0, 0, cv::INTER_LINEAR);
                // Positions are measured between pixel centres of the new size.
                const double sx = double(frameWidth) / xy.cols;
                const double sy = double(frameHeight) / xy.rows;
                resized.forEach<cv::Vec2f>([sx, sy](cv::Vec2f &p, const int *) {
                    p[0] = float((p[0] + 0.5) * sx - 0.5);
                    p[1] = float((p[1] + 0.5) * sy - 0.5);
                });
                xy = resized;
            }
            // Maps a copy still holds are not written over.
            if (!fittedHeldHereAlone()) {
                m_fixedXY.release();
                m_fixedFractions.release();
            }
            cv::convertMaps(xy, cv::Mat(), m_fixedXY, m_fixedFractions, CV_16SC2);
        }
        m_fitted = true;
        m_mirrored = m_turned = false;
        setSourceFlips(mirrored, turned);
        if (m_halfXY.empty())
            makeHalves();
        return true;
    } catch (const cv::Exception &e) {
        qCWarning(lcCapture) << "Lens correction maps cannot be fitted:" << e.what();
        m_fitted = false;
        return false;
    }
}

void LiveLensCorrectionMaps::setSourceFlips(bool mirrored, bool turned)
{
    if (!m_fitted) {
        m_mirrored = mirrored;
        m_turned = turned;
        return;
    }
    const bool mirror = mirrored != m_mirrored, turn = turned != m_turned;
    if (!mirror && !turn)
        return;
    // Column c of the source is column (width - 1 - c) of the mirrored
    // source, row r row (height - 1 - r) of the turned one; in 1/32 pixel
    // the reflections are exact and undo themselves.
    const int lastColumn = (m_fixedXY.cols - 1) * fractionSteps;
    const int lastRow = (m_fixedXY.rows - 1) * fractionSteps;
    // The maps as given, and maps a copy holds (a frame to be corrected
    // later), are never written into: folded into a copy, in the memory of
    // a copy let go (each switch-on of a flipped camera folds).
    const bool inPlace = fittedHeldHereAlone();
    const cv::Mat fromXY = m_fixedXY, fromFractions = m_fixedFractions;
    if (!inPlace)
        foldedMemory().take(fromXY.size(), fromXY.type(), fromFractions.type(), m_fixedXY, m_fixedFractions);
    const auto fold = [&](int firstRow, int lastRowPlusOne) {
        for (int r = firstRow; r < lastRowPlusOne; ++r)
            foldRow(fromXY.ptr<std::int16_t>(r), fromFractions.ptr<std::uint16_t>(r),
                    m_fixedXY.ptr<std::int16_t>(r), m_fixedFractions.ptr<std::uint16_t>(r), m_fixedXY.cols, mirror,
                    turn, lastColumn, lastRow);
    };
    forEachRow(m_fixedXY.rows, fold);
    m_mirrored = mirrored;
    m_turned = turned;
    makeHalves();
}

bool LiveLensCorrectionMaps::fittedHeldHereAlone() const
{
    return m_fixedXY.data != m_source1.data && foldedMemory().heldAlone(m_fixedXY, 1)
           && foldedMemory().heldAlone(m_fixedFractions, 1);
}

void LiveLensCorrectionMaps::forEachRow(int rows, const std::function<void(int, int)> &body) const
{
    // On the live frame's own workers: OpenCV's pool would spin on every
    // core for milliseconds after it.
    if (m_foldOnWorkers)
        FrameWorkers::shared().run(rows, 16, body);
    else
        body(0, rows);
}

void LiveLensCorrectionMaps::makeHalves()
{
    m_halfXY.release();
    m_halfFractions.release();
    if (!m_fitted || m_fixedXY.cols % 2 != 0 || m_fixedXY.rows % 2 != 0)
        return;
    cv::Mat xy, fractions;
    halfMemory().take(cv::Size(m_fixedXY.cols / 2, m_fixedXY.rows / 2), CV_16SC2, CV_16UC1, xy, fractions);
    const auto halve = [&](int firstRow, int lastRowPlusOne) {
        for (int r = firstRow; r < lastRowPlusOne; ++r) {
            const std::uint32_t *fullXY = m_fixedXY.ptr<std::uint32_t>(2 * r);
            const std::uint16_t *fullFractions = m_fixedFractions.ptr<std::uint16_t>(2 * r);
            std::uint32_t *halfXY = xy.ptr<std::uint32_t>(r);
            std::uint16_t *halfFractions = fractions.ptr<std::uint16_t>(r);
            for (int c = 0; c < xy.cols; ++c) {
                halfXY[c] = fullXY[2 * c];
                halfFractions[c] = fullFractions[2 * c];
            }
        }
    };
    forEachRow(xy.rows, halve);
    m_halfXY = xy;
    m_halfFractions = fractions;
}

bool LiveLensCorrectionMaps::canScaleLevels(double alpha, double beta)
{
    // What 16-bit lanes in 1/16 steps hold.
    return alpha >= 0 && alpha < 7.99 && beta > -1000 && beta < 1000;
}

void LiveLensCorrectionMaps::remap(const std::uint8_t *src, std::uint8_t *dst, int width, int height) const
{
    remap(src, dst, width, height, 1.0, 0.0, false);
}

void LiveLensCorrectionMaps::remap(const std::uint8_t *src, std::uint8_t *dst, int width, int height, double alpha,
                                   double beta, bool swapRedBlue) const
{
    if (fits(width, height))
        remapWith(m_fixedXY, m_fixedFractions, src, dst, width, height, alpha, beta, swapRedBlue);
}

bool LiveLensCorrectionMaps::halves(int frameWidth, int frameHeight) const
{
    return fits(frameWidth, frameHeight) && !m_halfXY.empty() && m_halfXY.cols * 2 == frameWidth
           && m_halfXY.rows * 2 == frameHeight;
}

void LiveLensCorrectionMaps::remapHalf(const std::uint8_t *src, std::uint8_t *dst, int width, int height, double alpha,
                                       double beta, bool swapRedBlue) const
{
    if (halves(width, height))
        remapWith(m_halfXY, m_halfFractions, src, dst, width, height, alpha, beta, swapRedBlue);
}

void LiveLensCorrectionMaps::remapWith(const cv::Mat &xyMap, const cv::Mat &fractionMap, const std::uint8_t *src,
                                       std::uint8_t *dst, int width, int height, double alpha, double beta,
                                       bool swapRedBlue) const
{
    if (!canScaleLevels(alpha, beta))
        return;
    const LevelScale levels = levelScale(alpha, beta);
    // The source is width x height; the maps give the output's size.
    const int count = xyMap.cols;
#ifdef LENS_REMAP_X86
    // Source offsets are formed in 16-bit lanes.
    const bool eightAtATime = haveAvx2() && width * 3 <= 32767;
#endif
    FrameWorkers::shared().run(xyMap.rows, 16, [&](int firstRow, int lastRow) {
        for (int y = firstRow; y < lastRow; ++y) {
            const auto *xy = xyMap.ptr<std::int16_t>(y);
            const auto *fractions = fractionMap.ptr<std::uint16_t>(y);
            std::uint8_t *out = dst + size_t(y) * size_t(count) * 3;
#ifdef LENS_REMAP_X86
            if (eightAtATime) {
                if (levels.active)
                    remapRowAvx2x8<true>(src, width, height, xy, fractions, levels, swapRedBlue, out, count);
                else
                    remapRowAvx2x8<false>(src, width, height, xy, fractions, levels, swapRedBlue, out, count);
                continue;
            }
            if (haveSsse3()) {
                if (levels.active)
                    remapRowSsse3<true>(src, width, height, xy, fractions, levels, swapRedBlue, out, count);
                else
                    remapRowSsse3<false>(src, width, height, xy, fractions, levels, swapRedBlue, out, count);
                continue;
            }
#endif
            remapRowScalar(src, width, height, xy, fractions, levels, swapRedBlue, out, count);
        }
    });
}
