#include "capture/BrelvantaFrameGrabber.h"

#include "capture/CapillaroscopeCameraSettings.h"
#include "capture/CaptureLog.h"
#include "capture/KitLiveFullFrame.h"
#include "capture/NVCGrabber.h"
#include "capture/QNVC.h"
#include "platform/BackgroundJobs.h"
#include "platform/SettingsFile.h"
#include "platform/StartupTrace.h"
#include "platform/capture/CaptureKit.h"
#include "platform/capture/FramePacer.h"
#include "platform/capture/FrameTransform.h"
#include "platform/sdk/SdkAbsoluteValueInterface.h"
#include "platform/sdk/SdkButtonInterface.h"
#include "platform/sdk/SdkError.h"
#include "platform/sdk/SdkFrameHandlerSink.h"
#include "platform/sdk/SdkGrabber.h"
#include "platform/sdk/SdkLibrary.h"
#include "platform/sdk/SdkMemBuffer.h"
#include "platform/sdk/SdkPropertyElement.h"
#include "platform/sdk/SdkPropertyIds.h"
#include "platform/sdk/SdkPropertyItem.h"
#include "platform/sdk/SdkPropertyItems.h"
#include "platform/sdk/SdkRangeInterface.h"
#include "platform/sdk/SdkSwitchInterface.h"

#include <QDeadlineTimer>
#include <QDebug>

#include <opencv2/imgproc.hpp>

#include <cstring>

namespace {

const QStringList capillaroscopeNames{
    QStringLiteral("Varnoke 2.0MP Camera"),   QStringLiteral("Vevidad 5MP Cam"), QStringLiteral("Varnoke 5MP Cam"),
    QStringLiteral("Vevidad USB3.0 5MP CAM"), QStringLiteral("Varnoke USB3.0 CAM"), QStringLiteral("Brelvanta USB3.0 QV"),
    QStringLiteral("Brelvanta QV"),
};

// Tried in this order when the chosen camera does not open by its own name.
const QStringList fallbackOpenNames{
    QStringLiteral("Vevidad 5MP Cam"),     QStringLiteral("Varnoke 5MP Cam"), QStringLiteral("Vevidad USB3.0 5MP CAM"),
    QStringLiteral("Brelvanta USB3.0 QV"), QStringLiteral("Brelvanta QV"),    QStringLiteral("Varnoke USB3.0 CAM"),
};

const QStringList brightnessCameras{
    QStringLiteral("Vevidad USB3.0 5MP CAM"),
    QStringLiteral("Varnoke USB3.0 CAM"),
    QStringLiteral("Brelvanta USB3.0 QV"),
};

// Unlocks a sink buffer on every way out.
class BufferLock
{
public:
    explicit BufferLock(std::shared_ptr<SdkMemBuffer> buffer)
        : m_buffer(std::move(buffer))
    {
        m_buffer->lock();
    }
    ~BufferLock() { m_buffer->unlock(); }
    BufferLock(const BufferLock &) = delete;
    BufferLock &operator=(const BufferLock &) = delete;

private:
    std::shared_ptr<SdkMemBuffer> m_buffer;
};

} // namespace

bool isSupportedCaptureDevice(const QString &name)
{
    return capillaroscopeNames.contains(name);
}

BrelvantaFrameGrabber::BrelvantaFrameGrabber()
    : QThread(nullptr)
{
}

BrelvantaFrameGrabber::~BrelvantaFrameGrabber()
{
    {
        QMutexLocker state(&stateMutex);
        stopRequested = true;
        capturing = false;
        captureCondition.wakeAll();
    }
    capillaroscopeOpen = false;
    // The loop ends after its current pass; nothing below runs beside it.
    wait();
    terminateCamera();
    if (captureType == 1)
        qCDebug(lcCapture) << "Exit NVC";
    sdkGrabber.reset();
    delete sdkSignals;
    sdkSignals = nullptr;
    delete listener;
    listener = nullptr;
    if (sdkLibraryStarted)
        SdkLibrary::exitLibrary();
    frameSink.reset();
    propertyAccess.setItems(nullptr);
    propertyItemList.reset();
    colorEnhancementSwitch.reset();
    gpioIn.reset();
    gpioRead.reset();
    {
        QMutexLocker frame(&frameMutex);
        frameBuffer.release();
    }
    lensCorrectionEnabled = false;
    lensMaps.clear();
    {
        QMutexLocker handover(&lensHandoverMutex);
        handedOverLens.clear();
        lensHandedOver = false;
    }
    qCDebug(lcCapture) << "BrelvantaFrameGrabber" << "exits";
}

QString BrelvantaFrameGrabber::getDeviceName() const
{
    return deviceName;
}

void BrelvantaFrameGrabber::setTimings(const Timings &t)
{
    QMutexLocker state(&stateMutex);
    timings = t;
}

