#pragma once

#include <QString>

#include <opencv2/core.hpp>

// The remap tables of the last lens-distortion correction, kept in the file
// "test.xml" beside the settings files, from which the live capture corrects
// its frames. Written whole or not at all, so a failed write keeps the old file.
class UndistortionMapFile
{
public:
    static QString fileName();
    // The folder of the system-scope INI files, found through "DEV Idododoze".
    static QString folder();
    static QString path();

    // Writes "enable", "map1" and "map2" in this order.
    static bool write(const cv::Mat &map1, const cv::Mat &map2, int enable);

    // Writes only "map1" and "map2" to another file; its suffix chooses the format.
    static bool writeMaps(const QString &path, const cv::Mat &map1, const cv::Mat &map2);

    // Reads both maps; false when the file is missing or unreadable or either map is empty.
    static bool read(cv::Mat &map1, cv::Mat &map2);
    static bool read(const QString &path, cv::Mat &map1, cv::Mat &map2);

private:
    static bool store(const QString &path, const cv::Mat &map1, const cv::Mat &map2,
                      const int *enable);
};
