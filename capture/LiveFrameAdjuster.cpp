#include "capture/LiveFrameAdjuster.h"

#include "capture/LiveLensCorrectionMaps.h"
#include "platform/capture/FrameTransform.h"

void LiveFrameAdjuster::contrastFactors(int contrast, double &alpha, double &beta)
{
    alpha = contrast <= 100 ? contrast / 100.0 : (contrast + 30) / 130.0;
    beta = 100.0 - contrast;
}

void LiveFrameAdjuster::process(const std::uint8_t *frame, int width, int height, int contrast, bool mirror,
                                const LiveLensCorrectionMaps *lens, std::uint8_t *out)
{
    FrameTransform t;
    t.mirror = mirror;
    t.scaleLevels = contrast != 100;
    contrastFactors(contrast, t.alpha, t.beta);
    if (!lens) {
        t.apply(frame, out, width, height);
        return;
    }
    if (t.isIdentity()) {
        lens->remap(frame, out, width, height);
        return;
    }
    m_adjusted.resize(size_t(width) * size_t(height) * 3);
    t.apply(frame, m_adjusted.data(), width, height);
    lens->remap(m_adjusted.data(), out, width, height);
}
