/*
 * Picks a capture device by index, runs a BrelvantaVideoHandler for it and replaces that handler
 * when the device, its resolution or its state changes. Detection and choice set deviceIndex and
 * call restartCamera. A handler already there is stopped and deleted through the event loop; its
 * destroyed signal calls switchOnCamera, which builds the next one and lets playVideo open the
 * device. Such a restart is therefore unfinished when restartCamera returns. videoRunning,
 * imageMode (0 while live) and lostDeviceName carry the state between these steps, and a recording
 * meant to outlive a restart is settled at the end of switchOnCamera.
 */
#include "window/MainWindowCameraControls.h"

#include "camerahead/BrelvantaCameraPreferences.h"
#include "camerahead/CameraControls.h"
#include "capture/BrelvantaFrameGrabber.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/LiveFrameRelay.h"
#include "capture/NVCProperties.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaVideoWrite.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "capture/NVCResolution.h"
#include "imaging/UndistortionMapFile.h"
#include "platform/capture/CaptureKit.h"
#include "platform/RestartLauncher.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureDocument.h"
#include "widgets/BrelvantaStyle.h"
#include "widgets/Prompt.h"
#include "widgets/VereviduZiveziv.h"
#include "widgets/WindowPlacement.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowForm.h"
#include "widgets/TopLevelWindows.h"
#include "window/WindowLog.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPointer>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <utility>

// ---------------------------------------------------------------------------
// The capture device: detection, choice, switching on and restarting

namespace {

// The user's own choice: chooseDevice writes it and detectSettingsDevice prefers it to any
// detected product. It is separate from storedDeviceKey, which says whose frame size is stored.
const QString deviceNameKey = QStringLiteral("deviceName");
// These three belong together: changeResolution writes them as one set, and playVideo applies the
// size when the device at deviceIndex has this very name.
const QString storedDeviceKey = QStringLiteral("Device/Device Name");
const QString storedWidthKey = QStringLiteral("Device/Frame_Width");
const QString storedHeightKey = QStringLiteral("Device/Frame_Height");
// Looked up inside a settings group named after the product category, so each category has its own
// mark.
const QString initiatedKey = QStringLiteral("initiated");
// playVideo does not enable the camera properties action for this device.
const QString noPropertiesDevice = QStringLiteral("DFG/USB2pro");

// Names are compared whole and case-sensitively with what the capture kit reports. A name added
// here changes several things at once: the pin action, the resolution dialog, the properties
// window and how a lost signal is handled.
const QStringList &capillaroscopeNames()
{
    static const QStringList names{QStringLiteral("Varnoke 2.0MP Camera"), QStringLiteral("Vevidad 5MP Cam"),
                                   QStringLiteral("Varnoke 5MP Cam"),      QStringLiteral("Vevidad USB3.0 5MP CAM"),
                                   QStringLiteral("Varnoke USB3.0 CAM"),   QStringLiteral("Brelvanta USB3.0 QV")};
    return names;
}

// For these two, videoPin offers fixed frame sizes through changeResolution instead of opening the
// handler's own pin dialog.
const QString ultraHdCapture = QStringLiteral("Video (00 Pro Capture HDMI 4K)");
const QString ultraHdCapturePlus = QStringLiteral("USB Capture HDMI 4K+");

// Decides whether the camera pin action is enabled, both after a start and when the device name
// changes in playVideo.
bool isPinDevice(const QString &name)
{
    return capillaroscopeNames().contains(name) || name == ultraHdCapture || name == ultraHdCapturePlus;
}

// Events go on while the wait lasts, at most 100 ms at a time.
void processEventsFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // processEvents returns as soon as nothing is pending, so the loop keeps polling until the
    // time is up. Handlers run inside it, and callers must be ready to be entered again;
    // prepareDetection sets its detecting flag for that.
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
}

