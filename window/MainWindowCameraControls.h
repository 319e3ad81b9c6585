#pragma once

#include "camerahead/CameraHeadTiming.h"
#include "imaging/LensCalibrationTable.h"
#include "widgets/Prompt.h"
#include "window/MainwindowMeasurements.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPointer>

#include <atomic>
#include <memory>
#include <optional>

class CameraControls;
class FocusStacking;
class FocusStackingWidget;
class NVCProperties;
class QLabel;
class QSplashScreen;
class QTimer;

// The camera layer of the main window: the life of the capture device
// (detection, choice, switching on, restart, resolution), the live view
// (play, freeze, stop) and video recording from the capture bar. Its
// definitions are spread by concern:
//   MainWindowCameraControls.cpp              start, live view, recording
//   MainWindowCameraControlsDevice.cpp        the capture device, playing it
//   MainWindowCameraControlsHead.cpp          the camera head, its panels,
//                                             magnification and lens correction
//   MainWindowCameraControlsFocusStacking.cpp focus stacking
class MainWindowCameraControls : public MainwindowMeasurements
{
    // Its own texts are translated under its own name.
    Q_DECLARE_TR_FUNCTIONS(MainWindowCameraControls)

public:
    MainWindowCameraControls();
    ~MainWindowCameraControls() override;

    void saveFocusStackingImage(QImage image) override;
    void openCameraSettings() override;
    bool checkLensCorrection(QImage *picture) override;
    std::function<void(QImage *picture)> lensCorrectionFor(const QSize &size) override;
    QFuture<bool> calibrateLens(const QSize &pictureSize) override;
    void hideCameraControlWidgets() override;
    void disconnectCameraControls() override;
    void setCameraControlsProtected(bool protect) override;
    void updateAutoCalibrationError() override;
    double cameraMagnificationFactor() override;
    void placeCameraControlsPanel(bool inDxfWindow) override;
    void terminateCamera() override;
    bool capillaroscopeLive() const override;
    void openCapillaroscopeProperties() override;
    void initCameraView(int width, int height) override;
    void initImageView() override;
    void deleteImageView() override;
    void rescaleCalibrationForFrameWidth() override;
    void cameraZoomIn(bool fast) override;
    void cameraZoomOut(bool fast) override;
    void dxfLiveEnabled() override;
    void dxfLiveDisabled() override;
    void resetAutoCalibrationError() override;
    void restartSoftware() override;
    void overlayLiveEnabled() override;
    void overlayLiveDisabled() override;
    void enableFocusStackingGUI(bool on) override;
    void playVideo() override;
    void stopVideo() override;
    void pauseVideo() override;
    void playPauseVideoSwitch() override;
    void detectSettingsDevice() override;
    void automaticallyDetectDevice() override;
    void capillaroscopyDeviceFailure() override;
    void changeResolution(int width, int height) override;
    void videoPin() override;
    void chooseDevice() override;
    void enableRecording() override;
    void displayRecording() override;
    void stopVideoRecording() override;
    void recordVideo(bool on) override;
    void cameraFailure() override;
    void changeCameraSettings() override;
    void setAutoMagnification(double fieldWidth, double magnification, int model) override;
    // Whether a report of the head is the magnification and calibration in force already.
    bool headMagnificationInForce(double fieldWidth, double magnification, int model);
    void processAutomatedFocusStacking() override;
    void initializeautomatedFS() override;
    void automateFocusStacking() override;
    void cameraSettings(bool on) override;
    void cameraSettingsControlsEnabled() override;
    void focusStacking(bool on) override;
    void changeFocus(bool near) override;
    void focusStackingControlsEnabled() override;
    void q54resolutionChanged() override;
    void resetQ54CameraValues() override;
    void switchOnCamera() override;
    void restartCamera() override;
    void removeCaptureController() override;
    void resultImageStacking(QImage &result) override;

    QSplashScreen *searchingSplash = nullptr;
    int deviceCount = 0;

    // Recording from the capture bar.
    QTimer *recordingTimer = nullptr;
    int recordingMinutes = 0;
    int recordingSeconds = 0;
    bool recordingStartFailed = false;

    // The waits of a camera restart and of a detection that stops a
    // recording; tests shorten them.
    int restartPauseMs = 500;
    int recordingStopWaitMs = 1000;
    int recordingEnableDelayMs = 1000;

