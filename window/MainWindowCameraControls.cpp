/*
 * Moves the main window between the live camera picture and a still one, records the live picture
 * to video, and passes live frames on to the overlay and DXF windows. imageMode is the state most
 * of this turns on: 0 while live, 1 once frozen, stopped or showing a picture, and several methods
 * return early on it. playPauseVideoSwitch() goes either way and carries the graticule and
 * rectangle across. recordVideo() both starts and ends a recording; the recorder's own wish to
 * stop comes in through stopVideoRecording(). The frame relays are held in overlayFrames and
 * dxfFrameRelay, and the video view is told after each change.
 */
#include "window/MainWindowCameraControls.h"

#include "camerahead/CameraCommandQueue.h"
#include "camerahead/CameraControls.h"
#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/LiveFrameRelay.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaVideoWrite.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "capture/ContrastAdjustmentVideo.h"
#include "compare/OverlayWindowControl.h"
#include "dxf/DxfWindowControl.h"
#include "formats/AviFile.h"
#include "formats/LengthText.h"
#include "imaging/FocusStacking.h"
#include "library/FocusStackingWidget.h"
#include "imaging/UndistortionMapFile.h"
#include "platform/BackgroundJobs.h"
#include "platform/SettingsFile.h"
#include "scene/PictureDocument.h"
#include "library/PicturesWidget.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "widgets/Prompt.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/MainWindowForm.h"
#include "window/WindowLog.h"

#include <QActionGroup>
#include <QBitmap>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGraphicsPixmapItem>
#include <QLCDNumber>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QSplashScreen>
#include <QTimer>

#include <cmath>

