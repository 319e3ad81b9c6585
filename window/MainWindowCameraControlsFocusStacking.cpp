/*
 * Joins a stacking window to the main window, attaches the camera head to it and runs automated
 * series of frames into one sharp picture. The GUI switch places or hides the window, then
 * switches the head's mode, which may have to wait for a signal from newly made controls. In a
 * series, the controls' signals deliver frames to an engine held here, which then moves to a pool
 * job whose watcher brings the picture back. A running flag, the engine pointer and a shared stop
 * flag tell the handlers whether a signal still belongs to a live run. Stacking by hand skips all
 * that and shares only the last steps, changing the scene and saving.
 */
#include "window/MainWindowCameraControls.h"

#include "camerahead/CameraControls.h"
#include "camerahead/CameraSettingsKeys.h"
#include "camerahead/Presets.h"
#include "camerahead/ZoomandFocus.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "imaging/FocusStacking.h"
#include "library/FocusStackingWidget.h"
#include "imaging/ImageEditing.h"
#include "library/PicturesWidget.h"
#include "platform/BackgroundJobs.h"
#include "platform/SettingsFile.h"
#include "scene/MeasurementTableView.h"
#include "widgets/Prompt.h"
#include "widgets/VereviduZiveziv.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowForm.h"
#include "window/WindowLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFutureWatcher>
#include <QLabel>
#include <QProgressBar>
#include <QSplashScreen>
#include <QTimer>

#include <cmath>

// ---------------------------------------------------------------------------
// Focus stacking: the window beside the picture browser, the camera head's
// mode and the automated run

void MainWindowCameraControls::enableFocusStackingGUI(bool show)
{
    qCDebug(lcWindow) << "MainWindowCameraControls::enableFocusStackingGUI" << show;
    // Disabled while the mode changes; focusStacking(), called at the end, enables it again on
    // each of its return paths.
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
        // Adding the window to the layout gives it a parent, so this block is skipped while it
        // stays placed. That also keeps the three connections below from being made twice, which
        // would save one stacked result two times.
        if (focusStackingWidget && focusStackingWidget->parent() == nullptr) {
            ui->folderView->hide();
            // The browser is taken out and added again so that it follows the stacking window in
            // the layout.
            ui->verticalLayout_4->removeWidget(picturesWidget);
            ui->verticalLayout_4->addWidget(focusStackingWidget, 0);
            ui->verticalLayout_4->addWidget(picturesWidget, 0);
            // A series needs a camera head, so the button starts disabled; updateFSGUI() later
            // tells the window whether a camera was found.
            focusStackingWidget->autoButton->setEnabled(false);
            connect(focusStackingWidget.data(), &FocusStackingWidget::focusStackedImage, this,
                    &MainWindowCameraControls::resultImageStacking);
            connect(focusStackingWidget.data(), &FocusStackingWidget::automateFocus, this,
                    &MainWindowCameraControls::initializeautomatedFS);
            connect(focusStackingWidget.data(), &FocusStackingWidget::checkPlay, this,
                    &MainWindowCameraControls::focusStackingListCleared);
        }
    } else {
        if (focusStackingWidget) {
            // Drops every connection from the window to this object in one call, matching the
            // three made when it was placed.
            focusStackingWidget->disconnect(this);
            ui->verticalLayout_4->removeWidget(focusStackingWidget);
            focusStackingWidget->hide();
        }
        picturesWidget->stopFocusStacking();
        ui->folderView->show();
        toolPanel->focusStackingButton->setChecked(false);
    }
    // Comes last because updateFSGUI(), which this may reach at once, reports the camera to
    // focusStackingWidget, and that has to exist by then.
    focusStacking(show);
}

void MainWindowCameraControls::focusStackingListCleared()
{
    // The list is not the picture on display: measurements on it stay, unasked.
    if (sceneData.saved)
        playVideo();
}

