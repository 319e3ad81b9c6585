#pragma once

#include <QString>

#include <opencv2/core.hpp>

class FileSaver;

// The XML text of the fixed-point maps (CV_16SC2 with CV_16UC1), byte for
// byte as cv::FileStorage writes it, made in large blocks straight into the
// file. OpenCV's writer formats and checks every value on its own through
// its general writer: for the maps of a 4K frame, 25 million values, about
// a processor second, where this takes a fraction of it.
class UndistortionMapText
{
public:
    // Whether this writes the file at path for these maps: an XML file of
    // the fixed-point pair of one size.
    static bool handles(const QString &path, const cv::Mat &map1, const cv::Mat &map2);
    // Writes "enable" (when given), "map1" and "map2"; false when a write
    // failed (the saver tells why).
    static bool write(FileSaver &file, const cv::Mat &map1, const cv::Mat &map2, const int *enable);
};
