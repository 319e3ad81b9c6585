#pragma once

#include <QString>

// The width of the live picture's field of view, in millimetres, from the
// head model, its zoom, the auxiliary lens and the working distance, and the
// magnification the user sees on a screen of a given size. Pure arithmetic
// on the heads' measured tables; safe on any thread.
class CameraFieldOfView
{
public:
    struct Inputs
    {
        int headType = 0;
        int zoom = 0;             // VISCA: magnification × 10; framed head: zoom step 1 to 35
        int cameraVariant = 0;    // 0 the standard head, 1 the long working-distance variant
        int lensIndex = 0;        // the lens list's index
        QString lensText;         // the lens list's text
        int lensTableIndex = 0;   // 0 without lens, else the lens row of the model's table
        bool plusLens = false;    // "+28 Lens" or "+56 Lens" chosen
        bool lensCorrection = false;
        double workingDistance = 0.0; // mm
        double screenSizeInch = 24.0;
    };

    // False when the zoom lies outside the head's range or the head is unknown.
    static bool fieldOfView(const Inputs &in, double &millimetres);
    static double magnification(double fieldOfView, double screenSizeInch);

    // Magnification × 10 of a framed-head zoom step (1 to 35); 0 outside.
    static int framedMagnification(int step);
    // The step whose magnification × 10 is exactly `tenfold`; 0 when none.
    static int framedStepOf(int tenfold);
    static int lensRowOffset(int headType);
    static double defaultWorkingDistance(int headType);
    static QString modelName(int headType);

    // Key of a zoom position and lens in the correction file.
    static QString correctionKey(int zoom, int lensIndex);
};
