/*
 * Moves pictures between QImage and cv::Mat and runs OpenCV work on them: local contrast, lens
 * distortion maps, brightness, relative scale, alignment and stitching. QImage2Mat() and
 * Mat2QImage() stand at the two ends; in between, a matrix may borrow the QImage's pixels, so the
 * picture has to outlive it. RGB888 is wrapped red first and the 32-bit formats blue first, so
 * colour conversions have to follow the source's format. Where cv::Exception is caught, the caller
 * sees a null picture, an empty matrix, false, 0 or an output left as it was.
 */
#include "imaging/ImageEditing.h"

#include "imaging/ImagingLog.h"
#include "imaging/LensCorrection.h"
#include "imaging/StitchStop.h"
#include "imaging/UndistortionMapFile.h"

#include <QDebug>

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/stitching.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

// Without a conversion or an exchange the matrix borrows picture's pixels, with no copy and no
// reference count. The caller keeps the picture alive and unchanged for as long as the matrix is
// in use.
cv::Mat ImageEditing::QImage2Mat(const QImage &picture, bool swapRedBlue)
{
    qCDebug(lcImaging) << "ImageEditing::QImage2Mat";
    if (picture.isNull())
        return cv::Mat();
    try {
        // Formats whose pixels are not four bytes B,G,R,A (or the two wrapped
        // as they are) go through RGB32, so that no row is read past its end.
        QImage converted;
        const QImage *source = &picture;
        int type = CV_8UC4;
        switch (picture.format()) {
        case QImage::Format_Indexed8:
            type = CV_8UC1;
            break;
        case QImage::Format_RGB888:
            type = CV_8UC3;
            break;
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            break;
        default:
            converted = picture.convertToFormat(QImage::Format_RGB32);
            if (converted.isNull())
                return cv::Mat();
            source = &converted;
            break;
        }
        // constBits() does not detach, where bits() could copy the pixels. The step is passed
        // because Qt pads rows to 4 bytes: 101 RGB888 pixels are 303 bytes in a row of 304.
        const cv::Mat wrapped(source->height(), source->width(), type,
                              const_cast<uchar *>(source->constBits()),
                              static_cast<size_t>(source->bytesPerLine()));
        if (swapRedBlue) {
            // Colour-table indices have no red and blue to exchange.
            if (type == CV_8UC1) {
                qCWarning(lcImaging) << "ImageEditing::QImage2Mat: no red-blue exchange for an indexed picture";
                return cv::Mat();
            }
            cv::Mat swapped;
            cv::cvtColor(wrapped, swapped, cv::COLOR_BGR2RGB);
            return swapped;
        }
        // A converted copy dies here: hand out a matrix that owns its pixels.
        return source == &picture ? wrapped : wrapped.clone();
    } catch (const cv::Exception &e) {
        qCWarning(lcImaging) << "ImageEditing::QImage2Mat failed:" << e.what();
        return cv::Mat();
    }
}

QImage ImageEditing::Mat2QImage(const cv::Mat &matrix)
{
    qCDebug(lcImaging) << "ImageEditing::Mat2QImage";
    if (matrix.empty())
        return QImage();
    if (matrix.depth() != CV_8U || (matrix.channels() != 3 && matrix.channels() != 4)) {
        qCWarning(lcImaging) << "ImageEditing::Mat2QImage: not an 8-bit colour matrix";
        return QImage();
    }
    try {
        cv::Mat rgb;
        cv::cvtColor(matrix, rgb, cv::COLOR_BGR2RGB);
        // view borrows from rgb, which dies at the return, so copy() gives the caller pixels of
        // its own. The conversion above also drops a fourth channel, so rgb fits RGB888 either
        // way.
        const QImage view(rgb.data, rgb.cols, rgb.rows, static_cast<int>(rgb.step), QImage::Format_RGB888);
        return view.copy();
    } catch (const cv::Exception &e) {
        qCWarning(lcImaging) << "ImageEditing::Mat2QImage failed:" << e.what();
        return QImage();
    }
}