MainWindowCameraControls::MainWindowCameraControls()
{
    PicturesWidget::setFocusStackingWindowMaker([] { return new FocusStackingWidget; });
    const QPixmap picture(QStringLiteral(":/Tavrix/images/color icons/Q54-4.jpg"));
    searchingSplash = new QSplashScreen(picture);
    // setParent() with the parent alone would reset the window flags and put the splash inside the
    // window as an ordinary child; handing its flags over keeps it a window of its own.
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

// The order matters: the camera is released before its controls are deleted, and the command queue
// is drained after that, so that the wait covers the release as well.
MainWindowCameraControls::~MainWindowCameraControls()
{
    // A stack still being computed is not waited for.
    if (automatedStackingStop)
        *automatedStackingStop = true;
    // The listener holds this window's pointer and can be called from another thread, so it is
    // taken off before anything is torn down.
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
// The live view: freeze, stop (playing it: MainWindowCameraControlsDevice.cpp)

void MainWindowCameraControls::setLiveAppearance(bool live)
{
    // A reference to the member, so that each picture is loaded once, on first use. Setting the
    // same stored icon again also keeps its cache key, which the comparison at the end relies on.
    QIcon &icon = live ? liveIcon : frozenIcon;
    if (icon.isNull())
        icon = QIcon(live ? QStringLiteral(":/Tavrix/images/transparent icons/freeze.png")
                          : QStringLiteral(":/Tavrix/images/transparent icons/live-play-white.png"));
    if (live) {
        ui->actionPlay->setText(tr("Freeze Live Image"));
        ui->actionPlay->setToolTip(tr("Freeze Live Image [Space]"));
    } else {
        ui->actionPlay->setText(tr("Show Live Image"));
        ui->actionPlay->setToolTip(tr("Show Live Image [Space]"));
    }
    // The same icon again would repaint every button of the action.
    if (ui->actionPlay->icon().cacheKey() != icon.cacheKey())
        ui->actionPlay->setIcon(icon);
}

void MainWindowCameraControls::stopVideo()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::stopVideo";
    // Done before the mode is tested, so the record button is released in a still picture too.
    // While recordingThroughRestart is set the button stays checked.
    if (captureBar->recordVideoButton->isChecked() && !recordingThroughRestart)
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

// Freezes the live picture into a still one. Tracking and the view's timer stop before the frame
// is taken; if there is no frame, or changeScene() declines, both are started again and the method
// returns before imageMode is set. playPauseVideoSwitch() reads imageMode afterwards to learn how
// it went, so a new early return has to restart both as well.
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
    if (!changeScene(frozen)) {
        // Kept: the live picture goes on.
        videoView->startTimer();
        if (videoHandler)
            videoHandler->startTracking();
        return;
    }

    ui->menuMagnifications->setEnabled(false);
    magnificationGroup->setEnabled(false);
    setLiveAppearance(false);
    ui->actionInfo->setEnabled(true);
    ui->actionCamera_Pin->setEnabled(false);
    ui->actionCamera_Properties->setEnabled(false);
    captureBar->playPauseButton->setChecked(true);

    // The window takes over the picture's size only now, once the change of scene has gone
    // through.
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
    // A running calibration keeps its still picture. The click may already have flipped the
    // buttons, so both are put back to checked, which stands for frozen.
    if (currentScene == measurementScene && measurementScene->isCalibrating()) {
        ui->actionPlay->setChecked(true);
        captureBar->playPauseButton->setChecked(true);
        return;
    }
    // The item belongs to the scene it was added to. removeItem() hands it back to the caller, so
    // it is deleted here, and a new one is made from the pixmap for whichever scene is current
    // after the switch.
    if (graticuleShown && graticuleItem && currentScene) {
        currentScene->removeItem(graticuleItem);
        delete graticuleItem;
        graticuleItem = nullptr;
    }
    // Read before the switch, which may change the current scene and the state of the actions.
    const bool rectangle = ui->actionRectangle->isChecked();
    if (imageMode != 0)
        playVideo();
    else
        pauseVideo();
    // Unchecked while live, checked while frozen: a declined return to the
    // live picture, or a freeze without a frame, keeps the state it had.
    captureBar->playPauseButton->setChecked(imageMode != 0);
    // The rectangle command is run again for the scene that is current now, after any rectangle
    // there is cleared. centreRectangle is lowered for this one call and raised again for the
    // user's next rectangle.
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

// Makes the live scene current and brings its view to the front. While the live compare window is
// open only the timer is started, and the view keeps its size and zoom. A width or height of 0
// means the frame size is not known: scene and view are not resized then.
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
    // Zero means that no magnification is set, and the old text stays. A value of 10 is written as
    // "10.0x".
    if (magFactorValue != 0.0)
        magFactorText = QString::number(magFactorValue, 'f', 1) + QStringLiteral("x");
    ui->actionLiveCompare->setEnabled(true);
    imageScrollArea->hide();
    liveScrollArea->show();
    imageMode = 0;
    zoomFit();
    // videoRunning is true while zoomFit() runs and is taken back only afterwards when there is no
    // frame size.
    if (width <= 0 || height <= 0)
        videoRunning = false;
    ui->menuMagnifications->setEnabled(true);
    magnificationGroup->setEnabled(true);
}

void MainWindowCameraControls::initImageView()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::initImageView";
    // Has to come before imageMode is set below: stopVideo() leaves the live controls as they are
    // once the mode is not 0.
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

// Empties the current scene and sets the mode back to live. No timer is started and no view is
// swapped here; initCameraView() does that.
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

// Adjusts the calibration when the camera's frame width has changed since the last call. From 1920
// to 3840 the ratio is 2.0, so each pixel covers half the length and the factor is 0.5; the way
// back gives 0.5 and the factor 2.0. Ratios between 0.625 and 1.6 leave the calibration alone:
// 1920 to 1280 is about 0.67.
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
    // Remembered so that a second call at the same width does not scale again. The first known
    // width only becomes the reference, as there is nothing to compare it with. Without a camera
    // handler the width is 0 and the old reference stays.
    if (width > 0)
        referenceFrameWidth = width;
    foregroundFunctions();
}

// While the DXF window is open it alone gets the live frames, with their
// size, through the relay the overlay window uses; a new camera handler
// keeps it fed.
void MainWindowCameraControls::dxfLiveEnabled()
{
    DxfWindowControl *dxf = dxfControl();
    if (!videoHandler || !dxf)
        return;
    disconnect(videoHandler, &BrelvantaVideoHandler::updateVideoSignal, this, &BrelvantaMainWindow::updateLiveScene);
    // The relay of an earlier call goes first, so that calling this again for a new handler does
    // not leave two. The window learns the frame size before the new relay can bring it a frame.
    LiveFrameRelay::disconnect(videoHandler, dxfFrameRelay);
    dxf->setFrameSize(videoHandler->getFrameWidth(), videoHandler->getFrameHeight());
    dxfFrameRelay = LiveFrameRelay::connect(videoHandler, dxfWindow);
    relaysChanged();
}

void MainWindowCameraControls::dxfLiveDisabled()
{
    if (DxfWindowControl *dxf = dxfControl())
        dxf->stopLive();
    // Returns only once no frame is on its way into the window.
    LiveFrameRelay::disconnect(videoHandler, dxfFrameRelay);
    relaysChanged();
    // Unique, because this may run when the connection was never taken away, and a second one
    // would draw each frame twice. Direct, so that updateLiveScene runs on the thread that emits
    // the signal.
    if (videoHandler)
        connect(videoHandler, &BrelvantaVideoHandler::updateVideoSignal, this, &BrelvantaMainWindow::updateLiveScene,
                Qt::ConnectionType(Qt::UniqueConnection | Qt::DirectConnection));
}

