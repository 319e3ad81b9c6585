#pragma once

// One calibration of a head model for one zoom band and auxiliary lens.
// Focal lengths and principal point are in pixels at the model's reference
// width; each radial coefficient follows the zoom factor by its own law.
struct LensCalibrationRow
{
    enum ZoomLaw { Fixed, TimesFactor, DividedByFactor };

    struct Coefficient
    {
        double value;
        ZoomLaw law;
    };

    double fx;
    double fy;
    Coefficient k1;
    Coefficient k2;
    bool hasK3;
    Coefficient k3;
    // Without a principal point of its own the picture centre is used.
    bool hasPrincipalPoint;
    double cx;
    double cy;
};
