#include "window/MainWindowCameraControls.h"

#include "camerahead/BrelvantaCameraPreferences.h"
#include "camerahead/CameraCommandQueue.h"
#include "camerahead/CameraControls.h"
#include "camerahead/CameraSettingsKeys.h"
#include "camerahead/Presets.h"
#include "camerahead/ZoomandFocus.h"
#include "capture/BrelvantaFrameGrabber.h"
#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/LiveFrameRelay.h"
#include "capture/NVCProperties.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "capture/ContrastAdjustmentVideo.h"
#include "capture/NVCResolution.h"
#include "formats/LengthText.h"
#include "imaging/FocusStacking.h"
#include "library/FocusStackingWidget.h"
#include "imaging/ImageEditing.h"
#include "imaging/UndistortionMapFile.h"
#include "library/PicturesWidget.h"
#include "platform/capture/CaptureKit.h"
#include "platform/RestartLauncher.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureDocument.h"
#include "widgets/BrelvantaStyle.h"
#include "widgets/ElidedLabel.h"
#include "widgets/Prompt.h"
#include "widgets/VereviduZiveziv.h"
#include "widgets/WindowPlacement.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowForm.h"
#include "window/WindowLog.h"

#include <QActionGroup>
#include <QApplication>
#include <QBitmap>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QInputDialog>
#include <QLCDNumber>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplashScreen>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <cmath>

MainWindowCameraControls::MainWindowCameraControls()
{
    PicturesWidget::setFocusStackingWindowMaker([] { return new FocusStackingWidget; });
    const QPixmap picture(QStringLiteral(":/Tavrix/images/color icons/Q54-4.jpg"));
    searchingSplash = new QSplashScreen(picture);
    searchingSplash->setParent(this, searchingSplash->windowFlags());
    searchingSplash->setMask(picture.mask());
    // Not modal: closing the program during a search must reach the window.
    searchingSplash->setWindowModality(Qt::NonModal);
    QFont font(QStringLiteral("Verdana"));
    font.setWeight(QFont::Bold);
    font.setPixelSize(12);
    font.setStretch(125);
    searchingSplash->setFont(font);
    searchingSplash->showMessage(tr("Searching for BRELVANTA Camera......"), Qt::AlignBottom | Qt::AlignHCenter,
                                 Qt::white);
    searchingSplash->hide();

    connect(ui->actionInput_Device, &QAction::triggered, this, &BrelvantaMainWindow::chooseDevice);
    connect(ui->actionDetectDevice, &QAction::triggered, this, &BrelvantaMainWindow::automaticallyDetectDevice);
    connect(ui->actionPlay, &QAction::triggered, this, &BrelvantaMainWindow::playPauseVideoSwitch);
    connect(ui->actionCamera_Pin, &QAction::triggered, this, &BrelvantaMainWindow::videoPin);
    connect(ui->actionStop, &QAction::triggered, this, &BrelvantaMainWindow::stopVideo);
    connect(ui->actionPause, &QAction::triggered, this, &BrelvantaMainWindow::pauseVideo);
    // Posted: the maps are refused on the thread that read them.
    UndistortionMapFile::setRefusalListener([this] {
        QMetaObject::invokeMethod(this, &MainWindowCameraControls::tellRefusedLensMaps, Qt::QueuedConnection);
    });
}

MainWindowCameraControls::~MainWindowCameraControls()
{
    UndistortionMapFile::setRefusalListener(nullptr);
    delete recordingTimer;
    releaseCameraNow();
    delete cameraControls;
    delete releasedCameraControls.data();
    // The head is given back on the command threads; the program waits for
    // that a little before it ends.
    if (!CameraCommandQueue::drain(3000))
        qCWarning(lcWindow) << "MainWindowCameraControls: the camera head did not answer its release";
    delete searchingSplash;
}

// ---------------------------------------------------------------------------
// Focus stacking: the window beside the picture browser, the camera head's
// mode and the automated run

void MainWindowCameraControls::enableFocusStackingGUI(bool show)
{
    qCDebug(lcWindow) << "MainWindowCameraControls::enableFocusStackingGUI" << show;
    toolPanel->cameraControlsButton->setEnabled(false);
    if (ui->actionTable->isChecked())
        measurementTableClicked(false);
    if (show) {
        toolPanel->focusStackingButton->setChecked(true);
        if (!focusStackingWidget) {
            // The browser makes and owns the window; every picture it opens joins it.
            picturesWidget->startFocusStacking();
            focusStackingWidget = qobject_cast<FocusStackingWidget *>(picturesWidget->focusStackingWidget.data());
        }
        if (focusStackingWidget && focusStackingWidget->parent() == nullptr) {
            ui->folderView->hide();
            ui->verticalLayout_4->removeWidget(picturesWidget);
            ui->verticalLayout_4->addWidget(focusStackingWidget, 0);
            ui->verticalLayout_4->addWidget(picturesWidget, 0);
            focusStackingWidget->autoButton->setEnabled(false);
            connect(focusStackingWidget.data(), &FocusStackingWidget::focusStackedImage, this,
                    &MainWindowCameraControls::resultImageStacking);
            connect(focusStackingWidget.data(), &FocusStackingWidget::automateFocus, this,
                    &MainWindowCameraControls::initializeautomatedFS);
            connect(focusStackingWidget.data(), &FocusStackingWidget::checkPlay, this,
                    &MainWindowCameraControls::playVideo);
        }
    } else {
        if (focusStackingWidget) {
            focusStackingWidget->disconnect(this);
            ui->verticalLayout_4->removeWidget(focusStackingWidget);
            focusStackingWidget->hide();
        }
        picturesWidget->stopFocusStacking();
        ui->folderView->show();
        toolPanel->focusStackingButton->setChecked(false);
    }
    focusStacking(show);
}

void MainWindowCameraControls::focusStacking(bool on)
{
    qCDebug(lcWindow) << "MainWindowCameraControls::focusStacking" << on;
    if (on) {
        toolPanel->focusStackingButton->setChecked(true);
        if (cameraControlsEnabled && cameraControls) {
            focusStackingControlsEnabled();
        } else if (!cameraControls) {
            toolPanel->focusStackingButton->setEnabled(false);
            searchingSplash->show();
            QCoreApplication::processEvents();
            cameraControls = new CameraControls(cameraHeadTiming);
            connect(cameraControls, &CameraControls::cameraControlsUpdated, this,
                    &MainWindowCameraControls::focusStackingControlsEnabled);
            setCameraControlsProtected(true);
        }
        toolPanel->cameraControlsButton->setEnabled(true);
        return;
    }

    if (!cameraHeadPresent) {
        toolPanel->cameraControlsButton->setEnabled(true);
        return;
    }
    if (cameraControls && cameraControls->resolutionChangePending) {
        toolPanel->focusStackingButton->setChecked(true);
        toolPanel->cameraControlsButton->setEnabled(true);
        return;
    }
    if (cameraControls) {
        disconnect(cameraControls, &CameraControls::grabAFSImage, this,
                   &MainWindowCameraControls::automateFocusStacking);
        disconnect(cameraControls, &CameraControls::processAutomatedFocusStacking, this,
                   &MainWindowCameraControls::processAutomatedFocusStacking);
        disconnect(cameraControls, &CameraControls::automatedFocusStackingFailed, this,
                   &MainWindowCameraControls::abandonAutomatedRun);
        cameraControls->stopAutomatedFocusStacking();
    }
    setCameraControlsProtected(false);
    endAutomatedRun();
    cameraFailurePending = false;
    cameraHeadPresent = false;
    if (!cameraControlsEnabled) {
        if (cameraControls) {
            cameraControls->panel->hide();
            disconnect(cameraControls, &CameraControls::setAutoCalibration, this,
                       &MainWindowCameraControls::setAutoMagnification);
            disconnect(cameraControls, &CameraControls::cameraSignalFailure, this,
                       &MainWindowCameraControls::cameraFailure);
            disconnect(cameraControls, &CameraControls::changeCameraSettings, this,
                       &MainWindowCameraControls::q54resolutionChanged);
        }
        arrangeTopBar(false);
        releaseCameraControls();
    }
    toolPanel->cameraControlsButton->setEnabled(true);
}

