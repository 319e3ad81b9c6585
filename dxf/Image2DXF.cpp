/*
 * Turns a picture into vector outlines by Canny edge detection. An automatic or a manual run
 * converts the picture to BGR, greys and blurs it, marks its edges and hands them to the contour
 * tracer, which appends a path per contour to the shared outlines. Nothing here clears those, so
 * runs add up. Unusable input or a picture without edges leaves them unchanged.
 */
#include "dxf/Image2DXF.h"

#include "imaging/ImageEditing.h"
#include "platform/SettingsFile.h"

#include <QImage>
#include <QPainterPath>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>

cv::Mat Image2DXF::toBgr(const QImage &picture)
{
    switch (picture.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB888:
        break;
    // Other formats, such as 8-bit greyscale, give an empty matrix, which makes both outline
    // searches return without a result.
    default:
        return cv::Mat();
    }
    // Through R,G,B bytes, so that red and blue keep their own weights in
    // the grey conversion whatever the memory order of the picture.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    return ImageEditing::QImage2Mat(rgb, true);
}

double Image2DXF::medianValue(const cv::Mat &grey)
{
    if (grey.empty())
        return 0;
    std::vector<double> values;
    values.reserve(grey.total());
    for (int y = 0; y < grey.rows; ++y) {
        const uchar *row = grey.ptr<uchar>(y);
        for (int x = 0; x < grey.cols; ++x)
            values.push_back(row[x]);
    }
    // With an even count this is the upper of the two middle values: 10, 20, 30, 40 give 30. Only
    // that position needs to be in order, so no full sort is done.
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

cv::Mat Image2DXF::autoCanny(const cv::Mat &bgr, double sigma)
{
    if (bgr.empty() || bgr.channels() != 3)
        return cv::Mat();
    cv::Mat grey;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    cv::Mat blurred;
    cv::GaussianBlur(grey, blurred, cv::Size(kernelSize, kernelSize), 0, 0);
    const double median = medianValue(blurred);
    // The thresholds spread around the median and are cut to 0..255. With sigma 0.9 a median of
    // 200 gives 20 and 380, cut to 255.
    const double low = median * double(1.0f - float(sigma));
    const double high = median * double(1.0f + float(sigma));
    const int lower = int(low > 0 ? low : 0);
    const int upper = int(high < 255 ? high : 255);
    cv::Mat edges;
    cv::Canny(blurred, edges, lower, upper, 3, true);
    // Every automatic run that gets here overwrites the stored manual values, even when no edge
    // was found.
    SettingsFile settings;
    settings.setValue(QStringLiteral("DXF/ManualFilterValue"), 5);
    settings.setValue(QStringLiteral("DXF/LowerThresholdValue"), lower);
    settings.setValue(QStringLiteral("DXF/HigherThresholdValue"), upper);
    return edges.clone();
}

cv::Mat Image2DXF::manualCanny(const cv::Mat &bgr, int filter, int lower, int higher)
{
    if (bgr.empty() || bgr.channels() != 3)
        return cv::Mat();
    cv::Mat grey;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    // Always odd, as the Gaussian blur requires: filter 0 gives 1, filter 5 gives 11.
    const int size = 2 * filter + 1;
    cv::Mat blurred;
    cv::GaussianBlur(grey, blurred, cv::Size(size, size), 0, 0);
    cv::Mat edges;
    cv::Canny(blurred, edges, lower, higher, 3, true);
    return edges.clone();
}

QPainterPath Image2DXF::contourToPath(const std::vector<cv::Point> &contour)
{
    QPainterPath path;
    if (contour.empty())
        return path;
    path.moveTo(contour.front().x, contour.front().y);
    // No line leads back from the last point to the first, so the path stays open.
    for (size_t i = 1; i < contour.size(); ++i)
        path.lineTo(contour[i].x, contour[i].y);
    return path;
}

void Image2DXF::traceContours(const cv::Mat &edges)
{
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    // Nested contours are traced too, and every border pixel becomes a point.
    cv::findContours(edges, contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_NONE, cv::Point(0, 0));
    // A busy picture gives thousands of contours: the paths are made in
    // parallel, each in its place, and kept in the tracer's order.
    std::vector<QPainterPath> paths(contours.size());
    cv::parallel_for_(cv::Range(0, int(contours.size())), [&](const cv::Range &range) {
        for (int i = range.start; i < range.end; ++i)
            paths[size_t(i)] = contourToPath(contours[size_t(i)]);
    });
    // A one-pixel contour has only a starting move, which Qt counts as empty, so it is dropped
    // here.
    for (const QPainterPath &path : paths)
        if (!path.isEmpty())
            outlines.append(path);
}

void Image2DXF::findOutlinesAuto(const QImage &picture)
{
    if (picture.isNull())
        return;
    const cv::Mat bgr = toBgr(picture);
    if (bgr.empty())
        return;
    const cv::Mat edges = autoCanny(bgr, 0.9);
    if (!edges.empty() && cv::countNonZero(edges) > 0)
        traceContours(edges);
}

void Image2DXF::findOutlinesManual(const QImage &picture, int filter, int lower, int higher)
{
    if (picture.isNull())
        return;
    const cv::Mat bgr = toBgr(picture);
    if (bgr.empty())
        return;
    const cv::Mat edges = manualCanny(bgr, filter, lower, higher);
    if (!edges.empty() && cv::countNonZero(edges) > 0)
        traceContours(edges);
}
