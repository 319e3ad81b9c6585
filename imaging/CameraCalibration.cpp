/*
 * Finds the lines of a photographed grid and uses their crossings either to fit a lens model and
 * straighten the picture, or to express the picture width in grid divisions. Both operations begin
 * with findLines(), which turns the picture into a line mask, splits it into horizontal and
 * vertical lines, drops the small pieces and stores the two line counts, the only state kept in
 * the object. Crossings are then found by overlapping the filled outlines of one horizontal and
 * one vertical line. An OpenCV exception in either operation is logged and becomes a false result.
 */
#include "imaging/CameraCalibration.h"

#include "imaging/ImagingLog.h"
#include "imaging/UndistortionMapFile.h"

#include <QDebug>
#include <QString>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>

namespace {
// Both kinds of slash are refused on each platform: "maps.yml" passes, while "a/maps.yml" and
// "a\maps.yml" do not.
bool isPlainFileName(const cv::String &name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == cv::String::npos
        && name.find('\\') == cv::String::npos;
}

bool byX(const cv::Point2f &a, const cv::Point2f &b)
{
    return a.x < b.x;
}
}

// corrected is assigned only once the remap has succeeded, so a return before that leaves the
// caller's matrix as it was. An empty picture counts as one channel and is turned away by the
// first test.
bool CameraCalibration::applyCorrection(cv::Mat picture, cv::Mat &corrected, cv::String fileName)
{
    if (picture.channels() != 3)
        return false;
    // The name is joined to the settings folder: it must not lead elsewhere.
    if (!isPlainFileName(fileName)) {
        qCWarning(lcImaging) << "CameraCalibration::applyCorrection: refused file name"
                   << QString::fromStdString(fileName);
        return false;
    }
    qCDebug(lcImaging) << "CameraCalibration::applyCorrection";
    try {
        cv::Mat lineMask, horizontalLines, verticalLines;
        if (!findLines(picture, false, lineMask, horizontalLines, verticalLines))
            return false;
        std::vector<cv::Point3f> objectPoints;
        std::vector<cv::Point2f> imagePoints;
        findGridPoints(horizontalLines, verticalLines, objectPoints, imagePoints);
        // The plane-to-image mapping that starts the calibration needs at least four point pairs.
        if (imagePoints.size() < 4)
            return false;
        // Refines the centroids on the line mask to fractions of a pixel. The 11 x 11 is a half
        // size, so a 23 x 23 neighbourhood is searched; (-1, -1) means no excluded centre. It ends
        // after 100 rounds or when a point moves less than 0.1 pixel.
        cv::cornerSubPix(lineMask, imagePoints, cv::Size(11, 11), cv::Size(-1, -1),
                         cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 100, 0.1));

        const cv::Size size(picture.cols, picture.rows);
        cv::Mat cameraMatrix, distortion;
        calibrateFromGrid({objectPoints}, {imagePoints}, size, cameraMatrix, distortion);
        // The 0.0 scales the result so that only pixels with a source remain, which keeps the
        // black fill of the remap out of the corners.
        const cv::Mat newCameraMatrix =
            cv::getOptimalNewCameraMatrix(cameraMatrix, distortion, size, 0.0, cv::Size(0, 0), nullptr, false);
        cv::Mat map1, map2;
        // CV_16SC2 makes fixed-point tables: map1 holds whole source coordinates and map2 the
        // index of the interpolation weights. The two belong together and are written as a pair
        // below.
        cv::initUndistortRectifyMap(cameraMatrix, distortion, cv::Mat(), newCameraMatrix, size, CV_16SC2,
                                    map1, map2);
        cv::Mat result;
        // remap() cannot work in place, hence the separate result matrix.
        cv::remap(picture, result, map1, map2, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
        corrected = result;

        const QString path = UndistortionMapFile::folder() + QLatin1Char('/') + QString::fromStdString(fileName);
        UndistortionMapFile::writeMaps(path, map1, map2);
        return true;
    } catch (const cv::Exception &e) {
        qCWarning(lcImaging) << "CameraCalibration::applyCorrection failed:" << e.what();
        return false;
    }
}

