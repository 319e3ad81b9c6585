#pragma once

#include <opencv2/core.hpp>

// cv::initUndistortRectifyMap's fixed-point maps (CV_16SC2, CV_16UC1) for a
// lens whose distortion is radial alone (k1, k2, k3), without rectification:
// the operations of OpenCV's AVX2 loop in its order and with its roundings,
// less those it does with coefficients that are zero (the divisions by one,
// the tangential, thin-prism and tilt terms), which change no value. That is
// a fifth of the processor time for the same maps.
class RadialUndistortMaps
{
public:
    // False when this lens, matrix, size or processor is not one the maps
    // can be made for value for value: OpenCV then makes them.
    bool prepare(const cv::Mat &cameraMatrix, const cv::Mat &distortion, const cv::Mat &newCameraMatrix,
                 cv::Size size);
    // Rows [firstRow, lastRow) of maps of the prepared size; any thread.
    void makeRows(cv::Mat &map1, cv::Mat &map2, int firstRow, int lastRow) const;

private:
    double m_inverse[9] = {};
    double m_fx = 0, m_fy = 0, m_u0 = 0, m_v0 = 0;
    double m_k1 = 0, m_k2 = 0, m_k3 = 0;
    int m_width = 0;
};
