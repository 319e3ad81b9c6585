#pragma once

#include <opencv2/core.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// OpenCV's picture files and video devices/files, and the video encoder of
// the recordings. Those two OpenCV libraries and the FFmpeg libraries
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

// A video file written through the FFmpeg libraries: MPEG-4 (FourCC
// "FMP4") in AVI, each frame placed at a period of the rate given by its
// caller, so that frames play at the times they were taken. A period left
// out is stored as an empty chunk, which players show as the frame before:
// a pause of the camera costs no encoding. What is written reaches the disk
// at each flush, so that a file cut off (a killed program, a lost power)
// holds every frame before the last flush whole.
class VideoEncoder
{
public:
    enum class Pixels { Rgb24, Bgr24, Bgra32 };

    virtual ~VideoEncoder() = default;
    // The file exists (empty) and is written from its start. False with the
    // reason when the encoder or the file cannot be opened.
    virtual bool open(const std::string &path, int width, int height, int rate, std::string *error) = 0;
    // The frame at period `slot` counted from 0, after every slot written
    // before; false with the reason when it cannot be written.
    virtual bool write(const unsigned char *pixels, int bytesPerLine, Pixels order, std::int64_t slot,
                       std::string *error) = 0;
    // All written so far on the disk.
    virtual bool flush(std::string *error) = 0;
    // The file finished (its index written) and closed; false with the reason.
    virtual bool finish(std::string *error) = 0;
    // The most periods a frame may follow the one before by: the file's
    // format counts the empty chunks between two frames in 16 bits.
    static constexpr std::int64_t maximumGap = 60000;
};

// What the module hands over.
struct Functions
{
    cv::Mat (*imread)(const std::string &path, int flags);
    cv::Mat (*imdecode)(const cv::Mat &data, int flags);
    bool (*imencode)(const std::string &extension, const cv::Mat &picture, std::vector<uchar> &data);
    VideoInput *(*newVideoInput)();
    VideoOutput *(*newVideoOutput)();
    VideoEncoder *(*newVideoEncoder)();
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
std::unique_ptr<VideoEncoder> newVideoEncoder();

constexpr int fourcc(char c1, char c2, char c3, char c4)
{
    return (c1 & 255) + ((c2 & 255) << 8) + ((c3 & 255) << 16) + ((c4 & 255) << 24);
}

} // namespace OpenCvIo

extern "C" {
// The module's one entry point.
using BrelvantaOpenCvIoEntry = const OpenCvIo::Functions *(*)();
}