void MainWindowCameraControls::focusStackingControlsEnabled()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::focusStackingControlsEnabled";
    QCoreApplication::processEvents();
    toolPanel->focusStackingButton->setEnabled(true);
    updateFSGUI();
    QCoreApplication::processEvents();
}

void MainWindowCameraControls::updateFSGUI()
{
    searchingSplash->hide();
    if (!cameraControls)
        return;
    if (focusStackingWidget)
        focusStackingWidget->setCameraHeadFound(cameraControls->cameraFound);
    if (!cameraControlsEnabled) {
        // Stacking by hand needs no head: the panel says what is missing.
        if (!cameraControls->cameraFound) {
            // Its own signal brought us here: it goes once that has returned.
            releaseCameraControls();
            return;
        }
        arrangeTopBar(true);
    }
    cameraControls->presetsBar->setVisible(true);
    automatedFocusStackingRunning = false;
    cameraControls->panel->show();
    if (!cameraControlsEnabled) {
        connect(cameraControls, &CameraControls::setAutoCalibration, this,
                &MainWindowCameraControls::setAutoMagnification, Qt::UniqueConnection);
        connect(cameraControls, &CameraControls::cameraSignalFailure, this, &MainWindowCameraControls::cameraFailure,
                Qt::UniqueConnection);
        connect(cameraControls, &CameraControls::changeCameraSettings, this,
                &MainWindowCameraControls::q54resolutionChanged, Qt::UniqueConnection);
    }
    connect(cameraControls, &CameraControls::grabAFSImage, this, &MainWindowCameraControls::automateFocusStacking,
            Qt::UniqueConnection);
    connect(cameraControls, &CameraControls::processAutomatedFocusStacking, this,
            &MainWindowCameraControls::processAutomatedFocusStacking, Qt::UniqueConnection);
    connect(cameraControls, &CameraControls::automatedFocusStackingFailed, this,
            &MainWindowCameraControls::abandonAutomatedRun, Qt::UniqueConnection);
    cameraHeadPresent = true;
}

void MainWindowCameraControls::initializeautomatedFS()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::initializeautomatedFS";
    if (!focusStackingWidget)
        return;
    if (automatedFocusStackingRunning) {
        cancelAutomatedFocusStacking();
        return;
    }
    if (!cameraControls || !cameraHeadPresent)
        return;
    if (imageMode != 0)
        playPauseVideoSwitch();
    automatedFocusStacking = std::make_unique<FocusStacking>();
    if (!automatedFocusStacking->storeReady()) {
        automatedFocusStacking.reset();
        focusStackingWidget->messageLabel->setStyleSheet(QStringLiteral("color:red;"));
        focusStackingWidget->messageLabel->setText(tr("Processing Failed!"));
        return;
    }
    automatedFocusStackingRunning = true;
    // Before the series starts: its first frame comes at once.
    saveAutomatedFrames =
        SettingsFile().value(QStringLiteral("Save Processed Images in Auto FocusStacking"), false).toBool();
    focusStackingWidget->autoButton->setText(tr("Cancel"));
    focusStackingWidget->manualButton->setEnabled(false);
    cameraControls->startAutomatedFocusStacking();
    focusStackingWidget->clearImageWidget();
    focusStackingWidget->messageLabel->setStyleSheet(QStringLiteral("color:green;"));
    focusStackingWidget->messageLabel->setText(tr("Processing Please Wait...."));
    focusStackingWidget->progressBar->setValue(5);
}

void MainWindowCameraControls::cancelAutomatedFocusStacking()
{
    if (cameraControls)
        cameraControls->stopAutomatedFocusStacking();
    endAutomatedRun();
    if (focusStackingWidget) {
        focusStackingWidget->messageLabel->setText(QString());
        focusStackingWidget->progressBar->setValue(0);
    }
}

void MainWindowCameraControls::abandonAutomatedRun()
{
    // The camera or the head went: the frames of the run would never come.
    if (!automatedFocusStackingRunning)
        return;
    cancelAutomatedFocusStacking();
    if (focusStackingWidget) {
        focusStackingWidget->messageLabel->setStyleSheet(QStringLiteral("color:red;"));
        focusStackingWidget->messageLabel->setText(tr("Processing Failed!"));
    }
}

void MainWindowCameraControls::endAutomatedRun()
{
    // The engine waits for its frame writes and removes its own frames.
    automatedFocusStacking.reset();
    automatedFocusStackingRunning = false;
    saveAutomatedFrames = false;
    if (focusStackingWidget) {
        focusStackingWidget->autoButton->setText(tr("Auto"));
        focusStackingWidget->manualButton->setEnabled(true);
    }
}

void MainWindowCameraControls::automateFocusStacking()
{
    if (!automatedFocusStackingRunning || !automatedFocusStacking || !videoHandler || !videoView)
        return;
    videoHandler->stopTracking();
    videoView->stopTimer();
    if (focusStackingWidget)
        focusStackingWidget->progressBar->setValue(focusStackingWidget->progressBar->value() + 3);
    const QImage frame = videoView->getFreezedImage();
    videoView->startTimer();
    videoHandler->startTracking();
    if (frame.isNull())
        return;
    automatedFocusStacking->addFrame(frame);
    if (saveAutomatedFrames)
        saveFocusStackingImage(frame);
}

void MainWindowCameraControls::processAutomatedFocusStacking()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::processAutomatedFocusStacking";
    if (!automatedFocusStackingRunning || !automatedFocusStacking || !focusStackingWidget)
        return;
    QLabel *message = focusStackingWidget->messageLabel;
    QProgressBar *progress = focusStackingWidget->progressBar;
    if (automatedFocusStacking->frameCount < 2) {
        message->setStyleSheet(QStringLiteral("color:red;"));
        message->setText(tr("Processing Failed!"));
        return;
    }
    message->setStyleSheet(QStringLiteral("color:green;"));
    message->setText(tr("Please wait while it may take up to 15 seconds..."));
    progress->setValue(85);
    automatedFocusStacking->enhance = focusStackingWidget->enhanceButton->isChecked();
    // A series that cannot be stacked (a frame lost on its way to the disk)
    // gives no picture at all.
    QImage result;
    if (automatedFocusStacking->focusStack())
        result = ImageEditing::Mat2QImage(automatedFocusStacking->result);
    if (result.isNull()) {
        message->setStyleSheet(QStringLiteral("color:red;"));
        message->setText(tr("Processing Failed!"));
        progress->setValue(0);
        endAutomatedRun();
        if (cameraFailurePending)
            cameraFailure();
        return;
    }
    progress->setValue(95);
    progress->setValue(100);

    SettingsFile settings;
    // The series' own correction ignores the long working distance of model 1.
    if (settings.value(CameraSettingsKeys::enableLensCorrection(), false).toBool() && cameraModeOn())
        correctForCameraModel(&result, frameWidth, frameHeight, true, false);
    message->setStyleSheet(QStringLiteral("color:green;"));
    message->setText(tr("Processed!"));
    endAutomatedRun();
    changeScene(result);
    saveFocusStackingImage(result);
    if (cameraFailurePending)
        cameraFailure();
}

void MainWindowCameraControls::resultImageStacking(QImage &result)
{
    qCDebug(lcWindow) << "MainWindowCameraControls::resultImageStacking";
    changeScene(result);
    saveFocusStackingImage(result);
}

