#pragma once

#include "formats/ImageTextKeys.h"

#include <QImage>
#include <QSize>
#include <QVector>

// What a picture made of other pictures (a panorama, an overlay) can say
// about itself: only what its sources agree on. Their calibration counts
// once brought to the made picture's pixels; the device, magnification and
// calibration are left out (uncalibrated) unless every source gives the
// same, and the format is the made picture's own size.
class ComposedPicture
{
public:
    struct Source
    {
        // The source as read, with its keys.
        QImage picture;
        // Pixels of the made picture per pixel of the source.
        double scale = 1.0;
    };

    static ImageTextKeys::Description describe(const QVector<Source> &sources, QSize size);
    // The picture with these keys set, so that it is saved with them and
    // not with those of the live camera.
    static QImage withKeys(const QImage &picture, const ImageTextKeys::Description &description);
    // The factor by which a picture of this size is shrunk to fit within
    // the bounds (1 when it fits).
    static double fitScale(QSize size, QSize bounds);
};