void styleMessage(QMessageBox &box)
{
    box.setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    box.setStyleSheet(BrelvantaStyle::messageBoxButtons());
}

} // namespace

// Unlike terminateCamera, this deletes the handler on the spot and leaves nothing to the event
// loop. The caller gets no new camera out of it.
void MainWindowCameraControls::releaseCameraNow()
{
    if (!videoHandler)
        return;
    // The properties window belongs to the camera that goes.
    if (capillaroscopeProperties) {
        // The window works on property items from this handler's grabber. Closing it frees it only
        // later, through WA_DeleteOnClose, so it has to hear of the loss before the handler is
        // deleted below.
        capillaroscopeProperties->cameraLost();
        capillaroscopeProperties->close();
    }
    // Cuts all connections from the handler to this window first, including a destroyed connection
    // to switchOnCamera left by removeCaptureController; otherwise the delete could start a new
    // camera.
    videoHandler->disconnect(this);
    videoHandler->stopCameraThread();
    delete videoHandler;
    videoHandler = nullptr;
    videoRunning = false;
}

// A position in the returned list is what deviceIndex means throughout. Each call asks the kit
// afresh and updates deviceCount, so an index should be looked up in the newest list.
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
    if (captureBar->recordVideoButton->isChecked()) {
        // The wait below runs the event loop, through which a second detection could be asked for;
        // the flag turns that one away until the recording has had its time to stop.
        detecting = true;
        captureBar->recordVideoButton->toggle();
        processEventsFor(recordingStopWaitMs);
        detecting = false;
    }
    return true;
}

// Runs the first-time setup of a product category and marks it in the settings, so that later
// detections of the same category return early.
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

// Chooses in this order: the device the user stored, if it is connected; the device of a
// recognised product; with neither, the user's choice when a stored device is missing, or else the
// first device. Category code 10 stands for no recognised product.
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
        // indexOf gives the first match, so of two devices with the same name the one listed first
        // is opened.
        deviceIndex = devices.indexOf(stored);
        qCDebug(lcWindow) << "found previous stored device";
        restartCamera();
        return;
    }
    if (!stored.isEmpty() && product.categoryCode == 10) {
        // Asked at start-up, before the window is shown: the message stands alone.
        QMessageBox box(QMessageBox::NoIcon, QString(),
                        tr("No BRELVANTA video capture hardware found. Please select Input device."), QMessageBox::Ok);
        styleMessage(box);
        Prompt::exec(box);
        chooseDevice();
        return;
    }
    if (product.categoryCode == 10) {
        // With no device at all nothing is restarted, and deviceIndex keeps its value.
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

// Differs from detectSettingsDevice in passing over the stored device name and in asking nothing,
// which lets playVideo and the capillaroscope failure call it without the user.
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
    QStringList items = listCaptureDevices();
    const bool noDevice = items.isEmpty();
    // The placeholder keeps the list non-empty, so items.first() below is valid; noDevice then
    // stops its text from being stored as a device name.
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
    // Reached after Cancel as well: the camera is then restarted with the deviceIndex it had.
    restartCamera();
}

// Takes one of three ways: with no handler it switches on at once; with a handler whose camera is
// not running it stops and removes that; with a running camera it also clears the view and shows a
// banner. In the last two cases the new camera comes later, from the old handler's destroyed
// signal, so code after this call may find videoHandler null.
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
    // Painted at once, because the stop and the sleep below block this thread and a normal repaint
    // would wait until they are over.
    liveStateBanner->repaint();
    videoHandler->stopCameraThread();
    // Blocks for restartPauseMs, 500 ms by default, between the end of the camera thread and the
    // removal of its handler.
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

