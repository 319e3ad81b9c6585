/*
 * Switches the main window's camera-settings mode on and off and turns the head's reports into
 * calibration and lens correction. cameraSettings(true) creates the CameraControls, whose
 * cameraControlsUpdated signal leads to cameraSettingsControlsEnabled; there the top bar is laid
 * out and the other signals are connected. From then on setAutoMagnification, cameraFailure and
 * q54resolutionChanged answer the head. cameraControls can become null whenever events are
 * processed, so methods test it, directly or through cameraModeOn(), before use. cameraHeadPresent
 * decides whether the object outlives the mode. The lens methods choose their table from the
 * stored settings, not from the head.
 */
#include "window/MainWindowCameraControls.h"

#include "camerahead/CameraControls.h"
#include "camerahead/CameraSettingsKeys.h"
#include "camerahead/Presets.h"
#include "camerahead/ZoomandFocus.h"
#include "capture/BrelvantaVideoHandler.h"
#include "dxf/DxfWindowControl.h"
#include "imaging/FocusStacking.h"
#include "imaging/LensCorrection.h"
#include "platform/BackgroundJobs.h"
#include "platform/SettingsFile.h"
#include "scene/PictureDocument.h"
#include "widgets/ElidedLabel.h"
#include "widgets/Prompt.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowForm.h"
#include "window/WindowLog.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QMessageBox>
#include <QSplashScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <cmath>

// ---------------------------------------------------------------------------
// The camera head: camera-settings mode and the panels in the top bar

namespace {

// Read from the settings on each call, so a changed lock counts the next time the dialog is to
// open. A missing key means unlocked.
bool controlsProtected()
{
    SettingsFile settings;
    return settings.value(CameraSettingsKeys::controlsProtected(), false).toBool();
}

} // namespace

// True guarantees a non-null cameraControls, which is why callers use the pointer after this test
// alone. With a head present the mode counts as on even while cameraControlsEnabled is false.
bool MainWindowCameraControls::cameraModeOn() const
{
    return cameraControls && (cameraControlsEnabled || cameraHeadPresent);
}

