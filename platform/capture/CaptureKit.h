#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <memory>

class FrameTransform;

// The capture kit for USB video devices: one object for the program's run,
// devices addressed by their index in its list (at most maxDevices).
// Frames are kept as the devices deliver them, blue-green-red with the
// bottom row first; pixels() turns and swaps them on request.
// Every operation may be called from any thread.
class CaptureKit
{
public:
    static constexpr int maxDevices = 20;

    virtual ~CaptureKit();

    // The kit of this run: the simulated devices of
    // BRELVANTA_SIMULATED_DEVICES when that variable is set (driven by the
    // file named in BRELVANTA_SIMULATED_DEVICES_CONTROL), else V4L2.
    static CaptureKit &instance();
    // Drops the kit so that the next instance() reads the environment again.
    // No grabber may be using it.
    static void resetInstance();

    // Refreshes the list; returns the number of devices.
    virtual int listDevices() = 0;
    // Empty for an index outside the list.
    virtual QString deviceName(int index) const = 0;
    // Only the first call counts.
    void setUseCallback(bool useCallback);
    bool usesCallback() const { return m_useCallback; }
    // Remembered for the next set-up of that device; ignored for fps <= 0
    // or a device already set up.
    virtual void setIdealFramerate(int index, int fps) = 0;
    // True when the device now streams; false for an index outside the list
    // or a device already set up.
    virtual bool setupDevice(int index) = 0;
    virtual bool setupDevice(int index, int width, int height) = 0;
    // The delivered frame size; 0 for a device not set up.
    virtual int width(int index) const = 0;
    virtual int height(int index) const = 0;
    // True once for each frame that arrived since the last question.
    virtual bool isFrameNew(int index) = 0;
    // The newest frame, width * height * 3 bytes in the kit's own buffer for
    // this device, valid until the next call for the device; red first when
    // swapRedBlue, top row first when turnRows. Null when there is none.
    virtual unsigned char *pixels(int index, bool swapRedBlue, bool turnRows) = 0;
    // The newest frame as pixels(index, false, true) hands it out, in memory
    // the kit never writes into again while anyone holds it: a frame kept
    // beside the live picture needs no copy. Null when there is none.
    virtual std::shared_ptr<const unsigned char> heldPixels(int index) = 0;
    // The newest frame as pixels(index, steps.swapRedBlue, steps.turnRows)
    // gives it, mirrored, levelled and stepped as steps say, written into
    // dst ((width / steps.step) x (height / steps.step) pixels) in one pass. False, and dst untouched, when
    // there is none or it is not of that size.
    virtual bool copyPixels(int index, const FrameTransform &steps, unsigned char *dst, int width, int height);
    // When the device delivered the frame that the last pixels(), heldPixels()
    // or copyPixels() for it handed out, by the kit's clock (the steady clock,
    // unless a simulated kit was given its own); the clock's epoch when the
    // kit does not know. A frame found late by its reader keeps its time.
    virtual std::chrono::steady_clock::time_point frameTime(int index) const;
    virtual bool isDeviceSetup(int index) const = 0;
    // Waits at most closeTimeout() for the device's reading to end; a device
    // that hangs is left to end on its own.
    virtual void stopDevice(int index) = 0;
    // The device was set up and is gone (unplugged); it delivers no more
    // frames until it is set up again.
    virtual bool isDeviceLost(int index) const = 0;
    // The device at that index of the last list can be set up now (it is
    // plugged in); a device that is gone may still keep its place in a list.
    virtual bool isDevicePresent(int index) const { return !deviceName(index).isEmpty(); }

    std::chrono::milliseconds closeTimeout() const { return m_closeTimeout; }
    // Tests shorten it.
    void setCloseTimeout(std::chrono::milliseconds timeout) { m_closeTimeout = timeout; }

protected:
    // Every kit announces itself with its banner.
    CaptureKit();

private:
    std::atomic<std::chrono::milliseconds> m_closeTimeout{std::chrono::milliseconds(1000)};
    bool m_useCallback = false;
    bool m_callbackChosen = false;
};
