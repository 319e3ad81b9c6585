#include "window/BrelvantaMainWindow.h"

#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaStatusLabel.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "dxf/DxfWindowControl.h"
#include "formats/LengthText.h"
#include "items/BrelvantaItemsGroup.h"
#include "library/PicturesWidget.h"
#include "platform/capture/CaptureKit.h"
#include "platform/SettingsFile.h"
#include "platform/SettingsFileCheck.h"
#include "platform/StandardFolders.h"
#include "preferences/BrelvantaSettings.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/MagnificationTable.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureDocument.h"
#include "widgets/BrelvantaStyle.h"
#include "widgets/CustomizeFont.h"
#include "widgets/ElidedLabel.h"
#include "widgets/HintFence.h"
#include "widgets/Prompt.h"
#include "widgets/SharedRowLayout.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowForm.h"
#include "widgets/TopLevelWindows.h"
#include "window/WindowLog.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace {

// The seven predefined magnifications, in table order; never translated.
const QStringList &predefinedMagnifications = MagnificationTable::predefinedNames();
const int statusLabelMinimumWidth = 40;

} // namespace

// ---------------------------------------------------------------------------
// Start-up

bool BrelvantaMainWindow::initializeBrelvantaSoftware()
{
    // 1.
    qCDebug(lcWindow) << "BrelvantaMainWindow::initializeBrelvantaSoftware";
    startingUp = true;
    currentScene = liveScene;

    // 2. A folder that cannot be made is not worth a message at start.
    const QString database = StandardFolders::pictures() + QStringLiteral("/BrelvantaDatabase");
    if (!QDir(database).exists() && !QDir().mkpath(database))
        qCWarning(lcWindow) << "BrelvantaMainWindow::initializeBrelvantaSoftware: cannot create" << database;

    // 3.
    videoRunning = false;
    dxfWindowOpen = false;
    fullScreen = false;
    imageZoomCoefficient = 1.0;
    liveZoomCoefficient = 1.0;
    digitalZoomPercent = 100;
    rectangleCommandReady = true;

    // 4. The tool actions, one checked at a time.
    if (!measurementTypeGroup) {
        measurementTypeGroup = new QActionGroup(this);
        for (QAction *action : {ui->actionSelect, ui->actionPanning, ui->actionCalibrate, ui->actionsimple_line,
                                ui->actionLine, ui->actionCircle3Points, ui->actionCircleByRad,
                                ui->actionConcentricCircle3Point, ui->actionConcentricCircleByRadius,
                                ui->actionAngle2Lines, ui->actionAngle3Points, ui->actionFreeForm,
                                ui->actionFree_Line, ui->actionPolygon, ui->actionCount, ui->actionAnnotationLine,
                                ui->actionCurve})
            measurementTypeGroup->addAction(action);
        connect(measurementTypeGroup, &QActionGroup::triggered, this, &BrelvantaMainWindow::changedMeasurementType);
    }

    // 5.
    buildStatusBar();

    // 6. The folder tree's context menu.
    ui->folderView->addActions({ui->actionRefreshTree, ui->actionSetRoot, ui->actionSetHomeRoot});
    auto *separator = new QAction(ui->folderView);
    separator->setSeparator(true);
    ui->folderView->addActions({separator, ui->actionNewFolder, ui->actionReFolder, ui->actionDelFolder});

    // 7.
    buildMeasurementTable();
    sceneData.saved = true;

    // 8. and 9.
    if (!aboutWindow)
        buildAboutWindow();
    buildCountingWindow();

    // 10.
    if (!closeFullscreenAction) {
        closeFullscreenAction = new QAction(tr("Close Fullscreen"), this);
        connect(closeFullscreenAction, &QAction::triggered, this, &BrelvantaMainWindow::fullScreenView);
    }

    // 11. and 12.
    detectSettingsDevice();
    CaptureKit &kit = CaptureKit::instance();
    const QString kitName = deviceIndex >= 0 && deviceIndex < kit.listDevices() ? kit.deviceName(deviceIndex) : QString();
    qCDebug(lcWindow) << "sedDefCali called" << kitName;
    if (kitName == QLatin1String("Varnoke 5MP Cam") || kitName == QLatin1String("Vevidad 5MP Cam")) {
        referenceFrameWidth = 2000;
        int width = 2000;
        setDefCalibration(width);
    }
    convertDefinedMag();
    if (imageMode == 0) {
        int width = liveFrameSize().width();
        setDefCalibration(width);
    }
    qCDebug(lcWindow) << "sedDefCali called ?";
    deviceLabel->setText(tr("Device Name: ") + (captureDeviceName.isEmpty() ? kitName : captureDeviceName));

    // 13.
    sceneData.lastChosenTool = IDLE_ACTION;
    ui->actionLiveCompare->setEnabled(false);

    // 14.
    if (!savedGeometry.isEmpty())
        restoreGeometry(savedGeometry);
    changeColorOfFontIcon(sceneData.labelBrush.color());
    changeColorOfItem(sceneData.itemColor);

    // 15.
    for (int column = 0; column < tableColumnWidths.size() && column < measurementTable->columnCount(); ++column)
        measurementTable->setColumnWidth(column, tableColumnWidths.at(column));

    // 16.
    menuBar()->show();
    qCDebug(lcWindow) << "settings calibration" << sceneData.magnificationIndex;

    // 17.
    const QList<QAction *> entries = magnificationGroup->actions();
    ui->menuMagnifications->addSeparator();
    ui->menuMagnifications->addActions(entries);
    if (QAction *entry = entries.value(sceneData.magnificationIndex))
        entry->setChecked(true);

    // 18. and 19.
    if (calibrationUnits->isEmpty()) {
        pictureDocument->setUncalibrated();
        sceneData.previousCalibration = 1.0;
        sceneData.calibrated = false;
    } else if (sceneData.magnificationIndex >= 0 && sceneData.magnificationIndex < calibrationUnits->size()
               && sceneData.magnificationIndex < calibrationValues->size()) {
        pictureDocument->setCalibration(
            {calibrationValues->at(sceneData.magnificationIndex), calibrationUnits->at(sceneData.magnificationIndex)});
        sceneData.previousCalibration = sceneData.calibration;
        sceneData.calibrated = true;
        if (entries.value(sceneData.magnificationIndex))
            magnificationName = magnificationEntryName(sceneData.magnificationIndex);
    }
    if (entries.value(sceneData.magnificationIndex))
        showMagnification(magnificationEntryName(sceneData.magnificationIndex));

    // 20. The label background follows the stored choice.
    if (!fontDialog) {
        fontDialog = new CustomizeFont(sceneData.labelFont, sceneData.labelBrush.color());
        fontDialog->setStyleSheet(BrelvantaStyle::messageBoxButtons());
        fontDialog->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    }
    sceneData.labelBackground = fontDialog->backgroundVisible();

    // 21. The preferences dialog.
    if (!preferencesDialog) {
        preferencesDialog = new BrelvantaSettings;
        preferencesDialog->setParent(this, preferencesDialog->windowFlags());
        // They open from the preferences: over them, which get the keys typed as they close.
        fontDialog->setParent(preferencesDialog, fontDialog->windowFlags() | Qt::Dialog);
        itemColorDialog->setParent(preferencesDialog, itemColorDialog->windowFlags() | Qt::Dialog);
        connect(preferencesDialog, &BrelvantaSettings::applySettings, this, &BrelvantaMainWindow::applySettings);
        connect(preferencesDialog, &BrelvantaSettings::changeItemColor, this,
                &BrelvantaMainWindow::openColorDialogItem);
        connect(preferencesDialog->fontAndColorButton, &QPushButton::pressed, this,
                &BrelvantaMainWindow::openColorDialogFont);
        connect(preferencesDialog, &BrelvantaSettings::changeSnapMeasurement, this,
                &BrelvantaMainWindow::updateSnapMeasurement);
    }

    // 22.
    readSnapMeasurement();

    SettingsFile settings;
    // 23.
    magFactorText = settings.value(QStringLiteral("MagFactor")).toString();
    magFactorValue = settings.value(QStringLiteral("magFactorValue")).toDouble();

    // 24.
    const QString currentMagKey = productName + QStringLiteral("/Current Mag");
    int current = 0;
    if (settings.contains(currentMagKey)) {
        bool ok = false;
        current = settings.value(currentMagKey).toInt(&ok);
        sceneData.calibrated = true;
        if (!ok || current < 0 || current >= entries.size()) {
            current = 0;
            settings.setValue(currentMagKey, 0);
        }
    } else {
        sceneData.calibrated = false;
    }
    sceneData.magnificationIndex = current;
    if (QAction *entry = entries.value(current))
        setCalibration(entry);

    // 25.
    if (!settings.contains(QStringLiteral("ReportFonts/TableTextSize")))
        settings.setValue(QStringLiteral("ReportFonts/TableTextSize"), 11);
    if (!settings.contains(QStringLiteral("snapImageFormat")))
        settings.setValue(QStringLiteral("snapImageFormat"), QStringLiteral(".jpg"));
    snapImageFormat = settings.value(QStringLiteral("snapImageFormat")).toString();
    settings.sync();

    // 26.
    for (int i = 1; i < predefinedMagnifications.size() && i < entries.size(); ++i)
        entries.at(i)->setVisible(false);
    if (!entries.isEmpty())
        entries.first()->setVisible(true);
    if (QAction *entry = entries.value(current))
        entry->setChecked(true);

    // 27. The Measurements and Magnifications menus stay: they are the way
    // in to the table, its export and the tools the panel has no button for;
    // so does View, the only way in to panning and full size. The Device
    // commands are all in the device settings popup.
    ui->menuDevice->menuAction()->setVisible(false);

    // 28. The top band: the logo, then the capture bar, left-aligned.
    ui->horizontalLayout->addWidget(logoButton, 0, Qt::AlignLeft);
    ui->horizontalLayout->addWidget(captureBar->captureContainer, 0, Qt::AlignLeft);
    ui->horizontalLayout->addStretch();
    captureBar->captureContainer->show();
    ui->widget->setFixedHeight(65);
    ui->widget->show();
    ui->horizontalWidget->show();
    // Until the late start the empty live area holds the view's place, so the
    // panels around it do not jump when the picture arrives.
    changeImageVisiblity(true);

    // 29.
    startingUp = false;
    QTimer::singleShot(lateStartDelayMs, this, &BrelvantaMainWindow::windowsDidLoad);
    return true;
}