// A stop gives the same null picture as a failure; the caller tells them apart by its own flag.
// The flag is read between the costly steps, not inside them.
QImage ImageEditing::contrastWithClahe(const QImage &picture, const std::atomic<bool> *stop)
{
    qCDebug(lcImaging) << "ImageEditing::contrastWithClahe";
    const auto stopped = [stop] { return stop && stop->load(); };
    if (picture.isNull() || stopped())
        return QImage();
    try {
        // Colour-table indices have no lightness of their own.
        const QImage colour = picture.format() == QImage::Format_Indexed8
            ? picture.convertToFormat(QImage::Format_RGB32)
            : picture;
        // source borrows from colour, which has to stay in scope until the Lab conversion is done.
        // If wrapping failed, the empty matrix reports one channel and the test below ends the
        // call.
        const cv::Mat source = QImage2Mat(colour, false);
        if (source.channels() != 3 && source.channels() != 4) {
            qCWarning(lcImaging) << "ImageEditing::contrastWithClahe: not a colour picture";
            return QImage();
        }
        // RGB888 is wrapped in R,G,B order, every other picture in B,G,R(,A);
        // the converter skips a fourth byte.
        const bool redFirst = source.channels() == 3;
        cv::Mat lab;
        cv::cvtColor(source, lab, redFirst ? cv::COLOR_RGB2Lab : cv::COLOR_BGR2Lab);
        if (stopped())
            return QImage();

        // CLAHE on the lightness only: clip limit 4, a grid of 8 x 8 tiles.
        cv::Mat lightness, equalised;
        cv::extractChannel(lab, lightness, 0);
        // The 40.0 is replaced on the next line. The limit caps how much a tile may steepen
        // contrast, which keeps noise in flat areas down.
        cv::Ptr<cv::CLAHE> clahe = cv::createCLAHE(40.0, cv::Size(8, 8));
        clahe->setClipLimit(4.0);
        clahe->apply(lightness, equalised);
        if (stopped())
            return QImage();
        cv::insertChannel(equalised, lab, 0);

        // Straight into the result's pixels: a UHD frame would otherwise pass
        // through three more full-size temporaries.
        QImage result(source.cols, source.rows, QImage::Format_RGB888);
        if (result.isNull())
            return QImage();
        cv::Mat target(result.height(), result.width(), CV_8UC3, result.bits(),
                       static_cast<size_t>(result.bytesPerLine()));
        cv::cvtColor(lab, target, cv::COLOR_Lab2RGB);
        // cvtColor() allocates anew if the target does not fit; the converted picture would then
        // lie elsewhere and result would hold unset pixels.
        if (target.data != result.constBits())
            return QImage();
        return result;
    } catch (const cv::Exception &e) {
        qCWarning(lcImaging) << "ImageEditing::contrastWithClahe failed:" << e.what();
        return QImage();
    }
}

// Packs the inputs into one byte key, asks UndistortionMapFile whether it holds maps for that key,
// and computes them if it does not. With writeLater, true means that the maps were handed to
// keep(); no write result is reported.
bool ImageEditing::mappingDistortionCorrection(cv::Mat cameraMatrix, cv::Mat distortion,
                                               cv::Mat newCameraMatrix, int width, int height,
                                               int zoomBand, bool writeLater)
{
    qCDebug(lcImaging) << "ImageEditing::mappingDistortionCorrection";
    // OpenCV crashes, rather than raising, on an empty camera matrix.
    if (cameraMatrix.rows != 3 || cameraMatrix.cols != 3 || width <= 0 || height <= 0) {
        qCWarning(lcImaging) << "ImageEditing::mappingDistortionCorrection: no camera matrix or no size";
        return false;
    }
    try {
        // Bands 1 to 3 give 1, others such as 0 or 4 give 0. The key below holds enable but not
        // the band, so going from band 1 to 2 with the same matrices builds nothing new.
        const int enable = zoomBand >= 1 && zoomBand <= 3 ? 1 : 0;
        qCDebug(lcImaging) << "mapping-->" << bool(enable);
        // Every still correction comes here: the maps are built and written
        // again only when the calibration they come from has changed.
        QByteArray calibration;
        const auto append = [&calibration](const cv::Mat &m) {
            // The shape goes first, so that a 1 x 4 and a 4 x 1 matrix with the same numbers
            // differ and an empty matrix still leaves its mark.
            calibration.append(char(m.rows)).append(char(m.cols)).append(char(m.channels()));
            if (m.empty())
                return;
            cv::Mat values;
            m.convertTo(values, CV_64F);
            // Reshaped to one channel, so that total() counts every number even if the matrix had
            // several channels.
            values = values.reshape(1, 1).clone();
            calibration.append(reinterpret_cast<const char *>(values.data), int(values.total() * sizeof(double)));
        };
        append(cameraMatrix);
        append(distortion);
        append(newCameraMatrix);
        const int numbers[3] = {width, height, enable};
        // With 4-byte integers, two 3 x 3 matrices give 3 + 72 bytes each, a 1 x 5 distortion 3 +
        // 40 and these numbers 12: a key of 205 bytes.
        calibration.append(reinterpret_cast<const char *>(numbers), int(sizeof numbers));
        if (UndistortionMapFile::holds(calibration))
            return true;
        cv::Mat map1, map2;
        LensCorrection::makeMaps(cameraMatrix, distortion, newCameraMatrix, cv::Size(width, height), map1, map2);
        if (writeLater) {
            UndistortionMapFile::keep(std::move(map1), std::move(map2), enable, calibration);
            return true;
        }
        // Handed over: the copy in memory is these maps, not a copy of them.
        return UndistortionMapFile::write(std::move(map1), std::move(map2), enable, calibration);
    } catch (const cv::Exception &e) {
        qCWarning(lcImaging) << "ImageEditing::mappingDistortionCorrection failed:" << e.what();
        return false;
    }
}

