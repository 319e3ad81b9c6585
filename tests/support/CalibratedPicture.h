#pragma once

#include <QImage>
#include <QString>

// A picture written as the program saves it: its keys carry a calibration
// (0.01 mm a pixel), so it opens without a word about being uncalibrated.
class CalibratedPicture
{
public:
    // The format follows the file's suffix. False when it cannot be written.
    static bool write(const QString &path, const QImage &picture, const QString &device = QStringLiteral("Test"));
};