// The overlay window gets every live frame, with its size, for as long as
// it is open; a new camera handler keeps it fed.
void MainWindowCameraControls::overlayLiveEnabled()
{
    OverlayWindowControl *overlay = overlayControl();
    // A relay already held means the window is being fed, and a second one would bring it each
    // frame twice. Unlike the DXF window, this one does not take the frames away from the main
    // window's live scene.
    if (!overlay || !videoHandler || overlayFrames)
        return;
    overlay->setFrameSize(videoHandler->getFrameWidth(), videoHandler->getFrameHeight());
    overlayFrames = LiveFrameRelay::connect(videoHandler, overlayWindow);
    relaysChanged();
}

void MainWindowCameraControls::overlayLiveDisabled()
{
    if (OverlayWindowControl *overlay = overlayControl())
        overlay->stopLiveOverlay();
    // Returns only once no frame is on its way into the window.
    LiveFrameRelay::disconnect(videoHandler, overlayFrames);
    relaysChanged();
}

// Has to be called after either relay is set or dropped, since the view cannot see these members
// change. One relay is enough for the answer to be true.
void MainWindowCameraControls::relaysChanged()
{
    videoView->setFullFramesElsewhere(bool(overlayFrames) || bool(dxfFrameRelay));
}

// ---------------------------------------------------------------------------
// Recording from the capture bar

void MainWindowCameraControls::recordVideo(bool start)
{
    qCDebug(lcWindow) << "MainWindowCameraControls::recordVideo" << start << recordingStartFailed;
    // Asked only for a start: a stop has to work without a picture folder too. The button is set
    // back with its signals blocked, so that this does not count as another click.
    if (start && currentFolder.isEmpty()) {
        {
            const QSignalBlocker blocker(captureBar->recordVideoButton);
            captureBar->recordVideoButton->setChecked(false);
        }
        Prompt::warning(this, tr("Video Recording Failed!"), noPictureFolderReason());
        return;
    }
    if (start) {
        if (imageMode != 0) {
            playPauseVideoSwitch();
            // The measurements kept: no recording starts.
            if (imageMode != 0 && !sceneData.saved) {
                const QSignalBlocker blocker(captureBar->recordVideoButton);
                captureBar->recordVideoButton->setChecked(false);
                return;
            }
        }
        recordingMinutes = recordingSeconds = 0;
        connect(videoView, &BrelvantaVideoView::stopVideoRecording, this, &BrelvantaMainWindow::stopVideoRecording,
                Qt::UniqueConnection);
        // Not disconnected when a recording stops, because a failure may be reported after that.
        // The unique connection keeps later starts from reporting the same failure several times.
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
            // At most one timer exists; one left from before would count the seconds twice.
            delete recordingTimer;
            recordingTimer = new QTimer;
            connect(recordingTimer, &QTimer::timeout, this, &BrelvantaMainWindow::displayRecording);
            recordingTimer->start(1000);
            qCDebug(lcWindow) << "MainWindowCameraControls::recordVideo: recording started";
            return;
        }
        // Set before the button is unchecked below without a blocker: a stop set off by that finds
        // the flag and does not try to wind up a recording that never began. The flag stays until
        // a start succeeds.
        recordingStartFailed = true;
        // A file that cannot be made says where and why; frames the encoder
        // cannot take say why before any file is made.
        const QString error = videoView->recordingError();
        // No error text means the recorder gave no reason, and an error without a path means that
        // it came before a file was made. Path and error are filled in by one arg() call, so a
        // "%2" within the path is not replaced in turn.
        const QString text = error.isEmpty() ? tr("Video Recording Failed! Check if the video is in live mode!")
                             : videoView->recordingPath().isEmpty()
                                 ? tr("Video Recording Failed! The camera's frames cannot be recorded: %1").arg(error)
                                 : tr("Video Recording Failed! The video \"%1\" cannot be written: %2")
                                       .arg(QDir::toNativeSeparators(videoView->recordingPath()), error);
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
    // Stays disabled until enableRecording() runs after the delay, so that no new recording is
    // started from the button in the meantime.
    captureBar->recordVideoButton->setEnabled(false);
    if (recordingTimer) {
        recordingTimer->stop();
        // The stop may come while displayRecording() is still handling this timer's timeout, so
        // the timer must outlive the call. Clearing the pointer keeps the destructor and the next
        // start from deleting it again.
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
    // The file may have been kept or removed, so the list is read from the disk again.
    if (picturesWidget)
        picturesWidget->loadPictures(currentFolder);
}

// Looks after a recording that the settings still name as unfinished. The file is examined and
// mended in a background job, and the result comes back to the window through the watcher, which
// tells the user only if something was mended or could not be.
void MainWindowCameraControls::mendUnfinishedRecording()
{
    const QString path = SettingsFile().value(BrelvantaVideoWrite::unfinishedKey()).toString();
    // A recording started since this start names its own file there.
    const BrelvantaVideoWrite *recording = videoView ? videoView->videoRecorder() : nullptr;
    // The file being recorded right now is still being written and must not be mended.
    if (path.isEmpty() || (recording && recording->filePath() == path))
        return;
    struct Outcome
    {
        bool exists = false;
        AviFile::Mended mended;
    };
    BackgroundJobs::Stop stop;
    auto *watcher = new QFutureWatcher<Outcome>(this);
    // Connected before the future is set, so that a job that ends quickly is not missed. The
    // watcher is a child of the window, so no message comes once the window is gone.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, path] {
        watcher->deleteLater();
        const Outcome outcome = watcher->result();
        // Nothing is said when the file no longer exists, or when it needed no mending: then it is
        // neither mended nor is there a problem.
        if (!outcome.exists || (!outcome.mended.mended && outcome.mended.problem.isEmpty()))
            return;
        const QString shown = QDir::toNativeSeparators(path);
        if (outcome.mended.mended)
            Prompt::information(this, tr("Video Recording"),
                                tr("The video \"%1\" was cut off when the program last ended. It has been mended "
                                   "and plays up to its last second recorded.")
                                    .arg(shown));
        else
            Prompt::warning(this, tr("Video Recording"),
                            tr("The video \"%1\" was cut off when the program last ended and cannot be mended: %2")
                                .arg(shown, outcome.mended.problem));
    });
    // The job gets copies of the path and the stop handle and nothing of the window, so it can
    // outlast it.
    watcher->setFuture(BackgroundJobs::run("unfinished video mended", stop, [path, stop] {
        Outcome outcome;
        outcome.exists = QFileInfo::exists(path);
        if (outcome.exists)
            outcome.mended = AviFile::mend(path, stop.flag());
        // Left for the next start when stopped before it was through.
        if (!stop.requested()) {
            SettingsFile settings;
            // A recording started while the job ran may have stored its own path under this key;
            // that entry must stay.
            if (settings.value(BrelvantaVideoWrite::unfinishedKey()).toString() == path)
                settings.remove(BrelvantaVideoWrite::unfinishedKey());
        }
        return outcome;
    }));
}

