/*
 * Computes the picture width from per-model tables. fieldOfView() picks the table by head and
 * variant, interpolate() reads it between whole magnifications and applies the lens row, and the
 * result is scaled by the working distance over the distance the table belongs to. The third VISCA
 * family departs from this: its standard variant interpolates between two distances, and its plus
 * lenses use polynomials. In each table the magnification rows come first and the lens rows
 * follow; lensRowOffset() gives the last magnification row, from which a lens's table row is
 * counted. No state is kept between calls.
 */
#include "camerahead/CameraFieldOfView.h"

#include "camerahead/CameraHeadType.h"

#include <QtGlobal>
#include <cmath>

namespace {

// Rows 0 to 29: the field of view at ×1 to ×30; rows 30 to 34: at ×30 with
// the auxiliary lenses 1 to 5.
constexpr int WideRows = 35;
// Row index is magnification minus 1, so this is the ×30 row and the first lens row is WideTop +
// 1.
constexpr int WideTop = 29;
// The order must match the columns of wideTable; WideColumns comes last because it is the column
// count and serves as the stride. The corrected columns differ from the plain ones only in the
// rows for ×1 to ×3.
enum WideColumn { V74, V74Wd500, Q74Wd500, Q74At176, Q74At228, Q74At176Corrected, Q74At228Corrected, WideColumns };

const double wideTable[WideRows][WideColumns] = {
    {270.0, 556.0, 670.0, 252.6278, 314.22912, 238.8653, 295.0176},
    {131.0, 265.0, 347.0, 132.145, 161.682432, 129.3796, 157.590144},
    {88.8, 178.0, 235.5, 90.05549, 107.73216, 89.24275, 106.960896},
    {67.5, 135.0, 178.0, 68.93971, 81.586368, 68.93971, 81.586368},
    {54.6, 111.0, 142.8, 56.17766, 65.256384, 56.17766, 65.256384},
    {45.7, 92.0, 119.2, 47.49466, 54.5856, 47.49466, 54.5856},
    {39.2, 79.0, 102.7, 41.30285, 46.925568, 41.30285, 46.925568},
    {34.2, 70.0, 90.0, 36.45485, 41.290752, 36.45485, 41.290752},
    {30.8, 62.0, 80.1, 32.83066, 36.631488, 32.83066, 36.631488},
    {27.8, 57.0, 72.2, 29.98138, 33.102528, 29.98138, 33.102528},
    {25.3, 51.0, 66.0, 27.57101, 30.112896, 27.57101, 30.112896},
    {22.8, 47.0, 60.3, 25.59955, 27.647808, 25.59955, 27.647808},
    {21.3, 43.4, 55.9, 23.94029, 25.563456, 23.94029, 25.563456},
    {19.2, 40.4, 51.8, 22.42656, 23.700288, 22.42656, 23.700288},
    {18.4, 37.4, 48.5, 21.1945, 22.119744, 21.1945, 22.119744},
    {17.4, 35.4, 45.7, 20.12563, 20.830272, 20.12563, 20.830272},
    {16.4, 33.3, 42.9, 19.13597, 19.588416, 19.13597, 19.588416},
    {15.4, 31.3, 40.5, 18.23614, 18.5065728, 18.23614, 18.5065728},
    {14.9, 30.3, 38.5, 17.45441, 17.5356672, 17.45441, 17.5356672},
    {13.9, 28.3, 36.5, 16.78518, 16.7045568, 16.78518, 16.7045568},
    {13.4, 26.8, 35.0, 16.12353, 16.0367616, 16.12353, 16.0367616},
    {12.9, 25.3, 33.6, 15.43571, 15.3669504, 15.43571, 15.3669504},
    {11.9, 24.2, 32.1, 14.76029, 14.7026688, 14.76029, 14.7026688},
    {11.4, 23.2, 30.8, 14.10033, 14.029632, 14.10033, 14.029632},
    {10.9, 22.2, 29.3, 13.40928, 13.363392, 13.40928, 13.363392},
    {10.7, 21.4, 27.8, 12.72275, 12.6997248, 12.72275, 12.6997248},
    {10.4, 20.8, 26.2, 12.05236, 12.0148608, 12.05236, 12.0148608},
    {9.9, 20.0, 24.9, 11.36099, 11.3333184, 11.36099, 11.3333184},
    {9.6, 19.4, 23.3, 10.69298, 10.6591872, 10.69298, 10.6591872},
    {9.3, 18.7, 21.9, 10.01307, 9.9992064, 10.01307, 9.9992064},
    {7.6, 14.5, 14.3, 8.1, 8.1, 8.1, 8.1},
    {6.5, 10.5, 10.9, 6.9, 6.9, 6.9, 6.9},
    {5.8, 9.0, 8.8, 6.0, 6.0, 6.0, 6.0},
    {4.7, 6.5, 6.2, 4.6, 4.6, 4.6, 4.6},
    {4.2, 5.0, 4.5, 3.7, 3.7, 3.7, 3.7},
};

const double q54Table[] = {216.0, 109.2, 73.1, 55.0, 44.1, 36.7, 30.8, 27.45, 24.4, 21.9,
                           17.8,  15.1,  13.1, 10.229326, 7.7};
// Rows 0 to 9 are ×1 to ×10, rows 10 to 14 the lenses.
constexpr int Q54Top = 9;

const double j18Table[] = {232.0, 116.0, 77.3, 58.0, 46.4, 38.7, 33.1, 29.0,
                           25.8,  23.2,  21.1, 20.2, 16.5, 13.7, 9.6,  6.5};
// Rows 0 to 11 are ×1 to ×12, which leaves rows 12 to 15 for four lenses.
constexpr int J18Top = 11;

const int j18Magnification[35] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 26, 28, 30, 32, 35,
                                  40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110, 115, 120};

