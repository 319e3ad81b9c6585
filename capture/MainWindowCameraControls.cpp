/*
 * Joins the main window to the capture device and the camera head: it opens the device and shows
 * its live picture, switches camera-settings mode on and off, and turns the field width the head
 * reports into a calibration. Switching on makes the CameraControls object, whose signal then
 * leads to cameraSettingsControlsEnabled, where the panels are placed and the other signals
 * connected, or the object is given up when no camera was found. Switching off undoes this, but
 * keeps the object while cameraHeadPresent is set. The zoom, focus, calibration and lens
 * correction calls rest on cameraModeOn(), which also vouches for the cameraControls pointer.
 */
#include "capture/MainWindowCameraControls.h"

#include "app/CameraCaptureBox.h"
#include "app/FullVersionMenu.h"
#include "app/MainWindowForm.h"
#include "app/Prompt.h"
#include "app/VereviduZiveziv.h"
#include "camerahead/CameraCommandQueue.h"
#include "camerahead/CameraControls.h"
#include "camerahead/CameraSettingsKeys.h"
#include "camerahead/Presets.h"
#include "camerahead/ZoomandFocus.h"
#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "imaging/ImageEditing.h"
#include "platform/SettingsFile.h"
#include "platform/capture/CaptureKit.h"

#include <QActionGroup>
#include <QBitmap>
#include <QCoreApplication>
#include <QDebug>
#include <QMenu>
#include <QSplashScreen>
#include <QTimer>

#include <cmath>

MainWindowCameraControls::MainWindowCameraControls()
{
    const QPixmap picture(QStringLiteral(":/Tavrix/images/color icons/Q54-4.jpg"));
    searchingSplash = new QSplashScreen(picture);
    // The window flags are passed along because setParent with a parent alone clears them, and the
    // splash would then become a child drawn inside the main window instead of a window of its
    // own.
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

    // These connections are looked up by name at run time: a renamed slot still compiles, and only
    // a warning at start tells that the action no longer does anything.
    connect(ui->actionInput_Device, SIGNAL(triggered()), this, SLOT(chooseDevice()));
    connect(ui->actionDetectDevice, SIGNAL(triggered()), this, SLOT(automaticallyDetectDevice()));
    connect(ui->actionPlay, SIGNAL(triggered()), this, SLOT(playPauseVideoSwitch()));
    connect(ui->actionCamera_Pin, SIGNAL(triggered()), this, SLOT(videoPin()));
}

// Capture ends first, because its frames are delivered straight into this window. Both the current
// and an already released controls object must be gone before the drain, as their release is what
// the drain waits for. The released one is deleted here because the event loop may not run again
// to carry out its deleteLater.
MainWindowCameraControls::~MainWindowCameraControls()
{
    removeCaptureController();
    delete cameraControls;
    delete releasedCameraControls.data();
    // The head is given back on the command threads; the program waits for
    // that a little before it ends.
    if (!CameraCommandQueue::drain(3000))
        qWarning() << "MainWindowCameraControls: the camera head did not answer its release";
    delete searchingSplash;
}

