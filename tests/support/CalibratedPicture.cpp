/*
 * Saves a picture together with a description of its device, frame size and calibration. The
 * description goes to the writer before write(), because the text keys are written along with the
 * pixels.
 */
#include "CalibratedPicture.h"

#include "formats/ImageTextKeys.h"

#include <QImageWriter>

bool CalibratedPicture::write(const QString &path, const QImage &picture, const QString &device)
{
    QImageWriter writer(path);
    ImageTextKeys::Description description;
    description.device = device;
    description.frameWidth = picture.width();
    description.frameHeight = picture.height();
    description.magnification = QStringLiteral("No Magnification");
    description.calibration = 0.01;
    description.unit = QStringLiteral("mm");
    ImageTextKeys::writeDescription(writer, description);
    return writer.write(picture);
}
