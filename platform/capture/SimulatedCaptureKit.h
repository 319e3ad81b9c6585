#pragma once

#include "platform/capture/CaptureClock.h"
#include "platform/capture/CaptureKit.h"

#include <QString>
#include <QVector>

#include <cstdio>

#include <memory>
#include <mutex>
#include <vector>

// Capture devices that exist only in this process. Each delivers the test
// pattern (CaptureTestPattern) in device order with a running frame counter,
// at its ideal frame rate (30 when none was set) on a thread of its own,
// each frame due one period after the one before (by the kit's clock).
class SimulatedCaptureKit : public CaptureKit
{
public:
    struct Device
    {
        QString name;
        int width = 0;
        int height = 0;
    };

    // "Name=WxH;Name2=WxH". An entry without "=WxH" is 640 x 480; an entry
    // with a size that cannot be read, or a side below 16 or above 8192, is
    // left out with a warning.
    static QVector<Device> parseDevices(const QString &text);

    explicit SimulatedCaptureKit(const QVector<Device> &devices,
                                 std::shared_ptr<CaptureClock> clock = CaptureClock::steady());
    ~SimulatedCaptureKit() override;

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
    bool isDevicePresent(int index) const override;

    // Test hooks: a device whose set-up fails (it then reports 0 x 0), and a
    // device that announces frames but hands out no pixels.
    void setSetupFails(int index, bool fails);
    void setPixelsMissing(int index, bool missing);
    // A device that is unplugged: no more frames, and no set-up while gone.
    void setVanished(int index, bool vanished);
    // A device whose reading hangs, as in a driver that never returns from a
    // read: no frames, and its thread heeds no stop until it is released.
    void setStalled(int index, bool stalled);
    // The reading thread hangs now.
    bool isHanging(int index) const;

    // A file that says, one line a device, "Name=gone", "Name=stalled" or
    // "Name=live" (the state of a device not named, and of every device
    // while the file is missing). It is read again, at most every
    // controlPollMs, when the list, a frame or a device's state is asked
    // for, and applied when its text changed. Empty: no file.
    void setControlFile(const QString &path);
    static constexpr int controlPollMs = 100;
    // A file that gets a line "<name> <counter> <milliseconds>" for each
    // frame as a device delivers it (the milliseconds of the steady clock),
    // so that a check outside can tell each recorded frame's capture time
    // from its counter. For the devices set up from now on; empty: none.
    void setFrameLog(const QString &path);
    // The clock of the devices set up from now on: their schedules and the
    // times their frames carry (frameTime, the frame log).
    void setClock(std::shared_ptr<CaptureClock> clock);

private:
    struct Feed;
    struct DeviceState;
    struct Stream;
    Stream *stream(int index) const;
    // The device's current set-up, null when it hands out no pixels.
    std::shared_ptr<Feed> feedWithPixels(int index);
    // Applies the control file when it is due and changed.
    void pollControlFile() const;
    void applyControl(const QString &text) const;
    bool setup(int index, int width, int height);

    std::shared_ptr<CaptureClock> m_clock;
    std::shared_ptr<std::FILE> m_frameLog;
    std::vector<std::unique_ptr<Stream>> m_streams;
    struct Control;
    std::unique_ptr<Control> m_control;
};
