#include "app/BrelvantaMainWindow.h"

#include "app/BrelvantaStyle.h"
#include "app/Prompt.h"
#include "app/CameraCaptureBox.h"
#include "app/CustomizeFont.h"
#include "app/FullVersionMenu.h"
#include "app/MainWindowForm.h"
#include "app/VereviduZiveziv.h"
#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "library/PicturesWidget.h"
#include "library/ReportAttributes.h"
#include "platform/SettingsFile.h"
#include "platform/StandardFolders.h"
#include "preferences/BrelvantaSettings.h"
#include "scene/BrelvantaDockWidget.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/ImageTextKeys.h"
#include "scene/MeasurementTable.h"
#include "scene/PictureInfoText.h"
#include "scene/PictureSideFile.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QColorDialog>
#include <QDebug>
#include <QDirModel>
#include <QGraphicsPixmapItem>
#include <QImageWriter>
#include <QLCDNumber>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QTableWidget>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// The seven predefined magnifications, in table order; never translated.
const QStringList predefinedMagnifications{
    QStringLiteral("Uncalibrated"),    QStringLiteral("Predefined 300x"), QStringLiteral("Predefined 200x"),
    QStringLiteral("Predefined 100x"), QStringLiteral("Predefined 50x"),  QStringLiteral("Predefined 30x"),
    QStringLiteral("Predefined 20x")};

const QString roundedToolButtonStyle = QStringLiteral(
    "QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;} "
    "QToolButton:hover{ background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}  "
    "QToolButton:pressed{ background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;} "
    "QToolButton:checked{ background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}");

// The keys "0", "1", ... of a group as numbers; other keys are ignored.
QSet<int> numberedKeys(QSettings &settings, const QString &group)
{
    QSet<int> keys;
    settings.beginGroup(group);
    const QStringList names = settings.childKeys();
    settings.endGroup();
    for (const QString &name : names) {
        bool ok = false;
        const int n = name.toInt(&ok);
        if (ok && n >= 0 && name == QString::number(n))
            keys.insert(n);
    }
    return keys;
}

void fillViewBackground(QWidget *area)
{
    QPalette palette = area->palette();
    palette.setBrush(QPalette::All, area->backgroundRole(), QBrush(QColor(171, 168, 168)));
    area->setPalette(palette);
    area->setAutoFillBackground(true);
}

} // namespace

