/*
 * Applies contrast, mirroring and lens correction to a live frame. Without maps, process leaves
 * everything to one FrameTransform; with maps, processLens lets the remap scale levels as it
 * reads, or remaps an adjusted copy. That copy's buffer is reused between calls, so concurrent
 * calls need an adjuster each.
 */
#include "capture/LiveFrameAdjuster.h"

#include "capture/LiveLensCorrectionMaps.h"
#include "platform/capture/FrameTransform.h"

void LiveFrameAdjuster::contrastFactors(int contrast, double &alpha, double &beta)
{
    // Contrast 50 gives alpha 0.5 and beta 50, so 200 becomes 150; contrast 230 gives alpha 2 and
    // beta -130, so 100 becomes 70.
    alpha = contrast <= 100 ? contrast / 100.0 : (contrast + 30) / 130.0;
    beta = 100.0 - contrast;
}

void LiveFrameAdjuster::process(const std::uint8_t *frame, int width, int height, int contrast, bool mirror,
                                LiveLensCorrectionMaps *lens, std::uint8_t *out)
{
    if (lens) {
        processLens(frame, width, height, false, false, contrast, mirror, *lens, out);
        return;
    }
    FrameTransform t;
    t.mirror = mirror;
    t.scaleLevels = contrast != 100;
    contrastFactors(contrast, t.alpha, t.beta);
    t.apply(frame, out, width, height);
}

void LiveFrameAdjuster::processLens(const std::uint8_t *frame, int width, int height, bool swapRedBlue, bool turn,
                                    int contrast, bool mirror, LiveLensCorrectionMaps &lens, std::uint8_t *out,
                                    bool half)
{
    double alpha = 1.0, beta = 0.0;
    if (contrast != 100)
        contrastFactors(contrast, alpha, beta);
    // True for contrast 0 to 1008; 1009 gives alpha 1039 / 130, just over the 7.99 limit.
    if (LiveLensCorrectionMaps::canScaleLevels(alpha, beta)) {
        // The contrast is applied to the source pixels as they are read, so
        // the border stays black.
        lens.setSourceFlips(mirror, turn);
        if (half)
            lens.remapHalf(frame, out, width, height, alpha, beta, swapRedBlue);
        else
            lens.remap(frame, out, width, height, alpha, beta, swapRedBlue);
        return;
    }
    FrameTransform t;
    t.swapRedBlue = swapRedBlue;
    t.turnRows = turn;
    t.scaleLevels = true;
    t.alpha = alpha;
    t.beta = beta;
    m_adjusted.resize(size_t(width) * size_t(height) * 3);
    t.apply(frame, m_adjusted.data(), width, height);
    // The transform has already turned the rows and swapped red and blue; asking for either again
    // would undo it. Only the mirror is left to the maps.
    lens.setSourceFlips(mirror, false);
    if (half)
        lens.remapHalf(m_adjusted.data(), out, width, height, 1.0, 0.0, false);
    else
        lens.remap(m_adjusted.data(), out, width, height);
}
