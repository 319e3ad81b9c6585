#pragma once

#include "capture/ContrastAdjustmentVideo.h"
#include "capture/LiveFrameTag.h"
#include "capture/LiveLensCorrectionMaps.h"

#include <QFuture>
#include <QMutex>
#include <QThreadPool>
#include <QObject>
#include <QSize>
#include <QString>

#include <opencv2/core.hpp>

#include <functional>
#include <memory>

class BrelvantaFrameGrabber;

// First-run properties of the capillaroscope camera.
struct NVCDeviceDefaults
{
    bool whiteBalanceAuto = true;
    bool exposureAuto = true;
    bool gainAuto = false;
    int gain = 6;
    int exposureTimeMs = 30;
    int exposureTarget = 160;
};

// What the camera layer holds of the live capture: it owns the capture thread
// and its "Video Adjustment" dialog, passes the thread's frames and events on
// as its own signals, and stops the thread with a bounded wait. A thread that
// does not end is reported with cameraClosingFailure and left alone for the
// restart: ending it by force could leave its locks held.
class BrelvantaVideoHandler : public QObject
{
    Q_OBJECT

public:
    // The pacing of stopCameraThread; tests shorten it.
    struct StopTimings
    {
        int attemptWaitMs = 100;
        int attempts = 26;
    };

    // Takes the grabber given (tests) or makes its own.
    explicit BrelvantaVideoHandler(BrelvantaFrameGrabber *grabber = nullptr);
    ~BrelvantaVideoHandler() override;

    void initCamera(int index);
    void initCamera(int index, int width, int height);
    int getFrameWidth() const;
    int getFrameHeight() const;
    bool isCapturing() const;
    // See BrelvantaFrameGrabber: the size of the frame being delivered, read
    // inside a receiver of updateVideoSignal; and the wait for a frame in flight.
    QSize deliveredFrameSize() const;
    LiveFrameTag deliveredFrameTag() const;
    void waitForFrameDelivery();

    void stopCameraThread();
    // See BrelvantaFrameGrabber::setLiveReduction.
    void setLiveReduction(int reduction);
    // See BrelvantaFrameGrabber::setCameraFramesKept.
    void setCameraFramesKept(bool on);
    // Off: at once, and a switch-on still loading is dropped. On: false at
    // once without a map file; otherwise the maps are read and fitted to the
    // frame on a worker thread while the live picture goes on uncorrected,
    // and lensCorrectionReady tells how it ended. Either way the camera's
    // last frame is delivered again as the correction now has it, without
    // waiting for the camera's next. A camera or resolution
    // chosen meanwhile drops the load (lensCorrectionDropped).
    bool setLensCorrection(bool on);
    // Chained to the making of the maps on the lens load thread: once made
    // gives true, the maps are read and fitted there for the frame as it is
    // now and handed over to the capture thread, which is woken for them;
    // the next setLensCorrection(true) only says so (lensCorrectionReady
    // before it returns). Any switch, another camera or the end of capture
    // before the hand-over stops it. The future given back ends after it,
    // with made's result.
    QFuture<bool> prepareLensCorrection(const QFuture<bool> &made);
    bool isLensCorrectionLoading() const;
    // The generation of the maps the last switch-on handed over (the frames
    // they correct carry it in their tag); 0 while the correction is off.
    int lensGeneration() const { return lensGenerationOn; }
    // Reads the two maps; runs on a worker thread. Tests hold it back.
    using LensMapLoader = std::function<bool(cv::Mat &, cv::Mat &)>;
    void setLensMapLoader(LensMapLoader loader);
    struct LensMapsGiven;
    // The work a switch-on waits for: the maps made, or read, and fitted to
    // the frame. One thread at the window's priority: on a busy machine a
    // lowered one made the user wait ten times the work, and it never
    // waits behind a map file being written or other work of the shared pool.
    static QThreadPool *lensLoadThread();
    // The map files' writes, one after the other. At the window's priority:
    // on a busy machine a lowered write went on for several times as long,
    // and the live picture stalled more often all that while.
    static QThreadPool *lensThread();
    void initDeviceProperties(NVCDeviceDefaults defaults);
    void setAdjustmentContrast(int value);
    void videoPin();

    virtual void showAdjustment(const QString &mode);
    virtual void loadAdjustmentMode(const QString &mode);
    virtual void loadFlipMode(const QString &mode);
    virtual void createAdjustmentDialog();
    virtual void deleteAdjustmentDialog();

    BrelvantaFrameGrabber *grabber() const;
    void setStopTimings(const StopTimings &timings) { stopTimings = timings; }

    int deviceIndex = -1;
    ContrastAdjustmentVideo *adjustmentDialog = nullptr;

signals:
    void updateVideoSignal(uchar *frame);
    void snapImage();
    void cameraSignalFailed();
    void cameraClosingFailure();
    void cameraStalled(bool stalled);
    void lensCorrectionReady(bool corrected);
    void lensCorrectionDropped();

public slots:
    void startTracking();
    void stopTracking();
    void notifyMainWindow();

private:
    // The capture thread asks for the frame size while the GUI thread lets
    // the grabber go: the pointer changes under this lock only.
    mutable QMutex grabberMutex;
    BrelvantaFrameGrabber *frameGrabber = nullptr;
    // The grabber the frames come from; kept when frameGrabber is let go,
    // since a frame may still be on its way from it.
    BrelvantaFrameGrabber *deliveringGrabber = nullptr;
    bool threadStopped = false;
    StopTimings stopTimings;
    // Each switch of the lens correction counts on: a load that finds the
    // count moved on was overtaken and is dropped.
    int lensRequest = 0;
    bool lensLoading = false;
    int lensGenerationOn = 0;
    LensMapLoader lensMapLoader;
    struct PreparedLens;
    // Shared with the load thread, which may outlive this handler.
    std::shared_ptr<PreparedLens> preparedLens;
    // Likewise: the maps of the last load, as given to it.
    std::shared_ptr<LensMapsGiven> lensMapsGiven;
    LensMapLoader currentLensMapLoader() const;
    // The preparation so far, no longer to be handed over.
    std::shared_ptr<PreparedLens> takePreparedLens();
    void forgetPreparedLens();
    static void releaseElsewhere(std::shared_ptr<PreparedLens> prepared);
    // The maps to the grabber, the correction on and the capture thread
    // woken for the camera's last frame; their generation, 0 when refused.
    int handOverLens(const LiveLensCorrectionMaps &maps);
    static int handOverLens(BrelvantaFrameGrabber *grabber, const LiveLensCorrectionMaps &maps);
    void dropLensLoad();
};