BrelvantaMainWindow::BrelvantaMainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // 1. Start values (in the member initialisers), then the form.
    calibrationValues = new QList<double>;
    calibrationUnits = new QList<QString>;
    magnificationGroup = new QActionGroup(this);
    ui = new Ui::MainWindowCameraControls;
    ui->setupUi(this);
    setFocusPolicy(Qt::NoFocus);

    // 2. The logo at the left of the top band; the initialisation lays it out.
    logoButton = new QToolButton(ui->widget);
    logoButton->setFixedSize(260, 30);
    logoButton->setIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo_new.png")));
    logoButton->setIconSize(QSize(260, 30));
    logoButton->setAutoRaise(true);
    logoButton->setStyleSheet(QStringLiteral(
        "QToolButton:!hover{background:#e7e7e7; border-radius:7px;border:1px solid #e7e7e7;} "
        "QToolButton:hover{ background:#e7e7e7; border-radius:0px;border:1px solid #e7e7e7;}  "
        "QToolButton:pressed{ background:#e7e7e7; border-radius:0px;border:1px solid #e7e7e7;}"));

    // 3.
    ui->actionSave->setShortcuts({QKeySequence(Qt::Key_F10), QKeySequence(Qt::CTRL | Qt::Key_S)});
    qDebug() << "BrelvantaMainWindow::BrelvantaMainWindow";

    // 4. The picture browser; the window lays it out below the folder tree.
    picturesWidget = new PicturesWidget;
    connect(picturesWidget, SIGNAL(selectImage(QString)), this, SLOT(changeImage(QString)));
    connect(picturesWidget, SIGNAL(saveAsImageClicked()), this, SLOT(saveAsImageClicked()));
    connect(picturesWidget, SIGNAL(setLoading(int)), this, SLOT(setLoading(int)));
    connect(picturesWidget, SIGNAL(saveVideoAs(QString)), this, SLOT(saveVideoAs(QString)));
    connect(picturesWidget, SIGNAL(saveAudioAs(QString)), this, SLOT(saveAudioAs(QString)));
    productName = QStringLiteral("Brelvanta");

    // 5. Page Up and Page Down have no receiver: they do nothing in the window.
    snapShortcut = new QShortcut(QKeySequence(Qt::Key_F11), this);
    pageUpShortcut = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    pageDownShortcut = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    for (QShortcut *shortcut : {snapShortcut, pageUpShortcut, pageDownShortcut}) {
        shortcut->setEnabled(true);
        shortcut->setContext(Qt::WindowShortcut);
    }

    // 6. Carried by the overlay popup; parentless until a popup takes them.
    gridButton = new QToolButton;
    rectangleButton = new QToolButton;
    gridButton->installEventFilter(this);
    rectangleButton->installEventFilter(this);

    // 7.
    captureBar = new CameraCaptureBox;
    toolPanel = new FullVersionMenu;
    toolPanel->graticuleButton->installEventFilter(this);
    toolPanel->overlayButton->setDefaultAction(ui->actionGrid);
    toolPanel->annotationButton->setDefaultAction(ui->actionAnnotationLine);
    toolPanel->compareButton->setDefaultAction(ui->actionCompare_Image);
    toolPanel->liveCompareButton->setDefaultAction(ui->actionLiveCompare);
    toolPanel->overlayCompareButton->setDefaultAction(ui->actionOverlay_View);
    toolPanel->graticuleButton->setDefaultAction(ui->actionGraticule);
    toolPanel->dxfButton->setDefaultAction(ui->actionDXF_Overlay_Window);

    // 8.
    captureBar->recordVideoButton->hide();
    toolPanel->reportButton->hide();
    toolPanel->cameraControlsButton->installEventFilter(this);
    toolPanel->annotationButton->installEventFilter(this);
    toolPanel->overlayButton->installEventFilter(this);
    ui->actionDXF_Overlay_Window->setToolTip(QStringLiteral("DXF Edit and Overlay"));

    // 9. Capture bar and zoom.
    connect(captureBar->recordVideoButton, SIGNAL(toggled(bool)), this, SLOT(recordVideo(bool)));
    connect(captureBar->recordAudioButton, SIGNAL(toggled(bool)), this, SLOT(recordAudio(bool)));
    connect(captureBar->playPauseButton, SIGNAL(clicked()), this, SLOT(playPauseVideoSwitch()));
    connect(ui->actionPlay, SIGNAL(triggered()), captureBar->playPauseButton, SLOT(toggle()));
    connect(captureBar->saveImageButton, SIGNAL(clicked()), this, SLOT(saveImageClicked()));
    connect(captureBar->captureImageButton, SIGNAL(clicked()), this, SLOT(captureImageClicked()));
    connect(ui->actionMeasurement_Display, SIGNAL(toggled(bool)), this, SLOT(measurementDisplay(bool)));
    connect(ui->actionZoom_Out, SIGNAL(triggered()), this, SLOT(zoomOut()));
    connect(ui->actionZoom_In, SIGNAL(triggered()), this, SLOT(zoomIn()));
    connect(ui->actionZoom_Fit, SIGNAL(triggered()), this, SLOT(zoomFit()));
    ui->actionZoom_In->setShortcut(QKeySequence(Qt::Key_F4));
    ui->actionZoom_Out->setShortcut(QKeySequence(Qt::Key_F3));
    captureBar->recordAudioButton->hide();
    toolPanel->reportButton->hide();

    // 10.
    itemColorDialog = new QColorDialog;
    itemColorDialog->setStyleSheet(BrelvantaStyle::messageBoxButtons());
    itemColorDialog->setWindowIcon(windowIcon());
    popupDialog = new QDialog(this);

    // 11. Actions.
    connect(ui->actionSelect, SIGNAL(triggered(bool)), this, SLOT(changeCursor(bool)));
    connect(ui->actionSelect, SIGNAL(triggered()), this, SLOT(mouseSelectCursor()));
    connect(ui->actionAbout, SIGNAL(triggered()), this, SLOT(brelvantaAboutClicked()));
    connect(logoButton, SIGNAL(pressed()), this, SLOT(brelvantaAboutClicked()));
    connect(ui->actionQuick_Help_2, SIGNAL(triggered()), this, SLOT(brelvantaHelpClicked()));
    connect(ui->actionPanning, SIGNAL(triggered()), this, SLOT(mousePanCursor()));
    connect(ui->actionCalibrate, SIGNAL(triggered()), this, SLOT(calibrationClicked()));
    connect(ui->actionCount, SIGNAL(triggered()), this, SLOT(countingClicked()));
    connect(ui->actionCount, SIGNAL(toggled(bool)), this, SLOT(countToggled(bool)));
    connect(ui->actionClear, SIGNAL(triggered()), this, SLOT(clearButtonClicked()));
    connect(ui->actionUndo, SIGNAL(triggered()), this, SLOT(undoButtonClicked()));
    connect(ui->actionRedo, SIGNAL(triggered()), this, SLOT(redoButtonClicked()));
    connect(ui->actionSave, SIGNAL(triggered()), this, SLOT(saveImageClicked()));
    connect(ui->actionSaveAs, SIGNAL(triggered()), this, SLOT(saveAsImageClicked()));
    connect(ui->actionTable, SIGNAL(toggled(bool)), this, SLOT(measurementTableClicked(bool)));
    connect(ui->actionCross, SIGNAL(triggered()), this, SLOT(crossHairClicked()));
    connect(ui->actionGrid, SIGNAL(triggered()), this, SLOT(gridButtonClicked()));
    connect(ui->actionAnnotationLine, SIGNAL(triggered()), this, SLOT(annotationLineClicked()));
    connect(ui->actionRuler, SIGNAL(triggered()), this, SLOT(crossHairRulerClicked()));
    connect(ui->actionGraticule, SIGNAL(toggled(bool)), this, SLOT(graticuleFunc(bool)));
    connect(ui->actionInfo, SIGNAL(triggered()), this, SLOT(imageInfoClicked()));
    connect(ui->actionBrowse, SIGNAL(triggered()), this, SLOT(selectFolderClicked()));
    connect(ui->actionOpen, SIGNAL(triggered()), this, SLOT(openFileClicked()));
    connect(ui->actionSnap, SIGNAL(triggered()), this, SLOT(captureImageClicked()));
    connect(ui->actionFullSize, SIGNAL(triggered()), this, SLOT(fullView()));
    connect(ui->actionAdjustment, SIGNAL(triggered()), this, SLOT(openAdjust()));
    connect(toolPanel->adjustmentButton, SIGNAL(clicked()), this, SLOT(openAdjust()));
    connect(ui->actionNewFolder, SIGNAL(triggered()), this, SLOT(newFolder()));
    connect(ui->actionSetRoot, SIGNAL(triggered()), this, SLOT(setDirectoryRoot()));
    connect(ui->actionSetHomeRoot, SIGNAL(triggered()), this, SLOT(setHomeDirectoryRoot()));
    connect(ui->actionDelFolder, SIGNAL(triggered()), this, SLOT(deleteFolder()));
    connect(ui->actionReFolder, SIGNAL(triggered()), this, SLOT(renameFolder()));
    connect(ui->actionPreview, SIGNAL(triggered()), this, SLOT(previewFunc()));
    connect(ui->actionPrint, SIGNAL(triggered()), this, SLOT(printFunc()));
    connect(ui->actionCreate_Report, SIGNAL(triggered()), this, SLOT(simpleReport()));
    connect(itemColorDialog, SIGNAL(colorSelected(QColor)), this, SLOT(changeColorOfItem(QColor)));
    connect(snapShortcut, SIGNAL(activated()), this, SLOT(snapShortcutFunc()));
    captureBar->saveCopyButton->setDefaultAction(ui->actionSaveAs);
    captureBar->saveCopyButton->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/Save-as-copyW.png")));
    ui->actionCreate_Report->setVisible(false);
    ui->actionCreate_Report->setEnabled(true);

    // 12.
    gridButton->setStyleSheet(roundedToolButtonStyle);
    gridButton->setFixedSize(41, 41);
    gridButton->setIconSize(QSize(37, 37));
    gridButton->setCheckable(true);
    gridButton->setDefaultAction(ui->actionGrid);
    rectangleButton->setCheckable(true);
    rectangleButton->setDefaultAction(ui->actionRectangle);
    rectangleButton->setStyleSheet(roundedToolButtonStyle);
    rectangleButton->setFixedSize(41, 41);
    rectangleButton->setIconSize(QSize(33, 33));

    // 13. The still-picture scene and its view.
    measurementScene = new BrelvantaMeasurementsHandler(this, &sceneData);
    connect(measurementScene, SIGNAL(scrollingUp()), this, SLOT(scrollUp()));
    connect(measurementScene, SIGNAL(scrollingDown()), this, SLOT(scrollDown()));
    connect(measurementScene, SIGNAL(moveScroll(QPointF)), this, SLOT(panning(QPointF)), Qt::DirectConnection);
    connect(measurementScene, SIGNAL(fullScreenClick(QPointF)), this, SLOT(fullScreenClick(QPointF)));
    imageView = new BrelvantaViewHandler(measurementScene);
    // Queued, so that a wheel zoom runs after the wheel event is handled.
    connect(imageView, SIGNAL(zoomWheel(QPoint, QPoint, int)), this, SLOT(zoomWheel(QPoint, QPoint, int)),
            Qt::QueuedConnection);
    imageView->setWindowIcon(windowIcon());
    imageView->newAdjustment();
    imageView->setBackgroundBrush(QBrush(QColor(171, 168, 168)));
    imageView->setCursor(Qt::CrossCursor);
    imageView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    imageView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // 14.
    imageScrollArea = new BrelvantaViewScrollArea(this);
    connect(imageScrollArea, SIGNAL(scrollUp()), this, SLOT(scrollUp()));
    connect(imageScrollArea, SIGNAL(scrollDown()), this, SLOT(scrollDown()));
    imageScrollArea->setWidget(imageView);
    imageScrollArea->setAlignment(Qt::AlignCenter);
    imageScrollArea->setContentsMargins(0, 0, 0, 0);
    fillViewBackground(imageScrollArea);

    // 15. The live scene and its view.
    liveScene = new BrelvantaLiveScene(this, &sceneData);
    connect(liveScene, SIGNAL(moveScroll(QPointF)), this, SLOT(panning(QPointF)), Qt::DirectConnection);
    videoView = new BrelvantaVideoView(liveScene);
    videoView->setFrameShadow(QFrame::Plain);
    videoView->setWindowIcon(windowIcon());
    connect(videoView, SIGNAL(zoomWheel(QPoint, QPoint, int)), this, SLOT(zoomWheel(QPoint, QPoint, int)),
            Qt::QueuedConnection);
    liveScrollArea = new BrelvantaViewScrollArea(this);
    liveScrollArea->setWidget(videoView);
    liveScrollArea->setAlignment(Qt::AlignCenter);
    liveScrollArea->setContentsMargins(0, 0, 0, 0);
    fillViewBackground(liveScrollArea);

    // 16. Nothing shows in the central area until a picture or the live view does.
    ui->verticalLayout_2->addWidget(imageScrollArea);
    ui->verticalLayout_2->addWidget(liveScrollArea);
    ui->verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    ui->verticalLayout_2->setSpacing(0);
    imageScrollArea->hide();
    liveScrollArea->hide();

    // 17.
    ui->folderView->verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:vertical {width:10px;}"));
    connect(ui->folderView, SIGNAL(clicked(QModelIndex)), this, SLOT(getSourcePath()));
    ui->menuMagnifications->setContextMenuPolicy(Qt::CustomContextMenu);

    // 18. The magnifications manager.
    magnificationDialog = new QDialog;
    magnificationDialog->setWindowFlags(Qt::WindowCloseButtonHint);
    magnificationForm = new Ui::magnificationDialog;
    magnificationForm->setupUi(magnificationDialog);
    magnificationDialog->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    connect(magnificationForm->resetErrorButton, SIGNAL(pressed()), this, SLOT(resetAutoCalibrationError()));
    connect(magnificationForm->ok, SIGNAL(pressed()), magnificationDialog, SLOT(accept()));
    connect(magnificationForm->cancel, SIGNAL(pressed()), magnificationDialog, SLOT(reject()));
    connect(magnificationForm->Help, SIGNAL(clicked()), this, SLOT(magnificationHelp()));
    connect(magnificationForm->addButton, SIGNAL(clicked(bool)), this, SLOT(addNewCalibration()));
    connect(magnificationForm->removeButton, SIGNAL(clicked(bool)), this, SLOT(removeCalibration()));
    connect(magnificationForm->calibrateButton, SIGNAL(clicked(bool)), this, SLOT(calibratedSelectedMagnification()));

    // 19. Launchers.
    connect(ui->actionEditMagnification, SIGNAL(triggered()), this, SLOT(openMagnification()));
    connect(toolPanel->calibrationsButton, SIGNAL(clicked()), this, SLOT(displayMagnificationMenu()));
    connect(toolPanel->focusStackingButton, SIGNAL(clicked(bool)), this, SLOT(enableFocusStackingGUI(bool)));
    connect(toolPanel->distortionButton, SIGNAL(clicked(bool)), this, SLOT(setLensCorrection(bool)));
    connect(ui->actionCompare_Image, SIGNAL(triggered()), this, SLOT(showCompareWindow()));
    connect(ui->actionOverlay_View, SIGNAL(triggered()), this, SLOT(showOverlayWindow()));
    connect(ui->actionLiveCompare, SIGNAL(triggered()), this, SLOT(showCompareLiveWindow()));
    connect(ui->actionFull_Screen, SIGNAL(triggered()), this, SLOT(fullScreenView()));
    connect(ui->actionDXF_Overlay_Window, SIGNAL(triggered()), this, SLOT(showDXFWindow()));

    // 20.
    connect(ui->actionPreferences, SIGNAL(triggered()), this, SLOT(openPreferences()));
    connect(toolPanel->preferencesButton, SIGNAL(clicked()), this, SLOT(openPreferences()));

    // 21.
    picturesWidget->setFixedWidth(270);
    ui->folderView->setFixedWidth(270);
    ui->verticalLayout_4->addWidget(picturesWidget);

    // 22. The edit buttons of the top band.
    connect(ui->SelectButton, SIGNAL(toggled(bool)), this, SLOT(changeCursor(bool)));
    connect(ui->SelectButton, SIGNAL(pressed()), this, SLOT(mouseSelectCursor()));
    ui->UndoButton->setDefaultAction(ui->actionUndo);
    ui->RedoButton->setDefaultAction(ui->actionRedo);
    ui->EraseButton->setDefaultAction(ui->actionClear);
    connect(ui->actionSelect, SIGNAL(toggled(bool)), ui->SelectButton, SLOT(setChecked(bool)));
    connect(ui->ZoomButton, SIGNAL(pressed()), this, SLOT(showZoomMenu()));
    ui->ZoomButton->installEventFilter(this);
    toolPanel->measurementButton->installEventFilter(this);
    toolPanel->deviceSettingsButton->installEventFilter(this);

    // 23.
    toolPanel->reportButton->setDefaultAction(ui->actionCreate_Report);
    toolPanel->reportButton->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/view-file-white.png")));
    connect(toolPanel->magnificationButton, SIGNAL(clicked()), this, SLOT(openMagnification()));

    // 24. The side tool panel, its measurement button carrying the simple line.
    ui->verticalLayout_5->addWidget(toolPanel);
    toolButtonAction = SIMPLE_LINE_ACTION;
    toolPanel->measurementButton->setDefaultAction(ui->actionsimple_line);
    toolPanel->show();
}