void MainWindowCameraControls::saveFocusStackingImage(QImage image)
{
    if (saveNewPicture(image))
        getSourcePath();
}

// ---------------------------------------------------------------------------
// The camera head: camera-settings mode and the panels in the top bar

namespace {

bool controlsProtected()
{
    SettingsFile settings;
    return settings.value(CameraSettingsKeys::controlsProtected(), false).toBool();
}

} // namespace

bool MainWindowCameraControls::cameraModeOn() const
{
    return cameraControls && (cameraControlsEnabled || cameraHeadPresent);
}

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

void MainWindowCameraControls::releaseCameraControls()
{
    if (!cameraControls)
        return;
    // The panels leave the window before their owner goes.
    cameraControls->panel->setParent(nullptr);
    cameraControls->presetsBar->setParent(nullptr);
    cameraControls->disconnect(this);
    showHeadAnswering(true);
    cameraControls->deleteLater();
    releasedCameraControls = cameraControls;
    cameraControls = nullptr;
}

void MainWindowCameraControls::cameraSettings(bool on)
{
    qCDebug(lcWindow) << "MainWindowCameraControls::cameraSettings" << on;
    if (enteringCameraSettings)
        return;
    toolPanel->focusStackingButton->setEnabled(false);
    if (on) {
        toolPanel->cameraControlsButton->setChecked(true);
        toolPanel->cameraControlsButton->setToolTip(
            tr("Mouse Right Click: Disconnect\nMouse Left Click:Show Camera Controls Dialog"));
        if (cameraHeadPresent && cameraControls && cameraControls->cameraFound) {
            cameraSettingsControlsEnabled();
        } else if (!cameraControls) {
            searchingSplash->show();
            enteringCameraSettings = true;
            QCoreApplication::processEvents();
            enteringCameraSettings = false;
            cameraControls = new CameraControls(cameraHeadTiming);
            toolPanel->cameraControlsButton->setEnabled(false);
            connect(cameraControls, &CameraControls::cameraControlsUpdated, this,
                    &MainWindowCameraControls::cameraSettingsControlsEnabled);
            setCameraControlsProtected(true);
        }
        toolPanel->focusStackingButton->setEnabled(true);
        return;
    }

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
        disconnect(cameraControls, &CameraControls::disconnectCamera, this,
                   &MainWindowCameraControls::changeCameraSettings);
    }
    cameraFailurePending = false;
    cameraControlsEnabled = false;
    setCameraControlsProtected(true);
    if (!cameraHeadPresent) {
        arrangeTopBar(false);
        releaseCameraControls();
    }
    toolPanel->focusStackingButton->setEnabled(true);
}

void MainWindowCameraControls::cameraSettingsControlsEnabled()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::cameraSettingsControlsEnabled";
    if (enteringCameraSettings || !cameraControls)
        return;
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
        if (cameraControls->setPassword())
            cameraControls->showCameraDialog();
    } else if (cameraControls->checkPresetVisibility()) {
        cameraControls->hideCameraDialog();
    } else {
        cameraControls->showCameraDialog();
    }

    cameraControlsEnabled = true;
    setCameraControlsProtected(true);
    connect(cameraControls, &CameraControls::disconnectCamera, this, &MainWindowCameraControls::changeCameraSettings,
            Qt::UniqueConnection);
    connect(cameraControls, &CameraControls::headAnswering, this, &MainWindowCameraControls::showHeadAnswering,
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

void MainWindowCameraControls::showHeadAnswering(bool answering)
{
    if (!headStatusLabel) {
        if (answering)
            return;
        headStatusLabel = new ElidedLabel;
        headStatusLabel->setObjectName(QStringLiteral("headStatusLabel"));
        headStatusLabel->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
        statusBar()->insertPermanentWidget(0, headStatusLabel);
    }
    headStatusLabel->setText(tr("Camera head not answering: magnification and calibration stay as they were."));
    headStatusLabel->setVisible(!answering);
}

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

void MainWindowCameraControls::setCameraControlsProtected(bool protect)
{
    if (cameraControls)
        cameraControls->showControls(cameraControlsEnabled && !protect);
}

void MainWindowCameraControls::placeCameraControlsPanel(bool inDxfWindow)
{
    if (!cameraControlsEnabled || !cameraControls)
        return;
    // The presets bar moves into the DXF window's tool strip while it is open.
    if (inDxfWindow) {
        if (dxfWindow) {
            ui->horizontalLayout->removeWidget(cameraControls->presetsBar);
            QMetaObject::invokeMethod(dxfWindow, "addPresetWidget", Qt::DirectConnection,
                                      Q_ARG(QWidget *, cameraControls->presetsBar), Q_ARG(bool, true));
        }
        return;
    }
    if (ui->horizontalLayout->indexOf(cameraControls->presetsBar) < 0) {
        ui->horizontalLayout->addWidget(cameraControls->presetsBar, 0, Qt::AlignLeft);
        cameraControls->presetsBar->show();
    }
}

void MainWindowCameraControls::disconnectCameraControls()
{
    // Closing during a head search ends the search.
    if (closing && cameraControls && cameraControls->isRunning()) {
        cameraControls->cancelDetection();
        searchingSplash->hide();
    }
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
    qCDebug(lcWindow) << "MainWindowCameraControls::cameraFailure";
    if (automatedFocusStackingRunning) {
        // A series still under way reports once it is stacked; one that the
        // failure has ended is cancelled first.
        if (cameraControls && cameraControls->automatedFocusStackingRunning()) {
            cameraFailurePending = true;
            return;
        }
        cancelAutomatedFocusStacking();
    }
    cameraFailurePending = false;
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
    if (unit == QLatin1String("mil"))
        return 0.0254;
    return 0.0;
}

} // namespace

void MainWindowCameraControls::setAutoMagnification(double fieldWidth, double magnification, int model)
{
    qCDebug(lcWindow) << "MainWindowCameraControls::setAutoMagnification" << fieldWidth << magnification << model;
    if (toolPanel->distortionButton->isChecked())
        setLensCorrection(false);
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
        if (listIndex >= 0 && listIndex < calibrationValues->size())
            (*calibrationValues)[listIndex] = calibration;
        if (listIndex >= 0 && listIndex < calibrationUnits->size())
            (*calibrationUnits)[listIndex] = unit;
    } else {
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
    // The entry holds the head's calibration; setCalibration brings it in
    // force and measures the items in it.
    sceneData.magnificationIndex = index;
    sceneData.calibrated = true;
    magnificationGroup->actions().at(index)->setChecked(true);
    setCalibration(magnificationGroup->actions().at(index));
    if (found && toolPanel->distortionButton->isChecked() && cameraModeOn() && videoRunning
        && cameraControls->isLowMagnification())
        setLensCorrection(true);
}

double MainWindowCameraControls::cameraMagnificationFactor()
{
    return cameraModeOn() ? cameraControls->correctionFactor : 1.0;
}

void MainWindowCameraControls::updateAutoCalibrationError()
{
    if (!cameraModeOn())
        return;
    // The head divides by its field width in millimetres.
    const double perUnit = millimetresPer(sceneData.unit);
    if (perUnit <= 0.0 || frameWidth <= 0)
        return;
    cameraControls->errorFunctionUpdated(sceneData.calibration * perUnit * frameWidth);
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
    cameraControls->changeAutoFocus(0);
    if (near)
        cameraControls->incrFocusValue();
    else
        cameraControls->decrFocusValue();
}

bool MainWindowCameraControls::checkLensCorrection(QImage *picture, bool force)
{
    if (automatedFocusStackingRunning || !picture || picture->isNull())
        return false;
    SettingsFile settings;
    const bool enabled = settings.value(CameraSettingsKeys::enableLensCorrection(), false).toBool()
                         && !toolPanel->distortionButton->isChecked();
    if (!(enabled || force) || !cameraModeOn() || !cameraControls->isLowMagnification())
        return false;
    const int w = frameWidth > 0 ? frameWidth : picture->width();
    const int h = frameHeight > 0 ? frameHeight : picture->height();
    return correctForCameraModel(picture, w, h, false, true);
}

