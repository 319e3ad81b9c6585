#pragma once

#include "imaging/LensCalibrationRow.h"

// The built-in calibration rows of the nine lens-correction members. Rows
// are numbered from 1 (row = band + 3 x lens); a row without calibration
// data gives no correction.
class LensCalibrationTable
{
public:
    enum Member {
        Model4,             // J18
        Model1,             // V74
        Model1WD500,        // V74, long working distance
        Q54At2160p,
        Q54,
        Q74,
        Q74At2160p,
        Q74WD500,
        Q74At2160pWD500,
    };

    static int rowCount(Member member);
    // nullptr for a row outside the table or without data.
    static const LensCalibrationRow *row(Member member, int row);
};