BrelvantaMainWindow::~BrelvantaMainWindow()
{
    // 1.
    qDebug() << "BrelvantaMainWindow::~BrelvantaMainWindow";
    delete picturesWidget;
    picturesWidget = nullptr;

    // 2.
    if (graticuleShown && graticuleItem) {
        delete graticuleItem;
        graticuleItem = nullptr;
    }
    delete snapShortcut;
    delete pageUpShortcut;
    delete pageDownShortcut;
    delete reportWindow;
    reportWindow = nullptr;
    folderModel = nullptr;

    // 3.
    if (measurementTypeGroup) {
        qDeleteAll(measurementTypeGroup->actions());
        delete measurementTypeGroup;
    }

    // 4.
    delete progressBar;
    delete deviceLabel;
    delete resolutionLabel;
    delete digitalZoomLabel;
    delete magnificationLabel;
    delete calibrationLabel;
    delete instructionLabel;
    delete measurementTable;
    measurementTable = nullptr;
    delete tableDock;
    tableDock = nullptr;
    delete aboutWindow;
    delete aboutForm;
    delete countingWindow;
    delete countingForm;
    delete countingButtons;
    delete closeFullscreenAction;
    delete toolPanel;
    delete captureBar;
    if (gridButton && !gridButton->parent())
        delete gridButton;
    if (rectangleButton && !rectangleButton->parent())
        delete rectangleButton;
    delete itemColorDialog;

    // 5. The capture thread stops before the scenes and views it feeds go.
    if (videoHandler && videoHandler->isCapturing() && videoRunning) {
        if (videoHandler->adjustmentDialog)
            videoHandler->adjustmentDialog->hide();
        videoHandler->stopCameraThread();
        QThread::msleep(300);
        QThread::msleep(500);
    }

    // 6.
    delete measurementScene;
    measurementScene = nullptr;
    delete imageView;
    delete imageScrollArea;
    delete liveScene;
    delete liveScrollArea;
    delete magnificationDialog;
    delete magnificationForm;

    // 7.
    if (fontDialog)
        fontDialog->deleteLater();
    if (preferencesDialog)
        preferencesDialog->deleteLater();

    // 8.
    delete calibrationValues;
    delete calibrationUnits;
    if (magnificationGroup) {
        qDeleteAll(magnificationGroup->actions());
        delete magnificationGroup;
    }

    // 9. The popup menus have no parent: each popup keeps its last one.
    qDebug() << "BrelvantaMainWindow::~BrelvantaMainWindow"
             << "END";
    for (QMenu *menu : {notationMenu, fontsMenu, zoomMenu, devicePropertiesMenu, overlayMenu})
        delete menu;
    delete popupDialog;
    delete ui;
}

