#pragma once

#include <QImage>

#include <opencv2/core.hpp>

#include <atomic>
#include <vector>

class StitchStop;

// Stateless picture operations shared by the subsystems. Pictures handed back
// are QImage::Format_RGB888 and own their pixels. No OpenCV error leaves an
// operation: a failed operation returns a null picture (and clears its flag),
// an empty matrix or 0, and leaves a picture it was to replace unchanged.
class ImageEditing
{
public:
    ImageEditing() = delete;

    // Wraps the picture's pixels without copying (rows step by bytesPerLine):
    // Indexed8 -> CV_8UC1, RGB888 -> CV_8UC3 (R,G,B), RGB32/ARGB32 -> CV_8UC4
    // (B,G,R,A). Any other format is converted to RGB32 first and the result
    // owns its copy. A wrapping matrix is valid only while the picture lives
    // unchanged. With swapRedBlue the result is a new 3-channel matrix with
    // channels 0 and 2 exchanged and a fourth channel dropped.
    static cv::Mat QImage2Mat(const QImage &picture, bool swapRedBlue);
    // A 3- or 4-channel 8-bit matrix in B,G,R order to an RGB888 picture.
    static QImage Mat2QImage(const cv::Mat &matrix);
    // Null as well once *stop is true: it is checked between the steps.
    static QImage contrastWithClahe(const QImage &picture, const std::atomic<bool> *stop = nullptr);

    // Writes the live remap tables of a correction to UndistortionMapFile,
    // unless the file already holds those of the same calibration.
    // False when the maps could not be made or written. writeLater: new
    // maps are only kept in memory, for UndistortionMapFile::writeKept.
    static bool mappingDistortionCorrection(cv::Mat cameraMatrix, cv::Mat distortion,
                                            cv::Mat newCameraMatrix, int width, int height,
                                            int zoomBand, bool writeLater = false);

    // Lens-distortion correction per head model, resolution and working
    // distance. width and height are the live frame's size. rgbOrder: true
    // for an RGB888 picture, false for an RGB32 one.
    static void model4lensCorrection(QImage *picture, int width, int height, bool rgbOrder);
    static void model1lensCorrection(QImage *picture, int width, int height, bool rgbOrder);
    static void model1500lensCorrection(QImage *picture, int width, int height, bool rgbOrder);
    static void Q542160plensCorrection(QImage *picture, int width, int height, bool rgbOrder);
    static void Q54lensCorrection(QImage *picture, int width, int height, bool rgbOrder);
    static void Q74lensCorrection(QImage *picture, int width, int height, bool rgbOrder);
    static void Q742160PlensCorrection(QImage *picture, int width, int height, bool rgbOrder);
    static void Q74500lensCorrection(QImage *picture, int width, int height, bool rgbOrder);
    static void Q742160P500lensCorrection(QImage *picture, int width, int height, bool rgbOrder);
    // The same operations for callers that hold a reference.
    static void model4lensCorrection(QImage &picture, int width, int height, bool rgbOrder)
    { model4lensCorrection(&picture, width, height, rgbOrder); }
    static void model1lensCorrection(QImage &picture, int width, int height, bool rgbOrder)
    { model1lensCorrection(&picture, width, height, rgbOrder); }
    static void model1500lensCorrection(QImage &picture, int width, int height, bool rgbOrder)
    { model1500lensCorrection(&picture, width, height, rgbOrder); }
    static void Q542160plensCorrection(QImage &picture, int width, int height, bool rgbOrder)
    { Q542160plensCorrection(&picture, width, height, rgbOrder); }
    static void Q54lensCorrection(QImage &picture, int width, int height, bool rgbOrder)
    { Q54lensCorrection(&picture, width, height, rgbOrder); }
    static void Q74lensCorrection(QImage &picture, int width, int height, bool rgbOrder)
    { Q74lensCorrection(&picture, width, height, rgbOrder); }
    static void Q742160PlensCorrection(QImage &picture, int width, int height, bool rgbOrder)
    { Q742160PlensCorrection(&picture, width, height, rgbOrder); }
    static void Q74500lensCorrection(QImage &picture, int width, int height, bool rgbOrder)
    { Q74500lensCorrection(&picture, width, height, rgbOrder); }
    static void Q742160P500lensCorrection(QImage &picture, int width, int height, bool rgbOrder)
    { Q742160P500lensCorrection(&picture, width, height, rgbOrder); }

    // Scale of the second picture's content into the first's; 0 when the
    // pictures do not match well enough.
    static double getPictureScale(const cv::Mat &first, const cv::Mat &second);
    static void getPictureBrightness(const cv::Mat &matrix, double &brightness);
    static void gammaCorrection(const cv::Mat &source, cv::Mat &destination, float exponent);

    // Homography from the overlay to the reference at full resolution; an
    // empty matrix when none can be found.
    static cv::Mat findAlignmentHomography(const cv::Mat &reference, const cv::Mat &overlay);
    // The overlay warped onto the reference, as large as the reference. On
    // failure, or for a warp that both turns and shears too far, ok becomes
    // false and the picture is null; otherwise ok is not written.
    static QImage automaticPictureAlignment(const QImage &reference, const QImage &overlay, bool &ok);
    // True when the homography turns by more than 50 degrees and at the same
    // time shears by more than 0.5: such an alignment is refused.
    static bool alignmentWarpRefused(const cv::Mat &homography);

    // Panorama of 3-channel B,G,R matrices; ok is always written. joined,
    // when given, receives the indices of the pictures the panorama holds:
    // pictures that match none of the others are left out of it. With stop,
    // a stitch stopped ends early with no panorama.
    static QImage automaticImageStitching(const std::vector<cv::Mat> &pictures, bool &ok,
                                          std::vector<int> *joined = nullptr, const StitchStop *stop = nullptr);
};
