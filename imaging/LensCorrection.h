#pragma once

#include "imaging/LensCalibrationTable.h"

#include <QImage>

#include <opencv2/core.hpp>

// The rules that set the nine lens-correction members apart (reference
// width, zoom bands, zoom factor) and the correction they share.
class LensCorrection
{
public:
    using Member = LensCalibrationTable::Member;

    // What one correction derives from the zoom, lens and frame size.
    struct Setup
    {
        int band = 0;
        double fraction = 0.0;
        double factor = 1.0;
        double ratio = 1.0;
        int row = 0;
        cv::Mat cameraMatrix;
        cv::Mat distortion;
    };

    static double referenceWidth(Member member);
    // The zoom band 1 to 3, or 0 when the zoom lies outside every band.
    static int zoomBand(Member member, double zoom);
    static double zoomFraction(Member member, double zoom, int band);
    static double zoomFactor(Member member, double fraction);
    // false when the zoom gives no band, the frame size is not positive or the
    // row is outside the table or without calibration.
    static bool prepare(Member member, double zoom, int lens, int width, int height, Setup &setup);

    // Corrects the picture for the zoom and lens stored in the main settings
    // and writes the live undistortion maps. Leaves the picture unchanged when
    // there is nothing to correct or the correction fails.
    static void correct(Member member, QImage *picture, int width, int height, bool rgbOrder);
    // Writes the live undistortion maps alone, as correct does (nothing when
    // the file holds them already, or when the zoom and lens have no
    // calibration); false when due maps could not be made or written.
    // writeLater: new maps are only kept in memory, for
    // UndistortionMapFile::writeKept.
    static bool writeMaps(Member member, int width, int height, bool writeLater = false);

    // cv::initUndistortRectifyMap's fixed-point pair (CV_16SC2, CV_16UC1),
    // value for value, made on the calling thread and one helper instead of
    // every core, into memory asked for in huge pages: while the maps of a
    // 4K frame are made, the capture and window threads keep a processor.
    // The memory of maps made before and let go by all is made into again;
    // maps still held anywhere are never written into.
    static void makeMaps(const cv::Mat &cameraMatrix, const cv::Mat &distortion, const cv::Mat &newCameraMatrix,
                         cv::Size size, cv::Mat &map1, cv::Mat &map2);

private:
    // The settings' zoom and lens prepared; false without a calibration.
    static bool prepareFromSettings(Member member, int width, int height, Setup &setup);
    static void buildMatrices(const LensCalibrationRow &row, Setup &setup, int width, int height);
};