bool MainWindowCameraControls::correctForCameraModel(QImage *picture, int w, int h, bool rgbOrder,
                                                     bool model1LongDistance)
{
    SettingsFile settings;
    const bool longDistance = settings.value(CameraSettingsKeys::maxWorkingDistanceCamera(), 0).toInt() == 1;
    switch (settings.value(CameraSettingsKeys::cameraModel(), 0).toInt()) {
    case 1:
        if (longDistance && model1LongDistance)
            ImageEditing::model1500lensCorrection(picture, w, h, rgbOrder);
        else
            ImageEditing::model1lensCorrection(picture, w, h, rgbOrder);
        break;
    case 2:
        if (settings.value(CameraSettingsKeys::q54Resolution(), false).toBool())
            ImageEditing::Q542160plensCorrection(picture, w, h, rgbOrder);
        else
            ImageEditing::Q54lensCorrection(picture, w, h, rgbOrder);
        break;
    case 3:
        if (settings.value(CameraSettingsKeys::q74Resolution(), false).toBool()) {
            if (longDistance)
                ImageEditing::Q742160P500lensCorrection(picture, w, h, rgbOrder);
            else
                ImageEditing::Q742160PlensCorrection(picture, w, h, rgbOrder);
        } else if (longDistance) {
            ImageEditing::Q74500lensCorrection(picture, w, h, rgbOrder);
        } else {
            ImageEditing::Q74lensCorrection(picture, w, h, rgbOrder);
        }
        break;
    case 4:
        ImageEditing::model4lensCorrection(picture, w, h, rgbOrder);
        break;
    default:
        return false;
    }
    return true;
}
// ---------------------------------------------------------------------------
// The capture device: detection, choice, switching on and restarting

namespace {

const QString deviceNameKey = QStringLiteral("deviceName");
const QString storedDeviceKey = QStringLiteral("Device/Device Name");
const QString storedWidthKey = QStringLiteral("Device/Frame_Width");
const QString storedHeightKey = QStringLiteral("Device/Frame_Height");
const QString initiatedKey = QStringLiteral("initiated");
const QString noPropertiesDevice = QStringLiteral("DFG/USB2pro");

const QStringList &capillaroscopeNames()
{
    static const QStringList names{QStringLiteral("Varnoke 2.0MP Camera"), QStringLiteral("Vevidad 5MP Cam"),
                                   QStringLiteral("Varnoke 5MP Cam"),      QStringLiteral("Vevidad USB3.0 5MP CAM"),
                                   QStringLiteral("Varnoke USB3.0 CAM"),   QStringLiteral("Brelvanta USB3.0 QV")};
    return names;
}

const QString ultraHdCapture = QStringLiteral("Video (00 Pro Capture HDMI 4K)");
const QString ultraHdCapturePlus = QStringLiteral("USB Capture HDMI 4K+");

bool isPinDevice(const QString &name)
{
    return capillaroscopeNames().contains(name) || name == ultraHdCapture || name == ultraHdCapturePlus;
}

// Events go on while the wait lasts, at most 100 ms at a time.
void processEventsFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
}

void styleMessage(QMessageBox &box)
{
    box.setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    box.setStyleSheet(BrelvantaStyle::messageBoxButtons());
}

} // namespace

void MainWindowCameraControls::releaseCameraNow()
{
    if (!videoHandler)
        return;
    // The properties window belongs to the camera that goes.
    if (capillaroscopeProperties) {
        capillaroscopeProperties->cameraLost();
        capillaroscopeProperties->close();
    }
    videoHandler->disconnect(this);
    videoHandler->stopCameraThread();
    delete videoHandler;
    videoHandler = nullptr;
    videoRunning = false;
}

QStringList MainWindowCameraControls::listCaptureDevices()
{
    CaptureKit &kit = CaptureKit::instance();
    deviceCount = kit.listDevices();
    QStringList names;
    for (int i = 0; i < deviceCount; ++i)
        names << kit.deviceName(i);
    return names;
}

bool MainWindowCameraControls::prepareDetection()
{
    if (overlayWindowOpen || detecting)
        return false;
    sceneData.saved = true;
    if (captureBar->recordVideoButton->isChecked()) {
        detecting = true;
        captureBar->recordVideoButton->toggle();
        processEventsFor(recordingStopWaitMs);
        detecting = false;
    }
    return true;
}

void MainWindowCameraControls::initiateProduct(int categoryCode, const QString &categoryName, bool capillaroscope)
{
    SettingsFile settings;
    settings.beginGroup(categoryName);
    if (settings.contains(initiatedKey)) {
        qCDebug(lcWindow) << "Product is already initiated with default settings";
        return;
    }
    // Every capillaroscope gets its first-run defaults once.
    if (capillaroscope && videoHandler) {
        ui->actionCamera_Pin->setEnabled(true);
        qCDebug(lcWindow) << "Capillaroscopy 5MP" << categoryCode;
        videoHandler->initDeviceProperties(NVCDeviceDefaults{true, true, false, 6, 30, 160});
        videoHandler->setAdjustmentContrast(160);
    }
    settings.setValue(initiatedKey, true);
}

void MainWindowCameraControls::detectSettingsDevice()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::detectSettingsDevice";
    if (!prepareDetection())
        return;
    const QStringList devices = listCaptureDevices();
    const ProductCategory product = BrelvantaCameraPreferences::loadProductCategory(devices, productName);
    qCDebug(lcWindow) << "product category" << product.categoryCode << product.categoryName;

    const QString stored = SettingsFile().value(deviceNameKey).toString();
    if (!stored.isEmpty() && devices.contains(stored)) {
        deviceIndex = devices.indexOf(stored);
        qCDebug(lcWindow) << "found previous stored device";
        restartCamera();
        return;
    }
    if (!stored.isEmpty() && product.categoryCode == 10) {
        QMessageBox box(QMessageBox::NoIcon, QString(),
                        tr("No BRELVANTA video capture hardware found. Please select Input device."), QMessageBox::Ok);
        styleMessage(box);
        Prompt::exec(box);
        chooseDevice();
        return;
    }
    if (product.categoryCode == 10) {
        if (deviceCount > 0) {
            deviceIndex = 0;
            restartCamera();
        }
        return;
    }
    deviceIndex = product.deviceIndex;
    restartCamera();
    initiateProduct(product.categoryCode, product.categoryName, product.isCapillaroscope == 1);
}

void MainWindowCameraControls::automaticallyDetectDevice()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::automaticallyDetectDevice";
    if (!prepareDetection())
        return;
    const QStringList devices = listCaptureDevices();
    const ProductCategory product = BrelvantaCameraPreferences::loadProductCategory(devices, productName);
    qCDebug(lcWindow) << "product category" << product.categoryCode << product.categoryName;
    // Without a known product the first device is opened, as at start-up.
    if (product.categoryCode == 10) {
        if (deviceCount > 0) {
            deviceIndex = 0;
            restartCamera();
        }
        return;
    }
    deviceIndex = product.deviceIndex;
    restartCamera();
    initiateProduct(product.categoryCode, product.categoryName, product.isCapillaroscope == 1);
}