// Detaches the window from the current camera. It does not stop the capture thread: restartCamera
// calls stopCameraThread before it comes here.
void MainWindowCameraControls::terminateCamera()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::terminateCamera";
    abandonAutomatedRun();
    // The flag is set by restartReturnedCamera just before the restart; without it any restart
    // ends the recording here.
    if (captureBar->recordVideoButton->isChecked() && !recordingThroughRestart)
        captureBar->recordVideoButton->toggle();
    videoRunning = false;
    if (!videoHandler)
        return;
    // The signals are disconnected by name. A general disconnect from this window would also
    // remove the destroyed connection on which the next start depends.
    disconnect(videoHandler, &BrelvantaVideoHandler::updateVideoSignal, this, &BrelvantaMainWindow::updateLiveScene);
    LiveFrameRelay::disconnect(videoHandler, overlayFrames);
    LiveFrameRelay::disconnect(videoHandler, dxfFrameRelay);
    relaysChanged();
    disconnect(videoHandler, &BrelvantaVideoHandler::snapImage, this, &BrelvantaMainWindow::captureImageClicked);
    disconnect(videoHandler, &BrelvantaVideoHandler::cameraSignalFailed, this,
               &BrelvantaMainWindow::capillaroscopyDeviceFailure);
    videoHandler->deleteLater();
    // Null at once, although the object lives on until the event loop deletes it: the rest of the
    // window sees no camera from here on.
    videoHandler = nullptr;
}

// Builds the new handler, wires it and starts the live view. Called directly by restartCamera when
// there is none, otherwise through the old handler's destroyed signal, possibly after the window
// began to close.
void MainWindowCameraControls::switchOnCamera()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::switchOnCamera";
    // While closing, the recording flag is merely dropped, without messages. If a handler exists
    // already, that one stays and a waiting recording is judged by its state.
    if (closing || videoHandler) {
        if (closing)
            recordingThroughRestart = false;
        else
            settleRecordingThroughRestart();
        return;
    }
    // A still picture whose measurements are not saved stays on display:
    // the camera starts, and shows once the user goes back to the live picture.
    const bool keepStill = imageMode != 0 && !sceneData.saved;
    ui->actionCamera_Pin->setEnabled(false);
    if (!keepStill) {
        imageScrollArea->hide();
        liveScrollArea->show();
    }
    videoView->clearFrame();

    qCDebug(lcWindow) << "captureController Initialized";
    videoHandler = new BrelvantaVideoHandler;
    // A fresh handler has to be given the view's current reduction again.
    videoHandler->setLiveReduction(videoView->liveReduction());
    connect(videoHandler, &BrelvantaVideoHandler::cameraClosingFailure, this, &BrelvantaMainWindow::restartSoftware);
    // A direct connection: updateLiveScene runs in whichever thread emits the signal, so what it
    // touches must allow that.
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
    // terminateCamera cut the relays to these windows together with the old handler, so a window
    // still open is connected again to the new one.
    if (overlayWindowOpen)
        overlayLiveEnabled();
    if (dxfWindowOpen)
        dxfLiveEnabled();
    connect(videoHandler, &BrelvantaVideoHandler::cameraStalled, this,
            [this](bool stalled) { captureDeviceStalled(stalled); });
    int width = videoHandler->getFrameWidth();
    setDefCalibration(width);
    referenceFrameWidth = width;
    redetectionTried = false;
    // playVideo is not called on this path, so imageMode stays non-zero and the still picture
    // remains. A recording that waited for the camera is therefore ended by
    // settleRecordingThroughRestart.
    if (keepStill) {
        videoHandler->loadAdjustmentMode(productName);
        settleRecordingThroughRestart();
        return;
    }
    // playVideo returns at once when imageMode is 0, the live state; a non-zero value lets it run,
    // and it sets 0 again when it gets through.
    imageMode = 1;
    playVideo();
    zoomFit();
    const QStringList devices = listCaptureDevices();
    // deviceIndex is checked against the fresh list, which may be shorter than the one it came
    // from if a device was unplugged meanwhile.
    ui->actionCamera_Pin->setEnabled(deviceIndex >= 0 && deviceIndex < devices.size()
                                     && isPinDevice(devices.at(deviceIndex)));
    videoHandler->loadAdjustmentMode(productName);
    if (cameraHeadPresent || cameraControlsEnabled)
        rescaleCalibrationForFrameWidth();
    // Comes last because it judges videoRunning, imageMode and the frame size that playVideo has
    // set, and because playVideo hides the banner in which the recording's notice appears.
    settleRecordingThroughRestart();
}

