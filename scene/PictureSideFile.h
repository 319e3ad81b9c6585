#pragma once

#include "formats/ImageCalibration.h"

#include <QString>

class MeasurementTableView;
class QTextStream;

// The text file beside a picture with the picture's name and the suffix
// ".txt", written by other programs: line 5 holds the magnification, line 6
// the pixel size and unit, line 8 the table heading, then one row per line
// (tool, parameter, value, unit, separated by tabs) up to a line holding
// "Comments:". Units written in a single-byte encoding are mended ("µm", "m²").
class PictureSideFile
{
public:
    static QString pathFor(const QString &picturePath);
    static QString repairUnit(QString unit);

    // Appends the rows; returns how many (the end mark included), or -1
    // when the file stops before its table.
    static int readTable(QTextStream &stream, MeasurementTableView *table);
    // The magnification name and calibration of the file at path; false
    // when it cannot be opened. A pixel size that is not a positive number
    // reads as uncalibrated.
    static bool readCalibration(const QString &path, QString *magnification, ImageCalibration *calibration);
};
