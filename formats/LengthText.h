#pragma once

#include <QString>

// Lengths as labels print them: enough decimals that a small calibrated value
// does not read as zero, and a huge one in a short form that fits a label.
namespace LengthText {

// The decimals that show value with at least significant digits, never
// fewer than least and never more than the 15 a double holds.
int decimalsFor(double value, int least, int significant = 2);

// The value with those decimals; from ten million on, three significant
// digits with an exponent.
QString number(double value, int decimals);

// The largest 1, 2 or 5 times a power of ten not above value (0 for none).
double roundBelow(double value);

} // namespace LengthText
