#pragma once

#include "capture/LiveFullFrame.h"

#include <QtGlobal>

#include <memory>

// What the capture thread says of a live frame it announces, beside its
// pixels: which lens correction maps corrected it, whether it is a new
// frame of the camera at all, and whether it was made smaller for the view.
struct LiveFrameTag
{
    // The generation of the maps that corrected it, as
    // BrelvantaFrameGrabber::installLensCorrectionMaps numbered them; 0 for
    // a frame shown as the camera delivered it.
    int lensGeneration = 0;
    // The camera's last frame once more, corrected anew after the correction
    // was switched: shown, but no new frame of the camera (a recording and
    // the frame rate leave it out).
    bool repeated = false;
    // 1 for a frame at the camera's size. n > 1: the frame holds every n-th
    // pixel of every n-th row of the frame at that size (pixel (x, y) is
    // the full frame's (n * x, n * y)), made so because the view shows it
    // that small; `full` makes the full frame on demand. A frame at the
    // camera's size has it too while a recording takes the camera's frames
    // (BrelvantaFrameGrabber::setCameraFramesKept).
    int reduction = 1;
    std::shared_ptr<const LiveFullFrame> full;
    // While a recording runs, the capture thread makes the view's picture of
    // only some frames (BrelvantaFrameGrabber::recordingPictureInterval):
    // the others come with the camera's frame in `full` for the recording
    // alone, and the frame buffer still holds the picture delivered before.
    // Shown nowhere.
    bool recordingOnly = false;
    // When the device delivered the frame, in milliseconds of the capture
    // kit's clock (the steady clock unless tests gave the kit their own);
    // 0 when it did not say. A recording places the frame by it: the
    // capture thread may find a frame late, and the work on a large frame
    // before the view has it varies.
    qint64 capturedAtMs = 0;
};