void MainWindowCameraControls::chooseDevice()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::chooseDevice";
    if (captureBar->recordVideoButton->isChecked())
        captureBar->recordVideoButton->toggle();
    sceneData.saved = true;
    QStringList items = listCaptureDevices();
    const bool noDevice = items.isEmpty();
    if (noDevice)
        items << tr("No video capture hardware.");

    QInputDialog dialog(this, Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(tr("Input Device"));
    dialog.setLabelText(tr("Device:"));
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    dialog.setTextValue(items.first());
    // The chosen row, not its text: two cameras of one name stay apart.
    if (Prompt::exec(dialog) == QDialog::Accepted && !noDevice) {
        const int row = items.indexOf(dialog.textValue());
        if (row >= 0) {
            deviceIndex = row;
            captureDeviceName = items.at(row);
            SettingsFile().setValue(deviceNameKey, captureDeviceName);
        }
    }
    restartCamera();
}

void MainWindowCameraControls::restartCamera()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::restartCamera";
    if (!videoRunning) {
        if (!videoHandler) {
            switchOnCamera();
            return;
        }
        // A camera that did not start leaves its handler behind: it goes
        // first, and the new one starts once it is gone.
        videoHandler->stopCameraThread();
        removeCaptureController();
        return;
    }
    videoView->clearFrame();
    stopVideo();
    // Stopping a camera that hangs takes seconds: the view says what goes on.
    showLiveState(tr("Restarting the camera \"%1\"...").arg(currentDeviceName()));
    liveStateBanner->repaint();
    videoHandler->stopCameraThread();
    QThread::msleep(static_cast<unsigned long>(restartPauseMs));
    removeCaptureController();
}

void MainWindowCameraControls::removeCaptureController()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::removeCaptureController";
    if (!videoHandler)
        return;
    // The new handler is made only once the old one is gone.
    connect(videoHandler, &QObject::destroyed, this, &MainWindowCameraControls::switchOnCamera);
    terminateCamera();
}

void MainWindowCameraControls::terminateCamera()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::terminateCamera";
    abandonAutomatedRun();
    if (captureBar->recordVideoButton->isChecked())
        captureBar->recordVideoButton->toggle();
    videoRunning = false;
    if (!videoHandler)
        return;
    disconnect(videoHandler, &BrelvantaVideoHandler::updateVideoSignal, this, &BrelvantaMainWindow::updateLiveScene);
    LiveFrameRelay::disconnect(videoHandler, overlayFrames);
    LiveFrameRelay::disconnect(videoHandler, dxfFrameRelay);
    disconnect(videoHandler, &BrelvantaVideoHandler::snapImage, this, &BrelvantaMainWindow::captureImageClicked);
    disconnect(videoHandler, &BrelvantaVideoHandler::cameraSignalFailed, this,
               &BrelvantaMainWindow::capillaroscopyDeviceFailure);
    videoHandler->deleteLater();
    videoHandler = nullptr;
}

void MainWindowCameraControls::switchOnCamera()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::switchOnCamera";
    if (closing || videoHandler)
        return;
    ui->actionCamera_Pin->setEnabled(false);
    imageScrollArea->hide();
    liveScrollArea->show();
    videoView->clearFrame();

    qCDebug(lcWindow) << "captureController Initialized";
    videoHandler = new BrelvantaVideoHandler;
    connect(videoHandler, &BrelvantaVideoHandler::cameraClosingFailure, this, &BrelvantaMainWindow::restartSoftware);
    connect(videoHandler, &BrelvantaVideoHandler::updateVideoSignal, this, &BrelvantaMainWindow::updateLiveScene,
            Qt::DirectConnection);
    connect(videoHandler, &BrelvantaVideoHandler::cameraSignalFailed, this,
            &BrelvantaMainWindow::capillaroscopyDeviceFailure);
    connect(videoHandler, &BrelvantaVideoHandler::snapImage, this, &BrelvantaMainWindow::captureImageClicked);
    connect(videoHandler, &BrelvantaVideoHandler::lensCorrectionReady, this,
            &MainWindowCameraControls::lensCorrectionLoaded);
    // Another camera or resolution came first: the maps were for the old one.
    connect(videoHandler, &BrelvantaVideoHandler::lensCorrectionDropped, toolPanel->distortionButton,
            [this] { toolPanel->distortionButton->setChecked(false); });
    if (overlayWindowOpen)
        overlayLiveEnabled();
    if (dxfWindowOpen)
        dxfLiveEnabled();
    connect(videoHandler, &BrelvantaVideoHandler::cameraStalled, this,
            [this](bool stalled) { captureDeviceStalled(stalled); });
    imageMode = 1;

    int width = videoHandler->getFrameWidth();
    setDefCalibration(width);
    referenceFrameWidth = width;
    redetectionTried = false;
    playVideo();
    zoomFit();
    const QStringList devices = listCaptureDevices();
    ui->actionCamera_Pin->setEnabled(deviceIndex >= 0 && deviceIndex < devices.size()
                                     && isPinDevice(devices.at(deviceIndex)));
    videoHandler->loadAdjustmentMode(productName);
    if (cameraHeadPresent || cameraControlsEnabled)
        rescaleCalibrationForFrameWidth();
}

bool MainWindowCameraControls::capillaroscopeLive() const
{
    const BrelvantaFrameGrabber *grabber = videoHandler ? videoHandler->grabber() : nullptr;
    return videoRunning && capillaroscopeNames().contains(captureDeviceName) && grabber
           && grabber->isCapillaroscopeOpen() && grabber->propertyItems();
}

void MainWindowCameraControls::openCapillaroscopeProperties()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::openCapillaroscopeProperties";
    if (capillaroscopeProperties) {
        capillaroscopeProperties->show();
        capillaroscopeProperties->raise();
        capillaroscopeProperties->activateWindow();
        return;
    }
    if (!capillaroscopeLive()) {
        Prompt::information(this, tr("Camera Properties"),
                            tr("The camera properties are those of the capillaroscope camera: choose it as the live "
                               "device first."));
        return;
    }
    capillaroscopeProperties = new NVCProperties(videoHandler->grabber()->propertyItems(), this);
    capillaroscopeProperties->setAttribute(Qt::WA_DeleteOnClose);
    WindowPlacement::centreOver(capillaroscopeProperties, this);
    capillaroscopeProperties->show();
}

void MainWindowCameraControls::videoPin()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::videoPin";
    if (capillaroscopeNames().contains(captureDeviceName)) {
        NVCResolution dialog(nullptr, captureDeviceName, productName);
        if (Prompt::exec(dialog) == QDialog::Accepted)
            restartCamera();
        else
            qCDebug(lcWindow) << "Goes here? Canceled";
        return;
    }
    if (captureDeviceName == ultraHdCapture || captureDeviceName == ultraHdCapturePlus) {
        ui->actionCamera_Pin->setEnabled(true);
        switch (selectCaptureDeviceResolution()) {
        case 0:
            changeResolution(3840, 2160);
            break;
        case 1:
            changeResolution(1920, 1080);
            break;
        case 2:
            changeResolution(1280, 720);
            break;
        default:
            break;
        }
        return;
    }
    ui->actionCamera_Pin->setEnabled(false);
    if (videoHandler)
        videoHandler->videoPin();
}

void MainWindowCameraControls::changeResolution(int width, int height)
{
    qCDebug(lcWindow) << "MainWindowCameraControls::changeResolution" << width << height;
    {
        SettingsFile settings;
        if (!settings.contains(storedWidthKey) || settings.value(storedWidthKey).toInt() == width)
            return;
        settings.setValue(storedDeviceKey, captureDeviceName);
        settings.setValue(storedWidthKey, width);
        settings.setValue(storedHeightKey, height);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            qCWarning(lcWindow) << "MainWindowCameraControls: the new frame size was not stored" << settings.fileName();
    }
    restartCamera();
}

void MainWindowCameraControls::capillaroscopyDeviceFailure()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::capillaroscopyDeviceFailure";
    abandonAutomatedRun();
    if (!capillaroscopeNames().contains(captureDeviceName)) {
        captureDeviceLost();
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), tr("Capillaroscopy device is disconnected!"), QMessageBox::Ok);
    styleMessage(box);
    Prompt::exec(box);
    automaticallyDetectDevice();
}