void BrelvantaFrameGrabber::setVerticalFlip(bool on)
{
    qCDebug(lcCapture) << "BrelvantaFrameGrabber::setVerticalFlip" << on;
    verticalFlip = on;
}

void BrelvantaFrameGrabber::setHorizontalFlip(bool on)
{
    horizontalFlip = on;
}

void BrelvantaFrameGrabber::updateContrast(int value)
{
    contrast = value;
    if (onCapillaroscopePath()) {
        contrastFilter.beginParamTransfer();
        contrastFilter.setContrast(value);
        contrastFilter.endParamTransfer();
    }
}

// ---- Opening and closing ------------------------------------------------

bool BrelvantaFrameGrabber::selectDevice(int index)
{
    deviceIndex = index;
    if (capillaroscopeOpen)
        return false;
    closeCapillaroscope();
    deviceName = CaptureKit::instance().deviceName(index);
    sizeMismatchLogged = false;
    missingPixels = 0;
    kitDeviceLost = false;
    kitStallReported = false;
    lastKitFrame = std::chrono::steady_clock::now();
    return true;
}

void BrelvantaFrameGrabber::initCamera(int index)
{
    QMutexLocker lock(&mutex);
    if (!selectDevice(index))
        return;
    qCDebug(lcCapture) << "Init Camera from Capture Thread :" << deviceName;
    CaptureKit &kit = CaptureKit::instance();

    if (isSupportedCaptureDevice(deviceName)) {
        captureType = 1;
        initCapillaroscope();
    } else {
        captureType = 0;
        kit.setUseCallback(true);
        int fixedWidth = 0, fixedHeight = 0;
        if (deviceName == QLatin1String("USB Capture HDMI+")) {
            kit.setIdealFramerate(index, 60);
            // Asked for by size: a device that offers larger (scaled) sizes
            // would otherwise open at its largest.
            kit.setupDevice(index, 1920, 1080);
            fixedWidth = 1920;
            fixedHeight = 1080;
        } else if (deviceName == QLatin1String("USB Capture HDMI 4K+")) {
            kit.setIdealFramerate(index, 30);
            kit.setupDevice(index, 3840, 2160);
            fixedWidth = 3840;
            fixedHeight = 2160;
        } else {
            kit.setupDevice(index);
        }
        // What the device really delivers wins over a size it is known for.
        const int w = kit.width(index), h = kit.height(index);
        frameWidth = w > 0 && h > 0 ? w : fixedWidth;
        frameHeight = w > 0 && h > 0 ? h : fixedHeight;
    }
    writeDeviceSettings();
}

void BrelvantaFrameGrabber::initCamera(int index, int width, int height)
{
    QMutexLocker lock(&mutex);
    if (!selectDevice(index))
        return;
    qCDebug(lcCapture) << "Init Camera from Capture Thread :" << deviceName << width << height;
    CaptureKit &kit = CaptureKit::instance();

    if (isSupportedCaptureDevice(deviceName)) {
        captureType = 1;
        initCapillaroscope(width, height);
        writeDeviceSettings();
        return;
    }
    captureType = 0;
    kit.setUseCallback(true);
    kit.setIdealFramerate(index, 60);
    kit.setupDevice(index, width, height);
    frameWidth = kit.width(index);
    frameHeight = kit.height(index);
}

void BrelvantaFrameGrabber::writeDeviceSettings() const
{
    // No device at that index: keep the stored choice.
    if (deviceName.isEmpty())
        return;
    SettingsFile s;
    s.setValue(QStringLiteral("Device/Device Name"), deviceName);
    s.setValue(QStringLiteral("Device/Frame_Width"), int(frameWidth));
    s.setValue(QStringLiteral("Device/Frame_Height"), int(frameHeight));
}

void BrelvantaFrameGrabber::initCapillaroscope()
{
    openCapillaroscope(QStringLiteral("RGB24 (2000x1500)"), 22, 2000, 1500, false);
}

void BrelvantaFrameGrabber::initCapillaroscope(int width, int height)
{
    Q_UNUSED(height)
    switch (width) {
    case 2592:
        openCapillaroscope(QStringLiteral("RGB24 (2592x1944)"), 15, 2592, 1944, true);
        break;
    case 1920:
        openCapillaroscope(QStringLiteral("RGB24 (1920x1080)"), 30, 1920, 1080, true);
        break;
    case 640:
        // The camera runs at 1600 x 1200; each frame is scaled down.
        openCapillaroscope(QStringLiteral("RGB32 (1600x1200)"), 33, 640, 480, true);
        break;
    default:
        openCapillaroscope(QStringLiteral("RGB24 (2000x1500)"), 22, 2000, 1500, true);
        break;
    }
}