// ---------------------------------------------------------------------------
// Program state

void BrelvantaMainWindow::buildMagnificationTable()
{
    if (magnificationGroup) {
        qDeleteAll(magnificationGroup->actions());
        delete magnificationGroup;
    }
    delete calibrationValues;
    delete calibrationUnits;
    calibrationValues = new QList<double>;
    calibrationUnits = new QList<QString>;
    magnificationGroup = new QActionGroup(this);
    defaultCalibrationPending = true;

    for (int i = 0; i < predefinedMagnifications.size(); ++i) {
        auto *action = new QAction(predefinedMagnifications.at(i), this);
        action->setCheckable(true);
        action->setData(i);
        magnificationGroup->addAction(action);
    }

    // One record per user entry: kept only when its name, calibration and unit
    // are all stored, so the action, the calibration and the unit of an entry
    // always share one index, whatever gaps the groups have.
    SettingsFile settings;
    QList<int> indexes = (numberedKeys(settings, QStringLiteral("MagNames"))
                          | numberedKeys(settings, QStringLiteral("Calibrations"))
                          | numberedKeys(settings, QStringLiteral("Units")))
                             .values();
    std::sort(indexes.begin(), indexes.end());
    for (const int n : indexes) {
        const QString key = QString::number(n);
        const QString nameKey = QStringLiteral("MagNames/") + key;
        const QString calibrationKey = QStringLiteral("Calibrations/") + key;
        const QString unitKey = QStringLiteral("Units/") + key;
        if (!settings.contains(nameKey) || !settings.contains(calibrationKey) || !settings.contains(unitKey)) {
            qWarning() << "BrelvantaMainWindow::readSettings: incomplete magnification" << key << "left out";
            continue;
        }
        bool ok = false;
        double calibration = settings.value(calibrationKey).toDouble(&ok);
        QString unit = settings.value(unitKey).toString();
        if (!ok || !std::isfinite(calibration) || calibration <= 0.0) {
            calibration = 1.0;
            unit = QStringLiteral("pixels");
        }
        auto *action = new QAction(settings.value(nameKey).toString(), this);
        action->setCheckable(true);
        action->setData(magnificationGroup->actions().size());
        magnificationGroup->addAction(action);
        calibrationValues->append(calibration);
        calibrationUnits->append(unit);
    }
}