void MainWindowCameraControls::focusStacking(bool on)
{
    // Turning on has three cases: controls already open are used directly, missing ones are made
    // and answer later through cameraControlsUpdated, and controls that exist without
    // cameraControlsEnabled need nothing more here. Turning off undoes what updateFSGUI()
    // connected.
    qCDebug(lcWindow) << "MainWindowCameraControls::focusStacking" << on;
    if (on) {
        toolPanel->focusStackingButton->setChecked(true);
        if (cameraControlsEnabled && cameraControls) {
            focusStackingControlsEnabled();
        } else if (!cameraControls) {
            // Stays disabled during the search, so the mode cannot be toggled half way;
            // focusStackingControlsEnabled() enables it again.
            toolPanel->focusStackingButton->setEnabled(false);
            searchingSplash->show();
            // Lets the splash appear before the controls are constructed on this same thread.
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
    // With a resolution change pending the head keeps its stacking connections. The button is
    // checked again because enableFocusStackingGUI(false) has already cleared it.
    if (cameraControls && cameraControls->resolutionChangePending) {
        toolPanel->focusStackingButton->setChecked(true);
        toolPanel->cameraControlsButton->setEnabled(true);
        return;
    }
    if (cameraControls) {
        // Disconnected before the stop, so that nothing the controls emit while stopping can reach
        // the run's handlers.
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
    // Controls that are also open in their own right stay as they are. Only those serving stacking
    // alone are hidden, disconnected and released.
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
    // Enabled whatever the search found, since stacking by hand works without a head.
    toolPanel->focusStackingButton->setEnabled(true);
    updateFSGUI();
    QCoreApplication::processEvents();
}

void MainWindowCameraControls::updateFSGUI()
{
    searchingSplash->hide();
    if (!cameraControls)
        return;
    // Read before the release below, after which the controls can no longer be asked.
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
    // These three are made only when the controls are not open in their own right, the same
    // condition under which focusStacking(false) removes them.
    if (!cameraControlsEnabled) {
        connect(cameraControls, &CameraControls::setAutoCalibration, this,
                &MainWindowCameraControls::setAutoMagnification, Qt::UniqueConnection);
        connect(cameraControls, &CameraControls::cameraSignalFailure, this, &MainWindowCameraControls::cameraFailure,
                Qt::UniqueConnection);
        connect(cameraControls, &CameraControls::changeCameraSettings, this,
                &MainWindowCameraControls::q54resolutionChanged, Qt::UniqueConnection);
    }
    // This method can run again for the same controls, through the signal or a direct call.
    // Without UniqueConnection a second pass would call automateFocusStacking() twice for one
    // signal and put each frame into the series twice.
    connect(cameraControls, &CameraControls::grabAFSImage, this, &MainWindowCameraControls::automateFocusStacking,
            Qt::UniqueConnection);
    connect(cameraControls, &CameraControls::processAutomatedFocusStacking, this,
            &MainWindowCameraControls::processAutomatedFocusStacking, Qt::UniqueConnection);
    connect(cameraControls, &CameraControls::automatedFocusStackingFailed, this,
            &MainWindowCameraControls::abandonAutomatedRun, Qt::UniqueConnection);
    // Set once the signals are connected; initializeautomatedFS() refuses to start a series before
    // that.
    cameraHeadPresent = true;
}

void MainWindowCameraControls::initializeautomatedFS()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::initializeautomatedFS";
    if (!focusStackingWidget)
        return;
    // The same signal starts and cancels: while a run is active, including its stacking on the
    // pool, it means cancel.
    if (automatedFocusStackingRunning) {
        cancelAutomatedFocusStacking();
        return;
    }
    if (!cameraControls || !cameraHeadPresent)
        return;
    // The run stacks live frames: a still picture on display goes, asked first.
    if (!liveMayReplaceStill())
        return;
    if (imageMode != 0)
        playPauseVideoSwitch();
    automatedFocusStacking = std::make_unique<FocusStacking>();
    // Tested before any run state is set, so on failure only the engine has to be dropped.
    if (!automatedFocusStacking->storeReady()) {
        automatedFocusStacking.reset();
        focusStackingWidget->messageLabel->setStyleSheet(QStringLiteral("color:red;"));
        focusStackingWidget->messageLabel->setText(tr("Processing Failed!"));
        return;
    }
    // automateFocusStacking() drops frames while this is false, so it too must be set before the
    // series starts.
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
    // The head is stopped first, then the run's state is cleared, and the window's message and bar
    // last.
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
    // Cancelling empties the message, so the failure text has to be written after it.
    cancelAutomatedFocusStacking();
    if (focusStackingWidget) {
        focusStackingWidget->messageLabel->setStyleSheet(QStringLiteral("color:red;"));
        focusStackingWidget->messageLabel->setText(tr("Processing Failed!"));
    }
}

void MainWindowCameraControls::endAutomatedRun()
{
    // The engine waits for its frame writes and removes its own frames; one
    // stacking on the pool stops at its next frame and does so there.
    automatedFocusStacking.reset();
    // Once the engine has gone to the pool, the reset above does nothing and this flag is the only
    // hold on the job. Raising it asks the job to stop; letting go of it makes the watcher's
    // handler discard the result. With no run active each step here is harmless, so the method may
    // be called at any time.
    if (automatedStackingStop) {
        *automatedStackingStop = true;
        automatedStackingStop.reset();
    }
    automatedFocusStackingRunning = false;
    saveAutomatedFrames = false;
    if (focusStackingWidget) {
        focusStackingWidget->autoButton->setText(tr("Auto"));
        focusStackingWidget->manualButton->setEnabled(true);
    }
}

void MainWindowCameraControls::automateFocusStacking()
{
    // Signals can arrive after a run has ended or once the engine has gone to the pool; both cases
    // end here.
    if (!automatedFocusStackingRunning || !automatedFocusStacking || !videoHandler || !videoView)
        return;
    // Tracking and the view's timer rest while the frame is taken. They start again before the
    // frame is tested, so an empty one cannot leave the video halted.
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
    // Read here because the pool job must not touch widgets.
    automatedFocusStacking->enhance = focusStackingWidget->enhanceButton->isChecked();
    // The frames are read back and stacked on the pool; the engine goes
    // there too, once its frames are removed.
    std::shared_ptr<FocusStacking> engine(automatedFocusStacking.release());
    const auto stop = std::make_shared<std::atomic<bool>>(false);
    // The engine gets only a bare pointer; the job captures the shared flag as well, which keeps
    // it alive for as long as the engine may look at it.
    engine->setStop(stop.get());
    automatedStackingStop = stop;
    auto *watcher = new QFutureWatcher<QImage>(this);
    // Connected before setFuture(), so a job that ends quickly is not missed.
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, stop] {
        watcher->deleteLater();
        // The flag's address identifies the run. If series A is cancelled and B started,
        // automatedStackingStop holds B's flag or none yet, so A's late picture is dropped. The
        // watcher is already marked for deletion on this path too.
        if (stop != automatedStackingStop)
            return;
        // Let go first, so that endAutomatedRun() finds no job left to stop.
        automatedStackingStop.reset();
        automatedStackingEnded(watcher->result());
    });
    watcher->setFuture(BackgroundJobs::run("focus stacking of a series", [stop] { *stop = true; },
                                           [engine, stop]() mutable {
                                               // A series that cannot be stacked (a frame lost on its way
                                               // to the disk) gives no picture at all.
                                               QImage result;
                                               // An engine that was told to stop or could not stack
                                               // leaves result null, which automatedStackingEnded()
                                               // reports as a failure.
                                               if (engine->focusStack())
                                                   result = ImageEditing::Mat2QImage(engine->result);
                                               engine.reset();
                                               return result;
                                           }));
}