// Each gap between neighbouring crossings on the middle line counts as one division. Eleven
// crossings spanning 1600 pixels in a picture 1920 wide are 10 divisions of 160 pixels, so width
// is 1920 * 10 / 1600 = 12. A picture without three channels returns before width is reset.
bool CameraCalibration::measureFieldOfView(cv::Mat picture, float &width)
{
    if (picture.channels() != 3)
        return false;
    width = 0.0f;
    try {
        cv::Mat lineMask, horizontalLines, verticalLines;
        if (!findLines(picture, true, lineMask, horizontalLines, verticalLines))
            return false;
        std::vector<cv::Point2f> points;
        findMiddleRowPoints(horizontalLines, verticalLines, points);
        const size_t n = points.size();
        if (n < 2)
            return false;
        // The points arrive sorted by x, so front and back are the outermost crossings; the
        // hypotenuse takes a tilted line at its true length.
        const cv::Point2f d = points.back() - points.front();
        const float span = std::hypot(d.x, d.y);
        // Written as a negation so that a NaN span is refused along with zero, ahead of the
        // division.
        if (!(span > 0.0f))
            return false;
        width = static_cast<float>(picture.cols * static_cast<int>(n - 1)) / span;
        return true;
    } catch (const cv::Exception &e) {
        qCWarning(lcImaging) << "CameraCalibration::measureFieldOfView failed:" << e.what();
        width = 0.0f;
        return false;
    }
}

// Sets both line counts whether or not binarize() succeeds, so they do not keep the values of an
// earlier picture. The masks are usable only when it returns true.
bool CameraCalibration::findLines(const cv::Mat &picture, bool erode, cv::Mat &lineMask,
                                  cv::Mat &horizontalLines, cv::Mat &verticalLines)
{
    if (!binarize(picture, lineMask)) {
        // Nothing to find lines in: too narrow, empty or without any contrast.
        verticalLineCount = 0;
        horizontalLineCount = 0;
        return false;
    }
    if (erode)
        erodeSlightly(lineMask);
    extractLines(lineMask, horizontalLines, true);
    extractLines(lineMask, verticalLines, false);
    removeSmallContours(horizontalLines);
    removeSmallContours(verticalLines);
    // Counted after the small pieces are gone, so that specks do not pass for lines.
    verticalLineCount = countContours(verticalLines);
    horizontalLineCount = countContours(horizontalLines);
    return true;
}

