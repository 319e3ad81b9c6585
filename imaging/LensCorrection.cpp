/*
 * Corrects lens distortion in a picture and produces the matching undistortion maps for the live
 * view. The stored zoom gives a band, a fraction within it and a factor; band and lens together
 * select the calibration row, which buildMatrices scales to the frame width. correct and writeMaps
 * both start from that setup, so a picture and the live maps follow the same calibration. makeMaps
 * stands apart: it fills a pair of maps from given matrices, sharing the rows between the calling
 * thread and one helper.
 */
#include "imaging/LensCorrection.h"

#include "imaging/ImageEditing.h"
#include "imaging/ImagingLog.h"
#include "imaging/RadialUndistortMaps.h"
#include "imaging/SpareMapMemory.h"
#include "platform/BackgroundJobs.h"
#include "platform/SettingsFile.h"

#include <QDebug>

#include <opencv2/calib3d.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <thread>

namespace {
using Table = LensCalibrationTable;

// nullptr stands for a member without an entry line; the callers test for it before logging.
const char *entryLine(Table::Member member)
{
    switch (member) {
    case Table::Q54At2160p: return "ImageEditing::Q542160plensCorrection";
    case Table::Q74: return "ImageEditing::Q74lensCorrection";
    case Table::Q74At2160p: return "ImageEditing::Q742160PlensCorrection";
    case Table::Q74WD500: return "ImageEditing::Q74500lensCorrection";
    case Table::Q74At2160pWD500: return "ImageEditing::Q742160P500lensCorrection";
    default: return nullptr;
    }
}

bool isQ74(Table::Member member)
{
    return member == Table::Q74 || member == Table::Q74At2160p || member == Table::Q74WD500
        || member == Table::Q74At2160pWD500;
}

// The factor comes from zoomFactor. With a factor of 2, a stored 10 becomes 20 under TimesFactor,
// 5 under DividedByFactor and stays 10 under Fixed.
double applyLaw(const LensCalibrationRow::Coefficient &c, double factor)
{
    switch (c.law) {
    case LensCalibrationRow::TimesFactor: return c.value * factor;
    case LensCalibrationRow::DividedByFactor: return c.value / factor;
    case LensCalibrationRow::Fixed: break;
    }
    return c.value;
}
}

double LensCorrection::referenceWidth(Member member)
{
    switch (member) {
    case Table::Model4: return 1280.0;
    case Table::Q54At2160p: return 3840.0;
    default: return 1920.0;
    }
}

int LensCorrection::zoomBand(Member member, double zoom)
{
    // A setting that is no number, or an absurd one, lies in no band.
    if (!std::isfinite(zoom) || std::fabs(zoom) > 1.0e6)
        return 0;
    if (member == Table::Model4) {
        // The fraction is dropped before the comparison, so 10.7 is step 10 and still in band 1.
        // The range check above has to come first, as converting a double that does not fit an int
        // is undefined.
        const int step = static_cast<int>(std::trunc(zoom));
        if (step >= 1 && step <= 10)
            return 1;
        if (step >= 11 && step <= 16)
            return 2;
        if (step >= 17 && step <= 20)
            return 3;
        return 0;
    }
    // Bands are tens of zoom: 10 up to but not including 20 is band 1, and 39.9 is still band 3.
    // Below 10 or from 40 on there is none.
    const int band = static_cast<int>(std::floor(zoom / 10.0));
    return band >= 1 && band <= 3 ? band : 0;
}

double LensCorrection::zoomFraction(Member member, double zoom, int band)
{
    // The 0.9 lets band 1 begin at zoom 1: zoom 4 gives 0.4 + 0.9 - 1 = 0.3.
    if (member == Table::Model4)
        return zoom / 10.0 + 0.9 - band;
    return zoom / 10.0 - band;
}

double LensCorrection::zoomFactor(Member member, double fraction)
{
    const double f = fraction;
    switch (member) {
    case Table::Model1:
    case Table::Model1WD500:
        return f + 1.0;
    case Table::Model4:
        // At the exact start of a band the coefficients are used as stored. Just above it the
        // factor jumps to about 1.5: a fraction of 0.3 gives 1.3 * 1.5 = 1.95, and 0.7 gives 0.7 *
        // 4.5 = 3.15.
        if (f == 0.0)
            return 1.0;
        return f > 0.0 && f < 0.5 ? (f + 1.0) * 1.5 : f * 4.5;
    case Table::Q54:
    case Table::Q54At2160p:
        if (f == 0.0)
            return 1.0;
        return f > 0.0 && f < 0.5 ? (f + 1.0) * 1.5 : f * 5.5;
    default:
        if (f == 0.0)
            return 1.0;
        return f > 0.0 && f < 0.5 ? (f + 1.0) * 1.3 : f * 4.5;
    }
}

