#pragma once

#include "capture/CapillaroscopePropertyAccess.h"
#include "capture/LiveFrameAdjuster.h"
#include "capture/LiveFrameBuffer.h"
#include "capture/LiveFrameTag.h"
#include "capture/LiveLensCorrectionMaps.h"
#include "capture/NVCContrast.h"

#include <QMutex>
#include <QSize>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <opencv2/core.hpp>

#include <atomic>
#include <chrono>
#include <memory>

class NVCGrabber;
class QNVC;
class SdkButtonInterface;
class SdkFrameHandlerSink;
class SdkGrabber;
class SdkPropertyItems;
class SdkRangeInterface;
class SdkSwitchInterface;

// True exactly for the names of the capillaroscope cameras.
bool isSupportedCaptureDevice(const QString &name);

// The capture thread of the live view. It opens one device, a USB video
// device of the capture kit or the capillaroscope camera of the camera SDK,
// turns every frame into an upright red-first picture with the chosen flips,
// contrast and lens correction, copies it into its LiveFrameBuffer and
// announces it with captureDone (on the thread that wrote it). On the
// capillaroscope it also watches the hardware trigger input.
//
// Locks: `mutex` serialises opening, closing and each pass of the loop;
// `stateMutex` with `captureCondition` guards the capturing and stop flags,
// so a start or stop is never lost and stopThread never waits for `mutex`;
// `frameMutex` guards the LiveFrameBuffer, which the SDK's thread writes
// without `mutex`.
class BrelvantaFrameGrabber : public QThread
{
    Q_OBJECT

public:
    // Pacing of the loop and of closing; tests shorten them.
    struct Timings
    {
        int framePollMs = 10;
        int triggerPollMs = 100;
        int listenerReleaseStepMs = 100;
        int listenerReleaseSteps = 50;
        // New frames in a row without pixels before the device is reported.
        int missingPixelsLimit = 100;
        // A device of the kit that delivers nothing for this long is stalled.
        int stallMs = 1500;
    };

    BrelvantaFrameGrabber();
    ~BrelvantaFrameGrabber() override;

    virtual void setVerticalFlip(bool on);
    virtual void setHorizontalFlip(bool on);
    virtual void updateContrast(int value);

    void initCamera(int index);
    void initCamera(int index, int width, int height);
    void stopCapture();
    void terminateCamera();

    // The camera's frame size, also while frames are delivered smaller
    // (divided by the tag's reduction, see LiveFrameTag).
    int getFrameWidth() const { return frameWidth; }
    int getFrameHeight() const { return frameHeight; }
    // The camera's size of the frame being announced (the frame itself is
    // that divided by deliveredFrameTag().reduction, at the start of the
    // buffer): only on the delivering thread, inside a receiver of
    // captureDone, where `frameMutex` is held.
    QSize deliveredFrameSize() const { return QSize(frameBuffer.width(), frameBuffer.height()); }
    // The same for what the frame being announced is (see LiveFrameTag).
    LiveFrameTag deliveredFrameTag() const { return deliveredTag; }
    // Returns once no frame is being delivered; a receiver disconnected
    // before the call gets no frame after it.
    void waitForFrameDelivery();
    bool isCapturing() const { return capturing; }
    QString getDeviceName() const; // GUI thread
    int getCaptureType() const { return captureType; }
    bool isCapillaroscopeOpen() const { return capillaroscopeOpen; }

    // Live lens correction: the maps are fitted to the frame size under
    // `mutex`; false for maps that are no remap pair (nothing changes).
    bool setLensCorrectionMaps(const cv::Mat &map1, const cv::Mat &map2);
    // Hands over maps fitted elsewhere, without waiting for a frame in
    // progress: the capture thread takes them before its next frame. Returns
    // their generation (from 1 on, counting every set of maps given to this
    // grabber), which the frames they correct carry in their tag; 0 when they
    // do not fit the frame size.
    int installLensCorrectionMaps(const LiveLensCorrectionMaps &maps);
    // How the live frame's remap reads its source now (mirrored, turned):
    // maps fitted with these flips cost the capture thread nothing more.
    void lensSourceFlips(bool &mirrored, bool &turned) const;
    void setLensCorrectionEnabled(bool on) { lensCorrectionEnabled = on; }
    bool isLensCorrectionEnabled() const { return lensCorrectionEnabled; }
    // How much smaller than the camera's size the live frames may be made
    // for the view: 1 (not at all) or 2 (see LiveFrameTag::reduction). From
    // the next frame on; any thread.
    void setLiveReduction(int reduction);
    int liveReduction() const { return liveReductionAllowed; }
    // While on, every live frame comes with the camera's own frame (the tag's
    // `full`), at the camera's size too: a recording encodes the camera's
    // pixels as they came, with no pass over them. The recorder comes first
    // then: a picture for the view is made at most every
    // recordingPictureInterval (the frames between come for the recording
    // only, see LiveFrameTag::recordingOnly). From the next frame on; any
    // thread.
    void setCameraFramesKept(bool on) { cameraFramesKept = on; }
    // The least time between two pictures made for the view while the
    // camera's frames are kept, for pictures of that many pixels: at most 20
    // a second (15 of a camera's 30), and no more than 30 million pixels a
    // second (10 pictures a second at half of 4000 x 3000, 2 at half of
    // 8000 x 8000), which the capture thread, the view's conversion and its
    // paint each go through.
    static std::chrono::milliseconds recordingPictureInterval(qint64 pixels);
    // The capture thread's next pass, due at once, announces the camera's
    // last frame again, with the correction as it is then, unless a new
    // frame of the camera has come (that one serves): a switch of the
    // correction shows without waiting for the camera. Devices of the kit only.
    void deliverLastFrameAgain();