void BrelvantaMainWindow::windowsDidLoad()
{
    // 1.
    qCDebug(lcWindow) << "BrelvantaMainWindow::windowsDidLoad";

    // 2.
    ui->actionLiveCompare->setEnabled(true);
    ui->actionCreate_Report->setVisible(true);
    ui->actionCreate_Report->setEnabled(true);
    toolPanel->reportButton->setEnabled(true);
    toolPanel->reportButton->setVisible(true);
    toolPanel->reportButton->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/view-file-white.png")));

    // 3.
    if (preferencesDialog)
        preferencesDialog->updateCategories(productName);
    tellDamagedSettings();
    tellMissingPictureFolder();
    tellSavedOnSignal();
    mendUnfinishedRecording();
    if (!refusedCalibrationsNotice.isEmpty()) {
        const QString notice = refusedCalibrationsNotice;
        refusedCalibrationsNotice.clear();
        Prompt::warning(this, tr("Magnifications"), notice);
    }

    // What the user did before this (measured, opened a picture) stays as
    // it is: starting the live picture now would erase it or ask to.
    if (!sceneData.saved || storedPictureShown) {
        qCDebug(lcWindow) << "BrelvantaMainWindow::windowsDidLoad: the user's picture stays";
        return;
    }

    // 4.
    onlyShowCalibrations({}, 0);

    // 5. and 6.
    playVideo();
    zoomFit();
}