void MainWindowCameraControls::restartReturnedCamera()
{
    // Set before the restart, as terminateCamera would otherwise switch the recording off.
    // switchOnCamera clears it again once the outcome is known.
    recordingThroughRestart = videoView && videoView->isRecording();
    restartCamera();
}

// Decides whether a recording that was kept through a restart goes on. It needs a running camera,
// the live view, frames of exactly the recorder's size and a gap the recorder can hold; the first
// condition that fails becomes the reason told to the user.
void MainWindowCameraControls::settleRecordingThroughRestart()
{
    // Taken and reset even when no recording waits, so that the time of one loss cannot be counted
    // for a later one.
    const qint64 lostAt = std::exchange(recordingLostAtMs, -1);
    if (!recordingThroughRestart)
        return;
    recordingThroughRestart = false;
    BrelvantaVideoWrite *recorder = videoView->videoRecorder();
    // The recording may have been ended while the camera was away; then there is nothing to
    // continue or to report.
    if (!recorder || !videoView->isRecording() || !captureBar->recordVideoButton->isChecked())
        return;
    const QString name = currentDeviceName();
    const int width = videoHandler ? videoHandler->getFrameWidth() : 0;
    const int height = videoHandler ? videoHandler->getFrameHeight() : 0;
    // Read before recordVideo(false) further down, after which the recorder is not touched any
    // more.
    const QString file = QDir::toNativeSeparators(recorder->filePath());
    QString why;
    // videoRunning is asked separately because playVideo sets imageMode to 0 even when the camera
    // failed to start.
    if (!videoRunning || imageMode != 0 || width <= 0 || height <= 0)
        why = tr("the camera \"%1\" is back but did not start again").arg(name);
    else if (QSize(width, height) != recorder->frameSize())
        why = tr("the camera \"%1\" came back with frames of %2 × %3 pixels; the recording's are %4 × %5")
                  .arg(name)
                  .arg(width)
                  .arg(height)
                  .arg(recorder->frameSize().width())
                  .arg(recorder->frameSize().height());
    else if (!recorder->pauseFits(recorder->now()))
        why = tr("the camera \"%1\" was away longer than one video can hold").arg(name);
    if (why.isEmpty()) {
        // From the loss, or from the last frame written when that came first.
        const qint64 last = recorder->lastFrameCapturedAtMs();
        // Takes the earlier of the two known times. With the last frame at 40000, the loss noticed
        // at 42000 and now at 50000, the gap is 10000 ms, shown as 10 s with one decimal. A value
        // of -1 means unknown; if both are, the gap counts as 0.
        const qint64 since = last >= 0 && (lostAt < 0 || last < lostAt) ? last : lostAt;
        const qint64 away = since < 0 ? 0 : std::max<qint64>(0, recorder->now() - since);
        qCDebug(lcWindow) << "The recording goes on through the camera's return:" << recorder->filePath() << away
                          << "ms without frames";
        showRecordingNotice(tr("The camera \"%1\" is back: the recording goes on in the same video; its %2 s "
                               "without the camera show the last frame before.")
                                .arg(name, QLocale().toString(double(away) / 1000, 'f', 1)));
        return;
    }
    qCWarning(lcWindow) << "The recording ends at the camera's return:" << why;
    recordVideo(false);
    Prompt::warning(this, tr("Video Recording"),
                    tr("The recording has stopped: %1.\n\nThe video \"%2\" holds what was recorded before and plays.")
                        .arg(why, file));
}

