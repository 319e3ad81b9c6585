/*
 * Works out what a picture made of several sources may say about itself and writes it into the
 * picture's text keys. describe starts from the uncalibrated state and replaces it only after
 * every source has passed, so each early return leaves a valid description.
 */
#include "compare/ComposedPicture.h"

#include "formats/ImageCalibration.h"


#include <algorithm>
#include <cmath>

namespace {

// A stored calibration has six significant digits: two sources at one
// scale may differ in the last of them.
const double sameCalibration = 1e-5;

// The value every source gives for the key, else an empty one.
QString shared(const QVector<ComposedPicture::Source> &sources, const QString &key)
{
    if (sources.isEmpty())
        return QString();
    const QString first = sources.first().picture.text(key);
    // A key missing from just one source reads as empty there and so counts as a disagreement.
    for (const ComposedPicture::Source &source : sources)
        if (source.picture.text(key) != first)
            return QString();
    return first;
}

} // namespace

ImageTextKeys::Description ComposedPicture::describe(const QVector<Source> &sources, QSize size)
{
    ImageTextKeys::Description description;
    description.frameWidth = size.width();
    description.frameHeight = size.height();
    description.device = shared(sources, QStringLiteral("Device"));
    description.magnification = shared(sources, QStringLiteral("Magnification"));
    const ImageCalibration none;
    description.calibration = none.calibration;
    description.unit = none.unit;
    double common = 0;
    QString unit;
    for (const Source &source : sources) {
        ImageCalibration calibration;
        // Written as a negated comparison so that a scale that is not a number is refused along
        // with zero and negative ones.
        if (!ImageTextKeys::readCalibration(source.picture, &calibration) || calibration.unit == none.unit
            || !(source.scale > 0))
            return description;
        // A source with 2 units per pixel, shrunk by 0.5, gives 2 / 0.5 = 4 units per pixel of the
        // made picture.
        const double scaled = calibration.calibration / source.scale;
        if (unit.isNull()) {
            common = scaled;
            // The tolerance is relative: a common value of 4 allows a difference of 0.00004.
            unit = calibration.unit;
        } else if (calibration.unit != unit || std::abs(scaled - common) > sameCalibration * common) {
            return description;
        }
    }
    if (!unit.isNull()) {
        description.calibration = common;
        description.unit = unit;
    }
    return description;
}

QImage ComposedPicture::withKeys(const QImage &picture, const ImageTextKeys::Description &description)
{
    // setText detaches this copy, so the caller's picture keeps its own keys.
    QImage keyed = picture;
    for (const auto &[key, value] : ImageTextKeys::descriptionKeys(description))
        keyed.setText(key, value);
    return keyed;
}

double ComposedPicture::fitScale(QSize size, QSize bounds)
{
    // An empty size also returns 1, which keeps the divisions below from dividing by zero.
    if (size.isEmpty() || (size.width() <= bounds.width() && size.height() <= bounds.height()))
        return 1.0;
    // The tighter side decides: 4000 x 3000 in 1920 x 1080 gives 0.48 and 0.36, so 0.36, and the
    // result is 1440 x 1080.
    return std::min(double(bounds.width()) / size.width(), double(bounds.height()) / size.height());
}