// This and the eight methods after it differ in the LensCalibrationTable entry alone. The entry is
// not derived from width or height: the caller decides it by the method it calls, also between an
// entry and its 2160p counterpart.
void ImageEditing::model4lensCorrection(QImage *picture, int width, int height, bool rgbOrder)
{
    LensCorrection::correct(LensCalibrationTable::Model4, picture, width, height, rgbOrder);
}

void ImageEditing::model1lensCorrection(QImage *picture, int width, int height, bool rgbOrder)
{
    LensCorrection::correct(LensCalibrationTable::Model1, picture, width, height, rgbOrder);
}

void ImageEditing::model1500lensCorrection(QImage *picture, int width, int height, bool rgbOrder)
{
    LensCorrection::correct(LensCalibrationTable::Model1WD500, picture, width, height, rgbOrder);
}

void ImageEditing::Q542160plensCorrection(QImage *picture, int width, int height, bool rgbOrder)
{
    LensCorrection::correct(LensCalibrationTable::Q54At2160p, picture, width, height, rgbOrder);
}

void ImageEditing::Q54lensCorrection(QImage *picture, int width, int height, bool rgbOrder)
{
    LensCorrection::correct(LensCalibrationTable::Q54, picture, width, height, rgbOrder);
}

void ImageEditing::Q74lensCorrection(QImage *picture, int width, int height, bool rgbOrder)
{
    LensCorrection::correct(LensCalibrationTable::Q74, picture, width, height, rgbOrder);
}

void ImageEditing::Q742160PlensCorrection(QImage *picture, int width, int height, bool rgbOrder)
{
    LensCorrection::correct(LensCalibrationTable::Q74At2160p, picture, width, height, rgbOrder);
}

void ImageEditing::Q74500lensCorrection(QImage *picture, int width, int height, bool rgbOrder)
{
    LensCorrection::correct(LensCalibrationTable::Q74WD500, picture, width, height, rgbOrder);
}

void ImageEditing::Q742160P500lensCorrection(QImage *picture, int width, int height, bool rgbOrder)
{
    LensCorrection::correct(LensCalibrationTable::Q74At2160pWD500, picture, width, height, rgbOrder);
}

// Gives the weighted mean on a scale from 0 for black through 1 for mid grey to 2 for white. A
// picture of 51 throughout gives 15 + 30 + 6 = 51 per pixel and 2 x 51 / 255 = 0.4. On refused
// input or an OpenCV error brightness keeps its old value, so the caller sets it beforehand.
void ImageEditing::getPictureBrightness(const cv::Mat &matrix, double &brightness)
{
    if (matrix.empty() || matrix.depth() != CV_8U || matrix.channels() < 3 || matrix.channels() > 4)
        return;
    try {
        cv::Mat colour;
        if (matrix.channels() == 4)
            cv::cvtColor(matrix, colour, cv::COLOR_BGRA2BGR);
        else
            colour = matrix;
        std::vector<cv::Mat> channels;
        cv::split(colour, channels);
        // The weights go by channel position, whatever colour a channel holds.
        cv::Mat c0, c1, c2;
        channels[0].convertTo(c0, CV_8U, 0.299);
        channels[1].convertTo(c1, CV_8U, 0.587);
        channels[2].convertTo(c2, CV_8U, 0.114);
        cv::Mat grey;
        cv::add(c0, c1, grey);
        cv::add(grey, c2, grey);
        // In double: rows x columns x 255 overflows 32 bits on large pictures.
        const double full = double(colour.rows) * double(colour.cols) * 255.0;
        brightness = 2.0 * cv::sum(grey)[0] / full;
    } catch (const cv::Exception &e) {
        qCWarning(lcImaging) << "ImageEditing::getPictureBrightness failed:" << e.what();
    }
}

