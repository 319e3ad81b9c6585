#pragma once

#include <QString>

class QImage;

// The tab-separated description of a saved picture that reports print:
// device, format, magnification, calibration, unit, screen magnification,
// an empty line, the measurement table under "Tool\tPhysicalQuantity\tValue\tUnit"
// and the comments; every line ends in CR LF.
class PictureInfoText
{
public:
    // A null text for a picture without "SaveFlag".
    static QString fromImage(const QImage &image);
    // Reads only the keys of the picture file at path.
    static QString fromPath(const QString &path);
};
