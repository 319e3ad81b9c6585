/*
 * Gathers the OpenCV and libav implementations into one table of functions and hands out its
 * address. The two adapter classes pass each call straight to a cv::VideoCapture or
 * cv::VideoWriter, so results and failures are OpenCV's own.
 */
#include "platform/OpenCvIo.h"
#include "platform/opencvio/LibavVideoEncoder.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

namespace {

class CvVideoInput : public OpenCvIo::VideoInput
{
public:
    bool open(int index, int api) override { return capture.open(index, api); }
    bool open(const std::string &path) override { return capture.open(path); }
    bool isOpened() const override { return capture.isOpened(); }
    bool set(int property, double value) override { return capture.set(property, value); }
    double get(int property) const override { return capture.get(property); }
    bool read(cv::Mat &frame) override { return capture.read(frame); }
    void release() override { capture.release(); }

private:
    cv::VideoCapture capture;
};

class CvVideoOutput : public OpenCvIo::VideoOutput
{
public:
    bool open(const std::string &path, int fourcc, double fps, cv::Size size, bool isColor) override
    {
        return writer.open(path, fourcc, fps, size, isColor);
    }
    bool isOpened() const override { return writer.isOpened(); }
    void write(const cv::Mat &frame) override { writer.write(frame); }
    void release() override { writer.release(); }

private:
    cv::VideoWriter writer;
};

// Filled by position, so the order must match the members of OpenCvIo::Functions. The last three
// make a new, unopened object on each call and keep no pointer to it.
const OpenCvIo::Functions functions{
    [](const std::string &path, int flags) { return cv::imread(path, flags); },
    [](const cv::Mat &data, int flags) { return cv::imdecode(data, flags); },
    [](const std::string &extension, const cv::Mat &picture, std::vector<uchar> &data) {
        return cv::imencode(extension, picture, data);
    },
    []() -> OpenCvIo::VideoInput * { return new CvVideoInput; },
    []() -> OpenCvIo::VideoOutput * { return new CvVideoOutput; },
    []() -> OpenCvIo::VideoEncoder * { return new LibavVideoEncoder; },
};

} // namespace

// C linkage keeps the name unmangled, so it can be looked up as written; the table has static
// storage and stays valid while this module is loaded.
extern "C" __attribute__((visibility("default"))) const OpenCvIo::Functions *brelvantaOpenCvIo()
{
    return &functions;
}
