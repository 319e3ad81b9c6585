#include "imaging/RadialUndistortMaps.h"

#include <cmath>
#include <cstdint>

// This file is built with floating-point contraction off: a multiply and
// an add that OpenCV rounds apart must not be fused here.

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define RADIAL_MAPS_X86 1
#endif

namespace {
// OpenCV's fixed-point remap positions: 1/32 pixel.
constexpr int fractionBits = 5;
constexpr int fractionSteps = 1 << fractionBits;

#ifdef RADIAL_MAPS_X86
struct Params
{
    const double *inverse;
    double fx, fy, u0, v0, k1, k2, k3;
    int width;
};

struct Coefficients
{
    __m256d k1, k2, k3, fx, fy, u0, v0;
};

// Source positions in 1/32 pixel of four pixels.
__attribute__((target("avx2,fma"))) inline void positions(const Coefficients &c, __m256d x, __m256d y, __m128i &iu,
                                                          __m128i &iv)
{
    const __m256d r2 = _mm256_add_pd(_mm256_mul_pd(x, x), _mm256_mul_pd(y, y));
    const __m256d kr
        = _mm256_fmadd_pd(_mm256_fmadd_pd(_mm256_fmadd_pd(c.k3, r2, c.k2), r2, c.k1), r2, _mm256_set1_pd(1.0));
    const __m256d u = _mm256_fmadd_pd(c.fx, _mm256_mul_pd(x, kr), c.u0);
    const __m256d v = _mm256_fmadd_pd(c.fy, _mm256_mul_pd(y, kr), c.v0);
    const __m256d tab = _mm256_set1_pd(fractionSteps);
    iu = _mm256_cvtpd_epi32(_mm256_mul_pd(u, tab));
    iv = _mm256_cvtpd_epi32(_mm256_mul_pd(v, tab));
}

// Eight pixels a step, as OpenCV's AVX2 loop takes them: the positions of
// a step are the row's running position plus ir[0] * k, never i * ir[0].
__attribute__((target("avx2,fma"))) void makeRowsAvx2(const Params &p, cv::Mat &map1, cv::Mat &map2, int firstRow,
                                                      int lastRow)
{
    const double *ir = p.inverse;
    alignas(32) double stepX[8], stepY[8];
    for (int k = 0; k < 8; ++k) {
        stepX[k] = ir[0] * k;
        stepY[k] = ir[3] * k;
    }
    const __m256d sx0 = _mm256_load_pd(stepX), sx1 = _mm256_load_pd(stepX + 4);
    const __m256d sy0 = _mm256_load_pd(stepY), sy1 = _mm256_load_pd(stepY + 4);
    const Coefficients c{_mm256_set1_pd(p.k1), _mm256_set1_pd(p.k2), _mm256_set1_pd(p.k3), _mm256_set1_pd(p.fx),
                         _mm256_set1_pd(p.fy),  _mm256_set1_pd(p.u0), _mm256_set1_pd(p.v0)};
    const __m128i mask = _mm_set1_epi32(fractionSteps - 1);
    const double stepX8 = 8.0 * ir[0], stepY8 = 8.0 * ir[3];
    // The weight of every pixel is ir[8] (see prepare).
    const __m256d w = _mm256_set1_pd(1.0 / ir[8]);

    for (int i = firstRow; i < lastRow; ++i) {
        auto *xy = map1.ptr<std::int16_t>(i);
        auto *fractions = map2.ptr<std::uint16_t>(i);
        // OpenCV's build fuses the row's start.
        double x = std::fma(double(i), ir[1], ir[2]);
        double y = std::fma(double(i), ir[4], ir[5]);
        for (int j = 0; j < p.width; j += 8, x += stepX8, y += stepY8) {
            const __m256d vx = _mm256_set1_pd(x), vy = _mm256_set1_pd(y);
            const __m256d x0 = _mm256_mul_pd(_mm256_add_pd(vx, sx0), w), y0 = _mm256_mul_pd(_mm256_add_pd(vy, sy0), w);
            const __m256d x1 = _mm256_mul_pd(_mm256_add_pd(vx, sx1), w), y1 = _mm256_mul_pd(_mm256_add_pd(vy, sy1), w);
            __m128i iu0, iv0, iu1, iv1;
            positions(c, x0, y0, iu0, iv0);
            positions(c, x1, y1, iu1, iv1);
            const __m128i f0 = _mm_add_epi32(_mm_and_si128(iu0, mask),
                                             _mm_slli_epi32(_mm_and_si128(iv0, mask), fractionBits));
            const __m128i f1 = _mm_add_epi32(_mm_and_si128(iu1, mask),
                                             _mm_slli_epi32(_mm_and_si128(iv1, mask), fractionBits));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(fractions + j), _mm_packus_epi32(f0, f1));
            iu0 = _mm_srai_epi32(iu0, fractionBits);
            iv0 = _mm_srai_epi32(iv0, fractionBits);
            iu1 = _mm_srai_epi32(iu1, fractionBits);
            iv1 = _mm_srai_epi32(iv1, fractionBits);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(xy + 2 * j),
                             _mm_packs_epi32(_mm_unpacklo_epi32(iu0, iv0), _mm_unpackhi_epi32(iu0, iv0)));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(xy + 2 * j + 8),
                             _mm_packs_epi32(_mm_unpacklo_epi32(iu1, iv1), _mm_unpackhi_epi32(iu1, iv1)));
        }
    }
}