// Maps each 8-bit value v to 255 x (v / 255)^exponent through a table: with 0.5, 64 becomes 128.
// Below 1 brightens, above 1 darkens, and 0 turns every value into 255, since pow(0, 0) is 1.
// Matrices other than 8-bit with one or three channels come out as plain copies.
void ImageEditing::gammaCorrection(const cv::Mat &source, cv::Mat &destination, float exponent)
{
    cv::Mat table(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i) {
        const float base = static_cast<float>(i / 255.0);
        const float power = static_cast<float>(std::pow(double(base), double(exponent)));
        const float value = power * 255.0f;
        table.at<uchar>(i) = cv::saturate_cast<uchar>(value);
    }
    // The copy allows source and destination to be the same matrix, as getPictureScale() passes
    // them.
    cv::Mat copy = source.clone();
    if (copy.depth() == CV_8U && (copy.channels() == 1 || copy.channels() == 3))
        cv::LUT(copy, table, copy);
    destination = copy;
}

// Tells how much second has to be enlarged to match first, by fitting a homography to matched ORB
// features; 0.0 means no answer. Each picture's brightness serves as its gamma exponent, so dark
// pictures are lifted and bright ones lowered before features are sought.
double ImageEditing::getPictureScale(const cv::Mat &first, const cv::Mat &second)
{
    qCDebug(lcImaging) << "ImageEditing::getPictureScale";
    try {
        double b1 = 0.0, b2 = 0.0;
        getPictureBrightness(first, b1);
        getPictureBrightness(second, b2);
        cv::Mat grey1, grey2;
        cv::cvtColor(first, grey1, cv::COLOR_BGR2GRAY);
        cv::cvtColor(second, grey2, cv::COLOR_BGR2GRAY);
        gammaCorrection(grey1, grey1, static_cast<float>(b1));
        gammaCorrection(grey2, grey2, static_cast<float>(b2));

        cv::Ptr<cv::ORB> orb = cv::ORB::create(500, 1.2f, 8, 31, 0, 2, cv::ORB::HARRIS_SCORE, 31, 20);
        std::vector<cv::KeyPoint> keys1, keys2;
        cv::Mat desc1, desc2;
        orb->detectAndCompute(grey1, cv::noArray(), keys1, desc1);
        orb->detectAndCompute(grey2, cv::noArray(), keys2, desc2);
        if (desc1.empty() || desc2.empty())
            return 0.0;

        cv::Ptr<cv::DescriptorMatcher> matcher =
            cv::DescriptorMatcher::create(cv::DescriptorMatcher::BRUTEFORCE_SL2);
        std::vector<cv::DMatch> matches;
        // second is the query and first the train side: queryIdx belongs to keys2, trainIdx to
        // keys1, and the homography leads from second to first. Exchanging them would invert the
        // scale.
        matcher->match(desc2, desc1, matches);
        std::sort(matches.begin(), matches.end());
        // Keeps the best 15 percent, rounded down, which needs the sort above: 500 matches leave
        // 75, 27 leave 4, and 26 leave 3, too few for the test below.
        const auto keep = static_cast<size_t>(static_cast<float>(matches.size()) * 0.15f);
        matches.resize(std::min(keep, matches.size()));
        // BRUTEFORCE_SL2 gives squared distances, so the bound stands for a distance of about 158.
        // The front is the best pair; if even that is too far, no other will do.
        if (!matches.empty() && matches.front().distance > 25000.0f)
            return 0.0;
        // A homography needs four pairs.
        if (matches.size() < 4)
            return 0.0;

        std::vector<cv::Point2f> points1, points2;
        for (const cv::DMatch &m : matches) {
            points2.push_back(keys2[size_t(m.queryIdx)].pt);
            points1.push_back(keys1[size_t(m.trainIdx)].pt);
        }
        const cv::Mat h = cv::findHomography(points2, points1, cv::RANSAC, 3.0, cv::noArray(), 2000, 0.995);
        if (h.empty())
            return 0.0;
        // For a turn with uniform scaling the first row holds scale x cosine and scale x sine, up
        // to sign, so its length is the scale: 1.2 and 0.5 give the root of 1.69, which is 1.3.
        const float h00 = static_cast<float>(h.at<double>(0, 0));
        const float h01 = static_cast<float>(h.at<double>(0, 1));
        const float sum = h00 * h00 + h01 * h01;
        return static_cast<double>(static_cast<float>(std::sqrt(double(sum))));
    } catch (const cv::Exception &e) {
        qCWarning(lcImaging) << "ImageEditing::getPictureScale failed:" << e.what();
        return 0.0;
    }
}

