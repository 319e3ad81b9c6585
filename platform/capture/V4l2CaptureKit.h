#pragma once

#include "platform/capture/CaptureKit.h"

#include <QStringList>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

// USB video devices through V4L2: the list holds the capture nodes of
// /sys/class/video4linux (a node whose "index" attribute is not 0 is a
// second interface of a device, such as its metadata, and is left out),
// ordered by node number, named by their "name" attribute. Frames are read
// through OpenCV's V4L2 back end on a thread per device; they arrive with
// the top row first, and pixels() turns them as if they had not, so that
// callers see the same rows as from any other device. A device is set up in
// the format V4l2FormatChoice picks from what it offers; one whose node
// leaves /sys while it is read was unplugged and counts as lost.
class V4l2CaptureKit : public CaptureKit
{
public:
    explicit V4l2CaptureKit(const QString &sysfsFolder = QStringLiteral("/sys/class/video4linux"));
    ~V4l2CaptureKit() override;

    int listDevices() override;
    QString deviceName(int index) const override;
    void setIdealFramerate(int index, int fps) override;
    bool setupDevice(int index) override;
    bool setupDevice(int index, int width, int height) override;
    int width(int index) const override;
    int height(int index) const override;
    bool isFrameNew(int index) override;
    unsigned char *pixels(int index, bool swapRedBlue, bool turnRows) override;
    std::shared_ptr<const unsigned char> heldPixels(int index) override;
    bool copyPixels(int index, const FrameTransform &steps, unsigned char *dst, int width, int height) override;
    std::chrono::steady_clock::time_point frameTime(int index) const override;
    bool isDeviceSetup(int index) const override;
    void stopDevice(int index) override;
    bool isDeviceLost(int index) const override;

    // The node number (/dev/videoN) of a listed device, -1 outside the list.
    int nodeNumber(int index) const;

private:
    struct Node
    {
        int number;
        QString name;
    };
    struct Stream;

    bool setup(int index, int width, int height);
    std::shared_ptr<Stream> stream(int index) const;

    QString m_sysfsFolder;
    std::mutex m_setupMutex;    // one set-up or stop at a time
    mutable std::mutex m_mutex; // the list and the stream table
    std::vector<Node> m_nodes;
    std::map<int, int> m_idealFps;
    std::map<int, std::shared_ptr<Stream>> m_streams;
};
