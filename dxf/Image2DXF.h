#pragma once

#include <QList>
#include <QPainterPath>

#include <opencv2/core.hpp>

#include <vector>

class QImage;

// Finds the edges of a picture with the Canny detector and traces them into
// open outlines, one path per contour, in the order the tracer found them.
class Image2DXF
{
public:
    // Thresholds from the picture's median brightness; writes them to the
    // settings so that the dialog can show them.
    void findOutlinesAuto(const QImage &picture);
    void findOutlinesManual(const QImage &picture, int filter, int lower, int higher);

    // A picture of 24 or 32 bits as a B,G,R matrix; empty for any other.
    static cv::Mat toBgr(const QImage &picture);
    cv::Mat autoCanny(const cv::Mat &bgr, double sigma);
    static cv::Mat manualCanny(const cv::Mat &bgr, int filter, int lower, int higher);
    // The upper median of the pixel values; 0 for an empty matrix.
    static double medianValue(const cv::Mat &grey);
    void traceContours(const cv::Mat &edges);
    static QPainterPath contourToPath(const std::vector<cv::Point> &contour);

    QList<QPainterPath> outlines;
    int kernelSize = 11;
};
