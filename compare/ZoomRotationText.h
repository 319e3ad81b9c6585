#pragma once

#include <QString>

// The zoom (percent, 6.25 to 3200) and rotation (degrees, -180 to 180) typed
// into a comparison view's edits; text that is not one of them gives the
// neutral value and says so.
namespace ZoomRotationText {

constexpr double minimumZoom = 6.25;
constexpr double maximumZoom = 3200.0;

// "150" or "150%"; 100 when not a zoom within the limits.
double zoom(const QString &text, bool *valid);
// "45" or "45°"; 0 when not a whole number of degrees within the limits.
int rotation(const QString &text, bool *valid);

} // namespace ZoomRotationText