void BrelvantaFrameGrabber::openCapillaroscope(const QString &format, double fps, int width, int height, bool sized)
{
    if (capillaroscopeOpen)
        return;
    if (!sdkLibraryStarted)
        sdkLibraryStarted = SdkLibrary::initLibrary();
    if (!sdkGrabber)
        sdkGrabber = SdkLibrary::createGrabber();

    // The SDK holds neither of them any more (closeCapillaroscope).
    delete listener;
    delete sdkSignals;
    sdkSignals = new QNVC;
    listener = new NVCGrabber(&sdkSignals);
    connect(sdkSignals, &QNVC::disconnectedDevice, this, [this] { capillaroscopeLost(); }, Qt::DirectConnection);

    frameSink = SdkFrameHandlerSink::create(SdkFrameType::RGB24, 5);
    frameSink->setSnapMode(false);
    if (sized)
        sdkGrabber->setSinkType(frameSink);

    // The chosen camera first, so that with two cameras attached the chosen
    // one opens; then the known names.
    bool opened = sdkGrabber->openDev(deviceName);
    for (int i = 0; !opened && i < fallbackOpenNames.size(); ++i)
        opened = fallbackOpenNames.at(i) != deviceName && sdkGrabber->openDev(fallbackOpenNames.at(i));
    if (opened)
        qCDebug(lcCapture) << "Device Open";

    sdkGrabber->addListener(listener, SdkGrabberListener::FrameReady | SdkGrabberListener::DeviceLost);
    sdkGrabber->setVideoFormat(format);
    sdkGrabber->setFPS(fps);
    frameSink->setSnapMode(false);
    sdkGrabber->setSinkType(frameSink);

    if (!initCapillaroscopeProperties()) {
        capillaroscopeOpen = false;
        return;
    }
    contrastFilter.beginParamTransfer();
    contrastFilter.setContrast(contrast);
    contrastFilter.setEnabled(true);
    contrastFilter.endParamTransfer();
    sdkGrabber->setDeviceFrameFilters(&contrastFilter);

    if (sdkGrabber->isDevValid()) {
        sdkGrabber->startLive(false);
        qCDebug(lcCapture) << "Video format:" << sdkGrabber->getVideoFormat();
    } else {
        qCDebug(lcCapture) << (sized ? "Error Opening NVC" : "Error Opening Tolvanix");
    }

    frameWidth = width;
    frameHeight = height;
    capillaroscopeOpen = true;
    deviceLost = false;
    failureReported = false;
    triggerFailureReported = true;
    triggerPressed = false;
    propertyAccess.setItems(propertyItemList);
    initUSB30Defaults();
    connect(sdkSignals, &QNVC::capillaroscopeImageReady, this, &BrelvantaFrameGrabber::getCapillaroscopeImage,
            Qt::DirectConnection);
}

bool BrelvantaFrameGrabber::initCapillaroscopeProperties()
{
    gpioIn.reset();
    gpioRead.reset();
    colorEnhancementSwitch.reset();
    propertyItemList = sdkGrabber ? sdkGrabber->getAvailableVCDProperties() : nullptr;
    if (!propertyItemList)
        return false;
    if (const auto gpio = propertyItemList->findItem(SdkPropertyIds::gpio)) {
        if (const auto input = gpio->findElement(SdkPropertyIds::gpioInput))
            gpioIn = input->rangeInterface();
        if (gpioIn) {
            if (const auto read = gpio->findElement(SdkPropertyIds::gpioRead))
                gpioRead = read->buttonInterface();
        }
        if (gpioIn && gpioRead)
            qCDebug(lcCapture) << "GPIO success!";
    }
    return true;
}

void BrelvantaFrameGrabber::closeCapillaroscope()
{
    if (!sdkGrabber)
        return;
    if (!sdkGrabber->isDevOpen()) {
        // Registered even when no camera opened: it is deleted on the next
        // opening and must not be called after that.
        if (listener)
            sdkGrabber->removeListener(listener, SdkGrabberListener::AllEvents);
        return;
    }
    try {
        sdkGrabber->stopLive();
        if (listener) {
            sdkGrabber->removeListener(listener, SdkGrabberListener::AllEvents);
            // A callback that still runs keeps the listener registered.
            int steps = 0;
            while (sdkGrabber->isListenerRegistered(listener) && steps++ < timings.listenerReleaseSteps)
                QThread::msleep(ulong(timings.listenerReleaseStepMs));
        }
        sdkGrabber->closeDev();
        qCDebug(lcCapture) << "NVC Killed";
    } catch (const std::exception &e) {
        qCDebug(lcCapture) << "NVC Cannot be Killed" << e.what();
    }
}