cv::Mat ImageEditing::findAlignmentHomography(const cv::Mat &reference, const cv::Mat &overlay)
{
    try {
        cv::Mat referenceGrey, overlayGrey;
        cv::cvtColor(reference, referenceGrey, cv::COLOR_BGR2GRAY);
        cv::cvtColor(overlay, overlayGrey, cv::COLOR_BGR2GRAY);
        // One factor for both pictures, taken from the reference's width, so that a single matrix
        // can undo it at the end: 1920 columns are halved to 960, 3840 shrink to about 1279.
        const double s = reference.cols > 1920 ? 0.333 : 0.5;
        cv::resize(referenceGrey, referenceGrey, cv::Size(), s, s, cv::INTER_LINEAR);
        cv::resize(overlayGrey, overlayGrey, cv::Size(), s, s, cv::INTER_LINEAR);

        cv::Ptr<cv::AKAZE> akaze = cv::AKAZE::create(cv::AKAZE::DESCRIPTOR_MLDB, 0, 3, 0.001f, 4, 4,
                                                     cv::KAZE::DIFF_PM_G2);
        std::vector<cv::KeyPoint> overlayKeys, referenceKeys;
        cv::Mat overlayDesc, referenceDesc;
        akaze->detectAndCompute(overlayGrey, cv::noArray(), overlayKeys, overlayDesc);
        akaze->detectAndCompute(referenceGrey, cv::noArray(), referenceKeys, referenceDesc);
        if (overlayDesc.empty() || referenceDesc.empty())
            return cv::Mat();
        // MLDB descriptors are bytes, but the default index of the FLANN matcher works on floats.
        if (overlayDesc.depth() != CV_32F)
            overlayDesc.convertTo(overlayDesc, CV_32F, 1.0, 0.0);
        if (referenceDesc.depth() != CV_32F)
            referenceDesc.convertTo(referenceDesc, CV_32F, 1.0, 0.0);

        cv::Ptr<cv::DescriptorMatcher> matcher =
            cv::DescriptorMatcher::create(cv::DescriptorMatcher::FLANNBASED);
        std::vector<std::vector<cv::DMatch>> knn;
        matcher->knnMatch(overlayDesc, referenceDesc, knn, 2);

        std::vector<cv::Point2f> overlayPoints, referencePoints;
        for (const std::vector<cv::DMatch> &pair : knn) {
            // The ratio test needs a second neighbour.
            if (pair.size() < 2)
                continue;
            // A pair counts if its best neighbour is clearly nearer than the second: 60 against
            // 100 passes, as 75 > 60, while 80 does not. Two neighbours at distance 0 fail as
            // well, being ambiguous.
            if (0.75f * pair[1].distance > pair[0].distance) {
                overlayPoints.push_back(overlayKeys[size_t(pair[0].queryIdx)].pt);
                referencePoints.push_back(referenceKeys[size_t(pair[0].trainIdx)].pt);
            }
        }
        if (overlayPoints.size() < 4)
            return cv::Mat();
        const cv::Mat h = cv::findHomography(overlayPoints, referencePoints, cv::RANSAC, 3.0,
                                             cv::noArray(), 2000, 0.995);
        if (h.empty())
            return cv::Mat();
        cv::Mat scale = cv::Mat::eye(3, 3, CV_64F);
        scale.at<double>(0, 0) = 1.0 / s;
        scale.at<double>(1, 1) = 1.0 / s;
        // h holds for the reduced pictures. scale.inv() brings full-size points down, h moves them
        // and scale brings them back up: at s = 0.5 a shift of 10 pixels becomes 20, while turn
        // and scaling stay as they are.
        return scale * h * scale.inv(cv::DECOMP_LU);
    } catch (const cv::Exception &e) {
        qCWarning(lcImaging) << "ImageEditing::findAlignmentHomography failed:" << e.what();
        return cv::Mat();
    }
}

