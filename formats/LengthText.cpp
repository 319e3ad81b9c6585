/*
 * Turns a value into text with a chosen number of decimals, and finds the round value of 1, 2 or 5
 * times a power of ten at or below it.
 */
#include "formats/LengthText.h"

#include <algorithm>
#include <cmath>

namespace LengthText {

namespace {
const int mostDecimals = 15;
const double longestFixed = 1e7;
} // namespace

// With least 0 and significant 3, 0.05 has floor(log10) of -2 and gets 3 - 1 + 2 = 4 decimals:
// 0.0500.
int decimalsFor(double value, int least, int significant)
{
    const double magnitude = std::fabs(value);
    // Written negated so that NaN, like zero, never reaches log10.
    if (!(magnitude > 0) || !std::isfinite(magnitude))
        return std::clamp(least, 0, mostDecimals);
    // A hair's tolerance: a step of 0.1 computed as 0.0999… is still 0.1.
    const int needed = significant - 1 - int(std::floor(std::log10(magnitude) + 1e-6));
    return std::clamp(std::max(least, needed), 0, mostDecimals);
}

QString number(double value, int decimals)
{
    // Here decimals is ignored: 12345678 becomes 1.23e+07.
    if (std::fabs(value) >= longestFixed && std::isfinite(value))
        return QString::number(value, 'g', 3);
    return QString::number(value, 'f', std::clamp(decimals, 0, mostDecimals));
}

double roundBelow(double value)
{
    if (!(value > 0) || !std::isfinite(value))
        return 0;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    // Largest first, so the first fit is the answer: for 37, 50 is too large and 20 is returned.
    for (const double step : {5.0, 2.0, 1.0})
        if (step * power <= value)
            return step * power;
    // log10 rounded up at a power of ten itself.
    return power / 2 <= value ? power / 2 : power / 10;
}

} // namespace LengthText