void BrelvantaFrameGrabber::terminateCamera()
{
    QMutexLocker lock(&mutex);
    qCDebug(lcCapture) << "Kill camera Requested:" << deviceIndex;
    if (captureType == 1) {
        qCDebug(lcCapture) << "Has device to kill";
        closeCapillaroscope();
    } else if (deviceIndex >= 0) {
        CaptureKit &kit = CaptureKit::instance();
        if (kit.isDeviceSetup(deviceIndex)) {
            qCDebug(lcCapture) << "Has device to kill VI";
            kit.stopDevice(deviceIndex);
            qCDebug(lcCapture) << "Killed";
        }
        qCDebug(lcCapture) << "Killed";
    }
    capillaroscopeOpen = false;
}

// ---- Capturing ----------------------------------------------------------

void BrelvantaFrameGrabber::waitForFrameDelivery()
{
    // Every frame is announced with `frameMutex` held.
    QMutexLocker frame(&frameMutex);
}

void BrelvantaFrameGrabber::startCapture()
{
    {
        QMutexLocker frame(&frameMutex);
        frameBuffer.allocate(frameWidth, frameHeight);
    }
    {
        QMutexLocker state(&stateMutex);
        capturing = true;
        captureCondition.wakeAll();
    }
    qCDebug(lcCapture) << "BrelvantaFrameGrabber::startCapture capturing:" << bool(capturing);
    if (onCapillaroscopePath()) {
        QMutexLocker lock(&mutex);
        if (sdkGrabber && sdkGrabber->isDevValid() && !sdkGrabber->isLive())
            sdkGrabber->startLive(false);
    }
}

void BrelvantaFrameGrabber::stopCapture()
{
    if (onCapillaroscopePath()) {
        QMutexLocker lock(&mutex);
        if (sdkGrabber)
            sdkGrabber->stopLive();
    }
    QMutexLocker state(&stateMutex);
    capturing = false;
    captureCondition.wakeAll();
}

void BrelvantaFrameGrabber::stopThread()
{
    qCDebug(lcCapture) << "stop Thread Signal Recieved";
    QMutexLocker state(&stateMutex);
    stopRequested = true;
    captureCondition.wakeAll();
}

void BrelvantaFrameGrabber::capillaroscopeLost()
{
    // On the SDK's thread, while closing may hold `mutex`: no waiting here.
    stopThread();
    capillaroscopeOpen = false;
    deviceLost = true;
    if (!failureReported.exchange(true))
        emit cameraSignalFailed();
}

void BrelvantaFrameGrabber::run()
{
    qCDebug(lcCapture) << "Capture Thread Started";
    // Passes are due one poll interval after the start of the one before, so
    // the work of a pass does not lower the rate of a fast camera.
    FramePacer pacer(FramePacer::Clock::duration::zero(), FramePacer::Clock::duration::zero());
    bool paced = false; // set up with the interval of the path on the first pass
    bool freshStart = true; // the wait for a frame starts again
    for (;;) {
        Timings pace;
        bool early = false; // a pass before its time keeps the schedule as it was
        {
            QMutexLocker state(&stateMutex);
            if (!capturing && !stopRequested) {
                qCDebug(lcCapture) << "Waiting on capture start...";
                while (!capturing && !stopRequested)
                    captureCondition.wait(&stateMutex);
                qCDebug(lcCapture) << "Starting capture";
                paced = false;
                freshStart = true;
                // A frame from before the stop is not shown again.
                lastFrameAgain = false;
            }
            if (stopRequested)
                break;
            pace = timings;
            const std::chrono::milliseconds interval(onCapillaroscopePath() ? pace.triggerPollMs : pace.framePollMs);
            if (!paced || pacer.period() != interval) {
                pacer = FramePacer(interval, FramePacer::Clock::duration::zero());
                pacer.restart(FramePacer::Clock::now() + interval);
                paced = true;
            }
            // The pause before the pass; a stop, or a frame to deliver
            // again, cuts it short.
            while (capturing && !stopRequested && !lastFrameAgain) {
                const auto left = pacer.due() - FramePacer::Clock::now();
                if (left <= FramePacer::Clock::duration::zero())
                    break;
                captureCondition.wait(&stateMutex, QDeadlineTimer(left, Qt::PreciseTimer));
            }
            if (stopRequested)
                break;
            if (!capturing)
                continue;
            early = pacer.due() > FramePacer::Clock::now();
        }
        {
            QMutexLocker lock(&mutex);
            if (freshStart) {
                lastKitFrame = std::chrono::steady_clock::now();
                freshStart = false;
            }
            // A failing pass must not end the thread (nor the program).
            try {
                if (onCapillaroscopePath()) {
                    lastFrameAgain = false;
                    pollTrigger();
                } else {
                    grabKitFrame(pace);
                }
            } catch (const std::exception &e) {
                qCDebug(lcCapture) << "unhandled exception" << e.what();
            } catch (...) {
                qCDebug(lcCapture) << "unhandled exception";
            }
        }
        if (!early)
            pacer.advance(FramePacer::Clock::now());
    }
    qCDebug(lcCapture) << "BrelvantaFrameGrabber::run" << "Capture Thread Stopped";
}

