#include "capture/MainWindowCameraControls.h"

#include "app/MainWindowForm.h"
#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "platform/SettingsFile.h"
#include "platform/capture/CaptureKit.h"

#include <QBitmap>
#include <QSplashScreen>

MainWindowCameraControls::MainWindowCameraControls()
{
    const QPixmap picture(QStringLiteral(":/Tavrix/images/color icons/Q54-4.jpg"));
    searchingSplash = new QSplashScreen(picture);
    searchingSplash->setParent(this, searchingSplash->windowFlags());
    searchingSplash->setMask(picture.mask());
    searchingSplash->setWindowModality(Qt::ApplicationModal);
    QFont font(QStringLiteral("Verdana"));
    font.setWeight(QFont::Bold);
    font.setPixelSize(12);
    font.setStretch(125);
    searchingSplash->setFont(font);
    searchingSplash->showMessage(tr("Searching for BRELVANTA Camera......"), Qt::AlignBottom | Qt::AlignHCenter,
                                 Qt::white);
    searchingSplash->hide();

    connect(ui->actionInput_Device, SIGNAL(triggered()), this, SLOT(chooseDevice()));
    connect(ui->actionDetectDevice, SIGNAL(triggered()), this, SLOT(automaticallyDetectDevice()));
    connect(ui->actionPlay, SIGNAL(triggered()), this, SLOT(playPauseVideoSwitch()));
    connect(ui->actionCamera_Pin, SIGNAL(triggered()), this, SLOT(videoPin()));
}

MainWindowCameraControls::~MainWindowCameraControls()
{
    removeCaptureController();
    delete searchingSplash;
}

void MainWindowCameraControls::saveFocusStackingImage(QImage) {}
void MainWindowCameraControls::openCameraSettings() {}
bool MainWindowCameraControls::checkLensCorrection(QImage *, bool) { return false; }
void MainWindowCameraControls::hideCameraControlWidgets() {}
void MainWindowCameraControls::disconnectCameraControls() {}
void MainWindowCameraControls::setCameraControlsProtected(bool) {}
void MainWindowCameraControls::updateAutoCalibrationError() {}
double MainWindowCameraControls::cameraMagnificationFactor() { return 1.0; }
void MainWindowCameraControls::placeCameraControlsPanel(bool) {}
// Stand-in of the live view control: shows the live scene at the frame size.
void MainWindowCameraControls::initCameraView(int width, int height)
{
    currentScene = liveScene;
    videoView->resetTransform();
    videoView->startTimer();
    if (width > 0 && height > 0) {
        liveScene->setSceneRect(0, 0, width, height);
        videoView->setFixedSize(width, height);
    }
    imageScrollArea->hide();
    liveScrollArea->show();
    imageMode = 0;
    videoRunning = width > 0 && height > 0;
}
// stand-in: the still-picture view takes over the central area.
void MainWindowCameraControls::initImageView()
{
    currentScene = measurementScene;
}
void MainWindowCameraControls::deleteImageView()
{
    measurementScene->deleteScene();
}
void MainWindowCameraControls::rescaleCalibrationForFrameWidth() {}
void MainWindowCameraControls::cameraZoomIn(bool) {}
void MainWindowCameraControls::cameraZoomOut(bool) {}
void MainWindowCameraControls::dxfLiveEnabled() {}
void MainWindowCameraControls::dxfLiveDisabled() {}
void MainWindowCameraControls::resetAutoCalibrationError() {}
void MainWindowCameraControls::restartSoftware() {}
void MainWindowCameraControls::overlayLiveEnabled() {}
void MainWindowCameraControls::overlayLiveDisabled() {}
void MainWindowCameraControls::enableFocusStackingGUI(bool) {}
// Stand-in of the live view control: opens the stored device (or the first
// one) at its stored size and starts capturing.
void MainWindowCameraControls::playVideo()
{
    if (imageMode == 0 && videoRunning)
        return;
    if (!videoHandler)
        switchOnCamera();
    CaptureKit &kit = CaptureKit::instance();
    const int devices = kit.listDevices();
    QString storedName;
    int storedWidth = 0, storedHeight = 0;
    {
        SettingsFile settings;
        storedName = settings.value(QStringLiteral("Device/Device Name")).toString();
        storedWidth = settings.value(QStringLiteral("Device/Frame_Width")).toInt();
        storedHeight = settings.value(QStringLiteral("Device/Frame_Height")).toInt();
    }
    deviceIndex = 0;
    for (int i = 0; i < devices; ++i) {
        if (kit.deviceName(i) == storedName)
            deviceIndex = i;
    }
    if (devices > 0 && kit.deviceName(deviceIndex) == storedName && storedHeight > 0)
        videoHandler->initCamera(deviceIndex, storedWidth, storedHeight);
    else if (devices > 0)
        videoHandler->initCamera(deviceIndex);
    captureDeviceName = kit.deviceName(deviceIndex);
    frameWidth = videoHandler->getFrameWidth();
    frameHeight = videoHandler->getFrameHeight();
    initCameraView(frameWidth, frameHeight);
    if (videoRunning)
        videoHandler->startTracking();
}
void MainWindowCameraControls::pauseVideo() {}
void MainWindowCameraControls::playPauseVideoSwitch() {}
void MainWindowCameraControls::detectSettingsDevice() {}
void MainWindowCameraControls::automaticallyDetectDevice() {}
void MainWindowCameraControls::capillaroscopyDeviceFailure() {}
void MainWindowCameraControls::changeResolution(int, int) {}
void MainWindowCameraControls::videoPin() {}
void MainWindowCameraControls::chooseDevice() {}
void MainWindowCameraControls::enableRecording() {}
void MainWindowCameraControls::displayRecording() {}
void MainWindowCameraControls::stopVideoRecording() {}
void MainWindowCameraControls::recordVideo(bool) {}
void MainWindowCameraControls::cameraFailure() {}
void MainWindowCameraControls::changeCameraSettings() {}
void MainWindowCameraControls::setAutoMagnification(double, double, int) {}
void MainWindowCameraControls::processAutomatedFocusStacking() {}
void MainWindowCameraControls::initializeautomatedFS() {}
void MainWindowCameraControls::automateFocusStacking() {}
void MainWindowCameraControls::cameraSettings(bool) {}
void MainWindowCameraControls::cameraSettingsControlsEnabled() {}
void MainWindowCameraControls::focusStacking(bool) {}
void MainWindowCameraControls::changeFocus(bool) {}
void MainWindowCameraControls::focusStackingControlsEnabled() {}
void MainWindowCameraControls::q54resolutionChanged() {}
void MainWindowCameraControls::resetQ54CameraValues() {}
// Stand-in of the device lifecycle: a new handler whose frames reach the live
// view, with the stored contrast and flips.
void MainWindowCameraControls::switchOnCamera()
{
    removeCaptureController();
    videoHandler = new BrelvantaVideoHandler;
    connect(videoHandler, &BrelvantaVideoHandler::updateVideoSignal, this, &BrelvantaMainWindow::updateLiveScene,
            Qt::DirectConnection);
    videoView->clearFrame();
    videoHandler->loadAdjustmentMode(productName);
    imageMode = 1;
}
void MainWindowCameraControls::restartCamera() {}
// Stand-in of the device lifecycle: the capture thread stops before its handler goes.
void MainWindowCameraControls::removeCaptureController()
{
    if (!videoHandler)
        return;
    videoHandler->stopCameraThread();
    delete videoHandler;
    videoHandler = nullptr;
    videoRunning = false;
}
void MainWindowCameraControls::resultImageStacking(QImage &) {}