void MainWindowCameraControls::showRecordingNotice(const QString &text)
{
    showLiveState(text);
    // showLiveState has just set the red warning style; a notice is grey instead. The banner is
    // placed again since its height depends on the style.
    liveStateBanner->setStyleSheet(QStringLiteral(
        "QLabel { color: white; background-color: rgba(40, 40, 40, 210); padding: 8px; font-weight: bold; }"));
    placeLiveState();
    const QPointer<QLabel> banner = liveStateBanner;
    QTimer::singleShot(recordingNoticeMs, this, [banner, text] {
        // Unless something newer is said there meanwhile.
        if (banner && banner->text() == text)
            banner->hide();
    });
}

bool MainWindowCameraControls::capillaroscopeLive() const
{
    // The handler and the grabber are both checked for null before use.
    // openCapillaroscopeProperties relies on a true result to use the grabber and its property
    // items unchecked.
    const BrelvantaFrameGrabber *grabber = videoHandler ? videoHandler->grabber() : nullptr;
    return videoRunning && capillaroscopeNames().contains(captureDeviceName) && grabber
           && grabber->isCapillaroscopeOpen() && grabber->propertyItems();
}

void MainWindowCameraControls::openCapillaroscopeProperties()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::openCapillaroscopeProperties";
    // One window at a time. The QPointer turns null when the closed window is deleted, and the
    // next call then builds a new one.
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

// Opens the resolution choice that fits the device: a dialog of its own for capillaroscopes, three
// fixed sizes for the two HDMI capture devices, and the handler's pin dialog for the rest.
void MainWindowCameraControls::videoPin()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::videoPin";
    if (capillaroscopeNames().contains(captureDeviceName)) {
        NVCResolution dialog(this, captureDeviceName, productName);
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
        // Any answer other than 0, 1 or 2 leaves the resolution as it is and restarts nothing.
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
        // Only the width is compared: with 1920 stored, a request for 1920 x 1080 returns without
        // a restart. A missing stored width also ends the call here.
        if (!settings.contains(storedWidthKey) || settings.value(storedWidthKey).toInt() == width)
            return;
        // The name goes in with the size, since playVideo uses the stored size for the device of
        // that name alone.
        settings.setValue(storedDeviceKey, captureDeviceName);
        settings.setValue(storedWidthKey, width);
        settings.setValue(storedHeightKey, height);
        // Written out before the restart, because playVideo reads the size back through a
        // SettingsFile of its own. If writing fails, the restart still takes place after the
        // warning.
        settings.sync();
        if (settings.status() != QSettings::NoError)
            qCWarning(lcWindow) << "MainWindowCameraControls: the new frame size was not stored" << settings.fileName();
    }
    restartCamera();
}

// Receives the signal failure of any camera, not just a capillaroscope's. Another kind goes to
// captureDeviceLost, which waits for that same camera; for a capillaroscope the user is told and a
// new detection follows, which may open a different device.
void MainWindowCameraControls::capillaroscopyDeviceFailure()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::capillaroscopyDeviceFailure";
    abandonAutomatedRun();
    if (!capillaroscopeNames().contains(captureDeviceName)) {
        captureDeviceLost();
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), tr("Capillaroscopy device is disconnected!"), QMessageBox::Ok,
                    this);
    styleMessage(box);
    Prompt::exec(box);
    automaticallyDetectDevice();
}

QString MainWindowCameraControls::currentDeviceName() const
{
    // captureDeviceName is empty until a camera has been opened or chosen; until then the kit is
    // asked for the name at deviceIndex.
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
        // Both texts go into one arg call, so a percent sign followed by a digit in the path is
        // not taken for a placeholder.
        Prompt::warning(this, tr("Lens Correction"),
                        tr("The lens-correction maps %1 cannot be used: %2.").arg(map.path, map.reason)
                            + QStringLiteral("\n\n") + kept);
    }
}