// Yields a mask with 255 on the lines and 0 elsewhere, using a threshold computed for each pixel
// from the mean and deviation of its surroundings. False means no usable threshold exists, and
// lineMask may then be empty or all zero.
bool CameraCalibration::binarize(cv::Mat picture, cv::Mat &lineMask)
{
    const float scale = static_cast<float>(picture.cols) / 1920.0f;
    // enhanceDarkLines() overwrites its argument, and the by-value Mat still shares the caller's
    // pixels; the clone keeps them unchanged.
    cv::Mat copy = picture.clone();
    if (copy.empty() || copy.channels() != 3)
        return false;
    lineMask = cv::Mat::zeros(copy.rows, copy.cols, CV_8UC1);

    // The window is 40 pixels at a width of 1920 and 20 at 960. Below 48 pixels of width it comes
    // out as 0 and the picture is refused.
    const int window = static_cast<int>(scale * 40.0f);
    const int half = window / 2;
    if (window <= 0)
        return false;

    enhanceDarkLines(copy);
    cv::Mat grey;
    cv::cvtColor(copy, grey, cv::COLOR_BGR2GRAY);
    // The enhancement has made the lines bright on a dark ground. Inverting makes them dark again,
    // as the less-than comparison at the end expects.
    cv::bitwise_not(grey, grey);

    cv::Mat meanMap = cv::Mat::zeros(grey.size(), CV_32F);
    cv::Mat deviationMap = cv::Mat::zeros(grey.size(), CV_32F);
    // The largest deviation in the whole picture scales the local ones. It is also 0 when the
    // picture is too low for the window to fit anywhere.
    const double maxDev = localStatistics(grey, meanMap, deviationMap, window, window);
    // A picture without contrast has no lines (and would divide by zero).
    if (!(maxDev > 0.0))
        return false;
    double minGrey = 0.0;
    cv::minMaxLoc(grey, &minGrey);

    const int rows = grey.rows;
    const int cols = grey.cols;
    cv::Mat threshold = cv::Mat::zeros(grey.size(), CV_32F);
    // Both ends of each range are included. Statistics exist only where the whole window fits, so
    // the loops below use this to spread the nearest computed threshold over the borders and
    // corners.
    auto fill = [&threshold](int row0, int row1, int col0, int col1, double value) {
        for (int y = row0; y <= row1; ++y) {
            float *t = threshold.ptr<float>(y);
            for (int x = col0; x <= col1; ++x)
                t[x] = static_cast<float>(value);
        }
    };
    // Declared outside the loops because the right border of a row takes the last threshold
    // computed in that row.
    double th = 0.0;
    const int lastRow = rows - half - 1;
    for (int j = half; j <= lastRow; ++j) {
        const float *mean = meanMap.ptr<float>(j);
        const float *dev = deviationMap.ptr<float>(j);
        float *t = threshold.ptr<float>(j);
        for (int i = 0; i <= cols - window; ++i) {
            const double m = mean[i + half];
            const double s = dev[i + half];
            // With mean 200 and darkest grey 50, the threshold is 200 where the deviation equals
            // maxDev and 200 - 0.1 * 150 = 185 where it is 0. A flat area thus has to be clearly
            // darker than its mean to count as line.
            th = m + 0.1 * (s / maxDev - 1.0) * (m - minGrey);
            t[i + half] = static_cast<float>(th);
            if (i == 0) {
                fill(j, j, 0, half, th);
                if (j == half)
                    fill(0, half - 1, 0, half, th);
                if (j == lastRow)
                    fill(rows - half, rows - 1, 0, half, th);
            }
            if (j == half)
                fill(0, half - 1, i + half, i + half, th);
            if (j == lastRow)
                fill(rows - half, rows - 1, i + half, i + half, th);
        }
        // The inner loop has ended, so th belongs to the rightmost window; it fills the rest of
        // the row, and the corners when this is the first or last computed row.
        fill(j, j, cols - half - 1, cols - 1, th);
        if (j == half)
            fill(0, half - 1, cols - half - 1, cols - 1, th);
        if (j == lastRow)
            fill(rows - half, rows - 1, cols - half - 1, cols - 1, th);
    }

    cv::Mat greyFloat;
    // compare() needs both matrices in one type, and the thresholds are fractional.
    grey.convertTo(greyFloat, CV_32F);
    cv::compare(greyFloat, threshold, lineMask, cv::CMP_LT);
    return true;
}

// A black-hat is the closing minus the source: dark strokes narrower than the 21-pixel element
// come out bright, while the ground and slow changes of lighting fall towards zero.
void CameraCalibration::enhanceDarkLines(cv::Mat &picture)
{
    const cv::Mat source = picture.clone();
    // The (4, 4) anchor would shape only a cross element; morphologyEx() gets (-1, -1) and so
    // centres the rectangle.
    const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(21, 21), cv::Point(4, 4));
    cv::morphologyEx(source, picture, cv::MORPH_BLACKHAT, element, cv::Point(-1, -1), 1,
                     cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
    unsharpMask(picture);
}

// Sharpens to 2 * source - blurred, but only where the two differ by at least 5. Source 100 over
// blurred 90 becomes 110, while 100 over 97 stays 100, so faint noise is not amplified.
void CameraCalibration::unsharpMask(cv::Mat &picture)
{
    const cv::Mat source = picture.clone();
    cv::Mat blurred;
    cv::GaussianBlur(source, blurred, cv::Size(0, 0), 1.0, 1.0, cv::BORDER_DEFAULT);
    cv::Mat difference, lowContrast;
    cv::absdiff(source, blurred, difference);
    cv::compare(difference, cv::Scalar::all(5), lowContrast, cv::CMP_LT);
    cv::addWeighted(source, 2.0, blurred, -1.0, 0.0, picture);
    source.copyTo(picture, lowContrast);
}