// Empties the bar and fills it again in a fixed order, so it can be called in either state without
// doubling a widget. Asking for the camera panels without a cameraControls gives the plain layout.
void MainWindowCameraControls::arrangeTopBar(bool withCameraPanels)
{
    QHBoxLayout *bar = ui->horizontalLayout;
    // The widgets stay alive; only the layout's items go.
    while (QLayoutItem *item = bar->takeAt(0))
        delete item;
    // With the panels in, the capture box has the only stretch and is centred in the space left
    // over. Without them a trailing stretch takes that space and keeps everything at the left.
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

// Gives up the controls while one of their own signals may still be on the stack: deletion is left
// to the event loop, but cameraControls is null as soon as this returns, so the tests elsewhere
// hold at once. releasedCameraControls still refers to the object whose deletion is due. A second
// call does nothing.
void MainWindowCameraControls::releaseCameraControls()
{
    if (!cameraControls)
        return;
    // The panels leave the window before their owner goes.
    cameraControls->panel->setParent(nullptr);
    cameraControls->presetsBar->setParent(nullptr);
    cameraControls->disconnect(this);
    // Takes down the "not answering" notice, which no later headAnswering signal from this object
    // could clear.
    showHeadAnswering(true);
    cameraControls->deleteLater();
    releasedCameraControls = cameraControls;
    cameraControls = nullptr;
}

// Enters or leaves the mode. Entering with no controls only begins the search, and
// cameraSettingsControlsEnabled completes it. Leaving keeps the controls if cameraHeadPresent is
// set and otherwise releases them. The focus stacking button is disabled meanwhile and enabled
// again on each way out after that point.
void MainWindowCameraControls::cameraSettings(bool on)
{
    qCDebug(lcWindow) << "MainWindowCameraControls::cameraSettings" << on;
    // Events processed while entering can deliver another click on the button; such a nested call
    // is dropped here.
    if (enteringCameraSettings)
        return;
    toolPanel->focusStackingButton->setEnabled(false);
    if (on) {
        toolPanel->cameraControlsButton->setChecked(true);
        toolPanel->cameraControlsButton->setToolTip(
            tr("Mouse Right Click: Disconnect\nMouse Left Click:Show Camera Controls Dialog"));
        // A present head that was found needs no search. If controls exist but this test fails, a
        // search may still be running, and neither branch is taken, so no second object is made.
        if (cameraHeadPresent && cameraControls && cameraControls->cameraFound) {
            cameraSettingsControlsEnabled();
        } else if (!cameraControls) {
            searchingSplash->show();
            // Lets the splash screen paint before the controls are constructed. The flag covers
            // just this call, since slots run from within it may come back here.
            enteringCameraSettings = true;
            QCoreApplication::processEvents();
            enteringCameraSettings = false;
            cameraControls = new CameraControls(cameraHeadTiming);
            // Stays disabled until cameraSettingsControlsEnabled has the result of the search.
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
    // The bar drops the panels first, then their owner is released. With a head present both stay,
    // and the next entry takes the short way through cameraFound.
    if (!cameraHeadPresent) {
        arrangeTopBar(false);
        releaseCameraControls();
    }
    toolPanel->focusStackingButton->setEnabled(true);
}

// Second half of entering, reached from cameraControlsUpdated or directly from cameraSettings for
// a present head. It either gives up because no camera was found, or sets up the bar, the dialog
// and the connections.
void MainWindowCameraControls::cameraSettingsControlsEnabled()
{
    qCDebug(lcWindow) << "MainWindowCameraControls::cameraSettingsControlsEnabled";
    if (enteringCameraSettings || !cameraControls)
        return;
    enteringCameraSettings = true;
    QCoreApplication::processEvents();
    enteringCameraSettings = false;
    // Tested again because the events just processed may have left the mode and released the
    // controls.
    if (!cameraControls)
        return;

    toolPanel->cameraControlsButton->setEnabled(true);
    searchingSplash->hide();
    // Only a head that was searched for has its result judged and its panels placed here; for a
    // present head this block is skipped.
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
        // A refused password only keeps the dialog closed; the mode is turned on below all the
        // same.
        if (cameraControls->setPassword(this))
            cameraControls->showCameraDialog();
    } else if (cameraControls->checkPresetVisibility()) {
        cameraControls->hideCameraDialog();
    } else {
        cameraControls->showCameraDialog();
    }

    cameraControlsEnabled = true;
    setCameraControlsProtected(true);
    // This method can run again for the same object, and without UniqueConnection each run would
    // add a further call per signal. disconnectCamera is also cut on leaving, so it has to be made
    // anew here.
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

// Creates the label on the first failure, so a head that has answered all along never adds one to
// the status bar. Later calls only show or hide it.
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

// With the mode off, cameraSettings(true) leads to its own password question, so this returns at
// once rather than asking twice. With the mode on, the lock is checked here.
void MainWindowCameraControls::openCameraSettings()
{
    if (!cameraControlsEnabled) {
        cameraSettings(true);
        return;
    }
    if (!cameraControls)
        return;
    if (controlsProtected() && !cameraControls->setPassword(this))
        return;
    cameraControls->showCameraDialog();
}

// Protecting hides the controls in any state; lifting the protection shows them only while the
// mode is on.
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
        // Without a DXF control the presets bar stays where it is.
        if (DxfWindowControl *dxf = dxfControl()) {
            ui->horizontalLayout->removeWidget(cameraControls->presetsBar);
            dxf->addPresetWidget(cameraControls->presetsBar, true);
        }
        return;
    }
    // An index below 0 means the bar is not in this layout, so repeated calls do not insert it
    // twice. Qt hides a widget when its parent changes, hence the show().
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
    // Put away first, while the controls are still there: cameraSettings(false) may release them.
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

// Ends the mode after the head stops responding, but lets a running focus series finish first. Two
// states are compared: the window's own flag and the one cameraControls reports.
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
    // After the controls have been released, a repeated failure stops here and brings no second
    // message.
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
    // With the window as context, the timer's call is dropped if the window is destroyed first.
    QTimer::singleShot(resolutionResetDelayMs, this, &MainWindowCameraControls::resetQ54CameraValues);
}

void MainWindowCameraControls::resetQ54CameraValues()
{
    toolPanel->focusStackingButton->setEnabled(false);
    toolPanel->cameraControlsButton->setEnabled(false);
    // The mode may have ended during the delay, so it is tested now rather than when the timer was
    // set. The buttons come back either way.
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

// The result is also the entry's name in the magnification menu, which setAutoMagnification finds
// by exact text. It is therefore not translated, and a changed spelling would add a new entry
// instead of updating the old one. All unknown models share one entry.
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
    // QLatin1String would read the UTF-8 bytes of the micro sign as two characters and never
    // match.
    if (unit == QStringLiteral("µm"))
        return 0.001;
    if (unit == QLatin1String("inch"))
        return 25.4;
    if (unit == QLatin1String("mil"))
        return 0.0254;
    return 0.0;
}

} // namespace