    // A picture that is not live says so over it: a camera unplugged,
    // stalled or not started. A camera unplugged is watched for, and
    // restarted when the same device is back.
    QLabel *liveStateBanner = nullptr;
    QTimer *deviceReturnWatch = nullptr;
    QString lostDeviceName;
    // The open message about the loss, closed when the camera is back.
    Prompt::OpenMessage lostMessage;
    int deviceWatchMs = 1000;
    // A recording goes on through the return of its lost camera: the
    // restart that brings the camera back leaves it running, and once the
    // camera is live again it goes on in the same file when the frames are
    // of its size, else it ends and says why.
    bool recordingThroughRestart = false;
    qint64 recordingLostAtMs = -1; // of the recorder's clock
    void restartReturnedCamera();
    void settleRecordingThroughRestart();
    // Shown over the live picture for a while: the recording's news.
    void showRecordingNotice(const QString &text);
    int recordingNoticeMs = 10000;
    void captureDeviceLost();
    void captureDeviceStalled(bool stalled);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The camera head's silence, shown in the status bar until it answers.
    QLabel *headStatusLabel = nullptr;
    void showHeadAnswering(bool answering);
    // A recording whose file could not be written: where, why, and what is left.
    void reportRecordingFailure(const QString &path, const QString &reason, bool kept);
    // A recording the program's last end cut off is mended beside the
    // window, and the user told how it went.
    void mendUnfinishedRecording() override;
    // Lens-correction maps set aside as unreadable (at start by the
    // preload, on a worker thread): each said with its reason.
    void tellRefusedLensMaps();


    // The camera head: shared by camera-settings and focus-stacking mode,
    // none while neither is on.
    CameraControls *cameraControls = nullptr;
    bool cameraFailurePending = false;
    bool automatedFocusStackingRunning = false;
    // The engine of the running automated run while it gathers frames;
    // none otherwise.
    std::unique_ptr<FocusStacking> automatedFocusStacking;
    // The run's frames are read and stacked on the pool; set, it stops there.
    std::shared_ptr<std::atomic<bool>> automatedStackingStop;
    void automatedStackingEnded(const QImage &result);
    // The focus-stacking list was emptied: the live picture comes back,
    // unless a still picture holds measurements not yet saved.
    void focusStackingListCleared();
    bool saveAutomatedFrames = false;
    // The picture browser's focus-stacking window while the mode is on.
    QPointer<FocusStackingWidget> focusStackingWidget;
    // Open while the user edits the live capillaroscope's properties.
    QPointer<NVCProperties> capillaroscopeProperties;
    // Given to each new controller; tests shorten the waits.
    CameraHeadTiming cameraHeadTiming;
    // After a resolution change the head restarts before it is reset.
    int resolutionResetDelayMs = 9000;

private:
    // A magnification the head reported while the user is asked about an
    // earlier one; only the newest is kept.
    struct HeadReport
    {
        double fieldWidth;
        double magnification;
        int model;
    };
    bool headReportAsking = false;
    std::optional<HeadReport> headReportWaiting;
    // The shared first steps of the two detections; false when detection must not run.
    bool prepareDetection();
    // The device names of the capture kit, and the product they point to.
    QStringList listCaptureDevices();
    void initiateProduct(int categoryCode, const QString &categoryName, bool capillaroscope);
    void setLiveAppearance(bool live);
    // Read from their files once: every open of a picture shows one again.
    QIcon liveIcon;
    QIcon frozenIcon;
    void enableCameraPin();
    // Releases the handler at once (the window is going).
    void releaseCameraNow();
    void showLiveState(const QString &text);
    void hideLiveState();
    // The banner over the top of the live area, as wide as the area allows.
    void placeLiveState();
    // Watches for the named camera and restarts it once it is present.
    void watchForDevice(const QString &name);
    void watchLostDevice();
    QString currentDeviceName() const;
    bool cameraStalledShown = false;

    bool detecting = false;
    // playVideo runs one new detection per user action when the view has no zoom.
    bool redetectionTried = false;
    void arrangeTopBar(bool withCameraPanels);
    void releaseCameraControls();
    void updateFSGUI();
    void cancelAutomatedFocusStacking();
    void endAutomatedRun();
    void abandonAutomatedRun();
    bool cameraModeOn() const;
    // Corrects the picture for the "Camera Model" in the settings; false for
    // a model without a correction. rgbOrder: as the corrections take it;
    // model1LongDistance: model 1 takes its long-distance form.
    bool correctForCameraModel(QImage *picture, int w, int h, bool rgbOrder, bool model1LongDistance);
    // The lens the settings' camera model is corrected for; none for a model
    // without one. Runs on the lens load thread when it calibrates: it reads only settings.
    static std::optional<LensCalibrationTable::Member> lensForCameraModel(bool model1LongDistance);
    bool enteringCameraSettings = false;
    // A controller let go but not yet deleted when the window goes.
    QPointer<CameraControls> releasedCameraControls;
    // The capture thread's frames while the DXF window takes them.
    QMetaObject::Connection dxfFrameRelay;
    // The live frames handed to the overlay window.
    QMetaObject::Connection overlayFrames;
    // The live view learns whether a window fed through a relay needs the
    // frames at the camera's size.
    void relaysChanged();
};