void BrelvantaMainWindow::readSettings()
{
    // 1. and 8. The magnification table.
    buildMagnificationTable();

    SettingsFile settings;
    // 2.
    if (settings.contains(QStringLiteral("BrelvantaMainWindow/geometry")))
        savedGeometry = settings.value(QStringLiteral("BrelvantaMainWindow/geometry")).toByteArray();

    // 3.
    settings.beginGroup(QStringLiteral("Font&Color"));
    if (settings.contains(QStringLiteral("Font Type")))
        sceneData.labelFont = settings.value(QStringLiteral("Font Type")).value<QFont>();
    else
        sceneData.labelFont = QFont(QStringLiteral("Verdana"), 12);
    if (settings.contains(QStringLiteral("Font Color"))) {
        // The font dialog stores a colour, the program state a brush.
        const QVariant stored = settings.value(QStringLiteral("Font Color"));
        sceneData.labelBrush = stored.userType() == QMetaType::QColor ? QBrush(stored.value<QColor>())
                                                                       : stored.value<QBrush>();
    } else {
        sceneData.labelBrush = QBrush(QColor(23, 23, 23));
    }
    if (settings.contains(QStringLiteral("Item Thickness"))) {
        sceneData.penWidth = settings.value(QStringLiteral("Item Thickness")).toDouble();
    } else {
        sceneData.penWidth = 1.5;
        settings.setValue(QStringLiteral("Item Thickness"), 1.5);
    }
    if (settings.contains(QStringLiteral("Item Color")))
        sceneData.itemColor = settings.value(QStringLiteral("Item Color")).value<QColor>();
    else
        sceneData.itemColor = QColor(255, 0, 0);
    settings.endGroup();

    // 4.
    if (settings.contains(QStringLiteral("Unit Type"))) {
        sceneData.unitType = settings.value(QStringLiteral("Unit Type")).toInt();
    } else {
        sceneData.unitType = 0;
        settings.setValue(QStringLiteral("Unit Type"), 0);
    }
    if (!settings.contains(QStringLiteral("Hide Warning Message")))
        settings.setValue(QStringLiteral("Hide Warning Message"), false);
    if (!settings.contains(QStringLiteral("Hide Text File")))
        settings.setValue(QStringLiteral("Hide Text File"), true);

    // 5. The stored widths are not read back.
    tableColumnWidths = {90, 100, 60, 40};

    // 6.
    if (settings.contains(QStringLiteral("BrelvantaMainWindow/windowState")))
        restoreState(settings.value(QStringLiteral("BrelvantaMainWindow/windowState")).toByteArray(), 0);

    // 7.
    if (settings.contains(QStringLiteral("BrelvantaMainWindow/folder")))
        currentFolder = settings.value(QStringLiteral("BrelvantaMainWindow/folder")).toString();
    else
        currentFolder = StandardFolders::pictures();

    // 9. and 10. The current magnification: an index outside the table means
    // the first entry, and a stored one is corrected at once.
    const int entries = magnificationGroup->actions().size();
    const auto uncalibrated = [this] {
        sceneData.magnificationIndex = 0;
        sceneData.calibration = 1.0;
        sceneData.previousCalibration = 1.0;
        sceneData.unit = QStringLiteral("pixels");
        sceneData.calibrated = false;
    };
    const QString currentMagKey = productName + QStringLiteral("/Current Mag");
    if (settings.contains(currentMagKey)) {
        bool ok = false;
        const int index = settings.value(currentMagKey).toInt(&ok);
        if (ok && index >= 0 && index < entries) {
            sceneData.magnificationIndex = index;
        } else {
            sceneData.magnificationIndex = 0;
            settings.setValue(currentMagKey, 0);
        }
        sceneData.calibrated = true;
    } else {
        uncalibrated();
    }
    const QString legacyKey = QStringLiteral("BrelvantaMainWindow/unit");
    if (settings.contains(legacyKey)) {
        bool ok = false;
        const int index = settings.value(legacyKey).toInt(&ok);
        sceneData.magnificationIndex = ok && index >= 0 && index < entries ? index : 0;
        sceneData.calibrated = true;
    } else {
        uncalibrated();
    }

    // 11. The database folders; databaseFolder ends up as "Database/dir".
    const QString defaultDatabase = StandardFolders::documents() + QStringLiteral("/BrelvantaDatabase/");
    for (const QString &key : {QStringLiteral("databaseDir"), QStringLiteral("Capillaroscopy/databaseDir"),
                               QStringLiteral("Database/dir")}) {
        if (settings.contains(key)) {
            databaseFolder = settings.value(key).toString();
        } else {
            if (!QDir(defaultDatabase).exists())
                QDir().mkpath(defaultDatabase);
            databaseFolder = defaultDatabase;
            settings.setValue(key, defaultDatabase);
        }
    }

    // 12.
    if (settings.contains(QStringLiteral("BrelvantaSettings/image_prefix")))
        imagePrefix = settings.value(QStringLiteral("BrelvantaSettings/image_prefix")).toString() + QLatin1Char('_');
    else
        imagePrefix = tr("Name") + QLatin1Char('_');

    // 13.
    const QString overlayKey = QStringLiteral("Font&Color/Color of Overlay Patterns");
    if (settings.contains(overlayKey)) {
        sceneData.overlayColor = settings.value(overlayKey).value<QColor>();
    } else {
        sceneData.overlayColor = QColor(0, 178, 255);
        settings.setValue(overlayKey, sceneData.overlayColor);
    }

    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning() << "BrelvantaMainWindow::readSettings: the defaults could not be stored in" << settings.fileName();
}

