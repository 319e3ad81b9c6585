#pragma once

#include "formats/ImageCalibration.h"

#include <QString>
#include <QStringList>

// The rules of the main window's magnifications: the seven predefined
// entries and their calibrations for a frame width, the normalisation of the
// user's calibrations to 1920 pixels, and the conversion between metric and
// imperial units. The entries themselves live in the main window.
class MagnificationTable
{
public:
    static constexpr int predefinedCount = 7;
    static constexpr int normalWidth = 1920;

    // "Uncalibrated", then "Predefined 300x" to "Predefined 20x", as settings and pictures keep them.
    static const QStringList &predefinedNames();
    // "300X" to "20X" for entries 1 to 6; the popup's buttons carry these names.
    static const QStringList &captions();
    // The camera-head models whose entries the camera layer keeps.
    static bool isCameraModel(const QString &name);
    // The capture devices that offer the predefined entries.
    static bool offersPredefined(const QString &device);

    // The reference width a frame width is calibrated at; 0 for a width
    // without predefined calibrations.
    static int referenceWidth(int frameWidth);
    // Entry 1 to 6 at a reference width in the unit system (0 metric, else imperial).
    static ImageCalibration predefined(int index, int unitType, int reference);

    // A calibration that is finite and above zero; anything else means uncalibrated.
    static bool usable(double calibration);
    // A pixel size measured at a frame width, as stored (at 1920 pixels), and back.
    static double normalised(double calibration, int frameWidth);
    static double atFrameWidth(double stored, int frameWidth);

    // Converts a unit and its calibration to the unit system; "pixels" and
    // units of the same system stay as they are.
    static void convert(int unitType, QString &unit, double &value);

    // A name as a menu shows it as typed ("&" is no shortcut mark), and back.
    static QString menuText(const QString &name);
    static QString nameOfMenuText(const QString &text);
    // Two names that look the same: they differ in blanks alone.
    static bool sameLooking(const QString &a, const QString &b);

    static constexpr double toImperial = 0.0393700787;
    static constexpr double toMetric = 25.400000025908;
};
