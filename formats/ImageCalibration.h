#pragma once

#include <QString>

// The scale of a picture: the size of one picture pixel in a unit, and that
// unit ("pixels" when uncalibrated, else "mm", "µm", "inch" or "mil").
struct ImageCalibration
{
    double calibration = 1.0;
    QString unit = QStringLiteral("pixels");
};