void BrelvantaFrameGrabber::grabKitFrame(const Timings &pace)
{
    CaptureKit &kit = CaptureKit::instance();
    const auto now = std::chrono::steady_clock::now();
    // Taken before the frame's state is read: a switch asks after setting it.
    const bool again = lastFrameAgain.exchange(false);
    const bool fresh = kit.isFrameNew(deviceIndex);
    if (!fresh && (!again || kitDeviceLost)) {
        // An unplugged camera is reported once, not shown as a frozen picture.
        if (!kitDeviceLost && kit.isDeviceLost(deviceIndex)) {
            kitDeviceLost = true;
            qCWarning(lcCapture) << "The capture device is gone:" << deviceName;
            emit cameraSignalFailed();
        } else if (!kitDeviceLost && !kitStallReported && now - lastKitFrame >= std::chrono::milliseconds(pace.stallMs)) {
            // Nothing failed, nothing arrives: the last frame must not pass for live.
            kitStallReported = true;
            qCWarning(lcCapture) << "The capture device delivers no frames:" << deviceName;
            emit cameraStalled(true);
        }
        return;
    }
    if (fresh) {
        lastKitFrame = now;
        if (kitStallReported) {
            kitStallReported = false;
            emit cameraStalled(false);
        }
    }
    const int w = kit.width(deviceIndex), h = kit.height(deviceIndex);
    if (lensHandedOver) {
        LiveLensCorrectionMaps retired;
        {
            QMutexLocker lock(&lensHandoverMutex);
            retired = std::move(lensMaps);
            lensMaps = std::move(handedOverLens);
            lensMapsGeneration = handedOverGeneration;
            handedOverLens.clear();
            lensHandedOver = false;
        }
        // Letting 50 MB of maps go is a few milliseconds of unmapping: not
        // between two live frames.
        if (!retired.isEmpty())
            BackgroundJobs::withoutStop("memory let go", [retired]() mutable { retired.clear(); });
    }
    // With the lens correction the kit hands out its frame as it is kept
    // (upright, blue first), and the one remap does the swap and the flips.
    const bool lens = lensCorrectionEnabled && lensMaps.fitTo(w, h);
    // Read once: the frame and what makes it at full size take the same.
    KitLiveFullFrame::Steps steps;
    steps.turn = verticalFlip;
    steps.mirror = horizontalFlip;
    steps.contrast = contrast;
    // Made at half the size for the view, from the kit's frame held as it
    // was handed out: it makes the frame at full size on demand. Held too
    // while a recording takes the camera's frames.
    const bool half = liveReductionAllowed == 2 && w % 2 == 0 && h % 2 == 0 && (!lens || lensMaps.halves(w, h));
    const bool keep = half || cameraFramesKept;
    const std::shared_ptr<const unsigned char> held = keep ? kit.heldPixels(deviceIndex) : nullptr;
    const uchar *pixels = keep ? held.get() : lens ? kit.pixels(deviceIndex, false, true) : nullptr;
    QMutexLocker frame(&frameMutex);
    const bool fits = !frameBuffer.isNull() && frameBuffer.width() == w && frameBuffer.height() == h;
    // While recording, a new frame of the camera that comes too soon after
    // the last picture goes to the recording alone. A repeat, or a frame of
    // other lens maps or of another size, is always shown: the user waits
    // for it.
    const int shownW = half ? w / 2 : w, shownH = half ? h / 2 : h;
    // Pictures are paced by the frames' own times, which the recording and
    // the view see (below); a held frame has been handed out already.
    const std::chrono::steady_clock::time_point heldAt = held ? kit.frameTime(deviceIndex) : now;
    const bool recordingOnly = cameraFramesKept && fresh && !again && held
                               && deliveredTag.lensGeneration == (lens ? lensMapsGeneration : 0)
                               && deliveredTag.reduction == (half ? 2 : 1)
                               && (heldAt.time_since_epoch().count() != 0 ? heldAt : now) - lastPictureAt
                                      < recordingPictureInterval(qint64(shownW) * shownH);
    bool delivered = pixels != nullptr;
    if (!lens && !keep) {
        // Without it the kit writes its frame into the buffer turned,
        // swapped, mirrored and levelled in one pass.
        FrameTransform steps;
        steps.swapRedBlue = true;
        steps.turnRows = !verticalFlip;
        steps.mirror = horizontalFlip;
        const int levels = contrast;
        steps.scaleLevels = levels != 100;
        LiveFrameAdjuster::contrastFactors(levels, steps.alpha, steps.beta);
        delivered = fits ? kit.copyPixels(deviceIndex, steps, frameBuffer.data(), w, h)
                         : kit.pixels(deviceIndex, true, !verticalFlip) != nullptr;
    }
    if (!delivered) {
        frame.unlock();
        // Skip the frame; a device that keeps failing is reported once.
        if (fresh && ++missingPixels == pace.missingPixelsLimit) {
            qCWarning(lcCapture) << "The capture device delivers no pixel data:" << deviceName;
            emit cameraSignalFailed();
        }
        return;
    }
    missingPixels = 0;
    if (!fits) {
        if (!sizeMismatchLogged)
            qCWarning(lcCapture) << "Frame of" << w << "x" << h << "does not fit the live frame buffer; dropped";
        sizeMismatchLogged = true;
        return;
    }
    std::shared_ptr<const LiveFullFrame> full;
    if (recordingOnly) {
        // The frame buffer keeps the picture made before.
        full = std::make_shared<KitLiveFullFrame>(held, w, h, steps,
                                                  lens ? lensMaps.snapshot() : LiveLensCorrectionMaps());
    } else if (keep) {
        // The view's frame from the held one: the very frame the tag keeps.
        if (lens) {
            adjuster.processLens(pixels, w, h, true, steps.turn, steps.contrast, steps.mirror, lensMaps,
                                 frameBuffer.data(), half);
        } else {
            FrameTransform shown = KitLiveFullFrame::uprightSteps(steps);
            shown.step = half ? 2 : 1;
            shown.apply(pixels, frameBuffer.data(), w, h);
        }
        // The maps as they were used, folds included.
        full = std::make_shared<KitLiveFullFrame>(held, w, h, steps,
                                                  lens ? lensMaps.snapshot() : LiveLensCorrectionMaps());
    } else if (lens) {
        adjuster.processLens(pixels, w, h, true, steps.turn, steps.contrast, steps.mirror, lensMaps, frameBuffer.data());
    }
    deliveredTag.lensGeneration = lens ? lensMapsGeneration : 0;
    deliveredTag.repeated = !fresh;
    deliveredTag.reduction = half ? 2 : 1;
    deliveredTag.full = std::move(full);
    // The device's own time for the frame: this pass may find it late (a
    // pass over a large frame takes longer than the camera's period).
    const std::chrono::steady_clock::time_point deliveredAt = kit.frameTime(deviceIndex);
    const std::chrono::steady_clock::time_point frameAt = deliveredAt.time_since_epoch().count() != 0 ? deliveredAt : now;
    deliveredTag.recordingOnly = recordingOnly;
    if (!recordingOnly)
        lastPictureAt = frameAt;
    deliveredTag.capturedAtMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(frameAt.time_since_epoch()).count();
    static std::atomic<bool> traced{false};
    if (!traced.exchange(true))
        qCDebug(startupTrace) << "live frame captured";
    emit captureDone(frameBuffer.data());
    // The receivers took what they keep: the camera's frame is not held
    // here until the next one (the kit makes a new one while all are held).
    deliveredTag.full.reset();
}