// Fills mean and deviation at the centre of each window that fits and returns the largest
// deviation. Pixels nearer the border are not written, so matrices passed in with the right size
// and type keep their old values there.
double CameraCalibration::localStatistics(const cv::Mat &grey, cv::Mat &meanMap, cv::Mat &deviationMap,
                                          int windowWidth, int windowHeight)
{
    if (meanMap.size() != grey.size() || meanMap.type() != CV_32F)
        meanMap = cv::Mat::zeros(grey.size(), CV_32F);
    if (deviationMap.size() != grey.size() || deviationMap.type() != CV_32F)
        deviationMap = cv::Mat::zeros(grey.size(), CV_32F);
    if (windowWidth <= 0 || windowHeight <= 0)
        return 0.0;

    cv::Mat sum, squares;
    // The integral images have one row and one column more than the picture. Squares of a 1920 x
    // 1080 picture can add up to about 1.3e11, beyond 32 bits, hence the doubles.
    cv::integral(grey, sum, squares, CV_64F, CV_64F);
    const int rows = grey.rows;
    const int cols = grey.cols;
    const int hx = windowWidth / 2;
    const int hy = windowHeight / 2;
    const double area = double(windowWidth) * double(windowHeight);
    double maxDev = 0.0;
    for (int j = hy; j <= rows - hy - 1; ++j) {
        const int top = j - hy;
        const int bottom = top + windowHeight;
        if (bottom > rows)
            break;
        const double *sumTop = sum.ptr<double>(top);
        const double *sumBottom = sum.ptr<double>(bottom);
        const double *sqTop = squares.ptr<double>(top);
        const double *sqBottom = squares.ptr<double>(bottom);
        float *mean = meanMap.ptr<float>(j);
        float *dev = deviationMap.ptr<float>(j);
        for (int i = 0; i <= cols - windowWidth; ++i) {
            const int right = i + windowWidth;
            // Four corners give the window's sum whatever its size: everything above and left of
            // the bottom right corner, less the part above and the part to the left, plus the
            // corner that was taken off twice.
            const double s = sumBottom[right] - sumTop[right] - sumBottom[i] + sumTop[i];
            // The variance is the mean square less the squared mean. For two pixels 10 and 20, s
            // is 30, q is 500 and m is 15, so (500 - 15 * 30) / 2 = 25 and the deviation is 5.
            const double q = sqBottom[right] - sqTop[right] - sqBottom[i] + sqTop[i];
            const double m = s / area;
            // Rounding can leave a flat window a hair below zero.
            const double deviation = std::sqrt(std::max(0.0, (q - m * s) / area));
            mean[i + hx] = static_cast<float>(m);
            dev[i + hx] = static_cast<float>(deviation);
            maxDev = std::max(maxDev, deviation);
        }
    }
    return maxDev;
}

// Morphological opening with a one-pixel-thin bar: the erosion deletes whatever is shorter than
// the bar in its direction, and the dilation gives the survivors their length back. Lines of the
// other direction vanish because they are too thin along the bar.
void CameraCalibration::extractLines(const cv::Mat &lineMask, cv::Mat &linesMask, bool horizontal)
{
    cv::Mat lines = lineMask.clone();
    if (lines.empty()) {
        linesMask = lines;
        return;
    }
    const float columns = static_cast<float>(lines.cols);
    // The width cancels out of this expression: 1920 / 50 = 38.4, so the bar is 38 pixels long for
    // any picture width.
    const int length = std::max(1, static_cast<int>(columns / (columns / 1920.0f * 50.0f)));
    const cv::Mat element = cv::getStructuringElement(
        cv::MORPH_RECT, horizontal ? cv::Size(length, 1) : cv::Size(1, length));
    // The default border value keeps the outside from eroding anything, so a line that runs to the
    // picture's edge is not cut short there.
    cv::erode(lines, lines, element, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT,
              cv::morphologyDefaultBorderValue());
    cv::dilate(lines, lines, element, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT,
               cv::morphologyDefaultBorderValue());
    linesMask = lines;
}