QString MainWindowCameraControls::currentDeviceName() const
{
    return captureDeviceName.isEmpty() ? CaptureKit::instance().deviceName(deviceIndex) : captureDeviceName;
}

void MainWindowCameraControls::tellRefusedLensMaps()
{
    const QList<UndistortionMapFile::Refusal> refused = UndistortionMapFile::takeRefusals();
    for (const UndistortionMapFile::Refusal &map : refused) {
        const QString kept =
            map.aside.isEmpty()
                ? tr("The file could not be moved aside either; the next lens correction writes new maps over it.")
                : tr("The file was set aside as %1; the next lens correction writes new maps.").arg(map.aside);
        Prompt::warning(this, tr("Lens Correction"),
                        tr("The lens-correction maps %1 cannot be used: %2.").arg(map.path, map.reason)
                            + QStringLiteral("\n\n") + kept);
    }
}

void MainWindowCameraControls::captureDeviceLost()
{
    const QString name = currentDeviceName();
    qCWarning(lcWindow) << "The camera is disconnected:" << name;
    // The last frame stays on display, marked; no other camera is taken.
    showLiveState(tr("Not live: the camera \"%1\" is disconnected.").arg(name));
    watchForDevice(name);
    const QMessageBox::StandardButton answer = Prompt::warning(
        this, tr("Camera Disconnected"),
        tr("The camera \"%1\" is disconnected. The picture on display is the last one it delivered.\n\n"
           "It starts again by itself when it is connected again; Retry starts it now.")
            .arg(name),
        QMessageBox::Retry | QMessageBox::Close, QMessageBox::Close, lostMessage);
    // The watch may have brought it back while the message was open.
    if (answer == QMessageBox::Retry && lostDeviceName == name) {
        const QStringList devices = listCaptureDevices();
        if (devices.contains(name))
            deviceIndex = devices.indexOf(name);
        restartCamera();
    }
}

void MainWindowCameraControls::watchForDevice(const QString &name)
{
    lostDeviceName = name;
    if (!deviceReturnWatch) {
        deviceReturnWatch = new QTimer(this);
        connect(deviceReturnWatch, &QTimer::timeout, this, [this] { watchLostDevice(); });
    }
    deviceReturnWatch->start(deviceWatchMs);
}

void MainWindowCameraControls::watchLostDevice()
{
    if (lostDeviceName.isEmpty()) {
        deviceReturnWatch->stop();
        return;
    }
    const QStringList devices = listCaptureDevices();
    const int index = devices.indexOf(lostDeviceName);
    if (index < 0 || !CaptureKit::instance().isDevicePresent(index))
        return;
    qCDebug(lcWindow) << "The camera is back:" << lostDeviceName;
    deviceReturnWatch->stop();
    lostDeviceName.clear();
    // The message about its loss, if still open, no longer holds: it closes as its Close button would.
    lostMessage.close();
    deviceIndex = index;
    restartCamera();
}

void MainWindowCameraControls::captureDeviceStalled(bool stalled)
{
    cameraStalledShown = stalled;
    if (stalled) {
        if (lostDeviceName.isEmpty())
            showLiveState(
                tr("Not live: the camera \"%1\" delivers no picture. Press F12 to restart it.").arg(currentDeviceName()));
    } else if (lostDeviceName.isEmpty() && videoRunning) {
        hideLiveState();
    }
}

void MainWindowCameraControls::showLiveState(const QString &text)
{
    if (!liveStateBanner) {
        liveStateBanner = new QLabel(liveScrollArea);
        liveStateBanner->setObjectName(QStringLiteral("liveStateBanner"));
        liveStateBanner->setWordWrap(true);
        liveStateBanner->setStyleSheet(QStringLiteral(
            "QLabel { color: white; background-color: rgba(160, 0, 0, 210); padding: 8px; font-weight: bold; }"));
        liveScrollArea->installEventFilter(this);
    }
    liveStateBanner->setText(text);
    placeLiveState();
    liveStateBanner->show();
    liveStateBanner->raise();
}

void MainWindowCameraControls::placeLiveState()
{
    if (!liveStateBanner)
        return;
    // Over the top of the picture, clear of the magnification text.
    const int width = qBound(200, liveScrollArea->width() - 40, 700);
    liveStateBanner->ensurePolished(); // the style sheet's padding counts
    liveStateBanner->setFixedWidth(width);
    liveStateBanner->setFixedHeight(liveStateBanner->heightForWidth(width));
    liveStateBanner->move(qMax(0, (liveScrollArea->width() - width) / 2), 20);
}

bool MainWindowCameraControls::eventFilter(QObject *watched, QEvent *event)
{
    // Shown before the window is laid out, the banner follows the area's size.
    if (watched == liveScrollArea && event->type() == QEvent::Resize)
        placeLiveState();
    return BrelvantaMainWindow::eventFilter(watched, event);
}

void MainWindowCameraControls::hideLiveState()
{
    if (liveStateBanner)
        liveStateBanner->hide();
}

void MainWindowCameraControls::restartSoftware()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::restartSoftware";
    if (closing) {
        QCoreApplication::exit(0);
        return;
    }
    saveProgState();
    Prompt::critical(this, tr("System Error!"), tr("An unknown error has occurred. BRELVANTA software will be restarted!"));
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->close();
    QCoreApplication::exit(RestartExitCode);
}

// ---------------------------------------------------------------------------
// The live view: play, freeze, stop

void MainWindowCameraControls::setLiveAppearance(bool live)
{
    if (live) {
        ui->actionPlay->setText(tr("Freeze Live Image"));
        ui->actionPlay->setToolTip(tr("Freeze Live Image [Space]"));
        ui->actionPlay->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/freeze.png")));
    } else {
        ui->actionPlay->setText(tr("Show Live Image"));
        ui->actionPlay->setToolTip(tr("Show Live Image [Space]"));
        ui->actionPlay->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/live-play-white.png")));
    }
}

void MainWindowCameraControls::enableCameraPin()
{
    ui->actionCamera_Pin->setEnabled(isPinDevice(captureDeviceName));
}