// Takes the head's field width in millimetres, divides it by the frame width in pixels and stores
// the result under the model's menu entry. The entry is updated if it exists and appended
// otherwise. With a live picture the calibration comes in force at once; a still the user keeps
// holds on to its own.
void MainWindowCameraControls::setAutoMagnification(double fieldWidth, double magnification, int model)
{
    qCDebug(lcWindow) << "MainWindowCameraControls::setAutoMagnification" << fieldWidth << magnification << model;
    // The head reports its magnification again on connect: one already in
    // force changes nothing, and asks nothing about the measurements.
    if (headMagnificationInForce(fieldWidth, magnification, model))
        return;
    // One that comes while the question about an earlier one is open waits
    // for its answer, and then is likely in force.
    if (headReportAsking) {
        // Only the latest report waits; a newer one overwrites it.
        headReportWaiting = HeadReport{fieldWidth, magnification, model};
        return;
    }
    // Live correction stops before the magnification changes. The end of the method starts it
    // again for an entry that already existed, if the button is still checked and the head is at
    // low magnification.
    if (toolPanel->distortionButton->isChecked())
        setLensCorrection(false);
    // A still picture the user keeps keeps its calibration: the head's comes
    // in force with the live picture.
    bool stillKept = false;
    if (imageMode != 0) {
        // Set only around the question, during which further reports may arrive.
        headReportAsking = true;
        stillKept = !liveMayReplaceStill();
        headReportAsking = false;
        if (headReportWaiting) {
            const HeadReport next = *headReportWaiting;
            headReportWaiting.reset();
            // Run from the event loop, so that this report is finished and the waiting one is
            // compared with its result. The lambda holds its own copy, as the member is already
            // reset.
            QTimer::singleShot(0, this, [this, next] {
                setAutoMagnification(next.fieldWidth, next.magnification, next.model);
            });
        }
        if (!stillKept)
            playVideo();
    }
    const QString name = familyName(model);

    // The factor is stored and shown even when the test below finds no usable width for a
    // calibration.
    SettingsFile settings;
    settings.setValue(CameraSettingsKeys::magnificationFactor(), magnification);
    magFactorText = QString::number(magnification, 'f', 1) + QStringLiteral("x");
    magFactorValue = magnification;

    // Without a frame width there is no calibration to give.
    if (frameWidth <= 0 || !std::isfinite(fieldWidth) || fieldWidth <= 0.0)
        return;
    // A field 9.6 mm wide on 1920 pixels gives 9.6 / 1920 = 0.005 mm per pixel. Unit and value are
    // stored as checkUnitType leaves them.
    double calibration = fieldWidth / frameWidth;
    QString unit = QStringLiteral("mm");
    checkUnitType(unit, calibration);

    const QList<QAction *> actions = magnificationGroup->actions();
    int index = -1;
    for (int i = 0; i < actions.size(); ++i) {
        if (magnificationEntryName(i) == name) {
            index = i;
            break;
        }
    }
    const bool found = index >= 0;
    if (found) {
        // Until the predefined entries are put in front, the lists hold the user's alone.
        const int listIndex = index - (defaultCalibrationPending ? predefinedMagnificationCount : 0);
        // While the predefined entries are pending, menu entry 9 is list slot 9 - 7 = 2, and entry
        // 3 would be -4, which the range test skips. Afterwards the two indexes are equal.
        if (listIndex >= 0 && listIndex < calibrationValues->size())
            (*calibrationValues)[listIndex] = calibration;
        if (listIndex >= 0 && listIndex < calibrationUnits->size())
            (*calibrationUnits)[listIndex] = unit;
    } else {
        // Group, menu, list widget and both value lists are all appended to, which keeps their
        // order in step. An entry added to only some of them would make later lookups read another
        // entry's calibration.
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
    if (stillKept)
        pictureDocument->keepShownMagnification(magnificationEntryName(sceneData.magnificationIndex));
    // Overwritten only now: for a kept still, the name at the old index has just been handed to
    // the document.
    sceneData.magnificationIndex = index;
    sceneData.calibrated = true;
    magnificationGroup->actions().at(index)->setChecked(true);
    if (!stillKept)
        setCalibration(magnificationGroup->actions().at(index));
    if (found && toolPanel->distortionButton->isChecked() && cameraModeOn() && videoRunning
        && cameraControls->isLowMagnification())
        setLensCorrection(true);
}

// Repeats the calculation of setAutoMagnification and compares exactly. That works for doubles
// because the same inputs give the same bits, so both methods must calculate alike. A new frame
// width makes a report count as new: 9.6 mm on 3840 pixels is 0.0025, not 0.005.
bool MainWindowCameraControls::headMagnificationInForce(double fieldWidth, double magnification, int model)
{
    if (frameWidth <= 0 || !std::isfinite(fieldWidth) || fieldWidth <= 0.0 || magnification != magFactorValue)
        return false;
    const int index = sceneData.magnificationIndex;
    if (index < 0 || index >= magnificationGroup->actions().size() || magnificationEntryName(index) != familyName(model))
        return false;
    double calibration = fieldWidth / frameWidth;
    QString unit = QStringLiteral("mm");
    checkUnitType(unit, calibration);
    const int listIndex = index - (defaultCalibrationPending ? predefinedMagnificationCount : 0);
    return listIndex >= 0 && listIndex < calibrationValues->size() && listIndex < calibrationUnits->size()
           && calibrationValues->at(listIndex) == calibration && calibrationUnits->at(listIndex) == unit;
}

double MainWindowCameraControls::cameraMagnificationFactor()
{
    // 1.0 is neutral, so callers can multiply without asking for the mode.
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
    // The reverse of the head's calibration: 5 µm per pixel on 1920 pixels is 5 * 0.001 * 1920 =
    // 9.6 mm. An uncalibrated picture has been turned away above, as its unit gives 0.
    cameraControls->errorFunctionUpdated(sceneData.calibration * perUnit * frameWidth);
    const double f = cameraMagnificationFactor();
    // The factor is read after the new width was passed on. Exactly 1 brings no message; 1.02 is
    // reported as 0.02 mm.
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
    // Any answer but Yes, including a closed dialog, leaves the factor alone.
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
    // Sent before the step in either direction.
    cameraControls->changeAutoFocus(0);
    if (near)
        cameraControls->incrFocusValue();
    else
        cameraControls->decrFocusValue();
}

// Corrects the picture in place. False means that it was left as it is, whether it was null or no
// correction applies.
bool MainWindowCameraControls::checkLensCorrection(QImage *picture)
{
    if (!picture || picture->isNull())
        return false;
    const std::function<void(QImage *)> correction = lensCorrectionFor(picture->size());
    if (!correction)
        return false;
    correction(picture);
    return true;
}

// Decides now whether a picture of this size is to be corrected and returns the work as a function
// for later. An empty function means no correction, so callers must test it before calling.
std::function<void(QImage *picture)> MainWindowCameraControls::lensCorrectionFor(const QSize &size)
{
    if (automatedFocusStackingRunning || size.isEmpty())
        return {};
    SettingsFile settings;
    // The live correction already corrected the frame.
    const bool enabled = settings.value(CameraSettingsKeys::enableLensCorrection(), false).toBool()
                         && !toolPanel->distortionButton->isChecked();
    if (!enabled || !cameraModeOn() || !cameraControls->isLowMagnification())
        return {};
    // The camera's frame size goes before the picture's own, which only fills in for a dimension
    // not yet known.
    const int w = frameWidth > 0 ? frameWidth : size.width();
    const int h = frameHeight > 0 ? frameHeight : size.height();
    const std::optional<LensCalibrationTable::Member> member = lensForCameraModel(true);
    if (!member)
        return {};
    // Captures copies and nothing of the window, so later changes to the settings or the mode do
    // not affect a correction already handed out.
    return [member = *member, w, h](QImage *picture) { LensCorrection::correct(member, picture, w, h, false); };
}

// Makes the lens maps as a background job; the future tells whether they were written. A refusal
// returns a future already finished with false, so callers handle both cases alike.
QFuture<bool> MainWindowCameraControls::calibrateLens(const QSize &pictureSize)
{
    if (automatedFocusStackingRunning || pictureSize.isEmpty() || !cameraModeOn()
        || !cameraControls->isLowMagnification()) {
        const bool written = false;
        QFutureInterface<bool> refused;
        refused.reportStarted();
        refused.reportFinished(&written);
        return refused.future();
    }
    // Its maps alone, for the frame size (the picture itself is not
    // corrected, nobody would see it), kept in memory: their XML file takes
    // seconds at 4K, and is written after the live correction is on.
    const int w = frameWidth > 0 ? frameWidth : pictureSize.width();
    const int h = frameHeight > 0 ? frameHeight : pictureSize.height();
    return BackgroundJobs::withoutStop(
        "lens maps made",
        [w, h] {
            const std::optional<LensCalibrationTable::Member> member = lensForCameraModel(true);
            return member && LensCorrection::writeMaps(*member, w, h, true);
        },
        BrelvantaVideoHandler::lensLoadThread());
}

// Picks the table from the stored model, resolution and working distance. Model 3 with its
// resolution setting on and distance 1 gives Q74At2160pWD500; models 2 and 4 ignore the distance.
// Model 1 uses its long-distance table only if the caller allows it. An unset or unknown model
// gives nullopt, which callers take as no correction.
std::optional<LensCalibrationTable::Member> MainWindowCameraControls::lensForCameraModel(bool model1LongDistance)
{
    using Table = LensCalibrationTable;
    SettingsFile settings;
    const bool longDistance = settings.value(CameraSettingsKeys::maxWorkingDistanceCamera(), 0).toInt() == 1;
    switch (settings.value(CameraSettingsKeys::cameraModel(), 0).toInt()) {
    case 1:
        return longDistance && model1LongDistance ? Table::Model1WD500 : Table::Model1;
    case 2:
        return settings.value(CameraSettingsKeys::q54Resolution(), false).toBool() ? Table::Q54At2160p : Table::Q54;
    case 3:
        if (settings.value(CameraSettingsKeys::q74Resolution(), false).toBool())
            return longDistance ? Table::Q74At2160pWD500 : Table::Q74At2160p;
        return longDistance ? Table::Q74WD500 : Table::Q74;
    case 4:
        return Table::Model4;
    default:
        return std::nullopt;
    }
}

// Corrects without looking at the mode, the magnification or the enabling setting; those are the
// caller's to check. On false the picture is unchanged.
bool MainWindowCameraControls::correctForCameraModel(QImage *picture, int w, int h, bool rgbOrder,
                                                     bool model1LongDistance)
{
    const std::optional<LensCalibrationTable::Member> member = lensForCameraModel(model1LongDistance);
    if (!member)
        return false;
    LensCorrection::correct(*member, picture, w, h, rgbOrder);
    return true;
}