// Takes one pixel off the thickness of a stroke; a stroke one pixel thick disappears.
void CameraCalibration::erodeSlightly(cv::Mat &lineMask)
{
    const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2, 2));
    cv::erode(lineMask, lineMask, element, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT,
              cv::morphologyDefaultBorderValue());
}

void CameraCalibration::removeSmallContours(cv::Mat &linesMask)
{
    const std::vector<Outline> outlines = outerContours(linesMask);
    std::vector<double> areas;
    double largest = 0.0;
    for (const Outline &outline : outlines) {
        areas.push_back(cv::contourArea(outline));
        largest = std::max(largest, areas.back());
    }
    // areas runs parallel to outlines, so k addresses both. With a largest area of 2000, outlines
    // below 600 are painted out. If the largest is 0, nothing is removed.
    for (size_t k = 0; k < outlines.size(); ++k) {
        if (areas[k] < 0.3 * largest)
            cv::drawContours(linesMask, outlines, int(k), cv::Scalar(0), cv::FILLED, cv::LINE_8);
    }
}

// Lines that touch share one outline and count once; holes inside an outline are not counted.
int CameraCalibration::countContours(const cv::Mat &mask)
{
    return static_cast<int>(outerContours(mask).size());
}

std::vector<CameraCalibration::Outline> CameraCalibration::outerContours(const cv::Mat &mask)
{
    std::vector<Outline> outlines;
    if (mask.empty())
        return outlines;
    // Only end points of straight runs are stored, which is enough to refill an outline. Callers
    // that depend on the order sort the result themselves.
    cv::findContours(mask, outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    return outlines;
}

// Uses the first outline only. An overlap without area, such as a single pixel, makes m00 zero and
// the result NaN, as for an empty mask; crossing() tests for that.
cv::Point2f CameraCalibration::overlapCentroid(const cv::Mat &mask)
{
    const std::vector<Outline> outlines = outerContours(mask);
    if (outlines.empty())
        return cv::Point2f(NAN, NAN);
    const cv::Moments m = cv::moments(outlines.front(), false);
    return cv::Point2f(static_cast<float>(m.m10 / m.m00), static_cast<float>(m.m01 / m.m00));
}

// point is written only when true is returned, in coordinates of the whole picture.
bool CameraCalibration::crossing(const Outline &horizontal, const Outline &vertical, cv::Size size,
                                 cv::Point2f &point)
{
    // The two filled outlines can only meet inside both bounding boxes; work
    // there (with a margin) instead of on two masks of the whole picture.
    cv::Rect window = cv::boundingRect(horizontal) & cv::boundingRect(vertical);
    if (window.empty())
        return false;
    // The margin may reach past the picture, so the window is clipped to it again.
    window = cv::Rect(window.x - 1, window.y - 1, window.width + 2, window.height + 2)
        & cv::Rect(0, 0, size.width, size.height);
    const cv::Point offset = -window.tl();
    cv::Mat maskH = cv::Mat::zeros(window.size(), CV_8UC1);
    cv::Mat maskV = cv::Mat::zeros(window.size(), CV_8UC1);
    // The negative offset moves the outline into the small mask, and what falls outside is
    // clipped. INT_MAX is the default depth, spelled out only to reach the offset parameter.
    cv::drawContours(maskH, std::vector<Outline>{horizontal}, 0, cv::Scalar(255), cv::FILLED, cv::LINE_8,
                     cv::noArray(), INT_MAX, offset);
    cv::drawContours(maskV, std::vector<Outline>{vertical}, 0, cv::Scalar(255), cv::FILLED, cv::LINE_8,
                     cv::noArray(), INT_MAX, offset);
    cv::Mat overlap;
    cv::bitwise_and(maskH, maskV, overlap);
    if (cv::countNonZero(overlap) == 0)
        return false;
    const cv::Point2f centroid = overlapCentroid(overlap);
    if (!std::isfinite(centroid.x) || !std::isfinite(centroid.y))
        return false;
    // Back to picture coordinates: a centroid of (4.5, 3) in a window at (300, 200) is the point
    // (304.5, 203).
    point = centroid + cv::Point2f(window.tl());
    return true;
}

// Appends one object point and one image point for each crossing, so equal indices belong
// together, as the calibration requires. Object coordinates are the row and column index in grid
// divisions, on the plane z = 0.
void CameraCalibration::findGridPoints(const cv::Mat &horizontalLines, const cv::Mat &verticalLines,
                                       std::vector<cv::Point3f> &objectPoints,
                                       std::vector<cv::Point2f> &imagePoints)
{
    std::vector<Outline> rows = outerContours(horizontalLines);
    std::vector<Outline> columns = outerContours(verticalLines);
    std::sort(rows.begin(), rows.end(), byTopThenLeft);
    std::sort(columns.begin(), columns.end(), byLeftThenTop);
    for (size_t i = 0; i < rows.size(); ++i) {
        const size_t rowStart = imagePoints.size();
        for (size_t j = 0; j < columns.size(); ++j) {
            cv::Point2f p;
            // A missing crossing is left out of both lists and its column index is skipped, so
            // later points keep their true place in the grid.
            if (!crossing(rows[i], columns[j], horizontalLines.size(), p))
                continue;
            objectPoints.emplace_back(static_cast<float>(i), static_cast<float>(j), 0.0f);
            imagePoints.push_back(p);
        }
        // Sorts this row's points only. The row's object points already have rising column
        // indices, so the leftmost crossing is paired with the lowest one.
        std::sort(imagePoints.begin() + long(rowStart), imagePoints.end(), byX);
    }
}

void CameraCalibration::findMiddleRowPoints(const cv::Mat &horizontalLines, const cv::Mat &verticalLines,
                                            std::vector<cv::Point2f> &imagePoints)
{
    std::vector<Outline> rows = outerContours(horizontalLines);
    if (rows.empty())
        return;
    std::vector<Outline> columns = outerContours(verticalLines);
    std::sort(rows.begin(), rows.end(), byTopThenLeft);
    std::sort(columns.begin(), columns.end(), byLeftThenTop);
    // Of 7 lines this is the fourth, of 6 also the fourth, the lower of the middle two.
    const Outline &middle = rows[rows.size() / 2];
    for (const Outline &column : columns) {
        cv::Point2f p;
        if (crossing(middle, column, horizontalLines.size(), p))
            imagePoints.push_back(p);
    }
    std::sort(imagePoints.begin(), imagePoints.end(), byX);
}

void CameraCalibration::calibrateFromGrid(const std::vector<std::vector<cv::Point3f>> &objectPoints,
                                          const std::vector<std::vector<cv::Point2f>> &imagePoints,
                                          cv::Size size, cv::Mat &cameraMatrix, cv::Mat &distortion)
{
    // With flags of 0 below, these values are not used as a starting guess; calibrateCamera()
    // estimates its own from the points. It can do so only because the object points lie in one
    // plane.
    cameraMatrix = cv::Mat::zeros(3, 3, CV_32F);
    cameraMatrix.at<float>(0, 0) = 1.0f;
    cameraMatrix.at<float>(1, 1) = 1.0f;
    // The pose of the grid has to be received but is not used further.
    std::vector<cv::Mat> rotations, translations;
    cv::calibrateCamera(objectPoints, imagePoints, size, cameraMatrix, distortion, rotations, translations, 0,
                        cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 10000, 0.001));
}

