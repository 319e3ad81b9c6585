#pragma once

#include <opencv2/core.hpp>

#include <memory>
#include <string>
#include <vector>

// OpenCV's picture files and video devices/files. Those two OpenCV libraries
// pull in about two hundred codec and container libraries, which cost more
// than the rest of the program's start together; they live in a module of
// their own, loaded the first time one of these is used (or ahead of time
// with preload). Flags and property ids are OpenCV's own.
namespace OpenCvIo {

class VideoInput
{
public:
    virtual ~VideoInput() = default;
    virtual bool open(int index, int api) = 0;
    virtual bool open(const std::string &path) = 0;
    virtual bool isOpened() const = 0;
    virtual bool set(int property, double value) = 0;
    virtual double get(int property) const = 0;
    virtual bool read(cv::Mat &frame) = 0;
    virtual void release() = 0;
};

class VideoOutput
{
public:
    virtual ~VideoOutput() = default;
    virtual bool open(const std::string &path, int fourcc, double fps, cv::Size size, bool isColor) = 0;
    virtual bool isOpened() const = 0;
    virtual void write(const cv::Mat &frame) = 0;
    virtual void release() = 0;
};

// What the module hands over.
struct Functions
{
    cv::Mat (*imread)(const std::string &path, int flags);
    cv::Mat (*imdecode)(const cv::Mat &data, int flags);
    bool (*imencode)(const std::string &extension, const cv::Mat &picture, std::vector<uchar> &data);
    VideoInput *(*newVideoInput)();
    VideoOutput *(*newVideoOutput)();
};

// Loads the module once (any thread); false, with the reason logged, when it
// cannot be loaded. Then the calls below read nothing and open nothing.
bool preload();

// As cv::imread, cv::imdecode and cv::imencode; an OpenCV error is thrown as there.
cv::Mat imread(const std::string &path, int flags);
cv::Mat imdecode(const cv::Mat &data, int flags);
bool imencode(const std::string &extension, const cv::Mat &picture, std::vector<uchar> &data);

// Never null: without the module they open nothing.
std::unique_ptr<VideoInput> newVideoInput();
std::unique_ptr<VideoOutput> newVideoOutput();

constexpr int fourcc(char c1, char c2, char c3, char c4)
{
    return (c1 & 255) + ((c2 & 255) << 8) + ((c3 & 255) << 16) + ((c4 & 255) << 24);
}

} // namespace OpenCvIo

extern "C" {
// The module's one entry point.
using BrelvantaOpenCvIoEntry = const OpenCvIo::Functions *(*)();
}
