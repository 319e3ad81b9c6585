#pragma once

#include <QImage>

// Brightness and contrast of a still picture by one table of 256 levels in
// integer arithmetic: brightness b and contrast c are percentages, a level i
// becomes C[B[i]] with B[i] = i + b * 255 / 100 and
// C[i] = c * (i - 127) / 100 + 127, each clamped to 0 ... 255.
class BackgroundAdjustment
{
public:
    static int brightnessLevel(int level, int brightness);
    static int contrastLevel(int level, int contrast);
    // A copy with red, green and blue mapped and alpha kept (ImageLevels):
    // grey and 32-bit pictures keep their format, others become 32-bit.
    static QImage brightnessAndContrast(const QImage &picture, int brightness, int contrast);
};