void BrelvantaMainWindow::saveMagSettings()
{
    SettingsFile settings;
    settings.setValue(productName + QStringLiteral("/Current Mag"), sceneData.magnificationIndex);
    settings.setValue(QStringLiteral("MagFactor"), magFactorText);
}

void BrelvantaMainWindow::saveProgState()
{
    // 1.
    saveMagSettings();

    SettingsFile settings;
    // 2.
    settings.beginGroup(QStringLiteral("BrelvantaMainWindow"));
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("windowState"), saveState(0));
    settings.setValue(QStringLiteral("folder"), currentFolder);
    settings.setValue(QStringLiteral("root"),
                      folderModel && folderRoot.isValid() ? folderModel->filePath(folderRoot) : QString());
    if (measurementTable) {
        settings.setValue(QStringLiteral("columnTool"), measurementTable->columnWidth(0));
        settings.setValue(QStringLiteral("columnQuant"), measurementTable->columnWidth(1));
        settings.setValue(QStringLiteral("columnValue"), measurementTable->columnWidth(2));
        settings.setValue(QStringLiteral("columnUnit"), measurementTable->columnWidth(3));
    }
    settings.endGroup();

    // 3. to 5. The user's magnifications, entry 7 + i under key i. Until the
    // predefined entries are put in front, the lists hold the user's alone.
    const QList<QAction *> actions = magnificationGroup->actions();
    const int listOffset = defaultCalibrationPending ? 0 : predefinedMagnifications.size();
    const int userEntries = std::max(0, int(actions.size()) - int(predefinedMagnifications.size()));
    for (const QString &group : {QStringLiteral("Calibrations"), QStringLiteral("Units"), QStringLiteral("MagNames")}) {
        settings.beginGroup(group);
        settings.remove(QString());
        settings.endGroup();
    }
    int stored = 0;
    for (int i = 0; i < userEntries; ++i) {
        const int listIndex = listOffset + i;
        if (listIndex >= calibrationValues->size() || listIndex >= calibrationUnits->size())
            break;
        const QString key = QString::number(stored++);
        settings.setValue(QStringLiteral("Calibrations/") + key, calibrationValues->at(listIndex));
        settings.setValue(QStringLiteral("Units/") + key, calibrationUnits->at(listIndex));
        settings.setValue(QStringLiteral("MagNames/") + key,
                          actions.at(predefinedMagnifications.size() + i)->text());
    }

    // 6.
    for (int i = 0; i < predefinedMagnifications.size() && i < actions.size(); ++i)
        settings.setValue(QStringLiteral("MagVisibility/") + QString::number(i), actions.at(i)->isVisible() ? 1 : -1);

    // 7. Nothing is overwritten by a run that opened no device.
    if (!captureDeviceName.isEmpty())
        settings.setValue(QStringLiteral("Device/Device Name"), captureDeviceName);
    if (videoHandler && videoHandler->getFrameWidth() >= 10) {
        settings.setValue(QStringLiteral("Device/Frame_Width"), videoHandler->getFrameWidth());
        settings.setValue(QStringLiteral("Device/Frame_Height"), videoHandler->getFrameHeight());
    }

    // 8.
    settings.beginGroup(QStringLiteral("Font&Color"));
    settings.setValue(QStringLiteral("Font Type"), sceneData.labelFont);
    settings.setValue(QStringLiteral("Font Color"), sceneData.labelBrush);
    settings.setValue(QStringLiteral("Item Color"), sceneData.itemColor);
    settings.setValue(QStringLiteral("Background Visibility"), sceneData.labelBackground);
    settings.endGroup();

    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning() << "BrelvantaMainWindow::saveProgState: the program state could not be saved in"
                   << settings.fileName();
}

void BrelvantaMainWindow::reTranslateUI()
{
    ui->retranslateUi(this);
}

// ---------------------------------------------------------------------------
// Start-up

bool BrelvantaMainWindow::initializeBrelvantaSoftware()
{
    qDebug() << "BrelvantaMainWindow::initializeBrelvantaSoftware";
    currentScene = liveScene;

    // The top band: the logo, then the capture bar, left-aligned.
    ui->horizontalLayout->addWidget(logoButton, 0, Qt::AlignLeft);
    ui->horizontalLayout->addWidget(captureBar->captureContainer, 0, Qt::AlignLeft);
    ui->horizontalLayout->addStretch();
    captureBar->captureContainer->show();
    ui->widget->setFixedHeight(65);
    ui->widget->show();
    ui->horizontalWidget->show();

    buildMeasurementTable();

    QTimer::singleShot(2000, this, &BrelvantaMainWindow::windowsDidLoad);
    return true;
}

void BrelvantaMainWindow::windowsDidLoad()
{
    qDebug() << "BrelvantaMainWindow::windowsDidLoad";
    playVideo();
    zoomFit();
}

// ---------------------------------------------------------------------------
// Qt handlers

bool BrelvantaMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    return QMainWindow::eventFilter(watched, event);
}

void BrelvantaMainWindow::keyPressEvent(QKeyEvent *event)
{
    QMainWindow::keyPressEvent(event);
}

void BrelvantaMainWindow::keyReleaseEvent(QKeyEvent *event)
{
    QMainWindow::keyReleaseEvent(event);
}

void BrelvantaMainWindow::closeEvent(QCloseEvent *event)
{
    closing = true;
    QMainWindow::closeEvent(event);
}

QMenu *BrelvantaMainWindow::createPopupMenu()
{
    // No context menu of tool bars and docks.
    return nullptr;
}

// ---------------------------------------------------------------------------
// Commands whose behaviour arrives with the subsystems they serve; until
// then each does nothing.

