#pragma once

// The capillaroscope camera's stored adjustment values in the settings file
// "CameraSettings" (keys without group).
class CapillaroscopeCameraSettings
{
public:
    bool autoBrightness = true;
    int gain = 4;
    // The automatic-exposure target when autoBrightness, else the exposure
    // time in milliseconds.
    int exposure = 185;
    int gamma = 170;
    int denoise = 20;
    int sharpness = 0;

    // The stored values over the defaults (a key that is missing or cannot
    // be read keeps its default); all six keys are then written back so the
    // file always holds them.
    static CapillaroscopeCameraSettings loadAndStore();
};
