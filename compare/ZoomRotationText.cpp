/*
 * Reads a typed number by removing the unit sign, trimming, parsing and checking the limits; valid
 * is written unconditionally and must not be null.
 */
#include "compare/ZoomRotationText.h"

namespace ZoomRotationText {

double zoom(const QString &text, bool *valid)
{
    QString number = text;
    number.remove(QLatin1Char('%'));
    bool ok = false;
    const double value = number.trimmed().toDouble(&ok);
    *valid = ok && value >= minimumZoom && value <= maximumZoom;
    return *valid ? value : 100.0;
}

int rotation(const QString &text, bool *valid)
{
    QString number = text;
    number.remove(QChar(0x00B0));
    bool ok = false;
    // "45.5°" fails toInt and gives 0.
    const int value = number.trimmed().toInt(&ok, 10);
    *valid = ok && value >= -180 && value <= 180;
    return *valid ? value : 0;
}

} // namespace ZoomRotationText