// Straight line between the whole magnifications around p (magnification
// × 10), scaled by the lens row when a lens is on. `column` picks the column
// of a table with `stride` columns.
bool interpolate(const double *table, int stride, int column, int rows, int top, int p, int lensRow, double &out)
{
    const int m = p / 10;
    const int d = p % 10;
    // A fraction above the top magnification is refused because at(m) would already be a lens row:
    // with top 29, p = 300 reads row 29, while 301 fails.
    if (p < 10 || m > top + 1 || (m == top + 1 && d != 0))
        return false;
    auto at = [&](int row) { return table[row * stride + column]; };
    // For V74 at p = 25, m is 2 and d is 5: 88.8 + (131.0 - 88.8) * 0.5 = 109.9.
    double value = d == 0 ? at(m - 1) : at(m) + (at(m - 1) - at(m)) * 0.1 * (10 - d);
    if (lensRow != 0) {
        if (lensRow <= top || lensRow >= rows)
            return false;
        // Lens rows hold widths at the top magnification only, so their ratio to the top row
        // stands in for the lens at every zoom: V74 with lens 1 gives 7.6 / 9.3, about 0.82.
        value *= at(lensRow) / at(top);
    }
    out = value;
    return true;
}

bool wide(WideColumn column, int p, int lensRow, double &out)
{
    return interpolate(&wideTable[0][0], WideColumns, column, WideRows, WideTop, p, lensRow, out);
}

// Reference working distance of the tables, by the lens row's place after the top row.
double referenceDistance(const double (&lensRows)[5], double plain, int lensRow, int top)
{
    // With top 29, lens row 30 gives n = 0, the first entry. No lens, a row out of reach or an
    // entry of 0 falls back to the plain distance.
    const int n = lensRow - top - 1;
    if (lensRow == 0 || n < 0 || n >= 5 || lensRows[n] <= 0.0)
        return plain;
    return lensRows[n];
}

double polynomial(const double (&c)[6], double z)
{
    // Horner's scheme, so the coefficients run from the fifth power down to the constant.
    double value = 0.0;
    for (double coefficient : c)
        value = value * z + coefficient;
    return value;
}

// Reads the same zoom and lens at 176 mm and 228 mm and draws a line through both; 52 is the gap
// between them. At ×1 without correction, 202 mm lies halfway: 252.63 + 61.60 * 26 / 52 = 283.43.
// Beyond 228 mm the line is extended.
bool q74Standard(const CameraFieldOfView::Inputs &in, double &out)
{
    double a = 0.0;
    double b = 0.0;
    const WideColumn near = in.lensCorrection ? Q74At176Corrected : Q74At176;
    const WideColumn far = in.lensCorrection ? Q74At228Corrected : Q74At228;
    if (!wide(near, in.zoom, in.lensTableIndex, a) || !wide(far, in.zoom, in.lensTableIndex, b))
        return false;
    // Below 176 mm the distance is mirrored.
    out = a + (b - a) * std::fabs(in.workingDistance - 176.0) / 52.0;
    return true;
}

} // namespace

