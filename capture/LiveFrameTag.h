#pragma once

// What the capture thread says of a live frame it announces, beside its
// pixels: which lens correction maps corrected it, and whether it is a new
// frame of the camera at all.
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
};
