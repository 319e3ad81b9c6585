#pragma once

// What the main window asks of the overlay window besides what it asks of
// every auxiliary window.
class OverlayWindowControl
{
public:
    virtual ~OverlayWindowControl();

    // The live frames' size; called on the capture thread as well.
    virtual void setFrameSize(int width, int height) = 0;
    virtual void stopLiveOverlay() = 0;
    // The picture last handed over by saveOverlay is in its file.
    virtual void overlaySaved() = 0;
    // A Save is being blended, not yet handed over.
    virtual bool savePending() const { return false; }
};