// ok is written on failure only, so the caller sets it to true before the call. A null or indexed
// input fails in the grey conversion, which findAlignmentHomography() answers with an empty
// matrix.
QImage ImageEditing::automaticPictureAlignment(const QImage &reference, const QImage &overlay, bool &ok)
{
    qCDebug(lcImaging) << "ImageEditing::automaticPictureAlignment";
    try {
        // RGB888 wraps as R,G,B; exchanged it is B,G,R like every other
        // wrapped picture, so that the warped overlay keeps its colours.
        auto blueFirst = [](const QImage &picture) {
            return QImage2Mat(picture, picture.format() == QImage::Format_RGB888);
        };
        const cv::Mat referenceMat = blueFirst(reference);
        const cv::Mat overlayMat = blueFirst(overlay);
        const cv::Mat h = findAlignmentHomography(referenceMat, overlayMat);
        if (h.empty()) {
            ok = false;
            return QImage();
        }
        qCDebug(lcImaging) << "ImageEditing::automaticPictureAlignment" << "H End";

        cv::Mat warped;
        cv::warpPerspective(overlayMat, warped, h, referenceMat.size(), cv::INTER_LANCZOS4,
                            cv::BORDER_CONSTANT, cv::Scalar::all(0));

        if (alignmentWarpRefused(h)) {
            ok = false;
            return QImage();
        }
        const QImage result = Mat2QImage(warped);
        if (result.isNull())
            ok = false;
        return result;
    } catch (const cv::Exception &e) {
        qCWarning(lcImaging) << "ImageEditing::automaticPictureAlignment failed:" << e.what();
        ok = false;
        return QImage();
    }
}

// Both limits must be passed for a refusal: a pure turn of 60 degrees has shear 0 and is let
// through, while the rows (0.5, 0.9) and (0, 1) give about 61 degrees and a shear of 0.9 / 0.5 =
// 1.8 and are refused.
bool ImageEditing::alignmentWarpRefused(const cv::Mat &homography)
{
    if (homography.rows < 2 || homography.cols < 2 || homography.type() != CV_64F)
        return true;
    const float h00 = static_cast<float>(homography.at<double>(0, 0));
    const float h01 = static_cast<float>(homography.at<double>(0, 1));
    const float h10 = static_cast<float>(homography.at<double>(1, 0));
    const float h11 = static_cast<float>(homography.at<double>(1, 1));
    const float turn = static_cast<float>(std::atan2(double(h01), double(h00)));
    const double angle = double(turn * 180.0f) / 3.141592653589793;
    const float shear = (h11 * h01 + h10 * h00) / (h11 * h00 - h10 * h01);
    const bool refused = std::fabs(angle) > 50.0 && std::fabs(shear) > 0.5f;
    if (refused)
        qCWarning(lcImaging) << "ImageEditing: alignment refused, angle" << angle << "shear" << shear;
    return refused;
}

QImage ImageEditing::automaticImageStitching(const std::vector<cv::Mat> &pictures, bool &ok,
                                             std::vector<int> *joined, const StitchStop *stop)
{
    qCDebug(lcImaging) << "ImageEditing::automaticImageStitching";
    // Set first, so that the early return and the exceptions leave ok false and joined empty.
    ok = false;
    if (joined)
        joined->clear();
    try {
        cv::Ptr<cv::Stitcher> stitcher = cv::Stitcher::create(cv::Stitcher::PANORAMA);
        stitcher->setFeaturesFinder(cv::ORB::create(1500, 1.3f, 5));
        stitcher->setWaveCorrection(false);
        // Installed before stitch(), the long call. A stop comes out as StitchStop::Stopped and is
        // caught at the end, logged as a normal event and not as a warning.
        if (stop)
            stop->install(*stitcher);
        qCDebug(lcImaging) << "set Features" << pictures.size();
        cv::Mat panorama;
        const cv::Stitcher::Status status = stitcher->stitch(pictures, panorama);
        qCDebug(lcImaging) << "stitched";
        if (status != cv::Stitcher::OK)
            return QImage();
        const QImage result = Mat2QImage(panorama);
        ok = !result.isNull();
        // The stitcher can leave out pictures it cannot match, so success does not mean that all
        // were used: component() holds the indices into pictures of those that were.
        if (ok && joined)
            *joined = stitcher->component();
        return result;
    } catch (const cv::Exception &e) {
        qCWarning(lcImaging) << "ImageEditing::automaticImageStitching failed:" << e.what();
        return QImage();
    } catch (const StitchStop::Stopped &) {
        qCDebug(lcImaging) << "ImageEditing::automaticImageStitching stopped";
        return QImage();
    }
}
