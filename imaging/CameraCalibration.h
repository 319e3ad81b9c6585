#pragma once

#include <opencv2/core.hpp>

#include <vector>

// Measures the lens distortion from one picture of a graticule (dark straight
// lines on a lighter ground) and removes it; also measures the picture width
// in grid divisions. Pictures are 8-bit B,G,R matrices and are never changed.
class CameraCalibration
{
public:
    using Outline = std::vector<cv::Point>;

    CameraCalibration() = default;

    // Corrects the picture and writes its remap tables ("map1", "map2") to
    // fileName in the settings folder. fileName is a plain file name: one
    // with a path separator, "." or ".." is refused.
    bool applyCorrection(cv::Mat picture, cv::Mat &corrected, cv::String fileName);
    bool measureFieldOfView(cv::Mat picture, float &width);

    int verticalLineCount = 0;
    int horizontalLineCount = 0;

    // The steps of the two operations.
    bool binarize(cv::Mat picture, cv::Mat &lineMask);
    void enhanceDarkLines(cv::Mat &picture);
    void unsharpMask(cv::Mat &picture);
    double localStatistics(const cv::Mat &grey, cv::Mat &meanMap, cv::Mat &deviationMap,
                           int windowWidth, int windowHeight);
    void extractLines(const cv::Mat &lineMask, cv::Mat &linesMask, bool horizontal);
    void erodeSlightly(cv::Mat &lineMask);
    void removeSmallContours(cv::Mat &linesMask);
    int countContours(const cv::Mat &mask);
    std::vector<Outline> outerContours(const cv::Mat &mask);
    cv::Point2f overlapCentroid(const cv::Mat &mask);
    void findGridPoints(const cv::Mat &horizontalLines, const cv::Mat &verticalLines,
                        std::vector<cv::Point3f> &objectPoints, std::vector<cv::Point2f> &imagePoints);
    void findMiddleRowPoints(const cv::Mat &horizontalLines, const cv::Mat &verticalLines,
                             std::vector<cv::Point2f> &imagePoints);
    void calibrateFromGrid(const std::vector<std::vector<cv::Point3f>> &objectPoints,
                           const std::vector<std::vector<cv::Point2f>> &imagePoints, cv::Size size,
                           cv::Mat &cameraMatrix, cv::Mat &distortion);
    static bool byTopThenLeft(const Outline &first, const Outline &second);
    static bool byLeftThenTop(const Outline &first, const Outline &second);

    // Helpers of the module that the two operations do not use.
    void skeletonize(cv::Mat &lineMask);
    cv::Mat claheContrast(cv::Mat picture);
    std::vector<cv::Point2f> contourCentroids(std::vector<Outline> outlines);

private:
    bool findLines(const cv::Mat &picture, bool erode, cv::Mat &lineMask, cv::Mat &horizontalLines,
                   cv::Mat &verticalLines);
    bool crossing(const Outline &horizontal, const Outline &vertical, cv::Size size, cv::Point2f &point);
};