void BrelvantaMainWindow::openPreferences() {}
void BrelvantaMainWindow::applySettings(QList<bool>) {}
void BrelvantaMainWindow::showNotationMenu() {}
void BrelvantaMainWindow::showFontsMenu() {}
void BrelvantaMainWindow::showMeasurementsMenu() {}
void BrelvantaMainWindow::showZoomMenu() {}
void BrelvantaMainWindow::showDevicepropertiesMenu() {}
void BrelvantaMainWindow::showoverLayMenu() {}
void BrelvantaMainWindow::selectFolderClicked() {}
void BrelvantaMainWindow::generateSourcePath() {}
void BrelvantaMainWindow::getSourcePath() {}
void BrelvantaMainWindow::setSourcePath(QString) {}
void BrelvantaMainWindow::deleteFolder() {}
void BrelvantaMainWindow::newFolder() {}
void BrelvantaMainWindow::setDirectoryRoot() {}
void BrelvantaMainWindow::setHomeDirectoryRoot() {}
void BrelvantaMainWindow::renameFolder() {}
bool BrelvantaMainWindow::deleteDir(QDir) { return true; }
void BrelvantaMainWindow::toggleTree() {}
void BrelvantaMainWindow::magnificationHelp() {}
void BrelvantaMainWindow::licenseAgreement() {}
void BrelvantaMainWindow::brelvantaAboutClicked() {}
void BrelvantaMainWindow::brelvantaHelpClicked() {}
void BrelvantaMainWindow::openWebLink(QString) {}
void BrelvantaMainWindow::changeScene(QImage) {}
void BrelvantaMainWindow::changeNVCScene(QImage) {}
void BrelvantaMainWindow::changeImage(QString) {}
void BrelvantaMainWindow::changeVideo(QString) {}
void BrelvantaMainWindow::saveAsImageClicked() {}
void BrelvantaMainWindow::openFileClicked() {}
void BrelvantaMainWindow::snapShortcutFunc() {}
void BrelvantaMainWindow::printFunc() {}
void BrelvantaMainWindow::previewFunc() {}
void BrelvantaMainWindow::print(QPrinter *) {}
void BrelvantaMainWindow::recordAudio(bool) {}
void BrelvantaMainWindow::openAdjust() {}
void BrelvantaMainWindow::rightClickCamera(QMouseEvent *) {}
void BrelvantaMainWindow::simpleReport() {}
void BrelvantaMainWindow::showCompareWindow() {}
void BrelvantaMainWindow::showDXFWindow() {}
void BrelvantaMainWindow::showOverlayWindow() {}
void BrelvantaMainWindow::showCompareLiveWindow() {}
void BrelvantaMainWindow::destroyCompareLiveWindow() {}
void BrelvantaMainWindow::destroyDXFOverlayWindow() {}
void BrelvantaMainWindow::destroyCompareWindow() {}
void BrelvantaMainWindow::destroyOverlayWindow() {}
void BrelvantaMainWindow::generateDropData() {}
void BrelvantaMainWindow::claheFunc(bool) {}
void BrelvantaMainWindow::setLoading(int) {}
void BrelvantaMainWindow::refreshDevice() {}
void BrelvantaMainWindow::resizeImageArea() {}
void BrelvantaMainWindow::fullScreenClick(QPointF) {}
void BrelvantaMainWindow::mousePanCursor() {}
void BrelvantaMainWindow::scrollUp() {}
void BrelvantaMainWindow::scrollDown() {}
void BrelvantaMainWindow::panning(QPointF) {}
void BrelvantaMainWindow::flipVertical(bool) {}
void BrelvantaMainWindow::flipHorizontal(bool) {}
void BrelvantaMainWindow::fullView() {}
void BrelvantaMainWindow::zoomOut() {}
void BrelvantaMainWindow::zoomIn() {}
void BrelvantaMainWindow::zoomFit() {}
void BrelvantaMainWindow::fullScreenView() {}
void BrelvantaMainWindow::updateLiveScene(uchar *) {}
void BrelvantaMainWindow::zoomWheel(QPoint, QPoint, int) {}
void BrelvantaMainWindow::countingClicked() {}
void BrelvantaMainWindow::selectCount(bool) {}
void BrelvantaMainWindow::buttonCountFunc(bool) {}
void BrelvantaMainWindow::settingPreMagnification() {}
void BrelvantaMainWindow::displayMagnificationMenu() {}
void BrelvantaMainWindow::rightClickMag(QMouseEvent *) {}
void BrelvantaMainWindow::setCalibration(QAction *) {}
void BrelvantaMainWindow::addNewCalibration() {}
void BrelvantaMainWindow::removeCalibration() {}
void BrelvantaMainWindow::openMagnification() {}
void BrelvantaMainWindow::calibratedSelectedMagnification() {}
void BrelvantaMainWindow::calibrationClicked() {}
void BrelvantaMainWindow::mouseSelectCursor() {}
void BrelvantaMainWindow::imageInfoClicked() {}
void BrelvantaMainWindow::changeCursor(bool) {}
void BrelvantaMainWindow::calibrateCamera() {}
void BrelvantaMainWindow::setLensCorrection(bool) {}
void BrelvantaMainWindow::openColorDialogFont() {}
void BrelvantaMainWindow::changeColorOfFontIcon(QColor) {}
void BrelvantaMainWindow::openColorDialogItem() {}
void BrelvantaMainWindow::changeColorOfItem(QColor) {}
void BrelvantaMainWindow::enableCross(bool) {}
void BrelvantaMainWindow::changedMeasurementType(QAction *) {}
void BrelvantaMainWindow::graticuleFunc(bool) {}

// ---------------------------------------------------------------------------
// Undo, redo and clear of the measurements on a still picture

void BrelvantaMainWindow::undoButtonClicked()
{
    qDebug() << "BrelvantaMainWindow::undoButtonClicked";
    if (imageMode != 0 && currentScene)
        currentScene->undo();
}

void BrelvantaMainWindow::redoButtonClicked()
{
    qDebug() << "BrelvantaMainWindow::redoButtonClicked";
    if (imageMode != 0 && currentScene)
        currentScene->redo();
}

void BrelvantaMainWindow::clearButtonClicked()
{
    qDebug() << "BrelvantaMainWindow::clearButtonClicked";
    if (imageMode != 0 && !sceneData.saved) {
        const QMessageBox::StandardButton answer =
            Prompt::warning(nullptr, tr("Clear all"),
                            tr("Measurements data will be deleted.\nAre you sure you want to continue?"),
                            QMessageBox::Ok | QMessageBox::Cancel);
        if (answer == QMessageBox::Ok) {
            if (currentScene)
                currentScene->clearAllItems();
            if (instructionLabel)
                instructionLabel->setText(tr("All items deleted."));
            sceneData.saved = true;
        } else {
            captureBar->playPauseButton->setChecked(true);
        }
    }
    if (countingForm) {
        for (QLineEdit *field : {countingForm->NormalEdit, countingForm->TortuousEdit, countingForm->EnlargedEdit,
                                 countingForm->GiantEdit, countingForm->HemorrhageEdit, countingForm->AvascularEdit})
            field->setText(QStringLiteral("0"));
    }
    if (measurementScene)
        measurementScene->updateTable();
    changeCursor(true);
    mouseSelectCursor();
}

