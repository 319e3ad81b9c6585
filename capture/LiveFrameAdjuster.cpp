#include "capture/LiveFrameAdjuster.h"

#include "capture/LiveLensCorrectionMaps.h"
#include "platform/capture/FrameTransform.h"

void LiveFrameAdjuster::contrastFactors(int contrast, double &alpha, double &beta)
{
    alpha = contrast <= 100 ? contrast / 100.0 : (contrast + 30) / 130.0;
    beta = 100.0 - contrast;
}

void LiveFrameAdjuster::process(const std::uint8_t *frame, int width, int height, int contrast, bool mirror,
                                LiveLensCorrectionMaps *lens, std::uint8_t *out)
{
    FrameTransform t;
    t.scaleLevels = contrast != 100;
    contrastFactors(contrast, t.alpha, t.beta);
    if (!lens) {
        t.mirror = mirror;
        t.apply(frame, out, width, height);
        return;
    }
    // One pass: the mirror is read through the maps, and the contrast is
    // applied to the source pixels as they are read, so the border stays black.
    lens->setSourceMirrored(mirror);
    if (!t.scaleLevels || LiveLensCorrectionMaps::canScaleLevels(t.alpha, t.beta)) {
        lens->remap(frame, out, width, height, t.scaleLevels ? t.alpha : 1.0, t.scaleLevels ? t.beta : 0.0);
        return;
    }
    m_adjusted.resize(size_t(width) * size_t(height) * 3);
    t.apply(frame, m_adjusted.data(), width, height);
    lens->remap(m_adjusted.data(), out, width, height);
}
