/*
 * Holds fixed tables and stateless functions that turn magnification entries, frame widths and
 * units into calibrations. The names, the captions and predefinedValues run in parallel, index 0
 * being the uncalibrated entry, so a change to one needs the same change in the others.
 * referenceWidth gives the divisor that predefined expects, and its 0 for an unknown width is
 * turned away there.
 */
#include "scene/MagnificationTable.h"

#include "formats/CalibrationRange.h"

#include <cmath>

namespace {

struct Predefined
{
    double metric;
    double imperial;
};

// The length a reference width covers; entries 1 and 2 in µm or mil, the rest in mm or inch.
const Predefined predefinedValues[] = {{1.0, 1.0},         {1310, 51.574803097},        {1680, 66.141732216},
                                       {3.51, 0.138188976237}, {7.525, 0.2962598422175}, {11.402, 0.4488976373374},
                                       {17.667, 0.6955511803929}};

} // namespace

const QStringList &MagnificationTable::predefinedNames()
{
    static const QStringList names{QStringLiteral("Uncalibrated"),    QStringLiteral("Predefined 300x"),
                                   QStringLiteral("Predefined 200x"), QStringLiteral("Predefined 100x"),
                                   QStringLiteral("Predefined 50x"),  QStringLiteral("Predefined 30x"),
                                   QStringLiteral("Predefined 20x")};
    return names;
}

const QStringList &MagnificationTable::captions()
{
    static const QStringList names{QStringLiteral("UC"),  QStringLiteral("300X"), QStringLiteral("200X"),
                                   QStringLiteral("100X"), QStringLiteral("50X"), QStringLiteral("30X"),
                                   QStringLiteral("20X")};
    return names;
}

bool MagnificationTable::isCameraModel(const QString &name)
{
    return name == QLatin1String("J18") || name == QLatin1String("V74") || name == QLatin1String("Q54")
           || name == QLatin1String("Q74");
}

// The match is exact and minds case, which is why both "Cam" and "CAM" spellings appear.
bool MagnificationTable::offersPredefined(const QString &device)
{
    static const QStringList cameras{QStringLiteral("Vevidad 5MP Cam"), QStringLiteral("Varnoke 5MP Cam"),
                                     QStringLiteral("Vevidad USB3.0 5MP CAM"), QStringLiteral("Varnoke USB3.0 CAM"),
                                     QStringLiteral("Brelvanta USB3.0 QV")};
    return cameras.contains(device);
}

// Only the listed widths match, nothing is rounded to a neighbour: 640 gives 800, but 1024 gives
// 0.
int MagnificationTable::referenceWidth(int frameWidth)
{
    switch (frameWidth) {
    case 640:
    case 800:
        return 800;
    case 768:
        return 768;
    case 1280:
    case 1600:
        return 1600;
    case 1920:
    case 2000:
    case 2592:
    case 3840:
        return 2000;
    default:
        return 0;
    }
}

ImageCalibration MagnificationTable::predefined(int index, int unitType, int reference)
{
    ImageCalibration result;
    // Keeps the table lookup in range and the division away from zero; index 0 gets the default
    // result, so its row of the table is not used.
    if (index <= 0 || index >= predefinedCount || reference <= 0)
        return result;
    // Any unit type but 0 counts as imperial here, whereas convert acts on 0 and 1 alone.
    const bool metric = unitType == 0;
    const Predefined &value = predefinedValues[index];
    // Entry 1 in metric at reference 1600 gives 1310 / 1600 = 0.81875 µm per pixel.
    result.calibration = (metric ? value.metric : value.imperial) / reference;
    if (index <= 2)
        result.unit = metric ? QStringLiteral("µm") : QStringLiteral("mil");
    else
        result.unit = metric ? QStringLiteral("mm") : QStringLiteral("inch");
    return result;
}

bool MagnificationTable::usable(double calibration)
{
    return CalibrationRange::usable(calibration);
}

// A pixel of 0.5 at width 3840 is stored as 0.5 * 3840 / 1920 = 1.0, the size it would have if the
// same view were 1920 pixels wide.
double MagnificationTable::normalised(double calibration, int frameWidth)
{
    return calibration * frameWidth / normalWidth;
}

// The inverse of normalised: 1.0 stored becomes 0.5 at width 3840. frameWidth must not be 0, as
// the division is not guarded.
double MagnificationTable::atFrameWidth(double stored, int frameWidth)
{
    return stored * normalWidth / frameWidth;
}

// Unit and value change together, in place. One factor serves both pairs because µm to mil and mm
// to inch have the same ratio; a second call with the same unit type changes nothing.
void MagnificationTable::convert(int unitType, QString &unit, double &value)
{
    const QString um = QStringLiteral("µm");
    if (unitType == 0) {
        if (unit == QLatin1String("mil")) {
            unit = um;
            value *= toMetric;
        } else if (unit == QLatin1String("inch")) {
            unit = QStringLiteral("mm");
            value *= toMetric;
        }
    } else if (unitType == 1) {
        if (unit == um) {
            unit = QStringLiteral("mil");
            value *= toImperial;
        } else if (unit == QLatin1String("mm")) {
            unit = QStringLiteral("inch");
            value *= toImperial;
        }
    }
}

QString MagnificationTable::menuText(const QString &name)
{
    QString text = name;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Replaced text is not scanned again, so "&&&&" becomes "&&" and a single "&" stays.
QString MagnificationTable::nameOfMenuText(const QString &text)
{
    QString name = text;
    return name.replace(QLatin1String("&&"), QLatin1String("&"));
}

// simplified trims the ends and shrinks inner blanks to one space: " 10x  lens" equals "10x lens",
// but "10xlens" does not.
bool MagnificationTable::sameLooking(const QString &a, const QString &b)
{
    return a.simplified() == b.simplified();
}