void MainWindowCameraControls::playVideo()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::playVideo" << imageMode;
    if (imageMode == 0 || !videoHandler)
        return;
    CaptureKit &kit = CaptureKit::instance();
    if (!exitOk()) {
        qCDebug(lcWindow) << "sceneData.saveFlag == false";
        if (liveCompareWindowOpen)
            destroyCompareLiveWindow();
        captureBar->playPauseButton->setChecked(true);
        rescaleCalibrationForFrameWidth();
        return;
    }
    if (measurementTable)
        measurementTable->setRowCount(0);

    const int magnification = sceneData.magnificationIndex;
    const QList<QAction *> magnifications = magnificationGroup->actions();
    if (magnification < 0 || magnification >= magnifications.size()) {
        sceneData.calibrated = false;
        pictureDocument->setUncalibrated();
        sceneData.previousCalibration = 1.0;
        // The status bar's labels exist once the window is initialised.
        if (magnificationLabel)
            magnificationLabel->setText(tr("Magnification: Not selected"));
    } else {
        magnifications.at(magnification)->setChecked(true);
        setCalibration(magnifications.at(magnification));
    }

    // The stored size belongs to the stored device only.
    {
        SettingsFile settings;
        const QString name = kit.deviceName(deviceIndex);
        const int storedHeight = settings.value(storedHeightKey).toInt();
        if (!name.isEmpty() && settings.value(storedDeviceKey).toString() == name && storedHeight > 0)
            videoHandler->initCamera(deviceIndex, settings.value(storedWidthKey).toInt(), storedHeight);
        else
            videoHandler->initCamera(deviceIndex);
    }
    const int width = videoHandler->getFrameWidth();
    const int height = videoHandler->getFrameHeight();

    if (!videoRunning) {
        qCDebug(lcWindow) << "Init Camera View";
        initCameraView(width, height);
        captureDeviceName = kit.deviceName(deviceIndex);
        enableCameraPin();
        qCDebug(lcWindow) << "playVideo(): cameraConnected =" << videoRunning;
        if (videoRunning) {
            // A camera that runs ends the watch for a lost one.
            lostDeviceName.clear();
            if (deviceReturnWatch)
                deviceReturnWatch->stop();
            cameraStalledShown = false;
            hideLiveState();
        } else if (!captureDeviceName.isEmpty()) {
            showLiveState(tr("No picture: the camera \"%1\" could not be started. Press F12 to try again.")
                              .arg(captureDeviceName));
            // A camera that is not there at all comes back by itself once plugged in.
            if (!kit.isDevicePresent(deviceIndex))
                watchForDevice(captureDeviceName);
        }
    } else {
        if (digitalZoomLabel && liveViewWidth < 0 && !redetectionTried) {
            // One new detection, not one per failed fit.
            redetectionTried = true;
            automaticallyDetectDevice();
            return;
        }
        deleteImageView();
        initCameraView(width, height);
        imageMode = 0;
    }

    captureBar->playPauseButton->setChecked(false);
    setLiveAppearance(true);
    enableCameraPin();
    if (captureDeviceName != noPropertiesDevice)
        ui->actionCamera_Properties->setEnabled(true);
    if (sceneData.currentTool == PAN_ACTION) {
        mousePanCursor();
    } else {
        ui->actionSelect->setChecked(true);
        mouseSelectCursor();
    }

    frameWidth = width;
    frameHeight = height;
    if (resolutionLabel)
        resolutionLabel->setText(QStringLiteral("Format: ") + QString::number(width) + QLatin1Char('x')
                                 + QString::number(height));
    imageMode = 0;
    ui->actionInfo->setChecked(false);
    ui->actionInfo->setEnabled(false);
    if (deviceLabel)
        deviceLabel->setText(tr("Device Name: ") + kit.deviceName(deviceIndex));

    if (videoRunning)
        videoHandler->startTracking();
    int definedWidth = width;
    setDefCalibration(definedWidth);
    referenceFrameWidth = width;
    setCalibration(magnificationGroup->checkedAction());
    qCDebug(lcWindow) << "######Live Image running#####";

    captureBar->playPauseButton->setChecked(false);
    rescaleCalibrationForFrameWidth();
}

void MainWindowCameraControls::stopVideo()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::stopVideo";
    if (captureBar->recordVideoButton->isChecked())
        captureBar->recordVideoButton->toggle();
    if (imageMode != 0)
        return;
    if (videoHandler && videoHandler->adjustmentDialog)
        videoHandler->adjustmentDialog->hide();
    setLiveAppearance(false);
    ui->actionCamera_Pin->setEnabled(false);
    ui->actionCamera_Properties->setEnabled(false);
    imageMode = 1;
}

void MainWindowCameraControls::pauseVideo()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::pauseVideo";
    if (captureBar->recordVideoButton->isChecked())
        captureBar->recordVideoButton->toggle();
    if (imageMode != 0)
        return;
    qCDebug(lcWindow) << "liveFlag = true";
    sceneData.title = tr("Untitled");
    // The frozen picture keeps the calibration of the moment it was frozen.
    if (videoHandler)
        videoHandler->stopTracking();
    videoView->stopTimer();
    const QImage frozen = videoView->getFreezedImage();
    if (frozen.isNull()) {
        // No frame has arrived yet: there is no picture to freeze.
        videoView->startTimer();
        if (videoHandler)
            videoHandler->startTracking();
        return;
    }
    const int width = frozen.isNull() ? frameWidth : frozen.width();
    const int height = frozen.isNull() ? frameHeight : frozen.height();
    changeScene(frozen);

    ui->menuMagnifications->setEnabled(false);
    magnificationGroup->setEnabled(false);
    setLiveAppearance(false);
    ui->actionInfo->setEnabled(true);
    ui->actionCamera_Pin->setEnabled(false);
    ui->actionCamera_Properties->setEnabled(false);
    captureBar->playPauseButton->setChecked(true);

    frameWidth = width;
    frameHeight = height;
    if (resolutionLabel)
        resolutionLabel->setText(QStringLiteral("Format: ") + QString::number(frameWidth) + QLatin1Char('x')
                                 + QString::number(frameHeight));
    imageView->setCursor(Qt::ArrowCursor);
    imageMode = 1;
    qCDebug(lcWindow) << "######Freezed image running#####";
    rescaleCalibrationForFrameWidth();
}

void MainWindowCameraControls::playPauseVideoSwitch()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::playPauseVideoSwitch" << imageMode;
    if (currentScene == measurementScene && measurementScene->isCalibrating()) {
        ui->actionPlay->setChecked(true);
        captureBar->playPauseButton->setChecked(true);
        return;
    }
    if (graticuleShown && graticuleItem && currentScene) {
        currentScene->removeItem(graticuleItem);
        delete graticuleItem;
        graticuleItem = nullptr;
    }
    const bool rectangle = ui->actionRectangle->isChecked();
    if (imageMode != 0)
        playVideo();
    else
        pauseVideo();
    // Unchecked while live, checked while frozen: a declined return to the
    // live picture, or a freeze without a frame, keeps the state it had.
    captureBar->playPauseButton->setChecked(imageMode != 0);
    if (rectangle && currentScene) {
        currentScene->deleteRectangle();
        rectangleCommandReady = true;
        // On the other picture where the user left it.
        centreRectangle = false;
        rectangleItemClicked();
        centreRectangle = true;
    }
    if (graticuleShown && currentScene) {
        graticuleItem = currentScene->addPixmap(graticulePixmap);
        currentScene->sealItemTiles();
    }
}

void MainWindowCameraControls::initCameraView(int width, int height)
{
    qCDebug(lcWindow) << "MainWindowCameraControls::initCameraView" << width << height;
    currentScene = liveScene;
    liveScene->showMagnificationText();
    if (liveCompareWindowOpen) {
        videoView->startTimer();
    } else {
        videoView->resetTransform();
        videoView->startTimer();
        liveViewWidth = width;
        liveViewHeight = height;
        if (width > 0 && height > 0) {
            liveScene->setSceneRect(0, 0, width, height);
            videoView->setFixedSize(width, height);
        }
    }
    videoRunning = true;
    if (digitalZoomLabel)
        digitalZoomLabel->setText(tr("Digital Zoom: ") + QStringLiteral("100") + QStringLiteral("%"));
    if (magFactorValue != 0.0)
        magFactorText = QString::number(magFactorValue, 'f', 1) + QStringLiteral("x");
    ui->actionLiveCompare->setEnabled(true);
    imageScrollArea->hide();
    liveScrollArea->show();
    imageMode = 0;
    zoomFit();
    if (width <= 0 || height <= 0)
        videoRunning = false;
    ui->menuMagnifications->setEnabled(true);
    magnificationGroup->setEnabled(true);
}

void MainWindowCameraControls::initImageView()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::initImageView";
    if (imageMode == 0)
        stopVideo();
    if (digitalZoomLabel)
        digitalZoomLabel->setText(tr("Digital Zoom: ") + QStringLiteral("100") + QStringLiteral("%"));
    if (magFactorValue != 0.0)
        magFactorText = QString::number(magFactorValue, 'f', 1) + QStringLiteral("x");
    currentScene = measurementScene;
    // The caption tells the live magnification: an opened picture has its own.
    if (storedPictureShown)
        measurementScene->hideMagnificationText();
    else
        measurementScene->showMagnificationText();
    imageMode = 1;
}