void MainWindowCameraControls::saveFocusStackingImage(QImage) {}
// Stand-in of the live view control: shows the live scene at the frame size.
void MainWindowCameraControls::initCameraView(int width, int height)
{
    currentScene = liveScene;
    videoView->resetTransform();
    videoView->startTimer();
    // An unknown size leaves the scene and the view at their earlier size. It also makes
    // videoRunning false below, which keeps playVideo from starting the capture.
    if (width > 0 && height > 0) {
        liveScene->setSceneRect(0, 0, width, height);
        videoView->setFixedSize(width, height);
    }
    imageScrollArea->hide();
    liveScrollArea->show();
    // Mode 0 together with videoRunning is the state in which playVideo returns at once, so both
    // are set only after the view has been prepared.
    imageMode = 0;
    videoRunning = width > 0 && height > 0;
}
void MainWindowCameraControls::initImageView() {}
void MainWindowCameraControls::deleteImageView() {}
void MainWindowCameraControls::rescaleCalibrationForFrameWidth() {}
void MainWindowCameraControls::dxfLiveEnabled() {}
void MainWindowCameraControls::dxfLiveDisabled() {}
void MainWindowCameraControls::restartSoftware() {}
void MainWindowCameraControls::overlayLiveEnabled() {}
void MainWindowCameraControls::overlayLiveDisabled() {}
void MainWindowCameraControls::enableFocusStackingGUI(bool) {}
// Stand-in of the live view control: opens the stored device (or the first
// one) at its stored size and starts capturing.
void MainWindowCameraControls::playVideo()
{
    // Live already: nothing is reopened. After switchOnCamera the mode is 1, so a fresh handler
    // gets past this test.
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
    // Device 0 is the fallback when the stored name is not listed. The loop does not stop at a
    // match, so of several devices with the same name the last is taken: for A, B, B and a stored
    // B the index is 2.
    deviceIndex = 0;
    for (int i = 0; i < devices; ++i) {
        if (kit.deviceName(i) == storedName)
            deviceIndex = i;
    }
    // The name is compared again because index 0 may be just the fallback, and the stored size
    // belongs to the stored device alone. Another device, or a stored height of 0, is opened
    // without asking for a size.
    if (devices > 0 && kit.deviceName(deviceIndex) == storedName && storedHeight > 0)
        videoHandler->initCamera(deviceIndex, storedWidth, storedHeight);
    else if (devices > 0)
        videoHandler->initCamera(deviceIndex);
    captureDeviceName = kit.deviceName(deviceIndex);
    // The size is read back from the handler after opening, not taken from the settings, so the
    // view and the later calibration follow what the handler reports.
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
void MainWindowCameraControls::processAutomatedFocusStacking() {}
void MainWindowCameraControls::initializeautomatedFS() {}
void MainWindowCameraControls::automateFocusStacking() {}
void MainWindowCameraControls::focusStacking(bool) {}
void MainWindowCameraControls::focusStackingControlsEnabled() {}
// Stand-in of the device lifecycle: a new handler whose frames reach the live
// view, with the stored contrast and flips.
void MainWindowCameraControls::switchOnCamera()
{
    // A handler from before must be stopped and deleted first; overwriting the pointer would leave
    // its thread delivering frames with nobody left to stop it.
    removeCaptureController();
    videoHandler = new BrelvantaVideoHandler;
    // A direct connection runs updateLiveScene on the thread that emits the signal, without
    // passing through this window's event loop. The slot must therefore bear being called from the
    // capture thread, and that thread has to be stopped before the window goes.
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
    // Makes a repeated call harmless: switchOnCamera calls this before each new handler and the
    // destructor once more at the end.
    if (!videoHandler)
        return;
    videoHandler->stopCameraThread();
    delete videoHandler;
    // The null pointer is what tells playVideo to make a new handler.
    videoHandler = nullptr;
    videoRunning = false;
}
void MainWindowCameraControls::resultImageStacking(QImage &) {}

// ---------------------------------------------------------------------------
// The camera head: camera-settings mode and the panels in the top bar

namespace {

// Reads the setting afresh at each call, so a changed lock counts from the next opening on. A
// missing entry means unlocked.
bool controlsProtected()
{
    SettingsFile settings;
    return settings.value(CameraSettingsKeys::controlsProtected(), false).toBool();
}

} // namespace

// True only with a cameraControls object, so callers may use the pointer without a test of their
// own. Either flag is enough: with cameraHeadPresent set, the mode counts as on even after
// cameraSettings(false).
bool MainWindowCameraControls::cameraModeOn() const
{
    return cameraControls && (cameraControlsEnabled || cameraHeadPresent);
}

// Empties the bar and fills it again in one of two orders. With the camera panels the capture
// container gets the stretch and sits centred between them; without them a trailing stretch pushes
// everything to the left. Panels left out of the new order are still children of the window, so
// releaseCameraControls has to follow when they are to disappear.
void MainWindowCameraControls::arrangeTopBar(bool withCameraPanels)
{
    QHBoxLayout *bar = ui->horizontalLayout;
    // The widgets stay alive; only the layout's items go.
    while (QLayoutItem *item = bar->takeAt(0))
        delete item;
    if (withCameraPanels && cameraControls) {
        bar->addWidget(logoButton, 0);
        bar->addWidget(cameraControls->panel, 0, Qt::AlignLeft);
        bar->addWidget(captureBar->captureContainer, 1, Qt::AlignHCenter | Qt::AlignVCenter);
        bar->addWidget(cameraControls->presetsBar, 0, Qt::AlignLeft);
    } else {
        bar->addWidget(logoButton, 0, Qt::AlignLeft);
        bar->addWidget(captureBar->captureContainer, 0, Qt::AlignLeft);
        bar->addStretch();
    }
}

// Lets go of the controls object in a way that is possible from inside one of its own signals: it
// is cut off from this window now and deleted only when control is back in the event loop. The
// member is null at once, so cameraModeOn() turns false and a later cameraSettings(true) can start
// a new search. The second pointer lets the destructor finish a deletion that is still waiting.
void MainWindowCameraControls::releaseCameraControls()
{
    if (!cameraControls)
        return;
    // The panels leave the window before their owner goes.
    cameraControls->panel->setParent(nullptr);
    cameraControls->presetsBar->setParent(nullptr);
    cameraControls->disconnect(this);
    cameraControls->deleteLater();
    releasedCameraControls = cameraControls;
    cameraControls = nullptr;
}

void MainWindowCameraControls::cameraSettings(bool on)
{
    qDebug() << "MainWindowCameraControls::cameraSettings" << on;
    // The event processing further down can deliver another click on the same button. Without this
    // test that click would get in while cameraControls is still null and a second object would be
    // made.
    if (enteringCameraSettings)
        return;
    toolPanel->focusStackingButton->setEnabled(false);
    if (on) {
        toolPanel->cameraControlsButton->setChecked(true);
        toolPanel->cameraControlsButton->setToolTip(
            tr("Mouse Right Click: Disconnect\nMouse Left Click:Show Camera Controls Dialog"));
        // Three cases: a present head that has been found goes straight on, no object yet starts a
        // search, and an object in another state is left as it is, so a search under way is not
        // started twice.
        if (cameraHeadPresent && cameraControls && cameraControls->cameraFound) {
            cameraSettingsControlsEnabled();
        } else if (!cameraControls) {
            // The events are processed so that the splash is painted before the controls are
            // constructed. It stays up until cameraSettingsControlsEnabled hides it.
            searchingSplash->show();
            enteringCameraSettings = true;
            QCoreApplication::processEvents();
            enteringCameraSettings = false;
            cameraControls = new CameraControls(cameraHeadTiming);
            // The button stays disabled during the search; cameraSettingsControlsEnabled enables
            // it again, whether a camera was found or not.
            toolPanel->cameraControlsButton->setEnabled(false);
            connect(cameraControls, &CameraControls::cameraControlsUpdated, this,
                    &MainWindowCameraControls::cameraSettingsControlsEnabled);
            setCameraControlsProtected(true);
        }
        toolPanel->focusStackingButton->setEnabled(true);
        return;
    }

    // Leaving is refused here. The click has already changed the button, so it is set back to
    // checked to agree with the mode, which stays on.
    if (cameraControls && cameraControls->resolutionChangePending) {
        // Not before the head has been reset for its new resolution.
        toolPanel->cameraControlsButton->setChecked(true);
        toolPanel->focusStackingButton->setEnabled(true);
        return;
    }
    toolPanel->cameraControlsButton->setChecked(false);
    toolPanel->cameraControlsButton->setToolTip(tr("Camera Controls"));
    if (cameraControls) {
        cameraControls->hideCameraDialog();
        // Only this connection is undone, for controls that live on because cameraHeadPresent is
        // set; the next entry into the mode makes it again.
        disconnect(cameraControls, &CameraControls::disconnectCamera, this,
                   &MainWindowCameraControls::changeCameraSettings);
    }
    cameraFailurePending = false;
    cameraControlsEnabled = false;
    setCameraControlsProtected(true);
    // The panels are taken out of the bar before their owner is released. With cameraHeadPresent
    // set, both the bar and the object stay for the next time.
    if (!cameraHeadPresent) {
        arrangeTopBar(false);
        releaseCameraControls();
    }
    toolPanel->focusStackingButton->setEnabled(true);
}

// Second half of entering the mode, reached through the signal of a new controls object or
// directly from cameraSettings. It ends the search, places the panels, decides whether the
// settings window opens, and only then marks the mode as on.
void MainWindowCameraControls::cameraSettingsControlsEnabled()
{
    qDebug() << "MainWindowCameraControls::cameraSettingsControlsEnabled";
    if (enteringCameraSettings || !cameraControls)
        return;
    // While events are processed here the flag turns away calls to this method and to
    // cameraSettings. The pointer is tested again afterwards because other code has run in
    // between.
    enteringCameraSettings = true;
    QCoreApplication::processEvents();
    enteringCameraSettings = false;
    if (!cameraControls)
        return;

    toolPanel->cameraControlsButton->setEnabled(true);
    searchingSplash->hide();
    if (!cameraHeadPresent) {
        if (!cameraControls->cameraFound) {
            Prompt::information(this, tr("No BRELVANTA Camera!"),
                                tr("No BRELVANTA Camera Detected (Q74/Q54/V74/J18)! Check the serial port connection!"));
            toolPanel->cameraControlsButton->setChecked(false);
            toolPanel->cameraControlsButton->setToolTip(tr("Camera Controls"));
            // Its own signal brought us here: it goes once that has returned.
            releaseCameraControls();
            return;
        }
        arrangeTopBar(true);
        cameraControls->presetsBar->setVisible(true);
        cameraControls->panel->hidePanel(true);
    }

    // With the lock on, the password comes before the window, whatever else holds.
    if (controlsProtected()) {
        // A refused password only keeps the window closed; the mode is still switched on below.
        if (cameraControls->setPassword())
            cameraControls->showCameraDialog();
    } else if (cameraControls->checkPresetVisibility()) {
        cameraControls->hideCameraDialog();
    } else {
        cameraControls->showCameraDialog();
    }

    cameraControlsEnabled = true;
    setCameraControlsProtected(true);
    // This method runs at each entry into the mode, possibly with the same object. Without the
    // unique connection a slot would then be called several times for one signal.
    connect(cameraControls, &CameraControls::disconnectCamera, this, &MainWindowCameraControls::changeCameraSettings,
            Qt::UniqueConnection);
    if (!cameraHeadPresent) {
        connect(cameraControls, &CameraControls::setAutoCalibration, this,
                &MainWindowCameraControls::setAutoMagnification, Qt::UniqueConnection);
        connect(cameraControls, &CameraControls::cameraSignalFailure, this, &MainWindowCameraControls::cameraFailure,
                Qt::UniqueConnection);
        connect(cameraControls, &CameraControls::changeCameraSettings, this,
                &MainWindowCameraControls::q54resolutionChanged, Qt::UniqueConnection);
    }
    QCoreApplication::processEvents();
}

// With the mode off, this takes the same way as the button, and the lock is checked later in
// cameraSettingsControlsEnabled. With the mode on, a locked head asks for the password at each
// opening.
void MainWindowCameraControls::openCameraSettings()
{
    if (!cameraControlsEnabled) {
        cameraSettings(true);
        return;
    }
    if (!cameraControls)
        return;
    if (controlsProtected() && !cameraControls->setPassword())
        return;
    cameraControls->showCameraDialog();
}

// The controls are shown only when the mode is on and protect is false. A call with true therefore
// hides them whatever the mode is.
void MainWindowCameraControls::setCameraControlsProtected(bool protect)
{
    if (cameraControls)
        cameraControls->showControls(cameraControlsEnabled && !protect);
}

// Puts the presets bar back into the top bar after the DXF window had it. The index is negative
// for a widget that is not in the layout, so a bar already in place is not added again. A call
// with true changes nothing here.
void MainWindowCameraControls::placeCameraControlsPanel(bool inDxfWindow)
{
    if (!cameraControlsEnabled || !cameraControls)
        return;
    // The DXF window takes the presets bar once it exists; until then it
    // stays in the top bar.
    if (!inDxfWindow && ui->horizontalLayout->indexOf(cameraControls->presetsBar) < 0)
        ui->horizontalLayout->addWidget(cameraControls->presetsBar, 0, Qt::AlignLeft);
}

// The mode may still be on afterwards: cameraSettings(false) refuses while a resolution change is
// pending.
void MainWindowCameraControls::disconnectCameraControls()
{
    if (toolPanel->focusStackingButton->isChecked())
        enableFocusStackingGUI(false);
    if (cameraControlsEnabled)
        cameraSettings(false);
}

void MainWindowCameraControls::hideCameraControlWidgets()
{
    if (cameraControlsEnabled && cameraControls)
        cameraControls->hideCameraDialog();
}

void MainWindowCameraControls::cameraFailure()
{
    qDebug() << "MainWindowCameraControls::cameraFailure";
    // During automated focus stacking the failure is only noted, so that the run is not cut off in
    // the middle. Leaving the mode clears the note.
    if (automatedFocusStackingRunning) {
        cameraFailurePending = true;
        return;
    }
    // Once the mode is off, a further report from the head ends here and brings no second message.
    if (!cameraModeOn())
        return;
    if (cameraHeadPresent)
        focusStacking(false);
    if (cameraControlsEnabled)
        cameraSettings(false);
    Prompt::information(this, tr("Camera Failure!"), tr("Camera failed to respond! Try reconnecting the serial port!"));
}

void MainWindowCameraControls::changeCameraSettings()
{
    cameraSettings(false);
}

void MainWindowCameraControls::q54resolutionChanged()
{
    QTimer::singleShot(resolutionResetDelayMs, this, &MainWindowCameraControls::resetQ54CameraValues);
}

// Runs some time after the signal, when the mode may have ended, so it is tested again before the
// controls are used. Both buttons are enabled at the end in either case.
void MainWindowCameraControls::resetQ54CameraValues()
{
    toolPanel->focusStackingButton->setEnabled(false);
    toolPanel->cameraControlsButton->setEnabled(false);
    if (cameraModeOn())
        cameraControls->resetCamera();
    toolPanel->focusStackingButton->setEnabled(true);
    toolPanel->cameraControlsButton->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Magnification, calibration and lens correction from the head

namespace {

// "Uncalibrated" and the six predefined magnifications head the table.
const int predefinedMagnificationCount = 7;

// The name is also the key by which setAutoMagnification finds the entry in the magnification
// menu. A changed name would make it add a new entry beside the old one. Models outside 1 to 4
// share one entry.
QString familyName(int model)
{
    switch (model) {
    case 1:
        return QStringLiteral("V74");
    case 2:
        return QStringLiteral("Q54");
    case 3:
        return QStringLiteral("Q74");
    case 4:
        return QStringLiteral("J18");
    default:
        return QStringLiteral("AC");
    }
}

// Millimetres per calibration unit; 0 for a picture that is not calibrated.
double millimetresPer(const QString &unit)
{
    if (unit == QLatin1String("mm"))
        return 1.0;
    if (unit == QStringLiteral("µm"))
        return 0.001;
    if (unit == QLatin1String("inch"))
        return 25.4;
    // A thousandth of an inch: 25.4 / 1000 = 0.0254 mm.
    if (unit == QLatin1String("mil"))
        return 0.0254;
    return 0.0;
}

} // namespace

// Called when the head reports a new field width. It stores the magnification, works out the size
// of one pixel, writes that into the menu entry of the camera family, or a new one, and makes the
// entry the current calibration.
void MainWindowCameraControls::setAutoMagnification(double fieldWidth, double magnification, int model)
{
    qDebug() << "MainWindowCameraControls::setAutoMagnification" << fieldWidth << magnification << model;
    // The live correction is switched off before the calibration changes; the button is asked
    // again at the end to decide whether it comes back.
    if (toolPanel->distortionButton->isChecked())
        setLensCorrection(false);
    // The live picture is brought back first, since opening it sets the frame width the
    // calibration is divided by.
    if (imageMode != 0)
        playVideo();
    const QString name = familyName(model);

    SettingsFile settings;
    settings.setValue(CameraSettingsKeys::magnificationFactor(), magnification);
    magFactorText = QString::number(magnification, 'f', 1) + QStringLiteral("x");
    magFactorValue = magnification;

    // Without a frame width there is no calibration to give.
    if (frameWidth <= 0 || !std::isfinite(fieldWidth) || fieldWidth <= 0.0)
        return;
    // Millimetres per pixel: a field 3.84 mm wide over 1920 pixels gives 0.002. The unit and the
    // value go through checkUnitType together and must be stored together from here on.
    double calibration = fieldWidth / frameWidth;
    QString unit = QStringLiteral("mm");
    checkUnitType(unit, calibration);

    const QList<QAction *> actions = magnificationGroup->actions();
    int index = -1;
    for (int i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->text() == name) {
            index = i;
            break;
        }
    }
    const bool found = index >= 0;
    if (found) {
        // Until the predefined entries are put in front, the lists hold the user's alone.
        const int listIndex = index - (defaultCalibrationPending ? predefinedMagnificationCount : 0);
        // While the predefined entries are pending, menu index 9 is list index 9 - 7 = 2, and an
        // index below 7 turns negative and is skipped. Each list is tested against its own size.
        if (listIndex >= 0 && listIndex < calibrationValues->size())
            (*calibrationValues)[listIndex] = calibration;
        if (listIndex >= 0 && listIndex < calibrationUnits->size())
            (*calibrationUnits)[listIndex] = unit;
    } else {
        // The action, the list item, the value and the unit are all appended in the same step, so
        // that the menu and the lists keep the same order. The action carries its own index as
        // data.
        auto *action = new QAction(name, this);
        action->setCheckable(true);
        magnificationGroup->addAction(action);
        index = magnificationGroup->actions().size() - 1;
        action->setData(index);
        ui->menuMagnifications->addAction(action);
        magnificationForm->listWidget->addItem(name);
        calibrationValues->append(calibration);
        calibrationUnits->append(unit);
    }
    sceneData.magnificationIndex = index;
    sceneData.calibration = calibration;
    sceneData.unit = unit;
    sceneData.calibrated = true;
    // Checking an action from code does not emit triggered, so setCalibration has to be called
    // explicitly. The scene data is filled in before that.
    magnificationGroup->actions().at(index)->setChecked(true);
    setCalibration(magnificationGroup->actions().at(index));
    // The correction returns only for an entry that was already in the menu, while video runs and
    // the head is at low magnification.
    if (found && toolPanel->distortionButton->isChecked() && cameraModeOn() && videoRunning
        && cameraControls->isLowMagnification())
        setLensCorrection(true);
}

// Without a camera head the factor is 1.0, which leaves a value multiplied by it unchanged.
double MainWindowCameraControls::cameraMagnificationFactor()
{
    return cameraModeOn() ? cameraControls->correctionFactor : 1.0;
}

// Passes a calibration changed by hand back to the head as a field width in millimetres, the
// reverse of setAutoMagnification: 2 µm per pixel over 1920 pixels is 2 * 0.001 * 1920 = 3.84 mm.
// A unit without a length, or no frame width, sends nothing.
void MainWindowCameraControls::updateAutoCalibrationError()
{
    if (!cameraModeOn())
        return;
    // The head divides by its field width in millimetres.
    const double perUnit = millimetresPer(sceneData.unit);
    if (perUnit <= 0.0 || frameWidth <= 0)
        return;
    cameraControls->errorFunctionUpdated(sceneData.calibration * perUnit * frameWidth);
    // Read after the update, so it is the new factor. A factor of 1.02 is reported as 0.02 mm per
    // millimetre; exactly 1 gives no message.
    const double f = cameraMagnificationFactor();
    if (f - 1.0 != 0.0)
        Prompt::information(this, tr("Calibration Modified!"),
                            tr("Standard Calibration of 1  mm is adjusted by \n") + QString::number(f - 1.0, 'g', 2)
                                + QStringLiteral(" mm") + tr(" for current calibration."));
}

void MainWindowCameraControls::resetAutoCalibrationError()
{
    if (!cameraModeOn())
        return;
    const QMessageBox::StandardButton answer = Prompt::question(
        nullptr, tr("Reseting Error Function"),
        tr("Are you sure you want to reset the adjusted calibration factor for current magnification to factory set "
           "default value?"),
        QMessageBox::Yes | QMessageBox::No);
    // Closing the question without an answer counts as no, and the factor stays.
    if (answer != QMessageBox::Yes)
        return;
    cameraControls->resetErrorFunction();
    magnificationForm->label->clear();
}

void MainWindowCameraControls::cameraZoomIn(bool fast)
{
    if (!cameraModeOn())
        return;
    if (fast)
        cameraControls->zoomInStep();
    else
        cameraControls->incrZoomValue();
}

void MainWindowCameraControls::cameraZoomOut(bool fast)
{
    if (!cameraModeOn())
        return;
    if (fast)
        cameraControls->zoomOutStep();
    else
        cameraControls->decrZoomValue();
}

void MainWindowCameraControls::changeFocus(bool near)
{
    if (!cameraModeOn())
        return;
    // The autofocus is changed before the step; in the other order the step would be made with the
    // autofocus still in its former state.
    cameraControls->changeAutoFocus(0);
    if (near)
        cameraControls->incrFocusValue();
    else
        cameraControls->decrFocusValue();
}

// Picks the lens correction for a single picture from the stored model, resolution and working
// distance. True means a correction was called; on false the picture has not been touched. force
// stands in for the setting and the button test only: the mode must still be on and the
// magnification low.
bool MainWindowCameraControls::checkLensCorrection(QImage *picture, bool force)
{
    if (automatedFocusStackingRunning || !picture || picture->isNull())
        return false;
    SettingsFile settings;
    // A checked distortion button counts as not enabled here, since that button governs the
    // correction of the live picture; only force gets past it.
    const bool enabled = settings.value(CameraSettingsKeys::enableLensCorrection(), false).toBool()
                         && !toolPanel->distortionButton->isChecked();
    if (!(enabled || force) || !cameraModeOn() || !cameraControls->isLowMagnification())
        return false;
    const bool longDistance = settings.value(CameraSettingsKeys::maxWorkingDistanceCamera(), 0).toInt() == 1;
    // The live frame size goes before the picture's own, which is used only when no frame size is
    // known.
    const int w = frameWidth > 0 ? frameWidth : picture->width();
    const int h = frameHeight > 0 ? frameHeight : picture->height();
    // The numbers are those of familyName. A missing setting reads as 0 and ends in the default
    // branch without a correction.
    switch (settings.value(CameraSettingsKeys::cameraModel(), 0).toInt()) {
    case 1:
        if (longDistance)
            ImageEditing::model1500lensCorrection(picture, w, h, false);
        else
            ImageEditing::model1lensCorrection(picture, w, h, false);
        break;
    case 2:
        // This model is told apart by resolution alone; the working distance plays no part, unlike
        // for models 1 and 3.
        if (settings.value(CameraSettingsKeys::q54Resolution(), false).toBool())
            ImageEditing::Q542160plensCorrection(picture, w, h, false);
        else
            ImageEditing::Q54lensCorrection(picture, w, h, false);
        break;
    case 3:
        if (settings.value(CameraSettingsKeys::q74Resolution(), false).toBool()) {
            if (longDistance)
                ImageEditing::Q742160P500lensCorrection(picture, w, h, false);
            else
                ImageEditing::Q742160PlensCorrection(picture, w, h, false);
        } else if (longDistance) {
            ImageEditing::Q74500lensCorrection(picture, w, h, false);
        } else {
            ImageEditing::Q74lensCorrection(picture, w, h, false);
        }
        break;
    case 4:
        ImageEditing::model4lensCorrection(picture, w, h, false);
        break;
    default:
        return false;
    }
    return true;
}
