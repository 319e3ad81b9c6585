/*
 * Looks up the measured lens calibration for a head model's member and row number. The rows sit in
 * a sparse map keyed by that pair, so a row inside the member's range may still have no data.
 * Callers get a pointer into the map, or nullptr when there is nothing to correct with.
 */
#include "imaging/LensCalibrationTable.h"

#include <map>
#include <utility>

namespace {
using Row = LensCalibrationRow;
constexpr Row::ZoomLaw Fixed = Row::Fixed;
constexpr Row::ZoomLaw Times = Row::TimesFactor;
constexpr Row::ZoomLaw Divided = Row::DividedByFactor;
constexpr Row::Coefficient None{0.0, Fixed};

// The calibrations measured so far. Every other row of a member is empty
// until its head model has been calibrated for that band and lens.
const std::map<std::pair<LensCalibrationTable::Member, int>, Row> &knownRows()
{
    // Built once, on the first call, and never changed afterwards, so the pointers that row()
    // hands out stay valid while the program runs. Where a flag is false, the None or the zeros
    // after it are only fillers that buildMatrices does not read.
    static const std::map<std::pair<LensCalibrationTable::Member, int>, Row> rows{
        {{LensCalibrationTable::Model4, 1},
         {16053.194365, 16092.678783, {-24.507798, Times}, {2771.255871, Divided},
          false, None, false, 0, 0}},
        {{LensCalibrationTable::Model4, 9},
         {36042.292149, 35966.305009, {5.33901, Divided}, {-1365.038178, Divided},
          false, None, false, 0, 0}},
        {{LensCalibrationTable::Model1, 1},
         {14188.584987, 14214.63829, {4.777434, Divided}, {1511.156289, Divided},
          true, {-46588.22465, Divided}, false, 0, 0}},
        {{LensCalibrationTable::Model1, 14},
         {22571.353094, 22543.819483, {21.207624, Fixed}, {1543.352401, Fixed},
          true, {713811.855859, Fixed}, false, 0, 0}},
        {{LensCalibrationTable::Model1, 16},
         {9637.89002412179, 9634.53607590145, {13.2096859901719, Divided},
          {1117.92697351781, Divided}, false, None, false, 0, 0}},
        {{LensCalibrationTable::Q74At2160p, 1},
         {5855.255959, 5843.029123, {2.634546, Divided}, {15.243891, Divided},
          false, None, true, 969.301632457805, 541.9865369}},
        {{LensCalibrationTable::Q74, 18},
         {82147.5249206952, 82684.7227928203, {246.91300268021, Divided},
          {-135920.890270427, Times}, false, None, false, 0, 0}},
    };
    return rows;
}
}

int LensCalibrationTable::rowCount(Member member)
{
    // Three bands per lens: 15 rows cover lens 0 to 4, and 18 rows cover lens 0 to 5.
    return member == Model4 ? 15 : 18;
}

const LensCalibrationRow *LensCalibrationTable::row(Member member, int row)
{
    // A negative lens index ends here: band 1 with lens -1 gives row -2.
    if (row < 1 || row > rowCount(member))
        return nullptr;
    const auto &rows = knownRows();
    const auto it = rows.find({member, row});
    return it == rows.end() ? nullptr : &it->second;
}