void MainWindowCameraControls::captureDeviceLost()
{
    const QString name = currentDeviceName();
    qCWarning(lcWindow) << "The camera is disconnected:" << name;
    // Noted before the message opens, so the time the user takes to answer does not shift it.
    // settleRecordingThroughRestart measures the gap from it.
    if (BrelvantaVideoWrite *recorder = videoView->isRecording() ? videoView->videoRecorder() : nullptr)
        recordingLostAtMs = recorder->now();
    // The last frame stays on display, marked; no other camera is taken.
    showLiveState(tr("Not live: the camera \"%1\" is disconnected.").arg(name));
    // Started before the message, whose event loop lets the timer go on: the camera can return and
    // be restarted while the message is still open.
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
        const int index = devices.indexOf(name);
        if (index >= 0)
            deviceIndex = index;
        // A recording goes on only through a camera that is back.
        if (index >= 0 && CaptureKit::instance().isDevicePresent(index))
            restartReturnedCamera();
        else
            restartCamera();
    }
}

// Watches one name at a time: a new name replaces the former, and start() on a running timer
// begins its interval anew.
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
    // Looked up by name, because a camera plugged in again may have another position: lost at
    // index 0, it can return at index 1.
    const int index = devices.indexOf(lostDeviceName);
    if (index < 0 || !CaptureKit::instance().isDevicePresent(index))
        return;
    qCDebug(lcWindow) << "The camera is back:" << lostDeviceName;
    deviceReturnWatch->stop();
    // Cleared before the message closes, so that captureDeviceLost, continuing after its prompt,
    // finds the loss already dealt with.
    lostDeviceName.clear();
    // The message about its loss, if still open, no longer holds: it closes as its Close button would.
    lostMessage.close();
    deviceIndex = index;
    restartReturnedCamera();
}

void MainWindowCameraControls::captureDeviceStalled(bool stalled)
{
    cameraStalledShown = stalled;
    if (stalled) {
        // A lost camera's banner takes precedence: a stall reported after the loss does not
        // replace its text, and the end of a stall does not hide it.
        if (lostDeviceName.isEmpty())
            showLiveState(
                tr("Not live: the camera \"%1\" delivers no picture. Press F12 to restart it.").arg(currentDeviceName()));
    } else if (lostDeviceName.isEmpty() && videoRunning) {
        hideLiveState();
    }
}

void MainWindowCameraControls::showLiveState(const QString &text)
{
    // Made on first use as a child of the live area, which owns it. The event filter is installed
    // here too, so it goes in once and not with each message.
    if (!liveStateBanner) {
        liveStateBanner = new QLabel(liveScrollArea);
        liveStateBanner->setObjectName(QStringLiteral("liveStateBanner"));
        liveStateBanner->setWordWrap(true);
        liveScrollArea->installEventFilter(this);
    }
    // Set on every call, because showRecordingNotice may have left the banner grey.
    liveStateBanner->setStyleSheet(QStringLiteral(
        "QLabel { color: white; background-color: rgba(160, 0, 0, 210); padding: 8px; font-weight: bold; }"));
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
    // Follows from the width, since the text wraps; the width must be settled first.
    liveStateBanner->setFixedHeight(liveStateBanner->heightForWidth(width));
    liveStateBanner->move(qMax(0, (liveScrollArea->width() - width) / 2), 20);
}

bool MainWindowCameraControls::eventFilter(QObject *watched, QEvent *event)
{
    // Shown before the window is laid out, the banner follows the area's size.
    if (watched == liveScrollArea && event->type() == QEvent::Resize)
        placeLiveState();
    // The resize is only observed here; the base class decides whether the event is consumed.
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
    // A camera that fails to close while the program is ending must not bring it back: it exits
    // with 0 instead of the restart code.
    if (closing) {
        QCoreApplication::exit(0);
        return;
    }
    saveProgState();
    Prompt::critical(this, tr("System Error!"), tr("An unknown error has occurred. BRELVANTA software will be restarted!"));
    // Kept, the measurements can be saved before the program is ended.
    if (!endOk())
        return;
    const bool wasSaved = sceneData.saved;
    // endOk has settled the question of the measurements; marked as saved, they do not make
    // close() ask again. The real value is put back if the close is refused.
    sceneData.saved = true;
    // The close still asks about a copy or a file being written: refused
    // there, nothing restarts and nothing is cut.
    if (!close()) {
        sceneData.saved = wasSaved;
        return;
    }
    TopLevelWindows::closeAll();
    // This exit code, unlike 0, asks for the program to be started again.
    QCoreApplication::exit(RestartExitCode);
}