// Ordered by the bounding box's (top, left), compared as a pair: a combined
// key such as top x 1000 + left misorders lines once a coordinate passes 1000.
bool CameraCalibration::byTopThenLeft(const Outline &first, const Outline &second)
{
    const cv::Rect a = cv::boundingRect(first);
    const cv::Rect b = cv::boundingRect(second);
    return std::tie(a.y, a.x) < std::tie(b.y, b.x);
}

// Compares the left edges first and the tops only when those are equal, which gives the strict
// ordering std::sort() requires. The boxes are worked out anew for each comparison.
bool CameraCalibration::byLeftThenTop(const Outline &first, const Outline &second)
{
    const cv::Rect a = cv::boundingRect(first);
    const cv::Rect b = cv::boundingRect(second);
    return std::tie(a.x, a.y) < std::tie(b.x, b.y);
}

// Collects, pass by pass, the pixels an opening would remove and then erodes the mask by one
// layer, until it is empty. lineMask is replaced only at the end, so an exception leaves it as it
// was.
void CameraCalibration::skeletonize(cv::Mat &lineMask)
{
    if (lineMask.empty())
        return;
    try {
        const cv::Mat element = cv::getStructuringElement(cv::MORPH_CROSS, cv::Size(3, 3));
        cv::Mat mask = lineMask.clone();
        cv::Mat skeleton = cv::Mat::zeros(mask.size(), CV_8UC1);
        double largest = 0.0;
        do {
            // These must be new matrices in each pass. mask takes over the buffer of eroded below,
            // and a reused eroded would be compared with itself and end the loop too early.
            cv::Mat opened, notOpened, temp, eroded;
            cv::morphologyEx(mask, opened, cv::MORPH_OPEN, element);
            cv::bitwise_not(opened, notOpened);
            cv::bitwise_and(mask, notOpened, temp);
            cv::bitwise_or(skeleton, temp, skeleton);
            cv::erode(mask, eroded, element);
            // The erosion takes the outside as set, so a mask without a clear
            // pixel never shrinks; once nothing changes, nothing more is added.
            if (cv::norm(eroded, mask, cv::NORM_INF) == 0.0)
                break;
            mask = eroded;
            cv::minMaxLoc(mask, nullptr, &largest);
        } while (largest > 0.0);
        lineMask = skeleton;
    } catch (const cv::Exception &e) {
        qCWarning(lcImaging) << "CameraCalibration::skeletonize failed:" << e.what();
    }
}