    // The capillaroscope camera's own properties; each does nothing off the
    // capillaroscope path. Called on the GUI thread.
    void setAEMode(bool on);
    void setWBMode(bool on);
    void setAutoGain(bool on);
    void setGainValue(int value);
    void setTimeValue(int milliseconds);
    void setAETargetValue(int value);
    void setDenoise(int value);
    void setSharpness(int value);
    void setSaturation(int value);
    void setGamma(int value);
    void setContrast(int value);
    void setBrightness(int value);
    void setHue(int value);
    void setColorEnhancement(bool on);
    int readExposureValue(bool automatic);
    void initUSB30Defaults();
    // The camera's property list (null when none is open).
    std::shared_ptr<SdkPropertyItems> propertyItems() const;

    void setTimings(const Timings &timings);

public slots:
    void startCapture();
    void stopThread();
    void getCapillaroscopeImage();

signals:
    void captureDone(uchar *frame);
    void snapImage();
    void cameraSignalFailed();
    // A device of the kit stopped delivering frames without an error (true),
    // or delivers again (false); each change is announced once.
    void cameraStalled(bool stalled);

protected:
    void run() override;

private:
    // Under `mutex`: records index and, unless the capillaroscope is open
    // (false, nothing more), closes its camera and takes that device's name.
    bool selectDevice(int index);
    void initCapillaroscope();
    void initCapillaroscope(int width, int height);
    void openCapillaroscope(const QString &format, double fps, int width, int height, bool sized);
    bool initCapillaroscopeProperties();
    void closeCapillaroscope();
    void capillaroscopeLost();
    void grabKitFrame(const Timings &timings);
    void pollTrigger();
    void writeDeviceSettings() const;
    bool onCapillaroscopePath() const { return captureType == 1; }
    // One write to the capillaroscope's properties, nothing off its path;
    // write() false (refused) or throwing is logged, never passed on.
    template <typename Shown, typename Write>
    void writeProperty(const char *what, const Shown &shown, Write write);
    void writeValue(const char *what, const QUuid &item, int value);
    void writeAutomatic(const char *what, const QUuid &item, bool on);

    QString deviceName;
    std::atomic<bool> capillaroscopeOpen{false};
    bool triggerFailureReported = true;
    std::atomic<bool> lensCorrectionEnabled{false};
    std::unique_ptr<SdkGrabber> sdkGrabber;
    std::shared_ptr<SdkFrameHandlerSink> frameSink;
    std::shared_ptr<SdkPropertyItems> propertyItemList;
    std::shared_ptr<SdkSwitchInterface> colorEnhancementSwitch;
    std::shared_ptr<SdkRangeInterface> gpioIn;
    std::shared_ptr<SdkButtonInterface> gpioRead;
    bool triggerPressed = false;
    NVCGrabber *listener = nullptr;
    QNVC *sdkSignals = nullptr;
    std::atomic<int> contrast{100};
    std::atomic<bool> verticalFlip{false};
    std::atomic<bool> horizontalFlip{false};
    std::atomic<int> captureType{0};
    LiveLensCorrectionMaps lensMaps;
    QMutex lensHandoverMutex;
    LiveLensCorrectionMaps handedOverLens; // under lensHandoverMutex
    std::atomic<bool> lensHandedOver{false};
    int handedOverGeneration = 0; // under lensHandoverMutex
    int lensMapsGeneration = 0; // of lensMaps, capture thread
    std::atomic<int> lensGenerations{0}; // the last one given out
    std::atomic<bool> lastFrameAgain{false};
    std::atomic<int> liveReductionAllowed{1};
    std::atomic<bool> cameraFramesKept{false};
    LiveFrameTag deliveredTag; // under frameMutex
    NVCContrast contrastFilter;
    QMutex mutex;
    QMutex stateMutex;
    QWaitCondition captureCondition;
    QMutex frameMutex;
    LiveFrameBuffer frameBuffer;
    std::atomic<int> frameWidth{0};
    std::atomic<int> frameHeight{0};
    int deviceIndex = -1;
    std::atomic<bool> capturing{false};
    std::atomic<bool> stopRequested{false};

    Timings timings;
    CapillaroscopePropertyAccess propertyAccess;
    LiveFrameAdjuster adjuster; // capture thread
    cv::Mat scaledFrame; // SDK thread, 640 x 480 frames
    int missingPixels = 0; // capture thread
    bool kitDeviceLost = false;  // capture thread: the kit's device is gone and was reported
    // Capture thread: when the last frame of the kit arrived, and whether
    // its absence was reported.
    std::chrono::steady_clock::time_point lastKitFrame;
    // When the last picture for the view was made; capture thread.
    std::chrono::steady_clock::time_point lastPictureAt;
    bool kitStallReported = false;
    std::atomic<bool> sizeMismatchLogged{false};
    std::atomic<bool> deviceLost{false};
    // A camera failure is being reported; cleared by a good trigger read.
    std::atomic<bool> failureReported{false};
    bool sdkLibraryStarted = false;
};
