/*
 * Recreates the camera-size picture of a kit frame on demand, from the held pixels and the steps
 * recorded with them. Maps that fit the frame size send the work through LiveFrameAdjuster;
 * otherwise the FrameTransform built by uprightSteps does it.
 */
#include "capture/KitLiveFullFrame.h"

#include "capture/LiveFrameAdjuster.h"
#include "platform/capture/FrameTransform.h"

KitLiveFullFrame::KitLiveFullFrame(std::shared_ptr<const uchar> frame, int width, int height, const Steps &steps,
                                   const LiveLensCorrectionMaps &lens)
    : LiveFullFrame(width, height)
    , m_frame(std::move(frame))
    , m_steps(steps)
    , m_lens(lens)
{
}

FrameTransform KitLiveFullFrame::uprightSteps(const Steps &steps)
{
    FrameTransform t;
    t.swapRedBlue = true;
    t.turnRows = steps.turn;
    t.mirror = steps.mirror;
    t.scaleLevels = steps.contrast != 100;
    LiveFrameAdjuster::contrastFactors(steps.contrast, t.alpha, t.beta);
    return t;
}

void KitLiveFullFrame::render(uchar *out) const
{
    if (!m_lens.fits(width(), height())) {
        uprightSteps(m_steps).apply(m_frame.get(), out, width(), height());
        return;
    }
    // The capture thread's own steps; the maps are folded for them already,
    // so nothing is written into them here.
    LiveLensCorrectionMaps lens = m_lens;
    LiveFrameAdjuster adjuster;
    adjuster.processLens(m_frame.get(), width(), height(), true, m_steps.turn, m_steps.contrast, m_steps.mirror, lens,
                         out);
}

const uchar *KitLiveFullFrame::blueFirstAsCaptured() const
{
    FrameTransform steps = uprightSteps(m_steps);
    // uprightSteps always asks for the swap, so it is cleared here to test whether turn, mirror or
    // contrast leave anything to do.
    steps.swapRedBlue = false;
    // The pointer is borrowed from m_frame: the caller must keep this object while reading it.
    return !m_lens.fits(width(), height()) && steps.isIdentity() ? m_frame.get() : nullptr;
}

void KitLiveFullFrame::renderBlueFirst(uchar *out) const
{
    if (!m_lens.fits(width(), height())) {
        FrameTransform steps = uprightSteps(m_steps);
        steps.swapRedBlue = false;
        steps.apply(m_frame.get(), out, width(), height());
        return;
    }
    // processLens takes the maps non-const and sets their flips, so this const method hands it a
    // local copy.
    LiveLensCorrectionMaps lens = m_lens;
    LiveFrameAdjuster adjuster;
    adjuster.processLens(m_frame.get(), width(), height(), false, m_steps.turn, m_steps.contrast, m_steps.mirror,
                         lens, out);
}