void MainWindowCameraControls::enableCameraPin()
{
    ui->actionCamera_Pin->setEnabled(isPinDevice(captureDeviceName));
}

// Opens the device and turns the window to live. Serves both a new handler, where videoRunning is
// false, and the way back from a still picture with the camera running. It needs a handler and a
// non-zero imageMode, and returns early with the still kept if exitOk refuses.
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
        // Checked means not playing: the still picture stays, imageMode is unchanged, and the
        // button must show that although the user has just pressed it.
        captureBar->playPauseButton->setChecked(true);
        rescaleCalibrationForFrameWidth();
        return;
    }
    if (measurementTable)
        measurementTable->setRowCount(0);

    const int magnification = sceneData.magnificationIndex;
    const QList<QAction *> magnifications = magnificationGroup->actions();
    // Without a valid index there is no magnification to calibrate by, so the scale falls back to
    // 1.0 and is marked uncalibrated.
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
        // A missing height reads as 0 and counts as no stored size; the camera is then opened
        // without a requested size.
        if (!name.isEmpty() && settings.value(storedDeviceKey).toString() == name && storedHeight > 0)
            videoHandler->initCamera(deviceIndex, settings.value(storedWidthKey).toInt(), storedHeight);
        else
            videoHandler->initCamera(deviceIndex);
    }
    // Asked of the handler after initCamera, not taken from the settings, so the view, the label
    // and the calibration use the size the handler reports.
    const int width = videoHandler->getFrameWidth();
    const int height = videoHandler->getFrameHeight();

    if (!videoRunning) {
        qCDebug(lcWindow) << "Init Camera View";
        // The still picture a new camera waited behind goes with its items.
        if (currentScene == static_cast<BrelvantaSceneHandler *>(measurementScene))
            deleteImageView();
        initCameraView(width, height);
        // Replaces whatever name was held before with that of the device actually opened;
        // enableCameraPin and the banners below go by it.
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
        // A negative liveViewWidth means the view got no valid zoom. The detection restarts the
        // camera, which comes back here through switchOnCamera, so this call has to end.
        if (digitalZoomLabel && liveViewWidth < 0 && !redetectionTried) {
            // One new detection, not one per failed fit.
            redetectionTried = true;
            automaticallyDetectDevice();
            return;
        }
        // The camera is running already: the still picture is removed and the live view built
        // again with the current frame size.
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
    // Also reached when the camera could not be started: the window then counts as live, with the
    // banner saying there is no picture.
    imageMode = 0;
    ui->actionInfo->setChecked(false);
    ui->actionInfo->setEnabled(false);
    if (deviceLabel)
        deviceLabel->setText(tr("Device Name: ") + kit.deviceName(deviceIndex));

    if (videoRunning)
        videoHandler->startTracking();
    int definedWidth = width;
    // The default calibration for this width comes first, then that of the checked magnification,
    // and the rescaling for the frame width at the very end, when referenceFrameWidth and
    // frameWidth are both set.
    setDefCalibration(definedWidth);
    referenceFrameWidth = width;
    setCalibration(magnificationGroup->checkedAction());
    qCDebug(lcWindow) << "######Live Image running#####";

    captureBar->playPauseButton->setChecked(false);
    rescaleCalibrationForFrameWidth();
}