// Writes millimetres only on success, so a caller's earlier value survives a false return.
bool CameraFieldOfView::fieldOfView(const Inputs &in, double &millimetres)
{
    double value = 0.0;
    bool ok = false;
    switch (in.headType) {
    case ViscaFamily1Head: {
        if (in.zoom < 10 || in.zoom > 300)
            return false;
        static const double standardRefs[5] = {180, 156, 128, 96, 65};
        static const double wd500Refs[5] = {305, 240, 190, 135, 85};
        const bool standard = in.cameraVariant == 0;
        ok = wide(standard ? V74 : V74Wd500, in.zoom, in.lensTableIndex, value);
        const double reference = standard ? referenceDistance(standardRefs, 228, in.lensTableIndex, WideTop)
                                          : referenceDistance(wd500Refs, 500, in.lensTableIndex, WideTop);
        // Width grows in proportion to distance: at ×2 without lens, the standard head at 114 mm
        // gives 131.0 * 114 / 228 = 65.5. A lens brings its own reference, since its row was taken
        // at that distance.
        value *= in.workingDistance / reference;
        break;
    }
    case ViscaFamily2Head: {
        if (in.zoom < 10 || in.zoom > 100)
            return false;
        static const double refs[5] = {180, 158, 127, 100, 67};
        ok = interpolate(q54Table, 1, 0, 15, Q54Top, in.zoom, in.lensTableIndex, value);
        value *= in.workingDistance / referenceDistance(refs, 230, in.lensTableIndex, Q54Top);
        break;
    }
    case ViscaFamily3Head: {
        if (in.zoom < 10 || in.zoom > 300)
            return false;
        // polynomial() has no range check of its own, so the zoom test above is what bounds this
        // branch. Neither the lens row nor the working distance enters here.
        if (in.plusLens) {
            static const double plus28[6] = {3.358e-12, -1.655e-09, -6.222e-07, 0.000557, -0.1336, 13.46};
            static const double plus56[6] = {-5.786e-12, 7.143e-09, -3.663e-06, 0.0009751, -0.1397, 10.11};
            // Takes the zoom as magnification × 10; any text other than "+28 Lens" selects the +56
            // curve.
            value = polynomial(in.lensText == QLatin1String("+28 Lens") ? plus28 : plus56, in.zoom);
            ok = true;
        } else if (in.cameraVariant == 0) {
            ok = q74Standard(in, value);
        } else {
            ok = wide(Q74Wd500, in.zoom, in.lensTableIndex, value);
        }
        break;
    }
    case FramedHead: {
        // Here zoom is a step, not a magnification: step 12 becomes 22, or ×2.2, before the table
        // is read.
        const int p = framedMagnification(in.zoom);
        if (p == 0)
            return false;
        // The closing 0 belongs to no lens row, as the table ends with the fourth lens.
        static const double refs[5] = {190, 155, 100, 60, 0};
        ok = interpolate(j18Table, 1, 0, 16, J18Top, p, in.lensTableIndex, value);
        value *= in.workingDistance / referenceDistance(refs, 240, in.lensTableIndex, J18Top);
        break;
    }
    default:
        return false;
    }
    // A failed lookup leaves value at 0, so scaling it before this test does no harm. The test
    // also stops a zero or negative width from reaching magnification(), which divides by it.
    if (!ok || !std::isfinite(value) || value <= 0.0)
        return false;
    millimetres = value;
    return true;
}

double CameraFieldOfView::magnification(double fieldOfView, double screenSizeInch)
{
    // Proportional to screen size and inverse to the field: 52 mm on a 24-inch screen gives 10, on
    // a 12-inch screen 5. fieldOfView must not be 0.
    return 520.0 / fieldOfView * screenSizeInch / 24.0;
}

int CameraFieldOfView::framedMagnification(int step)
{
    return step >= 1 && step <= 35 ? j18Magnification[step - 1] : 0;
}

// Exact match only: 22 gives step 12, but 21 lies between two steps and gives 0.
int CameraFieldOfView::framedStepOf(int tenfold)
{
    for (int i = 0; i < 35; ++i) {
        if (j18Magnification[i] == tenfold)
            return i + 1;
    }
    return 0;
}

// These must stay equal to WideTop, Q54Top and J18Top. Offset plus lens number is the table row:
// 29 + 1 = 30 for the first lens.
int CameraFieldOfView::lensRowOffset(int headType)
{
    switch (headType) {
    case ViscaFamily1Head:
    case ViscaFamily3Head:
        return 29;
    case ViscaFamily2Head:
        return 9;
    case FramedHead:
        return 11;
    default:
        return 0;
    }
}

// Equals the standard head's reference distance without lens, so the default leaves the table
// value unscaled. For the third family, 228 mm lands exactly on the far column.
double CameraFieldOfView::defaultWorkingDistance(int headType)
{
    switch (headType) {
    case ViscaFamily1Head:
    case ViscaFamily3Head:
        return 228.0;
    case FramedHead:
        return 240.0;
    default:
        return 230.0;
    }
}

// An unknown head gives a null string.
QString CameraFieldOfView::modelName(int headType)
{
    switch (headType) {
    case ViscaFamily1Head:
        return QStringLiteral("V74");
    case ViscaFamily2Head:
        return QStringLiteral("Q54");
    case ViscaFamily3Head:
        return QStringLiteral("Q74");
    case FramedHead:
        return QStringLiteral("J18");
    default:
        return QString();
    }
}

// Zoom 25 with lens 1 gives "Z25L1".
QString CameraFieldOfView::correctionKey(int zoom, int lensIndex)
{
    return QStringLiteral("Z%1L%2").arg(zoom).arg(lensIndex);
}