void MainWindowCameraControls::automatedStackingEnded(const QImage &stacked)
{
    if (!automatedFocusStackingRunning || !focusStackingWidget) {
        endAutomatedRun();
        return;
    }
    QLabel *message = focusStackingWidget->messageLabel;
    QProgressBar *progress = focusStackingWidget->progressBar;
    // A working copy, because the lens correction below changes the picture in place; QImage
    // shares the pixels until then.
    QImage result = stacked;
    if (result.isNull()) {
        message->setStyleSheet(QStringLiteral("color:red;"));
        message->setText(tr("Processing Failed!"));
        progress->setValue(0);
        endAutomatedRun();
        // A camera failure noted during the run is handled only now, after endAutomatedRun() has
        // cleared the running flag.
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
    // The run is closed before the scene changes, so Auto then starts a new series instead of
    // cancelling this one.
    endAutomatedRun();
    // Kept by the user, the picture on display stays and the result is not written.
    if (changeScene(result))
        saveFocusStackingImage(result);
    // Left until the result has been shown and passed on for saving, so a camera failure does not
    // cost the finished picture.
    if (cameraFailurePending)
        cameraFailure();
}

void MainWindowCameraControls::resultImageStacking(QImage &result)
{
    qCDebug(lcWindow) << "MainWindowCameraControls::resultImageStacking";
    // The path for stacking by hand: no lens correction is applied here, and a result that
    // changeScene() turns down is not saved.
    if (changeScene(result))
        saveFocusStackingImage(result);
}

void MainWindowCameraControls::saveFocusStackingImage(QImage image)
{
    // Serves single frames of a series as well as finished results. The source path is fetched
    // again only when the write succeeded.
    saveNewPicture(image, [this](bool written) {
        if (written)
            getSourcePath();
    });
}
