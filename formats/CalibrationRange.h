#pragma once

#include <QString>

// What counts as a calibration: a pixel size between a nanometre-scale and a
// kilometre-scale value in one of the length units, or 1 "pixels" for none.
// Anything else, from a damaged picture, side file or setting, is uncalibrated:
// it would print as nonsense (or overflow) on labels and the scale bar.
namespace CalibrationRange {

constexpr double minimum = 1e-9;
constexpr double maximum = 1e9;

inline bool usable(double calibration)
{
    // Also false for NaN.
    return calibration >= minimum && calibration <= maximum;
}

inline bool lengthUnit(const QString &unit)
{
    return unit == QLatin1String("mm") || unit == QString::fromUtf8("µm") || unit == QLatin1String("inch")
           || unit == QLatin1String("mil");
}

// A calibration and its unit as stored: a length unit with a usable value, or
// the uncalibrated pair.
inline bool usable(double calibration, const QString &unit)
{
    if (unit == QLatin1String("pixels"))
        return calibration == 1.0;
    return lengthUnit(unit) && usable(calibration);
}

} // namespace CalibrationRange
