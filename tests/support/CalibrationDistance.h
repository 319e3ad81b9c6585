#pragma once

#include <functional>

class QDialog;

// The calibration dialog answered as the user answers it: the distance over
// the calibration line typed in, then OK. A dialog without the distance box
// is cancelled.
std::function<int(QDialog &)> enterCalibrationDistance(double distance);