bool haveAvx2Fma()
{
    static const bool have = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return have;
}
#endif
} // namespace

bool RadialUndistortMaps::prepare(const cv::Mat &cameraMatrix, const cv::Mat &distortion,
                                  const cv::Mat &newCameraMatrix, cv::Size size)
{
#ifdef RADIAL_MAPS_X86
    // OpenCV's scalar loop finishes a row that is no whole number of steps,
    // with roundings of its own; without AVX2 and FMA it takes another path.
    if (!haveAvx2Fma() || size.width <= 0 || size.height <= 0 || size.width % 8 != 0)
        return false;
    if (cameraMatrix.rows != 3 || cameraMatrix.cols != 3 || newCameraMatrix.rows != 3 || newCameraMatrix.cols != 3)
        return false;
    cv::Mat_<double> coefficients;
    if (!distortion.empty()) {
        coefficients = cv::Mat_<double>(distortion);
        if (coefficients.rows != 1 && !coefficients.isContinuous())
            coefficients = coefficients.t();
    }
    const int count = coefficients.empty() ? 0 : coefficients.rows + coefficients.cols - 1;
    if (count != 0 && count != 4 && count != 5 && count != 8 && count != 12 && count != 14)
        return false;
    const double *k = count ? coefficients.ptr<double>() : nullptr;
    // Beyond k1, k2 and k3, every coefficient zero: their terms add nothing.
    for (int i = 0; i < count; ++i)
        if (i != 0 && i != 1 && i != 4 && k[i] != 0.0)
            return false;
    // As OpenCV inverts the new camera matrix times the identity.
    const cv::Mat_<double> inverse
        = (cv::Mat_<double>(newCameraMatrix) * cv::Mat_<double>::eye(3, 3)).inv(cv::DECOMP_LU);
    const double *ir = inverse.ptr<double>();
    // One homogeneous weight for every pixel (no perspective): OpenCV's
    // division by it is then one and the same product everywhere.
    if (ir[6] != 0.0 || ir[7] != 0.0 || ir[8] == 0.0)
        return false;
    for (int i = 0; i < 9; ++i)
        m_inverse[i] = ir[i];
    const cv::Mat_<double> a(cameraMatrix);
    m_fx = a(0, 0);
    m_fy = a(1, 1);
    m_u0 = a(0, 2);
    m_v0 = a(1, 2);
    m_k1 = count ? k[0] : 0.0;
    m_k2 = count ? k[1] : 0.0;
    m_k3 = count >= 5 ? k[4] : 0.0;
    m_width = size.width;
    return true;
#else
    (void)cameraMatrix;
    (void)distortion;
    (void)newCameraMatrix;
    (void)size;
    return false;
#endif
}

void RadialUndistortMaps::makeRows(cv::Mat &map1, cv::Mat &map2, int firstRow, int lastRow) const
{
#ifdef RADIAL_MAPS_X86
    CV_Assert(map1.type() == CV_16SC2 && map2.type() == CV_16UC1 && map1.cols == m_width && map2.cols == m_width
              && firstRow >= 0 && lastRow <= map1.rows && lastRow <= map2.rows);
    const Params p{m_inverse, m_fx, m_fy, m_u0, m_v0, m_k1, m_k2, m_k3, m_width};
    makeRowsAvx2(p, map1, map2, firstRow, lastRow);
#else
    (void)map1;
    (void)map2;
    (void)firstRow;
    (void)lastRow;
#endif
}