void MainWindowCameraControls::stopVideoRecording()
{
    // The recorder asks to stop at its time limit or when a write failed;
    // a failure is told once the file is checked.
    const BrelvantaVideoWrite *recorder = videoView->videoRecorder();
    // Limit and minutes are read before recordVideo(false), which ends the recording they belong
    // to. A failed recording gets no message about the limit, even if it reached it.
    const bool atLimit = recorder && recorder->reachedTimeLimit() && !recorder->hasFailed();
    const double minutes = atLimit ? recorder->timeLimitMinutes() : 0;
    recordVideo(false);
    if (atLimit)
        Prompt::information(this, tr("Video Recording"),
                            tr("The recording has reached its time limit of %1 minutes and has stopped.")
                                .arg(QLocale().toString(minutes)));
}

void MainWindowCameraControls::displayRecording()
{
    // The limit holds while the camera is away too.
    if (BrelvantaVideoWrite *recorder = videoView->videoRecorder())
        recorder->checkTimeLimit();
    // Counts the timer's ticks of one second: after 0:0:59 comes 0:1:0, without leading zeros.
    if (++recordingSeconds == 60) {
        ++recordingMinutes;
        recordingSeconds = 0;
    }
    captureBar->recordingTimeDisplay->display(QStringLiteral("0:") + QString::number(recordingMinutes)
                                              + QLatin1Char(':') + QString::number(recordingSeconds));
}

// Runs once the delay after a stop is over. The picture list is read again first, and only then
// can the next recording be started.
void MainWindowCameraControls::enableRecording()
{
    if (picturesWidget)
        picturesWidget->loadPictures(currentFolder);
    captureBar->recordVideoButton->setEnabled(true);
}
