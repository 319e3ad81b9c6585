/*
 * Converts lengths between real units and picture pixels, and keeps such lengths in the settings
 * with the unit they were entered in. The calibration unit decides both the entry unit and whether
 * a factor of 1000 applies. A stored value passes through read, which converts between mm and
 * inch, and its result can then go to toPixels. The functions hold no state; the keys below are
 * passed in by the caller.
 */
#include "scene/OverlaySizes.h"

#include "scene/MagnificationTable.h"

#include <QSettings>

#include <cmath>

// These strings locate values already stored, so a changed key no longer finds what was saved
// under the old one.
const QString OverlaySizes::gridSizeKey = QStringLiteral("Grid/size");
const QString OverlaySizes::gridUnitKey = QStringLiteral("Grid/sizeUnit");
const QString OverlaySizes::gridPixelSizeKey = QStringLiteral("GridPixelSize");
const QString OverlaySizes::rectangleWidthKey = QStringLiteral("Rectangle/Width");
const QString OverlaySizes::rectangleHeightKey = QStringLiteral("Rectangle/Height");
const QString OverlaySizes::rectangleUnitKey = QStringLiteral("Rectangle/SizeUnit");
const QString OverlaySizes::rectangleWidthPixelsKey = QStringLiteral("Rectangle/WidthP");
const QString OverlaySizes::rectangleHeightPixelsKey = QStringLiteral("Rectangle/HeightP");
const QString OverlaySizes::rectangleStartXKey = QStringLiteral("Rectangle/RectStartX");
const QString OverlaySizes::rectangleStartYKey = QStringLiteral("Rectangle/RectStartY");
const QString OverlaySizes::rectangleStartXPixelsKey = QStringLiteral("Rectangle/RectStartXP");
const QString OverlaySizes::rectangleStartYPixelsKey = QStringLiteral("Rectangle/RectStartYP");
const QString OverlaySizes::unitTypeKey = QStringLiteral("Unit Type");

QString OverlaySizes::lengthUnit(const QString &calibrationUnit)
{
    if (calibrationUnit == QLatin1String("mm") || calibrationUnit == QStringLiteral("µm"))
        return QStringLiteral("mm");
    if (calibrationUnit == QLatin1String("inch") || calibrationUnit == QLatin1String("mil"))
        return QStringLiteral("inch");
    // With this empty unit, read matches neither conversion and returns the stored number
    // unchanged.
    return QString();
}

bool OverlaySizes::isSubUnit(const QString &calibrationUnit)
{
    return calibrationUnit == QStringLiteral("µm") || calibrationUnit == QLatin1String("mil");
}

double OverlaySizes::toPixels(double length, double calibration, const QString &calibrationUnit)
{
    const double pixels = length / calibration;
    return isSubUnit(calibrationUnit) ? pixels * 1000 : pixels;
}

// The inverse scale of toPixels: 0.5 µm gives 0.0005 mm, and 2 / 0.0005 is again 4000 pixels.
double OverlaySizes::pixelLength(double calibration, const QString &calibrationUnit)
{
    return isSubUnit(calibrationUnit) ? calibration / 1000 : calibration;
}

// On false, *length is left untouched, so a default set beforehand survives.
bool OverlaySizes::read(const QSettings &settings, const QString &key, const QString &unitKey,
                        const QString &lengthUnit, double *length)
{
    if (!settings.contains(key))
        return false;
    bool ok = false;
    double value = settings.value(key).toDouble(&ok);
    // Text such as "nan" or "inf" converts successfully, hence the separate finite check.
    if (!ok || !std::isfinite(value))
        return false;
    const QString stored = settings.value(unitKey).toString();
    if (stored == QLatin1String("mm") && lengthUnit == QLatin1String("inch"))
        value *= MagnificationTable::toImperial;
    else if (stored == QLatin1String("inch") && lengthUnit == QLatin1String("mm"))
        value *= MagnificationTable::toMetric;
    *length = value;
    return true;
}

// Lengths that share a unit key must be written in the same unit, since the last write decides how
// read converts them all.
void OverlaySizes::write(QSettings &settings, const QString &key, const QString &unitKey, const QString &lengthUnit,
                         double length)
{
    settings.setValue(key, length);
    settings.setValue(unitKey, lengthUnit);
}
