#pragma once

#include <QString>

class QSettings;

// The real sizes of the grid and the fixed-size rectangle kept in the main
// settings file. A calibrated size is stored with its length unit ("mm" or
// "inch") beside it, so that a picture in the other unit system, for instance
// after a change of "Unit Type", reads it converted and not 1 mm as 1 inch.
// A size stored without its unit is taken in the length unit asked for.
class OverlaySizes
{
public:
    // The unit a size is entered in for a calibration unit: "mm" for "mm" and
    // "µm", "inch" for "inch" and "mil", empty for anything else.
    static QString lengthUnit(const QString &calibrationUnit);
    // "µm" and "mil": a pixel is a thousandth of the entered unit's size.
    static bool isSubUnit(const QString &calibrationUnit);
    // A length in the entered unit as picture pixels.
    static double toPixels(double length, double calibration, const QString &calibrationUnit);
    // One pixel as a length in the entered unit.
    static double pixelLength(double calibration, const QString &calibrationUnit);

    // The stored length under key, in lengthUnit; false when none is stored
    // or it is not a number.
    static bool read(const QSettings &settings, const QString &key, const QString &unitKey,
                     const QString &lengthUnit, double *length);
    static void write(QSettings &settings, const QString &key, const QString &unitKey, const QString &lengthUnit,
                      double length);

    static const QString gridSizeKey;       // "Grid/size"
    static const QString gridUnitKey;       // "Grid/sizeUnit"
    static const QString gridPixelSizeKey;  // "GridPixelSize"
    static const QString rectangleWidthKey; // "Rectangle/Width"
    static const QString rectangleHeightKey;
    static const QString rectangleUnitKey;  // "Rectangle/SizeUnit"
    static const QString rectangleWidthPixelsKey;
    static const QString rectangleHeightPixelsKey;
    static const QString rectangleStartXKey;
    static const QString rectangleStartYKey;
    static const QString rectangleStartXPixelsKey;
    static const QString rectangleStartYPixelsKey;
    static const QString unitTypeKey;       // "Unit Type"
};