// Equalises only the lightness plane of Lab, so the two colour planes pass through unchanged. An
// empty matrix reports a wrong channel count or an OpenCV error.
cv::Mat CameraCalibration::claheContrast(cv::Mat picture)
{
    if (picture.channels() != 3)
        return cv::Mat();
    try {
        cv::Mat lab;
        cv::cvtColor(picture, lab, cv::COLOR_BGR2Lab);
        std::vector<cv::Mat> planes;
        cv::split(lab, planes);
        cv::Ptr<cv::CLAHE> clahe = cv::createCLAHE(40.0, cv::Size(8, 8));
        // Replaces the limit of 40.0 given at creation. The 8 x 8 there is the number of tiles
        // across the picture, not their size in pixels.
        clahe->setClipLimit(4.0);
        cv::Mat lightness;
        clahe->apply(planes[0], lightness);
        lightness.copyTo(planes[0]);
        cv::merge(planes, lab);
        cv::Mat result;
        cv::cvtColor(lab, result, cv::COLOR_Lab2BGR);
        return result;
    } catch (const cv::Exception &e) {
        qCWarning(lcImaging) << "CameraCalibration::claheContrast failed:" << e.what();
        return cv::Mat();
    }
}

// Returns one centroid per outline at the same index. An outline without area gives NaN
// coordinates instead of being skipped, so callers have to test for them.
std::vector<cv::Point2f> CameraCalibration::contourCentroids(std::vector<Outline> outlines)
{
    std::vector<cv::Point2f> centroids;
    for (const Outline &outline : outlines) {
        const cv::Moments m = cv::moments(outline, false);
        centroids.emplace_back(static_cast<float>(m.m10 / m.m00), static_cast<float>(m.m01 / m.m00));
    }
    return centroids;
}