void BrelvantaFrameGrabber::getCapillaroscopeImage()
{
    const std::shared_ptr<SdkFrameHandlerSink> sink = frameSink;
    const std::shared_ptr<SdkMemBuffer> buffer = sink ? sink->getLastAcqMemBuffer() : nullptr;
    if (!buffer)
        return;
    BufferLock locked(buffer);
    try {
        if (!buffer->getPtr() || buffer->frameType() != SdkFrameType::RGB24)
            return;
        QMutexLocker frame(&frameMutex);
        // A frame before startCapture (or after stopCapture) is dropped.
        if (!capturing || frameBuffer.isNull())
            return;
        const int w = frameBuffer.width(), h = frameBuffer.height();
        const uchar *source = buffer->getPtr();
        if (buffer->width() != w || buffer->height() != h) {
            if (w == 640 && h == 480 && buffer->width() == 1600 && buffer->height() == 1200) {
                // In stripes of 2 rows in 5, each small enough for OpenCV
                // to keep on this thread: its pool would spin after every
                // frame. The factor stays 2.5 in each, so the result is
                // that of one resize.
                const cv::Mat whole(1200, 1600, CV_8UC3, const_cast<uchar *>(source));
                scaledFrame.create(480, 640, CV_8UC3);
                for (int y = 0; y < 480; y += 32) {
                    cv::Mat stripe = scaledFrame.rowRange(y, y + 32);
                    cv::resize(whole.rowRange(y * 5 / 2, (y + 32) * 5 / 2), stripe, stripe.size(), 0, 0,
                               cv::INTER_LINEAR);
                }
                source = scaledFrame.data;
            } else {
                if (!sizeMismatchLogged)
                    qCWarning(lcCapture) << "Camera frame of" << buffer->width() << "x" << buffer->height()
                               << "does not fit the live frame buffer; dropped";
                sizeMismatchLogged = true;
                return;
            }
        }
        FrameTransform t;
        t.swapRedBlue = true;
        t.turnRows = !verticalFlip;
        t.mirror = horizontalFlip;
        t.apply(source, frameBuffer.data(), w, h);
        deliveredTag = LiveFrameTag();
        emit captureDone(frameBuffer.data());
    } catch (...) {
        qCDebug(lcCapture) << "unhandled exception";
    }
}