// ---------------------------------------------------------------------------
// The measurement table, and the measurements stored in pictures

void BrelvantaMainWindow::buildMeasurementTable()
{
    if (measurementTable)
        return;
    measurementTable = MeasurementTable::create(this);
    if (tableColumnWidths.size() == 4)
        for (int c = 0; c < 4; ++c)
            measurementTable->setColumnWidth(c, tableColumnWidths.at(c));
    tableDock = new BrelvantaDockWidget(nullptr, true);
    tableDock->setWindowTitle(QStringLiteral("Measurement Table"));
    tableDock->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    tableDock->setWidget(measurementTable);
    tableDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    tableDock->setStyleSheet(QStringLiteral("background-color:#e7e7e7;color:black;"));
    tableDock->setFixedWidth(270);
    tableDock->setMaximumHeight(height());
    tableDock->setAllowedAreas(Qt::LeftDockWidgetArea);
    connect(tableDock, &BrelvantaDockWidget::exportMeasurements, this, &BrelvantaMainWindow::exportMeasurementsTable);
    tableDock->hide();
}

void BrelvantaMainWindow::clearMeasurementTable()
{
    if (!measurementTable)
        return;
    measurementTable->clearContents();
    measurementTable->setRowCount(0);
}

void BrelvantaMainWindow::saveTable(QImageWriter *writer)
{
    ImageTextKeys::Description d;
    d.device = captureDeviceName;
    d.frameWidth = frameWidth;
    d.frameHeight = frameHeight;
    const QList<QAction *> entries = magnificationGroup ? magnificationGroup->actions() : QList<QAction *>();
    const int index = sceneData.magnificationIndex;
    if (index == -1 || index >= entries.size())
        d.magnification = tr("No Magnification");
    else
        d.magnification = entries.at(index)->text();
    d.calibration = sceneData.calibration;
    d.unit = sceneData.unit;
    if (d.magnification == QLatin1String("V74") || d.magnification == QLatin1String("Q54")
        || d.magnification == QLatin1String("J18"))
        d.screenMagnification = magFactorText;
    ImageTextKeys::saveTable(*writer, d, measurementTable);
}

void BrelvantaMainWindow::readTxtToTable(QImage &picture, QString path)
{
    if (!measurementTable)
        return;
    clearMeasurementTable();
    if (ImageTextKeys::isSaved(picture)) {
        const int rows = ImageTextKeys::readTable(picture, measurementTable);
        measurementTable->resizeRowsToContents();
        if (currentScene)
            currentScene->setCurrentRow(rows);
        return;
    }
    QFile file(PictureSideFile::pathFor(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const int rows = PictureSideFile::readTable(stream, measurementTable);
    if (rows >= 0 && currentScene)
        currentScene->setCurrentRow(rows);
}

void BrelvantaMainWindow::putMeasurementInTable(QByteArray rows)
{
    if (!measurementTable)
        return;
    QTextStream stream(&rows, QIODevice::ReadOnly);
    stream.setCodec("UTF-8");
    const int read = PictureSideFile::readTable(stream, measurementTable);
    if (read >= 0 && currentScene)
        currentScene->setCurrentRow(read);
}

void BrelvantaMainWindow::showStoredCalibration(const QString &magnification, const ImageCalibration &calibration)
{
    // A stored picture keeps its own calibration.
    magnificationGroup->setEnabled(false);
    ui->menuMagnifications->setEnabled(false);
    if (currentScene)
        currentScene->imageInfoShown = false;
    ui->actionInfo->setChecked(false);
    if (magnification != tr("No Magnification")) {
        const QList<QAction *> entries = magnificationGroup->actions();
        for (QAction *entry : entries)
            if (entry->text() == magnification)
                entry->setChecked(true);
        magnificationName = magnification;
    }
    sceneData.calibration = calibration.calibration;
    sceneData.unit = calibration.unit;
    if (calibrationLabel)
        calibrationLabel->setText(tr("Calibrated Pixel Size: ") + QString::number(calibration.calibration, 'f', 6)
                                  + QLatin1Char(' ') + calibration.unit);
}

void BrelvantaMainWindow::setImageCalibration(QImage &picture, QString path)
{
    if (!ImageTextKeys::isSaved(picture)) {
        setTextImageCalibration(path);
        return;
    }
    ImageCalibration calibration;
    const bool valid = ImageTextKeys::readCalibration(picture, &calibration);
    showStoredCalibration(picture.text(QStringLiteral("Magnification")), calibration);
    sceneData.calibrated = valid;
    if (!valid)
        Prompt::information(nullptr, QString(), tr("The image is not calibrated."));
}

void BrelvantaMainWindow::setTextImageCalibration(QString path)
{
    QString magnification;
    ImageCalibration calibration;
    if (PictureSideFile::readCalibration(path, &magnification, &calibration)) {
        showStoredCalibration(magnification, calibration);
        if (magnificationLabel && magnification != tr("No Magnification"))
            magnificationLabel->setText(QStringLiteral("Magnification: ") + magnification);
        return;
    }
    magnificationGroup->setEnabled(true);
    ui->menuMagnifications->setEnabled(true);
    Prompt::information(nullptr, QString(), tr("The image is not calibrated."));
    sceneData.calibration = 1.0;
    sceneData.previousCalibration = 1.0;
    sceneData.unit = QStringLiteral("pixels");
    if (calibrationLabel)
        calibrationLabel->setText(tr("Calibrated Pixel Size: Uncalibrated"));
    if (magnificationLabel)
        magnificationLabel->setText(tr("Magnification: Not selected"));
}

QString BrelvantaMainWindow::embeddedTableToText(QString path)
{
    return PictureInfoText::fromPath(path);
}