void BrelvantaMainWindow::tellDamagedSettings()
{
    // Over the splash screen the message would stand alone; the late start asks again.
    if (!isVisible())
        return;
    const QList<SettingsFileCheck::Repair> repairs = SettingsFileCheck::takeRepairs();
    if (repairs.isEmpty())
        return;
    // The message fits the screen however much was damaged: a few of each
    // list, and how many more there are.
    const auto lineNumbers = [](const QList<int> &lines) {
        constexpr int shown = 10;
        QStringList numbers;
        for (int i = 0; i < std::min(shown, int(lines.size())); ++i)
            numbers << QString::number(lines.at(i));
        QString text = numbers.join(QStringLiteral(", "));
        if (lines.size() > shown)
            text += QLatin1Char(' ') + tr("and %1 more").arg(lines.size() - shown);
        return text;
    };
    const auto keyList = [](const QStringList &keys) {
        constexpr int shown = 5;
        QStringList listed = keys.mid(0, shown);
        if (keys.size() > shown)
            listed << tr("and %1 more").arg(keys.size() - shown);
        return QStringLiteral("\n    ") + listed.join(QStringLiteral("\n    "));
    };
    QStringList told;
    for (const SettingsFileCheck::Repair &repair : repairs) {
        if (!repair.readError.isEmpty()) {
            told << tr("The settings file %1 could not be read: %2\n"
                       "The program goes on without the settings it holds, and writes nothing over it until it ends.")
                        .arg(repair.path, repair.readError);
            continue;
        }
        if (!repair.lockError.isEmpty()) {
            told << tr("A change of the settings file %1 was made without waiting for its lock: %2\n"
                       "A change another running copy of the program makes at the same time may be lost. "
                       "Further changes do not wait for it.")
                        .arg(repair.path, repair.lockError);
            continue;
        }
        const QString kept = repair.copy.isEmpty()
                                 ? tr("No copy of the file as it was could be kept: %1").arg(repair.copyError)
                                 : tr("The file as it was is kept as %1").arg(repair.copy);
        QString text = repair.keys.isEmpty()
                           ? tr("The settings file %1 was damaged.").arg(repair.path)
                           : tr("The settings file %1 held damaged values; these settings are back at their defaults:")
                                     .arg(repair.path)
                                 + keyList(repair.keys);
        if (!repair.lines.isEmpty())
            text += QStringLiteral("\n") + tr("These damaged lines named no setting and were taken out: %1")
                                               .arg(lineNumbers(repair.lines));
        if (!repair.mendedLines.isEmpty())
            text += QStringLiteral("\n") + tr("These damaged lines were mended, nothing in them is lost: %1")
                                               .arg(lineNumbers(repair.mendedLines));
        told << text + QStringLiteral("\n") + kept
                    + (repair.writeError.isEmpty()
                           ? QString()
                           : QStringLiteral("\n") + tr("The damaged values could not be taken out of the file: %1")
                                                        .arg(repair.writeError));
    }
    // A window that stays on top (the report window reads its templates as
    // it opens) would cover a message of the main window: it is the parent.
    QWidget *over = this;
    TopLevelWindows::forEach([this, &over](QWidget &window) {
        if (&window != this && window.isVisible() && window.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            over = &window;
    });
    constexpr int filesShown = 4;
    if (told.size() > filesShown) {
        const int more = int(told.size()) - filesShown;
        told = told.mid(0, filesShown);
        told << tr("More settings files not named here: %1. The log names them.").arg(more);
    }
    const bool damaged = std::any_of(repairs.cbegin(), repairs.cend(), [](const SettingsFileCheck::Repair &r) {
        return r.lockError.isEmpty() && r.readError.isEmpty();
    });
    Prompt::warning(over, damaged ? tr("Damaged Settings") : tr("Settings Files"), told.join(QStringLiteral("\n\n")));
}

void BrelvantaMainWindow::tellSavedOnSignal()
{
    SettingsFile settings;
    const QString saved = settings.value(QLatin1String(signalSavedPictureKey)).toString();
    const QString failure = settings.value(QLatin1String(signalSaveFailureKey)).toString();
    // A failure is told even when it gave no reason of its own.
    if (saved.isEmpty() && !settings.contains(QLatin1String(signalSaveFailureKey)))
        return;
    settings.remove(QLatin1String(signalSavedPictureKey));
    settings.remove(QLatin1String(signalSaveFailureKey));
    settings.sync();
    if (!saved.isEmpty())
        Prompt::information(this, tr("Measurements Saved"),
                            tr("The system ended the program while measurements were not saved.\n"
                               "They were saved with the picture as\n%1")
                                .arg(QDir::toNativeSeparators(saved)));
    else
        Prompt::warning(this, tr("Measurements Not Saved"),
                        tr("The system ended the program while measurements were not saved.\n"
                           "They could not be saved:\n%1")
                            .arg(failure));
}

void BrelvantaMainWindow::buildStatusBar()
{
    if (progressBar)
        return;
    progressBar = new QProgressBar;
    progressBar->setFixedHeight(35);
    auto *deviceStatus = new BrelvantaStatusLabel;
    deviceStatus->setText(tr("Device Name: ") + captureDeviceName);
    connect(deviceStatus, &BrelvantaStatusLabel::rightClickEvent, this, &BrelvantaMainWindow::rightClickCamera);
    deviceLabel = deviceStatus;
    resolutionLabel = new ElidedLabel(tr("Resolution"));
    digitalZoomLabel = new ElidedLabel(tr("Digital Zoom"));
    // The measurement layer may have made the label already: it keeps its text.
    auto *magnificationStatus = new BrelvantaStatusLabel;
    magnificationStatus->setText(magnificationLabel ? magnificationLabel->text() : tr("Magnification"));
    connect(magnificationStatus, &BrelvantaStatusLabel::rightClickEvent, this, &BrelvantaMainWindow::rightClickMag);
    delete magnificationLabel;
    magnificationLabel = magnificationStatus;
    ensureStatusLabels();
    if (instructionLabel->text().isEmpty())
        instructionLabel->setText(tr("Instructions"));

    QStatusBar *bar = statusBar();
    bar->addPermanentWidget(progressBar, 2);
    // The labels share one row: each shows its whole text while the row has
    // room; past that the longest texts (a magnification's name, a hint in a
    // longer language) give way first, cut with "…" and shown whole as a
    // tooltip, and no label is pushed off the window.
    auto *row = new QWidget;
    auto *layout = new SharedRowLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const QList<QLabel *> labels{deviceLabel, resolutionLabel, digitalZoomLabel, magnificationLabel, calibrationLabel,
                                 instructionLabel};
    for (QLabel *label : labels) {
        auto *line = new QFrame;
        line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        line->setLineWidth(1);
        layout->addWidget(line);
        label->setMinimumWidth(statusLabelMinimumWidth);
        layout->addWidget(label);
    }
    // The progress bar keeps the share it had beside six labels of stretch 2.
    // A new text that takes the same room repaints only its own label.
    bar->addPermanentWidget(new HintFence(row), 2 * labels.size());
}

void BrelvantaMainWindow::buildCountingWindow()
{
    if (countingWindow)
        return;
    countingWindow = new QWidget;
    countingWindow->setWindowIcon(windowIcon());
    countingForm = new Ui::CountingForm;
    countingForm->setupUi(countingWindow);
    countingWindow->setWindowFlags(Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    countingButtons = new QButtonGroup;
    const QList<QAbstractButton *> buttons{countingForm->cataButton, countingForm->catbButton, countingForm->catcButton,
                                           countingForm->catdButton, countingForm->cateButton, countingForm->catfButton};
    for (int id = 0; id < buttons.size(); ++id)
        countingButtons->addButton(buttons.at(id), id);
    connect(countingForm->doneButton, &QPushButton::clicked, this, &BrelvantaMainWindow::countingClicked);
}

// ---------------------------------------------------------------------------
// Qt handlers

void BrelvantaMainWindow::closeEvent(QCloseEvent *event)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::closeEvent";
    // A second close while the first one waits for the recorder.
    if (closing) {
        event->ignore();
        return;
    }

    // Asked before anything is stopped: Cancel leaves every window and
    // recording as it was. Ended by the system, no one is there to answer.
    if (!endingOnSignal && !endOk()) {
        event->ignore();
        captureBar->playPauseButton->setChecked(true);
        return;
    }
    // The DXF window's unsaved drawing is asked about as its own close asks.
    if (!endingOnSignal && dxfControl() && !dxfControl()->drawingMayBeClosed()) {
        event->ignore();
        return;
    }
    // A copy is never ended by the close without a word: the user lets it end or stops it.
    // Ended by the system, a copy is stopped as OK would stop it: nothing half-written stays.
    // Stopped only once every question is answered: a later Cancel keeps it running.
    QStringList copies = runningCopies();
    if (!copies.isEmpty() && !endingOnSignal && !copyMayBeStopped(copies)) {
        event->ignore();
        return;
    }
    copies = runningCopies();
    // A file being written beside the window is given up only when the user says so.
    if (!endingOnSignal
        && !savesMayBeStopped(tr("Exit Brelvanta"),
                              tr("A file is still being written:\n%1\n\nStop it and close? It is not written, and a "
                                 "file of that name keeps what it had. Cancel lets it finish."))) {
        event->ignore();
        return;
    }
    if (!copies.isEmpty())
        stopCopies();
    stopSaves();
    closing = true;

    disconnectCameraControls();
    if (captureBar->recordAudioButton->isChecked())
        recordAudio(false);
    if (liveCompareWindowOpen)
        destroyCompareLiveWindow();
    if (captureBar->recordVideoButton->isChecked()) {
        recordVideo(false);
        // The recorder's last queued events are handled before the windows go.
        QEventLoop wait;
        QTimer::singleShot(1000, &wait, &QEventLoop::quit);
        wait.exec();
    }
    if (compareWindowOpen)
        destroyCompareWindow();
    if (overlayWindowOpen)
        destroyOverlayWindow();
    if (dxfWindowOpen)
        destroyDXFOverlayWindow();

    // A calibration in progress ends as cancelled before its scene can go.
    if (measurementScene && measurementScene->isCalibrating())
        measurementScene->calibrationDialog->reject();

    qCDebug(lcWindow) << "BrelvantaMainWindow::closeEvent";
    saveProgState();
    if (countingWindow)
        countingWindow->hide();
    event->accept();

    TopLevelWindows::closeAll(this);
    qCDebug(lcWindow) << "BrelvantaMainWindow::closeEvent"
             << "end";
}

// The question goes when the copy ends while it is asked: its OK would
// promise what is no longer true. The user is told, and the window stays.
bool BrelvantaMainWindow::copyMayBeStopped(const QStringList &copies)
{
    Prompt::OpenMessage open;
    bool ended = false;
    QObject listening;
    if (picturesWidget) {
        const auto end = [&] {
            ended = true;
            open.close();
        };
        connect(picturesWidget, &PicturesWidget::pasteEnded, &listening, end);
        connect(picturesWidget, &PicturesWidget::pictureCopyEnded, &listening, end);
    }
    const QMessageBox::StandardButton answer = Prompt::warning(
        this, tr("Exit Brelvanta"),
        tr("A copy is still running:\n%1\n\nStop it and close? Nothing of the unfinished copy is kept. "
           "Cancel lets it finish.")
            .arg(copies.join(QLatin1Char('\n'))),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, open);
    if (ended || runningCopies().isEmpty()) {
        if (!endingOnSignal)
            Prompt::information(this, tr("Exit Brelvanta"),
                                tr("The copy ended before you answered, and is kept whole. Close again to exit."));
        return false;
    }
    return answer == QMessageBox::Ok;
}

QStringList BrelvantaMainWindow::runningCopies() const
{
    QStringList copies;
    if (picturesWidget && picturesWidget->pasteRunning())
        copies << picturesWidget->pasteDescription();
    if (picturesWidget && picturesWidget->pictureCopyRunning())
        copies << picturesWidget->pictureCopyDescription();
    return copies;
}

void BrelvantaMainWindow::stopCopies()
{
    if (picturesWidget) {
        picturesWidget->cancelPaste();
        picturesWidget->cancelPictureCopy();
    }
}

QMenu *BrelvantaMainWindow::createPopupMenu()
{
    // No context menu of tool bars and docks.
    return nullptr;
}

// On the thread that wrote the frame: the view copies it during the call.
void BrelvantaMainWindow::updateLiveScene(uchar *frame)
{
    if (videoView && videoHandler)
        videoView->updateFrame(frame, videoHandler->getFrameWidth(), videoHandler->getFrameHeight(),
                               videoHandler->deliveredFrameTag());
}
