#pragma once

// The detected camera-head family; the same number is the model code that goes
// with a calibration. 1 to 3 speak VISCA, 4 the framed register protocol.
enum CameraHeadType : int {
    NoCameraHead = 0,
    ViscaFamily1Head = 1, // "V74"
    ViscaFamily2Head = 2, // "Q54"
    ViscaFamily3Head = 3, // "Q74"
    FramedHead = 4        // "J18"
};