void BrelvantaFrameGrabber::pollTrigger()
{
    if (!sdkGrabber || !sdkGrabber->isDevOpen() || !gpioRead || !gpioIn)
        return;
    try {
        gpioRead->push();
        const int value = gpioIn->getValue();
        triggerFailureReported = false;
        if (!deviceLost)
            failureReported = false;
        if (value == 1) {
            if (!triggerPressed) {
                qCDebug(lcCapture) << "Image Snapped";
                emit snapImage();
            }
            triggerPressed = true;
        } else {
            triggerPressed = false;
        }
    } catch (const std::exception &e) {
        qCDebug(lcCapture) << "Error getting trigger input" << e.what();
        if (!triggerFailureReported) {
            capillaroscopeOpen = false;
            // Not again when the camera's loss is being reported.
            if (!failureReported.exchange(true))
                emit cameraSignalFailed();
            triggerFailureReported = true;
        }
    }
}

bool BrelvantaFrameGrabber::setLensCorrectionMaps(const cv::Mat &map1, const cv::Mat &map2)
{
    QMutexLocker lock(&mutex);
    {
        // Newer than any maps handed over before.
        QMutexLocker handover(&lensHandoverMutex);
        handedOverLens.clear();
        lensHandedOver = false;
    }
    if (!lensMaps.assign(map1, map2, frameWidth, frameHeight))
        return false;
    lensMapsGeneration = ++lensGenerations;
    return true;
}

void BrelvantaFrameGrabber::lensSourceFlips(bool &mirrored, bool &turned) const
{
    // As the frame's processLens reads them.
    double alpha = 1.0, beta = 0.0;
    const int levels = contrast;
    if (levels != 100)
        LiveFrameAdjuster::contrastFactors(levels, alpha, beta);
    mirrored = horizontalFlip;
    turned = verticalFlip && LiveLensCorrectionMaps::canScaleLevels(alpha, beta);
}

int BrelvantaFrameGrabber::installLensCorrectionMaps(const LiveLensCorrectionMaps &maps)
{
    if (!maps.fits(frameWidth, frameHeight))
        return 0;
    QMutexLocker lock(&lensHandoverMutex);
    handedOverLens = maps;
    handedOverGeneration = ++lensGenerations;
    lensHandedOver = true;
    return handedOverGeneration;
}

std::chrono::milliseconds BrelvantaFrameGrabber::recordingPictureInterval(qint64 pixels)
{
    constexpr qint64 picturesPerSecond = 20;
    constexpr qint64 pixelsPerSecond = 30'000'000;
    return std::chrono::milliseconds(std::max(1000 / picturesPerSecond, std::max<qint64>(0, pixels) * 1000 / pixelsPerSecond));
}

void BrelvantaFrameGrabber::setLiveReduction(int reduction)
{
    liveReductionAllowed = reduction == 2 ? 2 : 1;
}

void BrelvantaFrameGrabber::deliverLastFrameAgain()
{
    if (onCapillaroscopePath())
        return;
    lastFrameAgain = true;
    // Under the lock the pause checks the flag in: the wake is not lost.
    QMutexLocker state(&stateMutex);
    captureCondition.wakeAll();
}

// ---- Capillaroscope camera properties -----------------------------------

std::shared_ptr<SdkPropertyItems> BrelvantaFrameGrabber::propertyItems() const
{
    return propertyAccess.items();
}

template <typename Shown, typename Write>
void BrelvantaFrameGrabber::writeProperty(const char *what, const Shown &shown, Write write)
{
    if (!onCapillaroscopePath())
        return;
    try {
        if (!write())
            qCDebug(lcCapture) << "Camera property not written:" << what << shown;
    } catch (const std::exception &e) {
        qCDebug(lcCapture) << "Camera property not written:" << what << e.what();
    }
}

void BrelvantaFrameGrabber::writeValue(const char *what, const QUuid &item, int value)
{
    writeProperty(what, value, [&] { return propertyAccess.setValue(item, value); });
}

void BrelvantaFrameGrabber::writeAutomatic(const char *what, const QUuid &item, bool on)
{
    writeProperty(what, on, [&] { return propertyAccess.setAutomatic(item, on); });
}

void BrelvantaFrameGrabber::setAEMode(bool on)
{
    writeAutomatic("automatic exposure", SdkPropertyIds::exposure, on);
}

void BrelvantaFrameGrabber::setWBMode(bool on)
{
    writeAutomatic("automatic white balance", SdkPropertyIds::whiteBalance, on);
}

