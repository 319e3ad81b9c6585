#pragma once

#include "capture/LiveFullFrame.h"
#include "capture/LiveLensCorrectionMaps.h"

#include <memory>

class FrameTransform;

// The full frame of a frame of the capture kit delivered smaller: the kit's
// frame as pixels(index, false, true) hands it out (blue first, top row
// first), and the steps the capture thread took with it.
class KitLiveFullFrame : public LiveFullFrame
{
public:
    struct Steps
    {
        bool turn = false;   // the vertical flip
        bool mirror = false; // the horizontal flip
        int contrast = 100;
    };

    // frame holds width * height * 3 bytes (CaptureKit::heldPixels); lens is
    // empty for a frame without lens correction, else the maps as they
    // corrected it (LiveLensCorrectionMaps::snapshot, folded for these steps).
    KitLiveFullFrame(std::shared_ptr<const uchar> frame, int width, int height, const Steps &steps,
                     const LiveLensCorrectionMaps &lens);

    void render(uchar *out) const override;
    const uchar *blueFirstAsCaptured() const override;
    void renderBlueFirst(uchar *out) const override;

    // What the capture thread does with the kit's frame (as above) when there
    // is no lens correction.
    static FrameTransform uprightSteps(const Steps &steps);

private:
    std::shared_ptr<const uchar> m_frame;
    Steps m_steps;
    LiveLensCorrectionMaps m_lens;
};