void LensCorrection::buildMatrices(const LensCalibrationRow &row, Setup &setup, int width, int height)
{
    // Frame pixels are reference pixels divided by this ratio: for a reference width of 1920 and a
    // frame 3840 wide it is 0.5, which doubles the focal lengths. The centre used as a fallback is
    // already in frame pixels and is not scaled.
    const double r = setup.ratio;
    // Every principal point of a row is given at the reference width.
    const double cx = row.hasPrincipalPoint ? row.cx / r : double(width / 2);
    const double cy = row.hasPrincipalPoint ? row.cy / r : double(height / 2);
    setup.cameraMatrix = (cv::Mat_<double>(3, 3) << row.fx / r, 0.0, cx, 0.0, row.fy / r, cy, 0.0, 0.0, 1.0);
    // The ratio is not applied to the coefficients, because they act on normalised coordinates and
    // do not depend on the resolution.
    const double k1 = applyLaw(row.k1, setup.factor);
    const double k2 = applyLaw(row.k2, setup.factor);
    // OpenCV's order is k1, k2, p1, p2, k3; the two zeros are the tangential terms.
    if (row.hasK3)
        setup.distortion = (cv::Mat_<double>(1, 5) << k1, k2, 0.0, 0.0, applyLaw(row.k3, setup.factor));
    else
        setup.distortion = (cv::Mat_<double>(1, 4) << k1, k2, 0.0, 0.0);
}

bool LensCorrection::prepare(Member member, double zoom, int lens, int width, int height, Setup &setup)
{
    // Clears what an earlier use left behind. On failure the band stays readable, and
    // prepareFromSettings relies on that.
    setup = Setup();
    setup.band = zoomBand(member, zoom);
    if (setup.band == 0 || width <= 0 || height <= 0)
        return false;
    setup.fraction = zoomFraction(member, zoom, setup.band);
    setup.factor = zoomFactor(member, setup.fraction);
    setup.ratio = referenceWidth(member) / double(width);
    // Only the sign and smallness of a stored lens index matter; keep the product in range.
    setup.row = setup.band + 3 * std::clamp(lens, -1000, 1000);
    const LensCalibrationRow *row = LensCalibrationTable::row(member, setup.row);
    if (!row)
        return false;
    buildMatrices(*row, setup, width, height);
    return true;
}

bool LensCorrection::prepareFromSettings(Member member, int width, int height, Setup &setup)
{
    double zoom = 0.0;
    int lens = 0;
    {
        // Without a stored zoom nothing is corrected, while a missing lens counts as lens 0.
        SettingsFile settings;
        if (!settings.contains(QStringLiteral("Camera Zoom")))
            return false;
        zoom = settings.value(QStringLiteral("Camera Zoom")).toDouble();
        lens = settings.value(QStringLiteral("Camera Lens"), 0).toInt();
    }
    const bool calibrated = prepare(member, zoom, lens, width, height, setup);
    // Separates a zoom or size that cannot be used, which logs nothing, from a row without
    // calibration, which is logged and still returns false. The log line therefore does not prove
    // that a correction took place.
    if (setup.band == 0 || width <= 0 || height <= 0)
        return false;
    qCDebug(lcImaging).nospace() << "Lens Correction Done " << (isQ74(member) ? setup.row : setup.band);
    return calibrated;
}

void LensCorrection::correct(Member member, QImage *picture, int width, int height, bool rgbOrder)
{
    if (const char *line = entryLine(member))
        qCDebug(lcImaging) << line;
    if (!picture)
        return;

    Setup setup;
    if (!prepareFromSettings(member, width, height, setup) || picture->isNull())
        return;

    // The picture is assigned as the last step, so an OpenCV error on the way leaves it as it was.
    try {
        // The swap yields a matrix with its own memory: B,G,R from an RGB888 picture, but R,G,B
        // from an RGB32 one.
        const cv::Mat source = ImageEditing::QImage2Mat(*picture, true);
        if (source.empty())
            return;
        // Alpha 0 scales the view so that the corrected picture shows only valid pixels and no
        // empty border.
        const cv::Mat newCameraMatrix = cv::getOptimalNewCameraMatrix(
            setup.cameraMatrix, setup.distortion, cv::Size(width, height), 0.0, cv::Size(), nullptr, false);
        cv::Mat corrected;
        cv::undistort(source, corrected, setup.cameraMatrix, setup.distortion, newCameraMatrix);
        ImageEditing::mappingDistortionCorrection(setup.cameraMatrix, setup.distortion, newCameraMatrix,
                                                  width, height, setup.band);
        if (member == Table::Q74At2160p)
            std::cout << "get the error difference-->" << ImageEditing::getPictureScale(source, corrected)
                      << std::endl;
        // Mat2QImage expects B,G,R. For an RGB32 picture the matrix is R,G,B, so red and blue come
        // out exchanged and rgbSwapped puts them back.
        const QImage result = ImageEditing::Mat2QImage(corrected);
        if (result.isNull())
            return;
        *picture = rgbOrder ? result : result.rgbSwapped();
    } catch (const cv::Exception &e) {
        qCWarning(lcImaging) << "Lens correction failed:" << e.what();
    }
}