void MainWindowCameraControls::deleteImageView()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::deleteImageView";
    if (currentScene) {
        currentScene->removeMeasurementLine();
        currentScene->clearAllItems();
        currentScene->deleteScene();
    }
    imageView->resetAdjustment();
    imageMode = 0;
}

void MainWindowCameraControls::rescaleCalibrationForFrameWidth()
{
    const int width = videoHandler ? videoHandler->getFrameWidth() : 0;
    if (width > 0 && referenceFrameWidth > 0 && width != referenceFrameWidth) {
        const double ratio = static_cast<double>(width) / referenceFrameWidth;
        double factor = 1.0;
        if (ratio >= 1.6)
            factor = 0.5;
        else if (ratio <= 0.625)
            factor = 2.0;
        if (factor != 1.0) {
            ImageCalibration rescaled = pictureDocument->calibration();
            // Uncalibrated stays one pixel.
            if (rescaled.unit != QLatin1String("pixels"))
                rescaled.calibration *= factor;
            pictureDocument->setCalibration(rescaled);
            changePinCali(factor);
        }
        sceneData.previousCalibration = sceneData.calibration;
    }
    if (width > 0)
        referenceFrameWidth = width;
    foregroundFunctions();
}

// While the DXF window is open it alone gets the live frames, with their
// size, through the relay the overlay window uses; a new camera handler
// keeps it fed.
void MainWindowCameraControls::dxfLiveEnabled()
{
    if (!videoHandler || !dxfWindow)
        return;
    disconnect(videoHandler, &BrelvantaVideoHandler::updateVideoSignal, this, &BrelvantaMainWindow::updateLiveScene);
    LiveFrameRelay::disconnect(videoHandler, dxfFrameRelay);
    QMetaObject::invokeMethod(dxfWindow, "setFrameSize", Qt::DirectConnection,
                              Q_ARG(int, videoHandler->getFrameWidth()), Q_ARG(int, videoHandler->getFrameHeight()));
    dxfFrameRelay = LiveFrameRelay::connect(videoHandler, dxfWindow);
}

void MainWindowCameraControls::dxfLiveDisabled()
{
    if (dxfWindow)
        QMetaObject::invokeMethod(dxfWindow, "stopLive", Qt::DirectConnection);
    // Returns only once no frame is on its way into the window.
    LiveFrameRelay::disconnect(videoHandler, dxfFrameRelay);
    if (videoHandler)
        connect(videoHandler, &BrelvantaVideoHandler::updateVideoSignal, this, &BrelvantaMainWindow::updateLiveScene,
                Qt::ConnectionType(Qt::UniqueConnection | Qt::DirectConnection));
}

// The overlay window gets every live frame, with its size, for as long as
// it is open; a new camera handler keeps it fed.
void MainWindowCameraControls::overlayLiveEnabled()
{
    if (!overlayWindow || !videoHandler || overlayFrames)
        return;
    QMetaObject::invokeMethod(overlayWindow, "setFrameSize", Qt::DirectConnection,
                              Q_ARG(int, videoHandler->getFrameWidth()), Q_ARG(int, videoHandler->getFrameHeight()));
    overlayFrames = LiveFrameRelay::connect(videoHandler, overlayWindow);
}

void MainWindowCameraControls::overlayLiveDisabled()
{
    if (overlayWindow)
        QMetaObject::invokeMethod(overlayWindow, "stopLiveOverlay", Qt::DirectConnection);
    // Returns only once no frame is on its way into the window.
    LiveFrameRelay::disconnect(videoHandler, overlayFrames);
}

// ---------------------------------------------------------------------------
// Recording from the capture bar

void MainWindowCameraControls::recordVideo(bool start)
{
    qCDebug(lcWindow) << "MainWindowCameraControls::recordVideo" << start << recordingStartFailed;
    if (start) {
        if (imageMode != 0)
            playPauseVideoSwitch();
        recordingMinutes = recordingSeconds = 0;
        connect(videoView, &BrelvantaVideoView::stopVideoRecording, this, &BrelvantaMainWindow::stopVideoRecording,
                Qt::UniqueConnection);
        connect(videoView, &BrelvantaVideoView::recordingFailed, this,
                &MainWindowCameraControls::reportRecordingFailure, Qt::UniqueConnection);
        const bool ok = videoHandler
                        && videoView->initializeVideo(currentFolder + QStringLiteral("V"), videoHandler->getFrameWidth(),
                                                      videoHandler->getFrameHeight());
        {
            const QSignalBlocker blocker(captureBar->recordVideoButton);
            captureBar->recordVideoButton->setChecked(true);
        }
        if (ok) {
            captureBar->recordingTimeDisplay->show();
            recordingStartFailed = false;
            delete recordingTimer;
            recordingTimer = new QTimer;
            connect(recordingTimer, &QTimer::timeout, this, &BrelvantaMainWindow::displayRecording);
            recordingTimer->start(1000);
            return;
        }
        recordingStartFailed = true;
        // A file that cannot be made says where and why.
        const QString text = videoView->recordingError().isEmpty()
                                 ? tr("Video Recording Failed! Check if the video is in live mode!")
                                 : tr("Video Recording Failed! The video \"%1\" cannot be written: %2")
                                       .arg(QDir::toNativeSeparators(videoView->recordingPath()),
                                            videoView->recordingError());
        captureBar->recordVideoButton->setChecked(false);
        Prompt::warning(this, tr("Video Recording Failed!"), text);
        return;
    }

    if (recordingStartFailed) {
        disconnect(videoView, &BrelvantaVideoView::stopVideoRecording, this, &BrelvantaMainWindow::stopVideoRecording);
        return;
    }
    captureBar->recordingTimeDisplay->hide();
    captureBar->recordingTimeDisplay->display(QStringLiteral("0:0:0"));
    {
        const QSignalBlocker blocker(captureBar->recordVideoButton);
        captureBar->recordVideoButton->setChecked(false);
    }
    captureBar->recordVideoButton->setEnabled(false);
    if (recordingTimer) {
        recordingTimer->stop();
        recordingTimer->deleteLater();
        recordingTimer = nullptr;
    }
    disconnect(videoView, &BrelvantaVideoView::stopVideoRecording, this, &BrelvantaMainWindow::stopVideoRecording);
    // A second stop (frame limit and button together) finds nothing to stop.
    if (videoView->isRecording())
        videoView->toggleRecording();
    QTimer::singleShot(recordingEnableDelayMs, this, &BrelvantaMainWindow::enableRecording);
}

// Kept means checked: the whole file plays, its index written.
void MainWindowCameraControls::reportRecordingFailure(const QString &path, const QString &reason, bool kept)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QString text = kept ? tr("The video \"%1\" could not be written to the end: %2\n\n"
                                   "The recording has stopped; the part recorded before plays.")
                                    .arg(shown, reason)
                              : tr("The video \"%1\" could not be written: %2\n\n"
                                   "The recording is lost; the incomplete file was removed.")
                                    .arg(shown, reason);
    Prompt::warning(this, tr("Video Recording Failed!"), text);
    if (picturesWidget)
        picturesWidget->loadPictures(currentFolder);
}

void MainWindowCameraControls::stopVideoRecording()
{
    recordVideo(false);
}

void MainWindowCameraControls::displayRecording()
{
    if (++recordingSeconds == 60) {
        ++recordingMinutes;
        recordingSeconds = 0;
    }
    captureBar->recordingTimeDisplay->display(QStringLiteral("0:") + QString::number(recordingMinutes)
                                              + QLatin1Char(':') + QString::number(recordingSeconds));
}

void MainWindowCameraControls::enableRecording()
{
    if (picturesWidget)
        picturesWidget->loadPictures(currentFolder);
    captureBar->recordVideoButton->setEnabled(true);
}
