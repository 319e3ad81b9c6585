/*
 * Declares the window layer that carries the camera functions on top of MainwindowMeasurements:
 * camera settings, focus stacking, live view, recording and calibration. The work is reached
 * through virtual methods, so code that holds only a base pointer ends up in this class.
 * Camera-settings mode and focus-stacking mode use one controller through cameraControls, which is
 * null while neither is on, so a change to one mode has to be checked against the other.
 */
#pragma once

#include "camerahead/CameraHeadTiming.h"
#include "scene/MainwindowMeasurements.h"

#include <QPointer>

// This header holds these classes by pointer only. A file that calls into them has to include
// their own headers.
class CameraControls;
class QSplashScreen;

// Minimal stand-in until the real class lands.
class MainWindowCameraControls : public MainwindowMeasurements
{
public:
    MainWindowCameraControls();
    ~MainWindowCameraControls() override;

    // From here to resultImageStacking each method overrides a virtual of a base class. Changing a
    // signature on one side alone stops the build, because of the override keyword.
    void saveFocusStackingImage(QImage image) override;
    void openCameraSettings() override;
    // The picture comes by pointer to non-const, so an implementation can alter the caller's image
    // in place.
    bool checkLensCorrection(QImage *picture, bool force) override;
    void hideCameraControlWidgets() override;
    void disconnectCameraControls() override;
    void setCameraControlsProtected(bool protect) override;
    void updateAutoCalibrationError() override;
    double cameraMagnificationFactor() override;
    void placeCameraControlsPanel(bool inDxfWindow) override;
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
    // Takes a non-const reference, unlike saveFocusStackingImage, which gets a QImage of its own.
    void resultImageStacking(QImage &result) override;

    // The data members down to the private section are public, so code outside the class can
    // change them. The pointers start out null and must be tested before use.
    QSplashScreen *searchingSplash = nullptr;

    // The camera head: shared by camera-settings and focus-stacking mode,
    // none while neither is on.
    CameraControls *cameraControls = nullptr;
    bool cameraFailurePending = false;
    bool automatedFocusStackingRunning = false;
    // Given to each new controller; tests shorten the waits.
    CameraHeadTiming cameraHeadTiming;
    // After a resolution change the head restarts before it is reset.
    int resolutionResetDelayMs = 9000;

private:
    void arrangeTopBar(bool withCameraPanels);
    // cameraControls is a plain pointer and has to be reset by hand when its controller goes. The
    // QPointer below turns null by itself once its object is deleted.
    void releaseCameraControls();
    bool cameraModeOn() const;
    bool enteringCameraSettings = false;
    // A controller let go but not yet deleted when the window goes.
    QPointer<CameraControls> releasedCameraControls;
};
