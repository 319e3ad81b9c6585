#include "capture/MainWindowCameraControls.h"

#include "app/MainWindowForm.h"
#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "scene/BrelvantaMeasurementsHandler.h"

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
void MainWindowCameraControls::initCameraView(int, int) {}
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
void MainWindowCameraControls::playVideo()
{
    // No device yet: the empty live area.
    imageScrollArea->hide();
    liveScrollArea->show();
    currentScene = liveScene;
    imageMode = 0;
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
void MainWindowCameraControls::switchOnCamera() {}
void MainWindowCameraControls::restartCamera() {}
void MainWindowCameraControls::removeCaptureController() {}
void MainWindowCameraControls::resultImageStacking(QImage &) {}
