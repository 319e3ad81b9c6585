#pragma once

#include <opencv2/core.hpp>

#include <cstdint>
#include <functional>

// The remap tables of the live lens correction, fitted to the frame size.
// They are accepted in any of OpenCV's remap forms: the fixed-point pair
// (CV_16SC2 with CV_16UC1), two CV_32FC1 maps, or one CV_32FC2 map. Maps of
// another size are resampled and their coordinates scaled with the frame,
// so that they still point at the same place of the picture. They are kept
// in the fixed-point form (1/32 pixel); a fixed-point pair of the frame size
// is taken as it is. A mirror or an upside-down turn of the source is folded
// into them, and the remap can swap red and blue and set the contrast as it
// reads, so one pass does all. For frames of an even size they also keep
// every other entry of every other row, made as the maps are fitted or
// folded: a remap to half the size in each direction whose pixel (x, y) is
// the whole remap's (2x, 2y).
class LiveLensCorrectionMaps
{
public:
    // False, and the maps are left as they were, when the pair is no remap pair.
    bool assign(const cv::Mat &map1, const cv::Mat &map2, int frameWidth, int frameHeight);
    void clear();
    // A fixed-point pair as given, not fitted, no flips (empty for other
    // forms): assigned the same pair again, it shares it without reading it
    // through a second time (16 MB of fractions at 4K).
    LiveLensCorrectionMaps given() const;
    bool isEmpty() const { return m_source1.empty(); }
    // The fitted maps as they are now, for a frame to be corrected later
    // with remap (nothing to fit or halve: empty by isEmpty()). Their memory
    // is never written into while a copy holds it (a fold or a fit writes
    // into memory of its own then).
    LiveLensCorrectionMaps snapshot() const;

    // Fits the maps to another frame size (nothing when they fit already).
    bool fitTo(int frameWidth, int frameHeight);
    bool fits(int frameWidth, int frameHeight) const;

    // Whether the maps read the source mirrored left to right and/or turned
    // upside down: remap then gives the correction of the flipped frame.
    // Cheap to switch.
    void setSourceFlips(bool mirrored, bool turned);
    // Where a flip is folded in: on the live frame's workers (the capture
    // thread's own work), or, off, on the calling thread alone. Work beside
    // the live path leaves the workers to the frame being corrected, which
    // would find them taken and be corrected on one thread. Copies keep it.
    void setFoldOnWorkers(bool on) { m_foldOnWorkers = on; }
    bool isSourceMirrored() const { return m_mirrored; }
    bool isSourceTurned() const { return m_turned; }

    // Bilinear, with a black border. src and dst must not overlap. The
    // second form first maps every source value v to saturate(alpha * v +
    // beta), within one level (only for levels canScaleLevels accepts), and
    // swaps the first and third byte of each pixel when asked.
    void remap(const std::uint8_t *src, std::uint8_t *dst, int width, int height) const;
    void remap(const std::uint8_t *src, std::uint8_t *dst, int width, int height, double alpha, double beta,
               bool swapRedBlue) const;
    static bool canScaleLevels(double alpha, double beta);
    // The same, written at half the size: dst holds (width / 2) x (height /
    // 2) pixels, pixel (x, y) that of the whole remap at (2x, 2y). Only for
    // maps that fit a frame of an even size (halves()).
    bool halves(int frameWidth, int frameHeight) const;
    void remapHalf(const std::uint8_t *src, std::uint8_t *dst, int width, int height, double alpha, double beta,
                   bool swapRedBlue) const;

private:
    // Remakes the halved maps from the fitted ones (none for an odd size).
    void makeHalves();
    // body(first, end) over rows [0, rows), on the live frame's workers when folding goes there.
    void forEachRow(int rows, const std::function<void(int, int)> &body) const;
    // The fitted maps are held by no copy: a fold or fit may write into them.
    bool fittedHeldHereAlone() const;
    void remapWith(const cv::Mat &xyMap, const cv::Mat &fractionMap, const std::uint8_t *src, std::uint8_t *dst,
                   int width, int height, double alpha, double beta, bool swapRedBlue) const;

    // The maps as given: the fixed-point pair (fractions kept in range), or
    // one CV_32FC2 map with m_source2 empty.
    cv::Mat m_source1;
    cv::Mat m_source2;
    cv::Mat m_fixedXY;        // fitted, CV_16SC2
    cv::Mat m_fixedFractions; // fitted, CV_16UC1: row fraction * 32 + column fraction
    bool m_fitted = false;    // m_fixedXY and m_fixedFractions hold the maps
    cv::Mat m_halfXY;         // every other entry of every other row of m_fixedXY
    cv::Mat m_halfFractions;
    bool m_mirrored = false;
    bool m_turned = false;
    bool m_foldOnWorkers = true;
};