bool LensCorrection::writeMaps(Member member, int width, int height, bool writeLater)
{
    if (const char *line = entryLine(member))
        qCDebug(lcImaging) << line;
    Setup setup;
    // Nothing is due, which is not a failure; false is kept for maps that could not be made or
    // written.
    if (!prepareFromSettings(member, width, height, setup))
        return true;
    try {
        // Has to use the same arguments as in correct, or the live maps would no longer match the
        // corrected pictures.
        const cv::Mat newCameraMatrix = cv::getOptimalNewCameraMatrix(
            setup.cameraMatrix, setup.distortion, cv::Size(width, height), 0.0, cv::Size(), nullptr, false);
        return ImageEditing::mappingDistortionCorrection(setup.cameraMatrix, setup.distortion, newCameraMatrix,
                                                         width, height, setup.band, writeLater);
    } catch (const cv::Exception &e) {
        qCWarning(lcImaging) << "Lens correction maps failed:" << e.what();
        return false;
    }
}

void LensCorrection::makeMaps(const cv::Mat &cameraMatrix, const cv::Mat &distortion, const cv::Mat &newCameraMatrix,
                              cv::Size size, cv::Mat &map1, cv::Mat &map2)
{
    CV_Assert(size.width > 0 && size.height > 0 && newCameraMatrix.rows == 3 && newCameraMatrix.cols == 3);
    // The maps are made in locals and handed over at the end, so an exception leaves map1 and map2
    // untouched.
    cv::Mat first, second;
    SpareMapMemory::ofMaps().take(size, CV_16SC2, CV_16UC1, first, second);
    cv::Mat shifted;
    // at<double> below needs 64-bit elements, whatever type the caller's matrix has.
    newCameraMatrix.convertTo(shifted, CV_64F);
    const double cy = shifted.at<double>(1, 2);
    RadialUndistortMaps radial;
    const bool radialOnly = radial.prepare(cameraMatrix, distortion, newCameraMatrix, size);
    // A purely radial lens's rows are made here, OpenCV's values at a fifth
    // of the work. Any other lens: one row a call, OpenCV runs a one-row loop
    // on the calling thread, and the principal point moved up by the row
    // gives that row's values exactly.
    const auto makeRows = [&](int firstRow, int lastRow) {
        if (radialOnly) {
            radial.makeRows(first, second, firstRow, lastRow);
            return;
        }
        // Each call needs its own copy, because both threads change the principal point at the
        // same time.
        cv::Mat camera = shifted.clone();
        for (int r = firstRow; r < lastRow; ++r) {
            // With cy = 540, row 100 is made as row 0 of a map whose cy is 440: both lie 100 - 540
            // = -440 from the centre.
            camera.at<double>(1, 2) = cy - r;
            // These headers point into the full maps. Their size and type fit the call, so OpenCV
            // fills them in place and does not allocate new rows.
            cv::Mat row1 = first.row(r), row2 = second.row(r);
            cv::initUndistortRectifyMap(cameraMatrix, distortion, cv::Mat(), camera, cv::Size(size.width, 1),
                                        CV_16SC2, row1, row2);
        }
    };
    // The helper makes rows 0 to half - 1 and the calling thread the rest, so no row is written
    // twice. A height of 1 gives half = 0 and needs no helper.
    const int half = size.height / 2;
    std::exception_ptr helperError;
    std::thread helper;
    if (half > 0)
        helper = BackgroundJobs::threadWithoutStop("lens maps, first half", [&] {
            // An exception that left the thread function would end the program, so it is stored
            // and rethrown on the calling thread.
            try {
                makeRows(0, half);
            } catch (...) {
                helperError = std::current_exception();
            }
        });
    try {
        makeRows(half, size.height);
    } catch (...) {
        // The helper still uses this function's locals, and destroying a joinable std::thread
        // terminates the program, so it has to be joined before the exception goes on.
        if (helper.joinable())
            helper.join();
        throw;
    }
    if (helper.joinable())
        helper.join();
    // Read only after the join, when the helper can no longer be writing it.
    if (helperError)
        std::rethrow_exception(helperError);
    map1 = first;
    map2 = second;
}