void BrelvantaFrameGrabber::setAutoGain(bool on)
{
    writeAutomatic("automatic gain", SdkPropertyIds::gain, on);
}

void BrelvantaFrameGrabber::setGainValue(int value)
{
    writeValue("gain", SdkPropertyIds::gain, value);
}

void BrelvantaFrameGrabber::setTimeValue(int milliseconds)
{
    writeProperty("exposure time", milliseconds, [&] {
        const auto element = propertyAccess.element(SdkPropertyIds::exposure, SdkPropertyIds::valueElement);
        const auto seconds = element ? element->absoluteValueInterface() : nullptr;
        return seconds && seconds->setValue(milliseconds / 1000.0);
    });
}

void BrelvantaFrameGrabber::setAETargetValue(int value)
{
    writeProperty("exposure target", value, [&] {
        const auto element = propertyAccess.elementNamed(SdkPropertyIds::exposure, SdkPropertyIds::autoReferenceName);
        if (!element)
            return true; // the camera has none: nothing to write
        qCDebug(lcCapture) << "Found Auto Reference";
        const auto range = element->rangeInterface();
        return range && range->setValue(value);
    });
}

void BrelvantaFrameGrabber::setDenoise(int value)
{
    writeValue("denoise", SdkPropertyIds::denoise, value);
}

void BrelvantaFrameGrabber::setSharpness(int value)
{
    writeValue("sharpness", SdkPropertyIds::sharpness, value);
}

void BrelvantaFrameGrabber::setSaturation(int value)
{
    writeValue("saturation", SdkPropertyIds::saturation, value);
}

void BrelvantaFrameGrabber::setGamma(int value)
{
    writeValue("gamma", SdkPropertyIds::gamma, value);
}

void BrelvantaFrameGrabber::setContrast(int value)
{
    writeValue("contrast", SdkPropertyIds::contrast, value);
}

void BrelvantaFrameGrabber::setBrightness(int value)
{
    if (!onCapillaroscopePath())
        return;
    qCDebug(lcCapture) << "BrelvantaFrameGrabber::setBrightness" << deviceName;
    if (brightnessCameras.contains(deviceName))
        writeValue("brightness", SdkPropertyIds::brightness, value);
}

void BrelvantaFrameGrabber::setHue(int value)
{
    writeValue("hue", SdkPropertyIds::hue, value);
}

void BrelvantaFrameGrabber::setColorEnhancement(bool on)
{
    // A camera without the switch is left alone without a word.
    writeProperty("color enhancement", on, [&] {
        const auto item = propertyAccess.itemNamed(SdkPropertyIds::colorEnhancementName);
        if (!item)
            return true;
        qCDebug(lcCapture) << "Found Color Enhancement";
        const auto element = item->findElement(SdkPropertyIds::valueElement);
        colorEnhancementSwitch = element ? element->switchInterface() : nullptr;
        if (colorEnhancementSwitch)
            colorEnhancementSwitch->setSwitch(on);
        return true;
    });
}

int BrelvantaFrameGrabber::readExposureValue(bool automatic)
{
    if (!onCapillaroscopePath())
        return 0;
    try {
        if (automatic) {
            const auto element
                = propertyAccess.elementNamed(SdkPropertyIds::exposure, SdkPropertyIds::autoReferenceName);
            const auto range = element ? element->rangeInterface() : nullptr;
            if (element)
                qCDebug(lcCapture) << "Found Auto Reference";
            return range ? range->getValue() : 0;
        }
        const auto element = propertyAccess.element(SdkPropertyIds::exposure, SdkPropertyIds::valueElement);
        const auto seconds = element ? element->absoluteValueInterface() : nullptr;
        // The fraction is cut off; the small bias keeps a value set in whole
        // milliseconds (1.001 s is stored as 1.000999...) from reading one less.
        return seconds ? int(seconds->getValue() * 1000.0 + 1e-6) : 0;
    } catch (const std::exception &e) {
        qCDebug(lcCapture) << "Camera property not read: exposure" << e.what();
        return 0;
    }
}

void BrelvantaFrameGrabber::initUSB30Defaults()
{
    if (!onCapillaroscopePath())
        return;
    qCDebug(lcCapture) << "BrelvantaFrameGrabber::initUSB30Defaults";
    const CapillaroscopeCameraSettings stored = CapillaroscopeCameraSettings::loadAndStore();
    setAEMode(stored.autoBrightness);
    if (stored.autoBrightness)
        setAETargetValue(stored.exposure);
    else
        setTimeValue(stored.exposure);
    setAutoGain(false);
    setWBMode(true);
    setGainValue(stored.gain);
    setDenoise(stored.denoise);
    setSaturation(100);
    setSharpness(stored.sharpness);
    setGamma(stored.gamma);
    setBrightness(190);
    setContrast(30);
}
