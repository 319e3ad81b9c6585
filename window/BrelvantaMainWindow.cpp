#include "window/BrelvantaMainWindow.h"

#include "widgets/BrelvantaCustom.h"
#include "widgets/BrelvantaHelp.h"
#include "widgets/BrelvantaStyle.h"
#include "window/DeviceResolutionDialog.h"
#include "window/FolderOperations.h"
#include "window/PictureFile.h"
#include "platform/RestartLauncher.h"
#include "widgets/Prompt.h"
#include "window/CameraCaptureBox.h"
#include "widgets/CustomizeFont.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowForm.h"
#include "window/MainWindowSceneHost.h"
#include "widgets/VereviduZiveziv.h"
#include "window/ZoomKeyTiming.h"
#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaStatusLabel.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "items/BrelvantaItemsGroup.h"
#include "library/AudioInput.h"
#include "library/PicturesWidget.h"
#include "library/ReportAttributes.h"
#include "platform/KeyboardState.h"
#include "platform/SettingsFile.h"
#include "platform/capture/CaptureKit.h"
#include "platform/StandardFolders.h"
#include "platform/capture/CaptureKit.h"
#include "preferences/BrelvantaSettings.h"
#include "scene/BrelvantaDockWidget.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/ImageTextKeys.h"
#include "scene/MagnificationTable.h"
#include "scene/MeasurementTable.h"
#include "scene/PictureInfoText.h"
#include "scene/PictureSideFile.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QButtonGroup>
#include <QColorDialog>
#include <QDebug>
#include <QDesktopServices>
#include <QDirModel>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QGraphicsPixmapItem>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLCDNumber>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QTableWidget>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// A colour from a damaged settings file falls back to its default.
QColor storedColor(const QSettings &settings, const QString &key, const QColor &fallback)
{
    const QColor color = settings.value(key).value<QColor>();
    return color.isValid() ? color : fallback;
}

// The seven predefined magnifications, in table order; never translated.
const QStringList &predefinedMagnifications = MagnificationTable::predefinedNames();

const QString currentFolderKey = QStringLiteral("BrelvantaMainWindow/folder");
const QString folderRootKey = QStringLiteral("BrelvantaMainWindow/root");
const QString makerWebSite = QStringLiteral("https://www.brelvanta.com");
const QString makerWebSiteText = QStringLiteral("www.brelvanta.com");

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
    measurementScene->setHost(std::make_unique<MainWindowSceneHost>(this));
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
    liveScene->setHost(std::make_unique<MainWindowSceneHost>(this));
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
    for (QMenu *menu : {notationMenu, fontsMenu, zoomMenu, devicePropertiesMenu, overlayMenu, magnificationPopup})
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
    connect(magnificationGroup, &QActionGroup::triggered, this, &BrelvantaMainWindow::setCalibration);
    defaultCalibrationPending = true;

    for (int i = 0; i < predefinedMagnifications.size(); ++i) {
        auto *action = new QAction(predefinedMagnifications.at(i), this);
        action->setCheckable(true);
        action->setData(i);
        magnificationGroup->addAction(action);
    }

    // One record per user entry, at the place its key names: an entry with a
    // key missing keeps its place (a missing name is empty, a missing or
    // unusable calibration or unit is uncalibrated), so the entries after it
    // and the stored current magnification keep naming the same entries.
    SettingsFile settings;
    const QSet<int> keys = numberedKeys(settings, QStringLiteral("MagNames"))
                           | numberedKeys(settings, QStringLiteral("Calibrations"))
                           | numberedKeys(settings, QStringLiteral("Units"));
    // A damaged file cannot make the table endless.
    const int maxEntries = 10000;
    int last = -1;
    for (const int n : keys) {
        if (n < maxEntries)
            last = std::max(last, n);
        else
            qWarning() << "BrelvantaMainWindow::readSettings: magnification key" << n << "ignored";
    }
    for (int n = 0; n <= last; ++n) {
        const QString key = QString::number(n);
        const QString nameKey = QStringLiteral("MagNames/") + key;
        const QString calibrationKey = QStringLiteral("Calibrations/") + key;
        const QString unitKey = QStringLiteral("Units/") + key;
        bool ok = false;
        double calibration = settings.value(calibrationKey).toDouble(&ok);
        QString unit = settings.value(unitKey).toString();
        if (!ok || !settings.contains(unitKey) || !MagnificationTable::usable(calibration)) {
            if (!settings.contains(nameKey) || !settings.contains(calibrationKey) || !settings.contains(unitKey))
                qWarning() << "BrelvantaMainWindow::readSettings: incomplete magnification" << key
                           << "kept uncalibrated";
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
    sceneData.labelBrush = QBrush(QColor(23, 23, 23));
    if (settings.contains(QStringLiteral("Font Color"))) {
        // The font dialog stores a colour, the program state a brush.
        const QVariant stored = settings.value(QStringLiteral("Font Color"));
        const QBrush brush = stored.userType() == QMetaType::QBrush ? stored.value<QBrush>()
                                                                     : QBrush(stored.value<QColor>());
        if (brush.style() != Qt::NoBrush && brush.color().isValid())
            sceneData.labelBrush = brush;
    }
    if (settings.contains(QStringLiteral("Item Thickness"))) {
        sceneData.penWidth = settings.value(QStringLiteral("Item Thickness")).toDouble();
    } else {
        sceneData.penWidth = 1.5;
        settings.setValue(QStringLiteral("Item Thickness"), 1.5);
    }
    sceneData.itemColor = storedColor(settings, QStringLiteral("Item Color"), QColor(255, 0, 0));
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
    if (!settings.contains(overlayKey))
        settings.setValue(overlayKey, QColor(0, 178, 255));
    sceneData.overlayColor = storedColor(settings, overlayKey, QColor(0, 178, 255));

    settings.sync();
    if (settings.status() == QSettings::AccessError) {
        qWarning() << "BrelvantaMainWindow::readSettings: the defaults could not be stored in" << settings.fileName();
        Prompt::warning(nullptr, tr("Settings"),
                        tr("The settings file %1 cannot be written.\nChanges made in this session will not be kept.")
                            .arg(QDir::toNativeSeparators(settings.fileName())));
    }
}

void BrelvantaMainWindow::saveMagSettings()
{
    SettingsFile settings;
    settings.setValue(productName + QStringLiteral("/Current Mag"), sceneData.magnificationIndex);
    settings.setValue(QStringLiteral("MagFactor"), magFactorText);
}

void BrelvantaMainWindow::saveProgState()
{
    // During the start the stored magnification, geometry, root and label
    // background are not applied yet: what is stored stays.
    // 1.
    if (!startingUp)
        saveMagSettings();

    SettingsFile settings;
    // 2.
    settings.beginGroup(QStringLiteral("BrelvantaMainWindow"));
    settings.setValue(QStringLiteral("geometry"),
                      startingUp && !savedGeometry.isEmpty() ? savedGeometry : saveGeometry());
    settings.setValue(QStringLiteral("windowState"), saveState(0));
    settings.setValue(QStringLiteral("folder"), currentFolder);
    if (!startingUp)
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
    if (!startingUp)
        settings.setValue(QStringLiteral("Background Visibility"), sceneData.labelBackground);
    settings.endGroup();

    settings.sync();
    if (settings.status() == QSettings::AccessError) {
        qWarning() << "BrelvantaMainWindow::saveProgState: the program state could not be saved in"
                   << settings.fileName();
        Prompt::warning(this, tr("Settings"),
                        tr("The settings could not be saved in %1.\nThe window, folders, font and magnifications "
                           "of this session will not be kept.")
                            .arg(QDir::toNativeSeparators(settings.fileName())));
    }
}

void BrelvantaMainWindow::reTranslateUI()
{
    ui->retranslateUi(this);
}

// ---------------------------------------------------------------------------
// Start-up

bool BrelvantaMainWindow::initializeBrelvantaSoftware()
{
    // 1.
    qDebug() << "BrelvantaMainWindow::initializeBrelvantaSoftware";
    startingUp = true;
    currentScene = liveScene;

    // 2. A folder that cannot be made is not worth a message at start.
    const QString database = StandardFolders::pictures() + QStringLiteral("/BrelvantaDatabase");
    if (!QDir(database).exists() && !QDir().mkpath(database))
        qWarning() << "BrelvantaMainWindow::initializeBrelvantaSoftware: cannot create" << database;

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
    qDebug() << "sedDefCali called" << kitName;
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
    qDebug() << "sedDefCali called ?";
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
    qDebug() << "settings calibration" << sceneData.magnificationIndex;

    // 17.
    const QList<QAction *> entries = magnificationGroup->actions();
    ui->menuMagnifications->addSeparator();
    ui->menuMagnifications->addActions(entries);
    if (QAction *entry = entries.value(sceneData.magnificationIndex))
        entry->setChecked(true);

    // 18. and 19.
    if (calibrationUnits->isEmpty()) {
        sceneData.calibration = 1.0;
        sceneData.previousCalibration = 1.0;
        sceneData.calibrated = false;
        sceneData.unit = QStringLiteral("pixels");
    } else if (sceneData.magnificationIndex >= 0 && sceneData.magnificationIndex < calibrationUnits->size()
               && sceneData.magnificationIndex < calibrationValues->size()) {
        sceneData.unit = calibrationUnits->at(sceneData.magnificationIndex);
        sceneData.calibration = calibrationValues->at(sceneData.magnificationIndex);
        sceneData.previousCalibration = sceneData.calibration;
        sceneData.calibrated = true;
        if (QAction *entry = entries.value(sceneData.magnificationIndex))
            magnificationName = entry->text();
    }
    calibrationLabel->setText(tr("Calibrated Pixel Size: ") + QString::number(sceneData.calibration, 'f', 6)
                              + QLatin1Char(' ') + BrelvantaItemsGroup::displayUnit(sceneData.unit));
    if (QAction *entry = entries.value(sceneData.magnificationIndex))
        magnificationLabel->setText(tr("Magnification: ") + entry->text());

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

    // 27.
    for (QMenu *menu : {ui->menuDevice, ui->menuMeasurements, ui->menuTransport, ui->menuMagnifications})
        menu->menuAction()->setVisible(false);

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
    qDebug() << "BrelvantaMainWindow::windowsDidLoad";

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

    // 4.
    onlyShowCalibrations({}, 0);

    // 5. and 6.
    playVideo();
    zoomFit();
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
    resolutionLabel = new QLabel(tr("Resolution"));
    digitalZoomLabel = new QLabel(tr("Digital Zoom"));
    // The measurement layer may have made the label already: it keeps its text.
    auto *magnificationStatus = new BrelvantaStatusLabel;
    magnificationStatus->setText(magnificationLabel ? magnificationLabel->text() : tr("Magnification"));
    connect(magnificationStatus, &BrelvantaStatusLabel::rightClickEvent, this, &BrelvantaMainWindow::rightClickMag);
    delete magnificationLabel;
    magnificationLabel = magnificationStatus;
    for (auto [label, text] : {std::pair<QLabel **, QString>{&calibrationLabel, tr("Ratio")},
                               std::pair<QLabel **, QString>{&instructionLabel, tr("Instructions")}}) {
        if (!*label)
            *label = new QLabel;
        if ((*label)->text().isEmpty())
            (*label)->setText(text);
    }

    QStatusBar *bar = statusBar();
    bar->addPermanentWidget(progressBar, 2);
    for (QLabel *label : {deviceLabel, resolutionLabel, digitalZoomLabel, magnificationLabel, calibrationLabel,
                          instructionLabel}) {
        auto *line = new QFrame;
        line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        line->setLineWidth(1);
        bar->addPermanentWidget(line);
        bar->addPermanentWidget(label, 2);
    }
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
    qDebug() << "BrelvantaMainWindow::closeEvent";
    // A second close while the first one waits for the recorder.
    if (closing) {
        event->ignore();
        return;
    }

    // Asked before anything is stopped: Cancel leaves every window and
    // recording as it was.
    if (!sceneData.saved) {
        const QMessageBox::StandardButton answer =
            Prompt::warning(nullptr, tr("Exit Brelvanta"),
                            tr("Unsaved Measurements data will be erased.\nAre you sure you want to close?"),
                            QMessageBox::Ok | QMessageBox::Cancel);
        if (answer != QMessageBox::Ok) {
            event->ignore();
            captureBar->playPauseButton->setChecked(true);
            return;
        }
    }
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

    qDebug() << "BrelvantaMainWindow::closeEvent";
    saveProgState();
    if (countingWindow)
        countingWindow->hide();
    event->accept();

    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != this)
            window->close();
    }
    qDebug() << "BrelvantaMainWindow::closeEvent"
             << "end";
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
        videoView->updateFrame(frame, videoHandler->getFrameWidth(), videoHandler->getFrameHeight());
}

// ---------------------------------------------------------------------------
// Commands whose behaviour arrives with the subsystems they serve; until
// then each does nothing.

void BrelvantaMainWindow::graticuleFunc(bool) {}

// ---------------------------------------------------------------------------
// Picture folder tree

void BrelvantaMainWindow::applyFolderViewSettings()
{
    folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    ui->folderView->setModel(folderModel);
    ui->folderView->setDragEnabled(true);
    ui->folderView->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (int column = 1; column <= 3; ++column)
        ui->folderView->hideColumn(column);
    ui->folderView->show();
}

void BrelvantaMainWindow::showOnlyRootFolderRow(const QModelIndex &index)
{
    if (folderRoot.isValid()) {
        const QModelIndex parent = folderRoot.parent();
        for (int row = 0; row < folderModel->rowCount(parent); ++row)
            ui->folderView->setRowHidden(row, parent, false);
    }
    folderRoot = index;
    if (!index.isValid())
        return;
    const QModelIndex parent = index.parent();
    ui->folderView->setRootIndex(parent);
    for (int row = 0; row < folderModel->rowCount(parent); ++row)
        ui->folderView->setRowHidden(row, parent, row != index.row());
}

void BrelvantaMainWindow::generateSourcePath()
{
    if (!folderModel) {
        // The synchronous directory model: a folder made or renamed by a
        // command is found at once, which the selection after it relies on.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        folderModel = new QDirModel(this);
        QT_WARNING_POP
        // A link stays a link: commands on it never reach its target.
        folderModel->setResolveSymlinks(false);
        connect(ui->actionRefreshTree, &QAction::triggered, this, [this] { folderModel->refresh(); });
    }
    applyFolderViewSettings();
    SettingsFile settings;
    if (settings.contains(folderRootKey))
        showOnlyRootFolderRow(folderModel->index(settings.value(folderRootKey).toString()));
    setSourcePath(currentFolder);
}

void BrelvantaMainWindow::getSourcePath()
{
    const QModelIndex index = ui->folderView->currentIndex();
    QString folder = folderModel && index.isValid() ? folderModel->filePath(index) : QString();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    currentFolder = folder;
    picturesWidget->loadPictures(currentFolder);
    ui->folderView->scrollTo(index, QAbstractItemView::PositionAtTop);
    SettingsFile().setValue(currentFolderKey, currentFolder);
    ui->folderView->setToolTip(currentFolder);
}

void BrelvantaMainWindow::setSourcePath(QString path)
{
    if (!folderModel) {
        // The tree is not built yet: it selects the folder when it is.
        currentFolder = path;
        return;
    }
    const QModelIndex index = folderModel->index(path);
    ui->folderView->setExpanded(index, true);
    ui->folderView->expand(index);
    ui->folderView->setCurrentIndex(index);
    currentFolder = path;
    getSourcePath();
}

void BrelvantaMainWindow::selectFolderClicked()
{
    const QString folder = Prompt::existingDirectory(this, tr("Select Folder"), BrelvantaCustom::lastUsedFolder());
    if (folder.isEmpty())
        return;
    setHomeDirectoryRoot();
    setSourcePath(folder);
    BrelvantaCustom::setLastUsedFolder(folder);
}

void BrelvantaMainWindow::setDirectoryRoot()
{
    if (folderModel)
        showOnlyRootFolderRow(ui->folderView->currentIndex());
}

void BrelvantaMainWindow::setHomeDirectoryRoot()
{
    if (!folderModel || !folderRoot.isValid())
        return;
    ui->folderView->setRootIndex(QModelIndex());
    ui->folderView->setCurrentIndex(QModelIndex());
    applyFolderViewSettings();
    showOnlyRootFolderRow(ui->folderView->currentIndex());
    setSourcePath(currentFolder);
}

QString BrelvantaMainWindow::askFolderName(const QString &title, const QString &proposal, bool *ok)
{
    const QString name = Prompt::text(this, title, tr("Directory name"), QLineEdit::Normal, proposal, ok);
    if (*ok && !FolderOperations::isAcceptableName(name)) {
        // A typed name never reaches outside the selected folder.
        Prompt::warning(this, title,
                        tr("\"%1\" is not a valid folder name. A folder name must not be empty, "
                           "\".\" or \"..\", and must not contain \"/\".")
                            .arg(name));
        *ok = false;
    }
    return name;
}

void BrelvantaMainWindow::newFolder()
{
    const QModelIndex index = folderModel ? ui->folderView->currentIndex() : QModelIndex();
    if (!index.isValid() || currentFolder == QLatin1String("/"))
        return;
    bool ok = false;
    const QString name = askFolderName(tr("Create Folder"), tr("New Folder"), &ok);
    if (!ok)
        return;
    const QString parentPath = folderModel->filePath(index);
    QDir(parentPath).mkdir(name);
    folderModel->refresh(index);
    setSourcePath(QDir(parentPath).filePath(name));
}

void BrelvantaMainWindow::renameFolder()
{
    const QModelIndex index = folderModel ? ui->folderView->currentIndex() : QModelIndex();
    if (!index.isValid())
        return;
    bool ok = false;
    const QString name = askFolderName(tr("Rename Folder"), folderModel->fileName(index), &ok);
    if (!ok)
        return;
    const QString oldPath = folderModel->filePath(index);
    const QString newPath = oldPath.left(oldPath.lastIndexOf(QLatin1Char('/')) + 1) + name;
    const QPersistentModelIndex parent = index.parent();
    const bool renamingRoot = folderRoot.isValid() && folderRoot == index;

    const QFileInfo target(newPath);
    QString failure;
    if (target.exists() || target.isSymLink())
        failure = QLatin1Char('\'') + name + tr("' already exists. Choose a different folder name");
    else if (!QDir().rename(oldPath, newPath))
        failure = tr("Could not rename the folder.");
    if (!failure.isEmpty())
        Prompt::handler()->message(QMessageBox::NoIcon, this, QString(), failure, QMessageBox::Ok, QMessageBox::NoButton);

    folderModel->refresh(parent);
    if (!failure.isEmpty())
        return;
    if (renamingRoot) {
        folderRoot = QPersistentModelIndex();
        showOnlyRootFolderRow(folderModel->index(newPath));
    }
    setSourcePath(newPath);
}

void BrelvantaMainWindow::deleteFolder()
{
    const QModelIndex index = folderModel ? ui->folderView->currentIndex() : QModelIndex();
    if (!index.isValid())
        return;
    const QString path = folderModel->filePath(index);
    const QString parentPath = folderModel->filePath(index.parent());
    const QString title = tr("Remove directory");
    if (FolderOperations::isProtected(path)) {
        Prompt::warning(this, title, tr("The folder '%1' cannot be removed.").arg(path));
        return;
    }
    const QString question = tr("Are you sure you want to remove the folder '") + folderModel->fileName(index)
                             + tr("' and all its contents?");
    if (Prompt::warning(this, title, question, QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;

    // The tree forgets a root that is about to go.
    if (folderRoot.isValid() && folderRoot == index)
        setHomeDirectoryRoot();
    const bool failed = deleteDir(QDir(path));
    folderModel->refresh(folderModel->index(parentPath));
    if (failed) {
        Prompt::warning(this, title, tr("Could not remove the specified folder!"), QMessageBox::Ok | QMessageBox::Cancel);
        return;
    }
    currentFolder = parentPath;
    setSourcePath(parentPath);
}

bool BrelvantaMainWindow::deleteDir(QDir folder)
{
    return !FolderOperations::removeTree(folder.absolutePath());
}

void BrelvantaMainWindow::toggleTree()
{
    // The form has no action that names the command, so only the tree changes.
    ui->folderView->setVisible(ui->folderView->isHidden());
}

// ---------------------------------------------------------------------------
// Help, about box and licence agreement

void BrelvantaMainWindow::brelvantaHelpClicked()
{
    qDebug() << "BrelvantaMainWindow::brelvantaHelpClicked";
    BrelvantaHelp::showTopic(this, BrelvantaHelp::helpFile, BrelvantaHelp::generalTopic);
}

void BrelvantaMainWindow::magnificationHelp()
{
    qDebug() << "BrelvantaMainWindow::magnificationHelp";
    BrelvantaHelp::showTopic(magnificationDialog, BrelvantaHelp::helpFile, BrelvantaHelp::magnificationTopic);
}

void BrelvantaMainWindow::buildAboutWindow()
{
    aboutWindow = new QWidget;
    aboutWindow->setWindowIcon(windowIcon());
    aboutForm = new Ui::brelvantaAboutForm;
    aboutForm->setupUi(aboutWindow);
    aboutForm->picLabel->setPixmap(QPixmap(QStringLiteral(":/Tavrix/images/color icons/logo_new.png"))
                                       .scaled(255, 32, Qt::KeepAspectRatio, Qt::FastTransformation));
    aboutWindow->setWindowTitle(tr("About Brelvanta"));
    aboutForm->linkLabel->setTextFormat(Qt::RichText);
    aboutForm->linkLabel->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(makerWebSite, makerWebSiteText));
    connect(aboutForm->OKpushButton_2, SIGNAL(clicked()), this, SLOT(licenseAgreement()));
    connect(aboutForm->linkLabel, SIGNAL(linkActivated(QString)), this, SLOT(openWebLink(QString)));
}

void BrelvantaMainWindow::brelvantaAboutClicked()
{
    qDebug() << "BrelvantaMainWindow::brelvantaAboutClicked";
    if (!aboutWindow)
        buildAboutWindow();
    aboutForm->aboutLabel->setText(QStringLiteral("\nBRELVANTA ZEL\n") + tr("Version:") + QStringLiteral(" 1.0 \n"));
    aboutWindow->show();
}

void BrelvantaMainWindow::licenseAgreement()
{
    if (aboutWindow)
        aboutWindow->close();

    QDialog *dialog = new QDialog;
    dialog->setWindowFlags(Qt::WindowCloseButtonHint);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFixedSize(400, 500);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    dialog->setWindowTitle(tr("License Agreement"));
    dialog->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));

    auto *layout = new QVBoxLayout(dialog);
    auto *text = new QPlainTextEdit(dialog);
    text->setReadOnly(true);
    text->setPlainText(tr("This software is licensed for use with the microscopes and cameras it is supplied "
                          "with. You may install it on the computers that operate them.\n\n"
                          "The software is provided as is, without warranty of any kind. Measured values "
                          "depend on the calibration chosen by the user.\n\n"
                          "By choosing \"I Agree\" you accept these terms."));
    layout->addWidget(text);
    auto *agree = new QPushButton(tr("I Agree"), dialog);
    agree->setFixedSize(90, 25);
    agree->setStyleSheet(BrelvantaStyle::wideMessageBoxButtons());
    connect(agree, &QPushButton::clicked, dialog, &QDialog::accept);
    layout->addWidget(agree, 0, Qt::AlignHCenter);

    // Accepting and closing end alike: the window goes.
    const QPointer<QDialog> guard(dialog);
    Prompt::exec(*dialog);
    if (guard)
        guard->close();
}

void BrelvantaMainWindow::openWebLink(QString link)
{
    qDebug() << "BrelvantaMainWindow::openWebLink";
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

// ---------------------------------------------------------------------------
// Device resolution dialog

int BrelvantaMainWindow::selectCaptureDeviceResolution()
{
    return DeviceResolutionDialog::ask();
}

// ---------------------------------------------------------------------------
// Undo, redo and clear of the measurements on a still picture

void BrelvantaMainWindow::undoButtonClicked()
{
    qDebug() << "BrelvantaMainWindow::undoButtonClicked";
    if (imageMode != 0 && currentScene)
        currentScene->undo();
    updateCapillaryTable();
}

void BrelvantaMainWindow::redoButtonClicked()
{
    qDebug() << "BrelvantaMainWindow::redoButtonClicked";
    if (imageMode != 0 && currentScene)
        currentScene->redo();
    updateCapillaryTable();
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
    // Shown in the unit system in force.
    checkUnitType(sceneData.unit, sceneData.calibration);
    if (calibrationLabel)
        calibrationLabel->setText(tr("Calibrated Pixel Size: ") + QString::number(sceneData.calibration, 'f', 6)
                                  + QLatin1Char(' ') + sceneData.unit);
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

// ---------------------------------------------------------------------------
// Preference changes
// Unsaved measurements, preferences and the language restart

bool BrelvantaMainWindow::exitOk()
{
    qDebug() << "BrelvantaMainWindow::exitOk";
    mouseSelectCursor();
    changeCursor(true);
    if (!sceneData.saved) {
        qDebug() << "BrelvantaMainWindow::exitOk" << 1;
        const QMessageBox::StandardButton answer =
            Prompt::warning(this, QStringLiteral("Brelvanta"),
                            tr("Unsaved Measurements will be erased.\nAre you sure you want to continue?"),
                            QMessageBox::Ok | QMessageBox::Cancel);
        if (answer == QMessageBox::Ok)
            sceneData.saved = true;
    }
    if (countingForm) {
        for (QLineEdit *field : {countingForm->NormalEdit, countingForm->TortuousEdit, countingForm->EnlargedEdit,
                                 countingForm->GiantEdit, countingForm->HemorrhageEdit, countingForm->AvascularEdit})
            field->setText(QStringLiteral("0"));
    }
    qDebug() << "Exit OK Exits";
    return sceneData.saved;
}

void BrelvantaMainWindow::openPreferences()
{
    qDebug() << "BrelvantaMainWindow::openPreferences";
    if (!preferencesDialog)
        return;
    preferencesDialog->update();
    preferencesDialog->setCrosshairScaleHidden(false);
    preferencesDialog->setAutoSnapVisible(true);
    preferencesDialog->setCameraGroupsHidden(toolPanel->cameraControlsButton->isHidden());
    preferencesDialog->setRecordingAndCategoriesHidden(true);
    Prompt::exec(*preferencesDialog);
}

void BrelvantaMainWindow::applySettings(QList<bool> changes)
{
    qDebug() << "BrelvantaMainWindow::applySettings";
    SettingsFile settings;

    // 0. Item thickness.
    if (changes.value(0)) {
        sceneData.penWidth = settings.value(QStringLiteral("Font&Color/Item Thickness")).toDouble();
        if (currentScene)
            currentScene->setItemPenWidth(float(sceneData.penWidth));
    }
    // 1. Unit type.
    if (changes.value(1))
        changeUnitType();
    // 2. Sorting of the icons.
    if (changes.value(2) && folderModel)
        getSourcePath();
    // 3. Colour of the overlay patterns.
    if (changes.value(3) && currentScene && preferencesDialog)
        currentScene->updateColorsForOverlayPatterns(preferencesDialog->getOverlayPatternsColor());
    // 4. Counting category names.
    if (changes.value(4) && currentScene && preferencesDialog)
        currentScene->updateCategoryList(preferencesDialog->categories());

    sceneData.previousCalibration = sceneData.calibration;
    // 6. Picture format of saved pictures.
    if (changes.value(6))
        snapImageFormat = settings.value(QStringLiteral("snapImageFormat")).toString();
    if (ui->actionRuler->isChecked() && currentScene) {
        currentScene->deleteRuler();
        currentScene->createRuler();
    }
    if (cameraHeadPresent)
        setCameraControlsProtected(settings.contains(QStringLiteral("CCCP"))
                                   && settings.value(QStringLiteral("CCCP")).toBool());
    if (settings.contains(QStringLiteral("BrelvantaSettings/image_prefix")))
        imagePrefix = settings.value(QStringLiteral("BrelvantaSettings/image_prefix")).toString() + QLatin1Char('_');
    else
        imagePrefix = tr("Name") + QLatin1Char('_');

    // 5. Language: takes effect through a restart.
    if (changes.value(5))
        restartForLanguage();
}

void BrelvantaMainWindow::restartForLanguage()
{
    if (videoRunning) {
        stopVideo();
        if (videoHandler) {
            if (videoHandler->adjustmentDialog)
                videoHandler->adjustmentDialog->hide();
            videoHandler->stopCameraThread();
            QThread::msleep(300);
        }
        terminateCamera();
        QThread::msleep(1000);
    }
    // What changed since the start (magnifications, window, folders) would
    // be lost with the restart.
    saveProgState();
    QCoreApplication::exit(RestartExitCode);
}

// ---------------------------------------------------------------------------
// View commands

namespace {

// The digital zoom stays between 1 % and 3200 %: beyond, the view's fixed
// size overflows and nothing useful is left to see.
constexpr double minimumZoom = 0.01;
constexpr double maximumZoom = 32.0;

} // namespace

QScrollArea *BrelvantaMainWindow::visibleScrollArea() const
{
    if (liveScrollArea && !liveScrollArea->isHidden())
        return liveScrollArea;
    if (imageScrollArea && !imageScrollArea->isHidden())
        return imageScrollArea;
    return nullptr;
}

QSize BrelvantaMainWindow::liveFrameSize() const
{
    if (!videoHandler)
        return QSize(0, 0);
    return QSize(videoHandler->getFrameWidth(), videoHandler->getFrameHeight());
}

double BrelvantaMainWindow::boundedZoomFactor(double coefficient, double factor) const
{
    if (!std::isfinite(factor) || factor <= 0.0 || !std::isfinite(coefficient) || coefficient <= 0.0)
        return 1.0;
    const double bounded = std::clamp(coefficient * factor, minimumZoom, maximumZoom);
    return bounded / coefficient;
}

void BrelvantaMainWindow::showDigitalZoom()
{
    if (digitalZoomLabel)
        digitalZoomLabel->setText(tr("Digital Zoom: ") + QString::number(digitalZoomPercent) + QLatin1Char('%'));
    if (magFactorValue != 0.0)
        magFactorText = QString::number(magFactorValue, 'f', 1) + QLatin1Char('x');
}

double BrelvantaMainWindow::zoom(double factor)
{
    qDebug() << "BrelvantaMainWindow::zoom" << factor;
    if (liveCompareWindowOpen || factor == 0.0)
        return 1.0;
    double applied = 1.0;
    if (imageMode != 0 || !videoRunning) {
        applied = boundedZoomFactor(imageZoomCoefficient, factor);
        imageView->update();
        imageView->show();
        imageView->scale(applied, applied);
        imageZoomCoefficient *= applied;
        imageView->setFixedSize(int(frameWidth * imageZoomCoefficient), int(frameHeight * imageZoomCoefficient));
        digitalZoomPercent = int(imageZoomCoefficient * 100);
        if (currentScene)
            currentScene->update();
    } else {
        applied = boundedZoomFactor(liveZoomCoefficient, factor);
        const QSize frame = liveFrameSize();
        liveViewHeight = int(liveViewHeight * applied);
        liveViewWidth = int(liveViewWidth * applied);
        videoView->scale(applied, applied);
        liveZoomCoefficient *= applied;
        videoView->setFixedSize(int(frame.width() * liveZoomCoefficient), int(frame.height() * liveZoomCoefficient));
        if (currentScene)
            currentScene->update();
        videoView->update();
        digitalZoomPercent = int(liveZoomCoefficient * 100);
    }
    showDigitalZoom();
    return applied;
}

double BrelvantaMainWindow::zoomAroundCentre(double factor)
{
    if (liveCompareWindowOpen)
        return 1.0;
    QScrollArea *area = visibleScrollArea();
    const int v = area ? area->verticalScrollBar()->value() : 0;
    const int u = area ? area->horizontalScrollBar()->value() : 0;
    const double applied = zoom(factor);
    if (area) {
        // The point in the middle of the central area stays in place.
        const int h = ui->centralwidget->height() / 2;
        const int w = ui->centralwidget->width() / 2;
        area->verticalScrollBar()->setValue(int((h + v) * applied - h));
        area->horizontalScrollBar()->setValue(int((w + u) * applied - w));
    }
    return applied;
}

void BrelvantaMainWindow::zoomIn()
{
    qDebug() << "BrelvantaMainWindow::zoomIn";
    zoomAroundCentre(6.0 / 5.0);
}

void BrelvantaMainWindow::zoomOut()
{
    qDebug() << "BrelvantaMainWindow::zoomOut";
    zoomAroundCentre(5.0 / 6.0);
}

void BrelvantaMainWindow::zoomWheel(QPoint viewPosition, QPoint parentPosition, int delta)
{
    qDebug() << "BrelvantaMainWindow::zoomWheel" << delta;
    if (liveCompareWindowOpen)
        return;
    const bool cameraHead = cameraHeadPresent || cameraControlsEnabled;
    if (controlKeyHeld) {
        if (cameraHead) {
            if (delta > 0)
                cameraZoomIn(true);
            else
                cameraZoomOut(true);
        }
        return;
    }
    if (delta != 0 && cameraHead && KeyboardState::capsLockOn()) {
        changeFocus(delta > 0);
        return;
    }
    double factor = 1.0 + std::abs(delta / 480.0);
    if (delta < 0)
        factor = 1.0 / factor;
    const double applied = zoom(factor);
    // The point under the pointer stays in place.
    if (QScrollArea *area = visibleScrollArea()) {
        area->verticalScrollBar()->setValue(int(viewPosition.y() * applied - parentPosition.y()));
        area->horizontalScrollBar()->setValue(int(viewPosition.x() * applied - parentPosition.x()));
    }
}

double BrelvantaMainWindow::zoomFitFactor(double heightRatio, double widthRatio)
{
    qDebug() << "BrelvantaMainWindow::zoomFitFactor" << heightRatio << widthRatio;
    return heightRatio > widthRatio ? 1.0 / heightRatio : 1.0 / widthRatio;
}

void BrelvantaMainWindow::fullView()
{
    qDebug() << "BrelvantaMainWindow::fullView";
    digitalZoomPercent = 100;
    if (imageMode != 0) {
        imageZoomCoefficient = 1.0;
        imageView->resetTransform();
        imageView->setFixedSize(frameWidth, frameHeight);
        imageView->update();
        imageView->show();
    } else {
        liveZoomCoefficient = 1.0;
        videoView->resetTransform();
        const QSize frame = liveFrameSize();
        liveViewWidth = frame.width();
        liveViewHeight = frame.height();
        if (currentScene)
            currentScene->setSceneRect(0, 0, frame.width(), frame.height());
        videoView->setFixedSize(frame);
        videoView->show();
    }
    showDigitalZoom();
}

void BrelvantaMainWindow::zoomFit()
{
    qDebug() << "BrelvantaMainWindow::zoomFit";
    if (liveCompareWindowOpen || dxfWindowOpen)
        return;
    fullView();
    const bool still = imageMode != 0;
    const QSize frame = still ? QSize(frameWidth, frameHeight) : liveFrameSize();
    QWidget *area = still ? static_cast<QWidget *>(imageScrollArea) : static_cast<QWidget *>(liveScrollArea);
    // A view area shown a moment ago has its size only once the layout ran.
    if (QWidget *holder = area->parentWidget(); holder && holder->layout())
        holder->layout()->activate();
    // Nothing to fit, or nowhere to fit it: stays at 100 %.
    if (frame.width() <= 0 || frame.height() <= 0 || area->width() <= 0 || area->height() <= 0)
        return;
    const double heightRatio = double(frame.height()) / area->height();
    const double widthRatio = double(frame.width()) / area->width();
    if (still) {
        const double z = boundedZoomFactor(imageZoomCoefficient, zoomFitFactor(heightRatio, widthRatio) * 0.995);
        imageView->scale(z, z);
        imageZoomCoefficient *= z;
        imageView->setFixedSize(int(frameWidth * z), int(frameHeight * z));
        digitalZoomPercent = int(imageZoomCoefficient * 100);
    } else {
        const double z = boundedZoomFactor(liveZoomCoefficient, zoomFitFactor(heightRatio, widthRatio) * 0.995);
        liveViewHeight = int(liveViewHeight * z);
        liveViewWidth = int(liveViewWidth * z);
        videoView->scale(z, z);
        liveZoomCoefficient *= z;
        videoView->setFixedSize(liveViewWidth, liveViewHeight);
        digitalZoomPercent = int(liveZoomCoefficient * 100);
        if (currentScene)
            currentScene->update();
        videoView->show();
    }
    showDigitalZoom();
}

void BrelvantaMainWindow::hideTopLevelWidgets()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isHidden())
            window->hide();
    }
    // stand-in: the compare, overlay and DXF windows are shown again here
    // once they exist.
}

void BrelvantaMainWindow::restoreNormalLayout()
{
    const auto normal = [](QSpacerItem *spacer, int w, int h) {
        spacer->changeSize(w, h, QSizePolicy::Minimum, QSizePolicy::Minimum);
    };
    normal(ui->folderSpacer, 20, 3);
    normal(ui->leftSpacer, 2, 20);
    normal(ui->rightSpacer, 2, 20);
    ui->verticalLayout_3->setContentsMargins(3, 3, 3, 3);
    ui->verticalLayout_3->invalidate();
    ui->widget->setFixedHeight(65);
    ui->widget->show();
    captureBar->captureContainer->show();
    ui->horizontalWidget->show();
    ui->frame_3->show();
    if (!ui->actionTable->isChecked()) {
        if (!toolPanel->focusStackingButton->isChecked())
            ui->folderView->show();
        else
            enableFocusStackingGUI(false);
        picturesWidget->show();
    }
    toolPanel->show();
}

void BrelvantaMainWindow::fullScreenView()
{
    qDebug() << "BrelvantaMainWindow::fullScreenView";
    if (liveCompareWindowOpen)
        return;

    if (!fullScreen) {
        // 1.
        ui->actionTable->setChecked(false);
        if (graticuleShown && currentScene && !graticulePixmap.isNull())
            graticuleItem = currentScene->addPixmap(graticulePixmap);
        // 2.
        menuBar()->hide();
        if (sceneData.currentTool != PAN_ACTION)
            sceneData.currentTool = NO_ACTION;
        // 3.
        hideTopLevelWidgets();
        ui->frame_3->hide();
        statusBar()->hide();
        hideCameraControlWidgets();
        showFullScreen();
        // 4.
        for (QSpacerItem *spacer : {ui->folderSpacer, ui->leftSpacer, ui->rightSpacer})
            spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        ui->verticalLayout_3->setContentsMargins(0, 0, 0, 0);
        ui->verticalLayout_3->invalidate();
        // 5.
        toolPanel->hide();
        captureBar->captureContainer->hide();
        ui->widget->hide();
        ui->horizontalWidget->hide();
        ui->folderView->hide();
        picturesWidget->hide();
        // 6.
        fullScreen = true;
        if (imageMode == 0)
            changeImageVisiblity(true);
        // 7.
        const bool capturing = videoHandler && videoHandler->isCapturing();
        BrelvantaViewScrollArea *area = capturing ? liveScrollArea : imageScrollArea;
        const int pictureWidth = capturing ? referenceFrameWidth : frameWidth;
        const QScreen *screen = imageView->screen() ? imageView->screen() : QGuiApplication::primaryScreen();
        const int screenWidth = capturing ? QGuiApplication::primaryScreen()->virtualGeometry().width()
                                          : (screen ? screen->geometry().width() : 0);
        if (pictureWidth > screenWidth) {
            if (capturing)
                resizeImageArea();
            else
                zoomFit();
        } else {
            fullView();
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        area->activateWindow();
        // 8.
        QTimer::singleShot(100, this, &BrelvantaMainWindow::zoomFit);
        showZoomMenu();
        return;
    }

    // 1.
    if (graticuleShown) {
        if (graticuleItem && currentScene)
            currentScene->removeItem(graticuleItem);
        delete graticuleItem;
        graticuleItem = nullptr;
        graticuleShown = false;
        graticulePixmap = QPixmap();
        ui->actionGraticule->setChecked(false);
    }
    // 2.
    hide();
    if (imageMode == 0)
        changeImageVisiblity(true);
    fullScreen = false;
    // 3.
    if (popupDialog) {
        qDeleteAll(popupDialog->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
        popupDialog->close();
    }
    // 4.
    for (QScrollArea *area : {static_cast<QScrollArea *>(imageScrollArea), static_cast<QScrollArea *>(liveScrollArea)}) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    // 5.
    menuBar()->show();
    statusBar()->show();
    // 6. What Escape does in the window: the normal layout again.
    restoreNormalLayout();
    // 7.
    showMaximized();
    QTimer::singleShot(100, this, &BrelvantaMainWindow::zoomFit);
}

void BrelvantaMainWindow::resizeImageArea()
{
    qDebug() << "BrelvantaMainWindow::resizeImageArea";
    const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
    const QSize frame = liveFrameSize();
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    const double sx = double(desktop.width()) / frame.width();
    const double sy = double(desktop.height()) / frame.height();
    if (imageMode != 0) {
        imageZoomCoefficient = 1.0;
        imageView->resetTransform();
        imageView->setFixedSize(desktop);
        imageView->scale(sx, sy);
        imageView->update();
        imageView->show();
    } else {
        liveZoomCoefficient = 1.0;
        videoView->resetTransform();
        videoView->setFixedSize(desktop);
        videoView->scale(sx, sy);
        videoView->update();
    }
}

void BrelvantaMainWindow::fullScreenClick(QPointF position)
{
    qDebug() << "BrelvantaMainWindow::fullScreenClick";
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(closeFullscreenAction);
    menu->popup(position.toPoint());
}

void BrelvantaMainWindow::mousePanCursor()
{
    qDebug() << "BrelvantaMainWindow::mousePanCursor";
    if (instructionLabel)
        instructionLabel->setText(tr("Pan the image with the left mouse button."));
    sceneData.currentTool = PAN_ACTION;
    sceneData.lastChosenTool = PAN_ACTION;
}

void BrelvantaMainWindow::panning(QPointF delta)
{
    if (liveCompareWindowOpen)
        return; // stand-in: the live comparison window pans its own view once it exists
    QScrollArea *area = visibleScrollArea();
    if (!area)
        return;
    area->verticalScrollBar()->setValue(int(area->verticalScrollBar()->value() - delta.y()));
    area->horizontalScrollBar()->setValue(int(area->horizontalScrollBar()->value() - delta.x()));
}

void BrelvantaMainWindow::scrollUp()
{
    qDebug() << "BrelvantaMainWindow::scrollUp";
    if (fullScreen && imageMode == 2)
        picturesWidget->loadNextImage();
}

void BrelvantaMainWindow::scrollDown()
{
    qDebug() << "BrelvantaMainWindow::scrollDown";
    if (fullScreen && imageMode == 2)
        picturesWidget->loadPreviousImage();
}

// stand-in: the live capture's own mirror switches arrive with the camera
// layer; until then the live view is mirrored.
void BrelvantaMainWindow::flipHorizontal(bool on)
{
    qDebug() << "BrelvantaMainWindow::flipHorizontal" << on;
    if (imageMode == 0)
        videoView->flipHorizontal(on);
}

void BrelvantaMainWindow::flipVertical(bool on)
{
    qDebug() << "BrelvantaMainWindow::flipVertical" << on;
    if (imageMode == 0)
        videoView->flipVertical(on);
}

void BrelvantaMainWindow::changeImageVisiblity(bool live)
{
    imageScrollArea->setVisible(!live);
    liveScrollArea->setVisible(live);
}

// ---------------------------------------------------------------------------
// Picture display

void BrelvantaMainWindow::openWithDesktop(const QString &path)
{
    if (PictureFile::kindOf(path) != PictureFile::Document) {
        Prompt::warning(this, tr("Open File"),
                        tr("'%1' is neither a picture nor a document the program opens.")
                            .arg(QFileInfo(path).fileName()));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        qDebug() << "fail" << path;
}

void BrelvantaMainWindow::changeImage(QString path)
{
    qDebug() << "BrelvantaMainWindow::changeImage" << path;
    // 1.
    if (currentScene == measurementScene && measurementScene->isCalibrating())
        return;

    const bool auxiliaryWindow = liveCompareWindowOpen || compareWindowOpen || overlayWindowOpen || dxfWindowOpen;
    const bool picture = PictureFile::kindOf(path) == PictureFile::Picture;
    // A picture that cannot be read changes nothing: the view, the table and
    // the measurements stay as they are.
    QImage image;
    if (!auxiliaryWindow && picture) {
        QString error;
        image = PictureFile::load(path, &error);
        if (image.isNull()) {
            Prompt::warning(this, tr("Open File"), error);
            return;
        }
    }

    // 2.
    if (captureBar->recordVideoButton->isChecked())
        captureBar->recordVideoButton->toggle();
    if (!captureBar->playPauseButton->isChecked())
        captureBar->playPauseButton->setChecked(true);
    // 3. to 5.
    storedPictureShown = true;
    const QString fileName = QFileInfo(path).fileName();
    ui->actionInfo->setChecked(false);

    if (auxiliaryWindow) {
        // 6. stand-in: the open auxiliary window takes the file once those
        // windows exist; the main view is left as it is.
    } else if (exitOk()) {
        // 8.
        sceneData.title = fileName;
        if (videoHandler && videoHandler->isCapturing()) {
            videoHandler->stopTracking();
            videoView->stopTimer();
        }
        if (!picture) {
            openWithDesktop(path);
            return;
        }
        deleteImageView();
        initImageView();
        displayFreezedImage(image);
        zoomFit();
        // stand-in: with a report window open the picture is offered to the
        // report here once the report exists.
        // The table and the calibration always follow the new picture.
        readTxtToTable(image, path);
        setImageCalibration(image, path);
        currentPicturePath = path;
        ui->actionSelect->setChecked(true);
        ui->actionInfo->setEnabled(true);
        if (!fullScreen) {
            if (sceneData.currentTool == PAN_ACTION)
                mousePanCursor();
            else
                mouseSelectCursor();
        }
        imageView->setCursor(Qt::ArrowCursor);
        foregroundFunctions();
    } else {
        // 9.
        if (fullScreen) {
            fullScreenView();
            return;
        }
        if (picture)
            return;
        openWithDesktop(path);
    }

    // 10. and 11.
    if (ui->actionMeasurement_Display->isChecked() && currentScene) {
        currentScene->removeMeasurementLine();
        if (sceneData.unit != QLatin1String("pixels"))
            currentScene->displayMeasurementLine();
    }
    update();
}

void BrelvantaMainWindow::changeScene(QImage image)
{
    qDebug() << "BrelvantaMainWindow::changeScene";
    storedPictureShown = false;
    if (!liveCompareWindowOpen && !compareWindowOpen && !overlayWindowOpen && !dxfWindowOpen) {
        ui->actionInfo->setChecked(false);
        exitOk();
        printTitle = tr("Untitled");
        if (sceneData.saved) {
            if (videoHandler)
                videoHandler->stopTracking();
            videoView->stopTimer();
            deleteImageView();
            initImageView();
            checkLensCorrection(&image, false);
            displayFreezedImage(image);
            readTxtToTable(image, openedFilePath);
            zoomFit();
        }
    }
    // stand-in: with an auxiliary window open the image goes to it once
    // those windows exist.
    if (ui->actionMeasurement_Display->isChecked() && currentScene) {
        currentScene->removeMeasurementLine();
        currentScene->displayMeasurementLine();
    }
}

void BrelvantaMainWindow::changeNVCScene(QImage image)
{
    qDebug() << "BrelvantaMainWindow::changeNVCScene";
    if (!liveCompareWindowOpen && !compareWindowOpen && !overlayWindowOpen && !dxfWindowOpen) {
        ui->actionInfo->setChecked(false);
        exitOk();
        printTitle = tr("Untitled");
        if (sceneData.saved) {
            if (videoHandler)
                videoHandler->stopTracking();
            videoView->stopTimer();
            deleteImageView();
            initImageView();
            displayFreezedImage(image);
            readTxtToTable(image, openedFilePath);
            zoomFit();
        }
    }
    if (ui->actionMeasurement_Display->isChecked() && currentScene) {
        currentScene->removeMeasurementLine();
        currentScene->displayMeasurementLine();
    }
}

void BrelvantaMainWindow::changeVideo(QString path)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        qDebug() << "failed to open" << path;
}

void BrelvantaMainWindow::displayFreezedImage(QImage image)
{
    qDebug() << "BrelvantaMainWindow::displayFreezedImage";
    // 1. and 2.
    frameWidth = image.width();
    frameHeight = image.height();
    currentScene->addPixmap(QPixmap::fromImage(image));
    if (currentScene == measurementScene)
        measurementScene->backgroundImage = image;
    currentScene->storeBackground();
    imageView->resetAdjustment();
    imageView->resetTransform();
    imageZoomCoefficient = 1.0;
    // 3. and 4.
    currentScene->setSceneRect(0, 0, frameWidth, frameHeight);
    imageView->setFixedSize(frameWidth, frameHeight);
    resolutionLabel->setText(tr("Format: ") + QString::number(frameWidth) + QLatin1Char('x')
                             + QString::number(frameHeight));
    // 5. to 7.
    imageMode = 2;
    ui->actionInfo->setChecked(false);
    captureBar->playPauseButton->setChecked(true);
    changeImageVisiblity(false);
    if (ui->actionMeasurement_Display->isChecked())
        currentScene->displayMeasurementLine();
}

void BrelvantaMainWindow::openFileClicked()
{
    qDebug() << "BrelvantaMainWindow::openFileClicked";
    const QString chosen =
        Prompt::openFileName(this, tr("Open File"), BrelvantaCustom::lastUsedFolder(),
                             tr("Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)"));
    if (chosen.isEmpty())
        return;
    openedFilePath = chosen;
    changeImage(chosen);
    BrelvantaCustom::setLastUsedFolder(QFileInfo(chosen).absolutePath());
}

void BrelvantaMainWindow::saveAsImageClicked()
{
    qDebug() << "BrelvantaMainWindow::saveAsImageClicked";
    // 1.
    if (imageMode == 0 && liveFrameSize().width() < 10) {
        Prompt::handler()->message(QMessageBox::NoIcon, nullptr, QString(), tr("There is no live image to capture!"),
                                   QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    // 2. and 3.
    if (currentScene)
        currentScene->clearSelectedItems();
    if (sceneData.currentTool == PAN_ACTION)
        mousePanCursor();
    else
        mouseSelectCursor();
    const int modeBefore = imageMode;
    if (modeBefore == 0)
        pauseVideo();

    // 4. and 5.
    QString folder = BrelvantaCustom::lastUsedFolder();
    if (folder == QLatin1String("/home"))
        folder = currentFolder;
    const QString chosen = Prompt::saveFileName(
        this, tr("Save Copy As"), folder,
        tr("Images (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG "
           "*.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *TIF *.TIFF)"));

    // 6. The picture is written in the configured format, so the file that
    // would be replaced is the one with that suffix, not the typed one.
    if (!chosen.isEmpty()) {
        const QFileInfo choice(chosen);
        const QString base = choice.absolutePath() + QLatin1Char('/') + choice.completeBaseName();
        const QString target = base + snapImageFormat;
        bool write = true;
        if (QFileInfo::exists(target)) {
            write = Prompt::warning(this, tr("Save File"),
                                    QLatin1Char('\'') + QFileInfo(target).fileName()
                                        + tr("' already exist in the current directory. Do you want to overwrite it?"),
                                    QMessageBox::Ok | QMessageBox::Cancel)
                    == QMessageBox::Ok;
        }
        if (write) {
            BrelvantaCustom::setLastUsedFolder(choice.absolutePath());
            sceneData.title = choice.completeBaseName();
            if (currentScene && currentScene->imageInfoShown) {
                currentScene->removeImageInfo();
                currentScene->showImageInfo();
            }
            // A failed write has been reported with its path and reason.
            if (saveImageWithMeasurements(base)) {
                if (folderModel)
                    getSourcePath();
                sceneData.saved = true;
            }
        }
    }

    // 7. and 8.
    if (modeBefore == 0)
        playVideo();
    if (fullScreen) {
        BrelvantaSceneHandler *scene = imageMode != 0 ? static_cast<BrelvantaSceneHandler *>(measurementScene)
                                                      : static_cast<BrelvantaSceneHandler *>(liveScene);
        scene->showImageSavedText();
    }
}

void BrelvantaMainWindow::snapShortcutFunc()
{
    setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Printing

bool BrelvantaMainWindow::freezeForPrinting()
{
    if (imageMode == 0)
        pauseVideo();
    if (imageMode == 1 || imageMode == 2)
        return true;
    Prompt::warning(this, QString(),
                    tr("There is no freezed image.\nThis function requires live image to be freezed first"));
    return false;
}

void BrelvantaMainWindow::printFunc()
{
    qDebug() << "BrelvantaMainWindow::printFunc";
    if (!freezeForPrinting())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    if (Prompt::exec(dialog) == QDialog::Accepted)
        print(&printer);
}

void BrelvantaMainWindow::previewFunc()
{
    qDebug() << "BrelvantaMainWindow::previewFunc";
    if (!freezeForPrinting())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowFlags(Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    preview.setMinimumSize(1280, 720);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &BrelvantaMainWindow::print);
    Prompt::exec(preview);
}

void BrelvantaMainWindow::print(QPrinter *printer)
{
    qDebug() << "BrelvantaMainWindow::print";
    QPainter painter;
    if (!painter.begin(printer)) {
        Prompt::warning(this, tr("Print"), tr("The printer could not be started."));
        return;
    }
    QFont font = painter.font();
    font.setPixelSize(120);
    painter.setFont(font);
    const QRect page = printer->pageRect(QPrinter::DevicePixel).toRect();
    const int W = page.width();
    const int H = page.height();
    imageView->render(&painter, QRectF(0, 250, W, H), imageView->viewport()->rect(), Qt::KeepAspectRatio);
    const QRect text(0, 30, W, H);
    painter.drawText(text, Qt::AlignLeft, printTitle);
    painter.drawText(text, Qt::AlignRight,
                     QDateTime::currentDateTime().toString(QLocale().dateFormat(QLocale::ShortFormat)));
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignBottom,
                     tr("Device: ") + deviceLabel->text() + QStringLiteral(", \t") + magnificationLabel->text()
                         + tr(", \nImage resolution: ") + resolutionLabel->text());
    painter.end();
}

// ---------------------------------------------------------------------------
// Magnifications and calibrations

namespace {

// The cameras that offer the predefined magnifications.
bool offersPredefined(const QString &device)
{
    static const QStringList cameras{QStringLiteral("Vevidad 5MP Cam"), QStringLiteral("Varnoke 5MP Cam"),
                                     QStringLiteral("Vevidad USB3.0 5MP CAM"), QStringLiteral("Varnoke USB3.0 CAM"),
                                     QStringLiteral("Brelvanta USB3.0 QV")};
    return cameras.contains(device);
}

int storedUnitType()
{
    SettingsFile settings;
    return settings.value(QStringLiteral("Unit Type"), 0).toInt();
}

} // namespace

void BrelvantaMainWindow::ensureStatusLabels()
{
    for (QLabel **label : {&instructionLabel, &calibrationLabel, &magnificationLabel})
        if (!*label)
            *label = new QLabel;
}

void BrelvantaMainWindow::setDefCalibration(int &width)
{
    const int reference = MagnificationTable::referenceWidth(width);
    if (reference == 0)
        return;
    magnificationGroup->setEnabled(true);
    ui->menuMagnifications->setEnabled(true);
    const int unitType = storedUnitType();
    if (defaultCalibrationPending) {
        calibrationValues->insert(0, 1.0);
        calibrationUnits->insert(0, QStringLiteral("pixels"));
        for (int i = 1; i < MagnificationTable::predefinedCount; ++i) {
            const ImageCalibration entry = MagnificationTable::predefined(i, unitType, reference);
            calibrationValues->insert(i, entry.calibration);
            calibrationUnits->insert(i, entry.unit);
        }
        defaultCalibrationPending = false;
    } else {
        for (int i = 1; i < MagnificationTable::predefinedCount && i < calibrationValues->size(); ++i) {
            const ImageCalibration entry = MagnificationTable::predefined(i, unitType, reference);
            (*calibrationValues)[i] = entry.calibration;
            (*calibrationUnits)[i] = entry.unit;
        }
    }
}

void BrelvantaMainWindow::setCalibration(QAction *entry)
{
    if (!entry)
        return;
    const int d = entry->data().toInt();
    const QList<QAction *> actions = magnificationGroup->actions();
    if (calibrationValues->isEmpty() || d < 0 || d >= calibrationValues->size() || d >= calibrationUnits->size()
        || d >= actions.size() || frameWidth <= 0)
        return;
    const QString name = actions.at(d)->text();
    const bool headConnected = cameraHeadPresent || cameraControlsEnabled;
    double c = calibrationValues->at(d);
    if (d >= MagnificationTable::predefinedCount && !(MagnificationTable::isCameraModel(name) && headConnected))
        c = MagnificationTable::atFrameWidth(c, frameWidth);
    QString unit = calibrationUnits->at(d);
    if (!MagnificationTable::usable(c)) {
        c = 1.0;
        unit = QStringLiteral("pixels");
    }
    const bool changed = c != sceneData.calibration || unit != sceneData.unit;
    sceneData.calibration = c;
    sceneData.unit = unit;

    ensureStatusLabels();
    if (unit == QLatin1String("pixels")) {
        calibrationLabel->setText(tr("Calibrated Pixel Size: Uncalibrated"));
        sceneData.calibrated = false;
    } else {
        calibrationLabel->setText(tr("Calibrated Pixel Size: ") + QString::number(c, 'f', 6) + QLatin1Char(' ')
                                  + BrelvantaItemsGroup::displayUnit(unit));
        sceneData.calibrated = true;
    }
    magnificationLabel->setText(tr("Magnification: ") + name);
    magnificationName = name;

    // Items drawn before the change are measured in the calibration now in force.
    if (changed)
        recalibrateItems();
    foregroundFunctions();
    sceneData.previousCalibration = c;
    sceneData.magnificationIndex = d;

    const bool predefinedOffered = offersPredefined(captureDeviceName);
    for (int i = 1; i < MagnificationTable::predefinedCount && i < actions.size(); ++i)
        actions.at(i)->setVisible(predefinedOffered);
    if (!actions.isEmpty())
        actions.first()->setVisible(true);
    toolPanel->calibrationsButton->setVisible(predefinedOffered);
    updateMagnificationButtonText();
}

void BrelvantaMainWindow::recalibrateItems()
{
    if (measurementScene)
        measurementScene->calibrateValues();
    if (currentScene && currentScene != measurementScene)
        currentScene->calibrateValues();
}

void BrelvantaMainWindow::checkUnitType(QString &unit, double &value)
{
    MagnificationTable::convert(storedUnitType(), unit, value);
}

void BrelvantaMainWindow::convertDefinedMag()
{
    const int first = defaultCalibrationPending ? 0 : MagnificationTable::predefinedCount;
    for (int i = first; i < calibrationValues->size() && i < calibrationUnits->size(); ++i)
        checkUnitType((*calibrationUnits)[i], (*calibrationValues)[i]);
}

void BrelvantaMainWindow::changePinCali(double factor)
{
    for (double &value : *calibrationValues)
        value *= factor;
}

void BrelvantaMainWindow::changeUnitType()
{
    const double before = sceneData.calibration;
    sceneData.unitType = storedUnitType();
    int width = referenceFrameWidth;
    setDefCalibration(width);
    convertDefinedMag();
    if (imageMode != 2 && magnificationGroup->checkedAction())
        setCalibration(magnificationGroup->checkedAction());
    checkUnitType(sceneData.unit, sceneData.calibration);
    sceneData.previousCalibration = before;
    if (currentScene) {
        currentScene->unitChangedHook();
        currentScene->calibrateValues();
    }
    if (measurementScene && currentScene != measurementScene)
        measurementScene->calibrateValues();
    magnificationGroup->setEnabled(imageMode == 0);
    ui->menuMagnifications->setEnabled(imageMode == 0);
    foregroundFunctions();
}

void BrelvantaMainWindow::foregroundFunctions()
{
    if (offersPredefined(captureDeviceName))
        updateMagnificationButtonText();
    if (!currentScene)
        return;
    if (ui->actionRuler->isChecked()) {
        currentScene->deleteRuler();
        currentScene->createRuler();
    }
    if (ui->actionRectangle->isChecked() && currentScene->isRectangleShown()) {
        currentScene->deleteRectangle();
        rectangleItemClicked();
    }
    if (ui->actionGrid->isChecked()) {
        currentScene->hideGrid();
        currentScene->update();
        gridButtonClicked();
    }
    if (ui->actionCross->isChecked()) {
        currentScene->hideCrossHair();
        crossHairClicked();
    }
    if (ui->actionMeasurement_Display->isChecked()) {
        currentScene->removeMeasurementLine();
        currentScene->displayMeasurementLine();
    }
    currentScene->update();
}

void BrelvantaMainWindow::updateMagnificationButtonText()
{
    const QList<QAction *> actions = magnificationGroup->actions();
    QString caption = MagnificationTable::captions().first();
    for (int i = 1; i < MagnificationTable::predefinedCount && i < actions.size(); ++i) {
        if (actions.at(i)->isChecked()) {
            caption = MagnificationTable::captions().at(i);
            break;
        }
    }
    toolPanel->calibrationsButton->setText(caption);
}

void BrelvantaMainWindow::onlyShowCalibrations(QList<int>, int fallback)
{
    SettingsFile settings;
    const QString key = productName + QStringLiteral("/Current Mag");
    const int index = settings.contains(key) ? settings.value(key).toInt() : fallback;
    const QList<QAction *> actions = magnificationGroup->actions();
    if (index < 0 || index >= actions.size())
        return;
    setCalibration(actions.at(index));
    actions.at(index)->setChecked(true);
}

void BrelvantaMainWindow::displayMagnificationMenu()
{
    changeCursor(true);
    delete magnificationPopup;
    magnificationPopup = new QMenu;
    magnificationPopup->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    auto *buttons = new QButtonGroup(holder);
    buttons->setExclusive(true);
    QFont font(QStringLiteral("Verdana"), 9);
    font.setBold(true);
    const char *const tips[] = {QT_TR_NOOP("Predefined 300x"), QT_TR_NOOP("Predefined 200x"),
                                QT_TR_NOOP("Predefined 100x"), QT_TR_NOOP("Predefined 50x"),
                                QT_TR_NOOP("Predefined 30x"),  QT_TR_NOOP("Predefined 20x")};
    for (int i = 1; i < MagnificationTable::predefinedCount; ++i) {
        auto *button = new QToolButton(holder);
        const QString name = MagnificationTable::captions().at(i);
        button->setObjectName(name);
        button->setText(name.toLower());
        button->setToolTip(tr(tips[i - 1]));
        button->setCheckable(true);
        button->setFixedSize(41, 41);
        button->setIconSize(QSize(35, 35));
        button->setFont(font);
        button->setStyleSheet(QStringLiteral(
            "QToolButton:!checked{background:#5097b5; border-radius:7px;border:1px solid #5097b5;color:white;} "
            "QToolButton:hover{ background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;color:black;}  "
            "QToolButton:checked{ background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;color:black;}"));
        buttons->addButton(button);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, &BrelvantaMainWindow::settingPreMagnification);
    }
    auto *widgetAction = new QWidgetAction(magnificationPopup);
    widgetAction->setDefaultWidget(holder);
    magnificationPopup->addAction(widgetAction);
    magnificationPopup->popup(QCursor::pos() - QPoint(400, 20));
}

void BrelvantaMainWindow::settingPreMagnification()
{
    const QObject *button = sender();
    if (!button)
        return;
    const int index = MagnificationTable::captions().indexOf(button->objectName());
    if (index < 1)
        return;
    int width = frameWidth;
    setDefCalibration(width);
    if (magnificationPopup)
        magnificationPopup->hide();
    QAction *entry = magnificationGroup->actions().value(index);
    if (!entry)
        return;
    setCalibration(entry);
    entry->setChecked(true);
    toolPanel->calibrationsButton->setText(button->objectName());
}

void BrelvantaMainWindow::rightClickMag(QMouseEvent *event)
{
    QMenu menu;
    const QList<QAction *> actions = magnificationGroup->actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (i == MagnificationTable::predefinedCount)
            menu.addSeparator();
        menu.addAction(actions.at(i));
    }
    if (event)
        menu.exec(event->globalPos());
}

void BrelvantaMainWindow::openMagnification()
{
    const bool headConnected = cameraHeadPresent || cameraControlsEnabled;
    if (headConnected) {
        const double f = cameraMagnificationFactor() - 1;
        magnificationForm->label->setText(f != 0 ? tr("Standard Calibration of 1  mm is adjusted by \n")
                                                       + QString::number(f, 'G', 2) + QStringLiteral(" mm")
                                                       + tr(" for current calibration.")
                                                 : QString());
        magnificationForm->resetErrorButton->show();
        magnificationForm->label_3->setText(tr("Current Magnification:") + magFactorText);
    } else {
        magnificationForm->label_3->clear();
        magnificationForm->label->clear();
        magnificationForm->resetErrorButton->hide();
    }
    if (ui->actionRectangle->isChecked()) {
        if (currentScene && currentScene->isRectangleShown())
            currentScene->deleteRectangle();
        ui->actionRectangle->setChecked(false);
    }

    // Each row keeps its entry's index: rows skip the entries named "Empty".
    magnificationForm->listWidget->clear();
    const QList<QAction *> actions = magnificationGroup->actions();
    for (int i = MagnificationTable::predefinedCount; i < actions.size(); ++i) {
        if (actions.at(i)->text() == tr("Empty"))
            continue;
        auto *row = new QListWidgetItem(actions.at(i)->text(), magnificationForm->listWidget);
        row->setData(Qt::UserRole, i);
        if (i == sceneData.magnificationIndex)
            magnificationForm->listWidget->setCurrentItem(row);
    }
    magnificationDialog->move(300, 300);
    if (Prompt::exec(*magnificationDialog) != QDialog::Accepted)
        return;
    QListWidgetItem *row = magnificationForm->listWidget->currentItem();
    QAction *entry = row ? magnificationGroup->actions().value(row->data(Qt::UserRole).toInt()) : nullptr;
    if (!entry)
        return;
    sceneData.magnificationIndex = entry->data().toInt();
    entry->setChecked(true);
    setCalibration(entry);
}

void BrelvantaMainWindow::addNewCalibration()
{
    bool ok = false;
    const QString name = Prompt::text(this, tr("Magnification"), tr("Enter magnification"), QLineEdit::Normal,
                                      QStringLiteral("x"), &ok);
    if (!ok)
        return;
    const QList<QAction *> actions = magnificationGroup->actions();
    for (QAction *action : actions) {
        if (action->text() == name) {
            Prompt::information(nullptr, QString(),
                                tr("A magnification with that name already exists, choose a different name."));
            return;
        }
    }
    // The predefined entries come first, whether or not a frame width filled them yet.
    if (defaultCalibrationPending) {
        int width = 1920;
        setDefCalibration(width);
    }
    auto *action = new QAction(name, this);
    action->setCheckable(true);
    action->setData(actions.size());
    magnificationGroup->addAction(action);
    ui->menuMagnifications->addAction(action);
    auto *row = new QListWidgetItem(name, magnificationForm->listWidget);
    row->setData(Qt::UserRole, actions.size());
    calibrationValues->append(1.0);
    calibrationUnits->append(QStringLiteral("pixels"));
    sceneData.magnificationIndex = actions.size();
    action->setChecked(true);
    setCalibration(action);
    calibrationClicked();
}

void BrelvantaMainWindow::removeCalibration()
{
    QListWidgetItem *row = magnificationForm->listWidget->currentItem();
    if (!row)
        return;
    const int i = row->data(Qt::UserRole).toInt();
    QList<QAction *> actions = magnificationGroup->actions();
    if (i >= MagnificationTable::predefinedCount && i < actions.size() && actions.at(i)->text() == row->text()) {
        QAction *removed = actions.takeAt(i);
        ui->menuMagnifications->removeAction(removed);
        magnificationGroup->removeAction(removed);
        delete removed;
        if (i < calibrationValues->size())
            calibrationValues->removeAt(i);
        if (i < calibrationUnits->size())
            calibrationUnits->removeAt(i);
        for (int n = i; n < actions.size(); ++n)
            actions.at(n)->setData(n);
        for (int r = 0; r < magnificationForm->listWidget->count(); ++r) {
            QListWidgetItem *other = magnificationForm->listWidget->item(r);
            const int entry = other->data(Qt::UserRole).toInt();
            if (entry > i)
                other->setData(Qt::UserRole, entry - 1);
        }
        if (i == sceneData.magnificationIndex) {
            actions.first()->setChecked(true);
            setCalibration(actions.first());
            sceneData.magnificationIndex = 0;
        } else if (sceneData.magnificationIndex > i) {
            --sceneData.magnificationIndex;
        }
    }
    delete row;
}

void BrelvantaMainWindow::calibratedSelectedMagnification()
{
    QListWidgetItem *row = magnificationForm->listWidget->currentItem();
    QAction *entry = row ? magnificationGroup->actions().value(row->data(Qt::UserRole).toInt()) : nullptr;
    if (!entry)
        return;
    sceneData.magnificationIndex = entry->data().toInt();
    entry->setChecked(true);
    setCalibration(entry);
    calibrationClicked();
}

// ---------------------------------------------------------------------------
// Calibration by a known distance

void BrelvantaMainWindow::calibrationClicked()
{
    qDebug() << "BrelvantaMainWindow::calibrationClicked";
    pauseVideo();
    magnificationDialog->close();
    if (ui->actionRuler->isChecked())
        crossHairRulerClicked();
    if (ui->actionRectangle->isChecked())
        rectangleItemClicked();
    if (ui->actionGrid->isChecked())
        gridButtonClicked();
    if (ui->actionCross->isChecked())
        crossHairClicked();
    if (measurementTypeGroup)
        for (QAction *action : measurementTypeGroup->actions())
            action->setEnabled(false);
    ensureStatusLabels();
    instructionLabel->setText(tr("Draw a line and enter the actual distance to calibrate."));
    measurementScene->showCalibrationDialog();
}

void BrelvantaMainWindow::calibrateDone(bool accepted)
{
    qDebug() << "BrelvantaMainWindow::calibrateDone" << accepted;
    ensureStatusLabels();
    if (accepted) {
        const double c = sceneData.calibration;
        const int i = sceneData.magnificationIndex;
        sceneData.calibrated = true;
        // Only the user's own entries take the new calibration; a predefined
        // or camera-model entry would read it back in another pixel size.
        const QString name = magnificationGroup->actions().value(i) ? magnificationGroup->actions().at(i)->text()
                                                                    : QString();
        const bool cameraModel = MagnificationTable::isCameraModel(name) && (cameraHeadPresent || cameraControlsEnabled);
        if (!defaultCalibrationPending && i >= MagnificationTable::predefinedCount && !cameraModel
            && i < calibrationValues->size() && i < calibrationUnits->size()) {
            (*calibrationValues)[i] = MagnificationTable::normalised(c, frameWidth > 0 ? frameWidth
                                                                                       : MagnificationTable::normalWidth);
            (*calibrationUnits)[i] = sceneData.unit;
        }
        calibrationLabel->setText(tr("Calibrated Pixel Size: ") + QString::number(c, 'f', 6) + QLatin1Char(' ')
                                  + BrelvantaItemsGroup::displayUnit(sceneData.unit));
        sceneData.previousCalibration = c;
        sceneData.saved = true;
    }
    if (measurementTypeGroup)
        for (QAction *action : measurementTypeGroup->actions())
            action->setEnabled(true);
    ui->actionCalibrate->setChecked(false);
    ui->actionSelect->setChecked(true);
    mouseSelectCursor();
    if (accepted) {
        foregroundFunctions();
        updateAutoCalibrationError();
    }
    playVideo();
}

// ---------------------------------------------------------------------------
// Select mode and the tool-panel buttons

QAction *BrelvantaMainWindow::measurementToolAction(int code) const
{
    switch (code) {
    case 3: return ui->actionsimple_line;
    case 4: return ui->actionLine;
    case 6: return ui->actionCircle3Points;
    case 7: return ui->actionCircleByRad;
    case 8: return ui->actionConcentricCircle3Point;
    case 9: return ui->actionConcentricCircleByRadius;
    case 11: return ui->actionAngle2Lines;
    case 12: return ui->actionAngle3Points;
    case 13: return ui->actionCurve;
    case 14: return ui->actionFreeForm;
    case 15: return ui->actionPolygon;
    case 16: return ui->actionFree_Line;
    default: return nullptr;
    }
}

QAction *BrelvantaMainWindow::overlayAction(int code) const
{
    const QList<QAction *> actions{ui->actionCross, ui->actionRectangle, ui->actionGrid, ui->actionRuler,
                                   ui->actionMeasurement_Display, ui->actionInfo};
    return actions.value(code);
}

QAction *BrelvantaMainWindow::annotationAction(int code) const
{
    const QList<QAction *> actions{ui->actionAnnotationLine, ui->actionCount, ui->actionArrow_Drawing,
                                   ui->actionCircle_Drawing};
    return actions.value(code);
}

void BrelvantaMainWindow::disconnectLineAction()
{
    qDebug() << "BrelvantaMainWindow::disconnectLineAction";
    if (QAction *action = measurementToolAction(toolButtonAction))
        toolPanel->measurementButton->removeAction(action);
}

void BrelvantaMainWindow::setMeasurementToolAction()
{
    QAction *action = measurementToolAction(toolButtonAction);
    toolPanel->measurementButton->setDefaultAction(action ? action : ui->actionLine);
}

void BrelvantaMainWindow::mouseSelectCursor()
{
    qDebug() << "BrelvantaMainWindow::mouseSelectCursor";
    ensureStatusLabels();
    instructionLabel->setText(tr("Select an item by left mouse button."));
    sceneData.lastChosenTool = IDLE_ACTION;
    sceneData.currentTool = IDLE_ACTION;
    sceneData.concentric = false;
    qDebug() << "BrelvantaMainWindow::mouseSelectCursor"
             << "end";
}

void BrelvantaMainWindow::changeCursor(bool select)
{
    if (select && imageMode != 0) {
        uncheckCapillaryCategoryButtons();
        ui->actionSelect->setChecked(true);
        ui->SelectButton->setChecked(true);
        imageView->setCursor(Qt::ArrowCursor);
        mouseSelectCursor();
        annotationArmed = false;
    } else if (!select && imageMode != 0) {
        ui->actionSelect->setChecked(false);
        ui->SelectButton->setChecked(false);
        imageView->setCursor(Qt::CrossCursor);
        if (sceneData.currentTool != COUNT_ACTION)
            uncheckCapillaryCategoryButtons();
    } else if (select) {
        // A finished item ends its command in the live view as well.
        mouseSelectCursor();
        annotationArmed = false;
    }
    disconnectLineAction();
    setMeasurementToolAction();
}

void BrelvantaMainWindow::changedMeasurementType(QAction *)
{
    if (currentScene)
        currentScene->clearSelectedItems();
}

void BrelvantaMainWindow::enableCross(bool on)
{
    qDebug() << "BrelvantaMainWindow::enableCross";
    if (!currentScene || currentScene->isCrossHairShown() == on)
        return;
    ui->actionCross->toggle();
    crossHairClicked();
}

void BrelvantaMainWindow::imageInfoClicked()
{
    qDebug() << "BrelvantaMainWindow::imageInfoClicked";
    if (imageMode != 0 && currentScene) {
        if (currentScene->imageInfoShown) {
            currentScene->removeImageInfo();
            currentScene->imageInfoShown = false;
        } else {
            currentScene->showImageInfo();
            currentScene->imageInfoShown = true;
        }
    } else {
        ui->actionInfo->setChecked(false);
    }
    disconnectOverlayAction();
    overlayButtonAction = 5;
    toolPanel->overlayButton->setDefaultAction(ui->actionInfo);
}

// ---------------------------------------------------------------------------
// Label font and colours

void BrelvantaMainWindow::openColorDialogFont()
{
    qDebug() << "BrelvantaMainWindow::openColorDialogFont";
    if (!fontDialog)
        fontDialog = new CustomizeFont(sceneData.labelFont, sceneData.labelBrush.color());
    if (Prompt::exec(*fontDialog) != QDialog::Accepted)
        return;
    fontDialog->setWindowFlags(Qt::WindowStaysOnTopHint);
    qDebug() << "BrelvantaMainWindow::openColorDialogFont"
             << "Accepted!";
    QFont font;
    QColor color;
    bool background = true;
    fontDialog->getFont(font, color, background);
    sceneData.labelFont = font;
    sceneData.labelBrush = QBrush(color, Qt::SolidPattern);
    if (currentScene) {
        currentScene->setItemBrush(sceneData.labelBrush);
        currentScene->setItemFont(font);
        currentScene->setBackgroundVisibility(background);
    }
    qDebug() << font.family();
    changeColorOfFontIcon(color);
}

void BrelvantaMainWindow::changeColorOfFontIcon(QColor)
{
    qDebug() << "BrelvantaMainWindow::changeColorOfFontIcon";
}

void BrelvantaMainWindow::openColorDialogItem()
{
    qDebug() << "BrelvantaMainWindow::openColorDialogItem";
    itemColorDialog->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    itemColorDialog->setWindowFlags(Qt::WindowStaysOnTopHint);
    itemColorDialog->setCurrentColor(sceneData.itemColor);
    // An accepted colour arrives through colorSelected.
    Prompt::exec(*itemColorDialog);
}

void BrelvantaMainWindow::changeColorOfItem(QColor color)
{
    qDebug() << "BrelvantaMainWindow::changeColorOfItem";
    sceneData.itemColor = color;
    if (currentScene)
        currentScene->updateItemColor(color);
}

// ---------------------------------------------------------------------------
// Lens-distortion correction of the live picture

void BrelvantaMainWindow::setLensCorrection(bool on)
{
    qDebug() << "BrelvantaMainWindow::setLensCorrection" << on;
    QToolButton *button = toolPanel->distortionButton;
    if (!on) {
        // stand-in: the video handler's live correction switch arrives with
        // the camera layer; until then there is nothing to switch off.
        button->setChecked(false);
        return;
    }
    if (!videoRunning || !videoHandler) {
        button->setChecked(false);
        return;
    }
    if (!cameraHeadPresent && !cameraControlsEnabled) {
        Prompt::warning(this, tr("Error!"), tr("Turn on Camera controls to calibrate the camera!"));
        button->setChecked(false);
        return;
    }
    // stand-in: switching the live correction off and on again goes through
    // the video handler once the camera layer provides it; the calibration
    // itself is the camera layer's checkLensCorrection.
    const bool corrected = calibrateCamera();
    button->setChecked(corrected);
    if (!corrected)
        Prompt::warning(this, tr("Error!"), tr("The lens correction could not be switched on."));
}

bool BrelvantaMainWindow::calibrateCamera()
{
    qDebug() << "BrelvantaMainWindow::calibrateCamera";
    QImage picture;
    const bool live = imageMode == 0;
    if (!live) {
        picture = measurementScene->backgroundImage;
    } else if (videoHandler) {
        // stand-in: the frame on display comes from the video view once the
        // camera layer provides it.
        videoHandler->stopTracking();
    }
    QMessageBox wait(QMessageBox::NoIcon, QString(), QStringLiteral("Please wait while the calibration is in progress.."),
                     QMessageBox::NoButton, nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    wait.setWindowIcon(windowIcon());
    wait.setModal(false);
    wait.show();
    QCoreApplication::processEvents();
    const bool result = (cameraHeadPresent || cameraControlsEnabled) && checkLensCorrection(&picture, true);
    if (live && videoHandler)
        videoHandler->startTracking();
    wait.hide();
    return result;
}

// ---------------------------------------------------------------------------
// Auxiliary windows. Their classes are reached through their meta-objects:
// a signal a window does not declare is simply not connected, and a call of
// a slot it does not declare does nothing.

namespace {

void invokeOn(QWidget *window, const char *member, QGenericArgument first = QGenericArgument(),
              QGenericArgument second = QGenericArgument(), QGenericArgument third = QGenericArgument())
{
    if (window)
        QMetaObject::invokeMethod(window, member, Qt::DirectConnection, first, second, third);
}

} // namespace

AuxiliaryWindowsOpen BrelvantaMainWindow::auxiliaryWindowsOpen() const
{
    AuxiliaryWindowsOpen open;
    open.compare = compareWindowOpen;
    open.overlay = overlayWindowOpen;
    open.liveComparison = liveCompareWindowOpen;
    open.dxf = dxfWindowOpen;
    return open;
}

QWidget *BrelvantaMainWindow::createAuxiliaryWindow(AuxiliaryWindowKind kind)
{
    QWidget *window = AuxiliaryWindowFactory::instance()->create(kind, this, sceneData.calibration, sceneData.unit);
    if (window)
        return window;
    QString text;
    switch (kind) {
    case AuxiliaryWindowKind::Compare:
        text = tr("The image comparison window is not available yet.");
        break;
    case AuxiliaryWindowKind::Overlay:
        text = tr("The overlay window is not available yet.");
        break;
    case AuxiliaryWindowKind::LiveComparison:
        text = tr("The live comparison window is not available yet.");
        break;
    case AuxiliaryWindowKind::Dxf:
        text = tr("The DXF window is not available yet.");
        break;
    }
    Prompt::information(this, productName, text);
    return nullptr;
}

void BrelvantaMainWindow::connectAuxiliaryWindow(QWidget *window, const char *signal, const char *slot)
{
    // SIGNAL() puts a code character in front of the signature.
    const QByteArray signature = QMetaObject::normalizedSignature(signal + 1);
    if (window->metaObject()->indexOfSignal(signature.constData()) >= 0)
        connect(window, signal, this, slot);
}

void BrelvantaMainWindow::showAuxiliaryWindow(QWidget *window)
{
    window->setWindowFlags(Qt::Window);
    window->setWindowIcon(windowIcon());
    window->show();
}

void BrelvantaMainWindow::applyCentralGeometry(QWidget *window)
{
    window->setGeometry(ui->centralwidget->geometry());
}

// The window asked for its own end from its close handler: it goes once
// control has returned from there.
void BrelvantaMainWindow::deleteAuxiliaryWindow(QWidget *&window)
{
    if (window) {
        window->hide();
        window->deleteLater();
    }
    window = nullptr;
}

void BrelvantaMainWindow::setChildButtonsEnabled(QWidget *widget, bool enabled)
{
    if (!widget)
        return;
    const QList<QAbstractButton *> buttons = widget->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        button->setEnabled(enabled);
}

void BrelvantaMainWindow::showCompareWindow()
{
    qDebug() << "BrelvantaMainWindow::showCompareWindow";
    if (auxiliaryWindowsOpen().any())
        return;
    QWidget *window = createAuxiliaryWindow(AuxiliaryWindowKind::Compare);
    if (!window)
        return;
    compareWindow = window;
    connectAuxiliaryWindow(window, SIGNAL(destroySignal()), SLOT(destroyCompareWindow()));
    connectAuxiliaryWindow(window, SIGNAL(itemDroppedSignal()), SLOT(generateDropData()));
    connectAuxiliaryWindow(window, SIGNAL(saveImage(QImage)), SLOT(saveOverlayImage(QImage)));
    compareWindowOpen = true;
    showAuxiliaryWindow(window);
    applyCentralGeometry(window);
}

void BrelvantaMainWindow::showOverlayWindow()
{
    qDebug() << "BrelvantaMainWindow::showOverlayWindow";
    if (auxiliaryWindowsOpen().any())
        return;
    QWidget *window = createAuxiliaryWindow(AuxiliaryWindowKind::Overlay);
    if (!window)
        return;
    playVideo();
    overlayWindow = window;
    window->setWindowTitle(tr("Interval Display"));
    connectAuxiliaryWindow(window, SIGNAL(destroySignal()), SLOT(destroyOverlayWindow()));
    connectAuxiliaryWindow(window, SIGNAL(itemDroppedSignal()), SLOT(generateDropData()));
    connectAuxiliaryWindow(window, SIGNAL(saveOverlay(QImage)), SLOT(saveOverlayImage(QImage)));
    overlayWindowOpen = true;
    showAuxiliaryWindow(window);
    overlayLiveEnabled();
    applyCentralGeometry(window);
}

void BrelvantaMainWindow::showCompareLiveWindow()
{
    qDebug() << "BrelvantaMainWindow::showCompareLiveWindow";
    if (auxiliaryWindowsOpen().any() || !videoRunning)
        return;
    if (!exitOk())
        return;
    if (!videoHandler || videoHandler->getFrameWidth() < 10)
        return;
    QWidget *window = createAuxiliaryWindow(AuxiliaryWindowKind::LiveComparison);
    if (!window)
        return;
    liveCompareWindow = window;
    const QRect central = ui->centralwidget->geometry();

    fullView();
    menuBar()->hide();
    ui->actionOpen->setEnabled(false);
    playVideo();
    ui->actionCompare_Image->setEnabled(false);

    const QList<QAction *> actions{ui->actionPlay, ui->actionSnap, ui->actionCross,
                                   ui->actionRectangle, ui->actionGrid, ui->actionRuler};
    invokeOn(window, "setToolBarActions", Q_ARG(QList<QAction *>, actions));

    connectAuxiliaryWindow(window, SIGNAL(destroySignal()), SLOT(destroyCompareLiveWindow()));
    connectAuxiliaryWindow(window, SIGNAL(spaceSignal()), SLOT(playPauseVideoSwitch()));
    connectAuxiliaryWindow(window, SIGNAL(itemDroppedSignal()), SLOT(generateDropData()));
    connectAuxiliaryWindow(window, SIGNAL(captureImageWithMeasurements()), SLOT(saveImageClicked()));
    connectAuxiliaryWindow(window, SIGNAL(captureImageWithoutMeasurements()), SLOT(captureImageClicked()));
    window->setWindowFlags(Qt::Window);
    window->setWindowIcon(windowIcon());

    // The live view moves into the window for as long as it is open.
    QWidget *liveView = liveScrollArea->takeWidget();
    invokeOn(window, "attachLiveImage", Q_ARG(QWidget *, liveView), Q_ARG(int, videoHandler->getFrameWidth()),
             Q_ARG(int, videoHandler->getFrameHeight()));

    // The central area's width, at its minimum height, centred a little
    // above the middle of the screen.
    window->setGeometry(central.left(), central.top(), central.width(), 0);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().height() : 0;
    window->setGeometry(central.left(), screenHeight / 2 - window->height() / 2 - 30, central.width(),
                        window->height());

    window->repaint();
    liveCompareWindowOpen = true;
    window->show();
}

void BrelvantaMainWindow::showDXFWindow()
{
    qDebug() << "BrelvantaMainWindow::showDXFWindow";
    if (auxiliaryWindowsOpen().any())
        return;
    QWidget *window = createAuxiliaryWindow(AuxiliaryWindowKind::Dxf);
    if (!window)
        return;
    playVideo();
    // No button of the main window works while the DXF window is open.
    setChildButtonsEnabled(this, false);
    dxfWindow = window;
    window->setWindowTitle(tr("DXF Edit and Overlay"));
    placeCameraControlsPanel(true);
    connectAuxiliaryWindow(window, SIGNAL(destroySignal()), SLOT(destroyDXFOverlayWindow()));
    connectAuxiliaryWindow(window, SIGNAL(saveDXFOverlayImage(QImage)), SLOT(saveOverlayImage(QImage)));
    if (window->metaObject()->indexOfSignal("cameraControlsClicked()") >= 0) {
        auto *relay = new AuxiliarySignalRelay(window);
        connect(window, SIGNAL(cameraControlsClicked()), relay, SLOT(forward()));
        connect(relay, &AuxiliarySignalRelay::forwarded, this, [this] { openCameraSettings(); });
    }
    dxfWindowOpen = true;
    showAuxiliaryWindow(window);
    dxfLiveEnabled();
    applyCentralGeometry(window);
}

void BrelvantaMainWindow::destroyCompareWindow()
{
    qDebug() << "BrelvantaMainWindow::destroyCompareWindow";
    if (!compareWindowOpen)
        return;
    compareWindowOpen = false;
    deleteAuxiliaryWindow(compareWindow);
    pauseVideo();
}

void BrelvantaMainWindow::destroyOverlayWindow()
{
    qDebug() << "BrelvantaMainWindow::destroyOverlayWindow";
    if (!overlayWindowOpen)
        return;
    overlayLiveDisabled();
    overlayWindowOpen = false;
    deleteAuxiliaryWindow(overlayWindow);
    pauseVideo();
}

void BrelvantaMainWindow::destroyCompareLiveWindow()
{
    qDebug() << "BrelvantaMainWindow::destroyCompareLiveWindow";
    if (!liveCompareWindowOpen)
        return;
    ui->actionCompare_Image->setEnabled(true);
    imageScrollArea->hide();
    liveScrollArea->show();
    menuBar()->show();
    ui->actionOpen->setEnabled(true);
    if (videoView && liveScrollArea->widget() != videoView)
        liveScrollArea->setWidget(videoView);
    liveCompareWindowOpen = false;
    deleteAuxiliaryWindow(liveCompareWindow);
    playVideo();
    zoomFit();
}

void BrelvantaMainWindow::destroyDXFOverlayWindow()
{
    qDebug() << "BrelvantaMainWindow::destroyDXFOverlayWindow";
    if (!dxfWindowOpen)
        return;
    dxfLiveDisabled();
    dxfWindowOpen = false;
    if (dxfWindow) {
        dxfWindow->hide();
        invokeOn(dxfWindow, "addPresetWidget", Q_ARG(QWidget *, nullptr), Q_ARG(bool, false));
    }
    placeCameraControlsPanel(false);
    if (dxfWindow)
        disconnect(dxfWindow, nullptr, this, nullptr);
    deleteAuxiliaryWindow(dxfWindow);
    setChildButtonsEnabled(this, true);
    pauseVideo();
    takeOverDxfGraticule();
}

// The DXF window may leave a graticule for the main window; it is taken over once.
void BrelvantaMainWindow::takeOverDxfGraticule()
{
    QImage image;
    {
        SettingsFile settings(QStringLiteral("DEV Idododoze"));
        if (!settings.value(QStringLiteral("Graticule"), false).toBool())
            return;
        image = settings.value(QStringLiteral("Graticule Image")).value<QImage>();
        if (image.isNull())
            return;
        settings.setValue(QStringLiteral("Graticule"), false);
    }
    graticulePixmap = QPixmap::fromImage(image);
    if (graticulePixmap.isNull())
        return;
    const QSizeF sceneSize = currentScene ? currentScene->sceneRect().size() : QSizeF();
    if (QSizeF(graticulePixmap.size()) == sceneSize) {
        {
            const QSignalBlocker blocker(ui->actionGraticule);
            ui->actionGraticule->setChecked(true);
        }
        graticuleShown = true;
        fullScreenView();
        return;
    }
    Prompt::warning(this, tr("Error"),
                    tr("The loaded image need to have the same size as live image ") + QLatin1Char('(') +
                        QString::number(sceneSize.width()) + QLatin1Char('x') + QString::number(sceneSize.height()) +
                        QLatin1Char(')') + QStringLiteral("The image size is ") + QString::number(image.width()));
    ui->actionGraticule->setChecked(false);
}

void BrelvantaMainWindow::generateDropData()
{
    QListWidgetItem *item = picturesWidget ? picturesWidget->currentItem() : nullptr;
    if (!item)
        return;
    const QString path = currentFolder + item->text();
    const QList<QPair<bool, QWidget *>> windows{{compareWindowOpen, compareWindow},
                                                {liveCompareWindowOpen, liveCompareWindow},
                                                {overlayWindowOpen, overlayWindow},
                                                {dxfWindowOpen, dxfWindow}};
    for (const auto &window : windows) {
        if (window.first)
            invokeOn(window.second, "setFilePath", Q_ARG(QString, path));
    }
}

// ---------------------------------------------------------------------------
// Report, audio notes, adjustments and the capture device

void BrelvantaMainWindow::simpleReport()
{
    qDebug() << "BrelvantaMainWindow::simpleReport";
    // A report being written is never thrown away: its window comes forward.
    if (!reportWindow)
        reportWindow = new ReportAttributes;
    reportWindow->show();
    reportWindow->raise();
    reportWindow->activateWindow();
}

void BrelvantaMainWindow::recordAudio(bool on)
{
    qDebug() << "BrelvantaMainWindow::recordAudio" << on;
    VereviduZiveziv *button = captureBar->recordAudioButton;
    {
        const QSignalBlocker blocker(button);
        button->setChecked(on);
    }
    if (on) {
        if (audioRecorder)
            return;
        audioRecorder = new AudioInput(currentFolder);
        // Direct: the note is reported from inside stopRecording, before the recorder goes.
        connect(audioRecorder, &AudioInput::recordingDone, this, &BrelvantaMainWindow::saveAudio,
                Qt::DirectConnection);
        button->setIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/Stop2.png")));
        button->setToolTip(tr("Stop Recording"));
        audioRecorder->startRecording();
        return;
    }
    button->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/Microphone_1W.png")));
    button->setToolTip(tr("Record Audio"));
    if (!audioRecorder)
        return;
    audioRecorder->stopRecording();
    disconnect(audioRecorder, nullptr, this, nullptr);
    delete audioRecorder;
    audioRecorder = nullptr;
}

void BrelvantaMainWindow::openAdjust()
{
    qDebug() << "BrelvantaMainWindow::openAdjust";
    // The adjustment dialogs keep their values per kind of camera.
    int adjustmentType = 0;
    if (offersPredefined(captureDeviceName))
        adjustmentType = 4;
    else if (!toolPanel->cameraControlsButton->isHidden())
        adjustmentType = 3;
    {
        SettingsFile settings;
        settings.setValue(QStringLiteral("ContrastAdjustmenttype"), adjustmentType);
    }
    if (imageMode == 0) {
        if (videoHandler)
            videoHandler->showAdjustment(productName);
    } else {
        imageView->showAdjustment();
    }
}

void BrelvantaMainWindow::claheFunc(bool on)
{
    if (imageMode == 0)
        pauseVideo();
    imageView->setClaheChecked(on);
}

void BrelvantaMainWindow::rightClickCamera(QMouseEvent *event)
{
    qDebug() << "BrelvantaMainWindow::rightClickCamera";
    CaptureKit &kit = CaptureKit::instance();
    captureDeviceCount = kit.listDevices();
    QMenu menu;
    for (int i = 0; i < captureDeviceCount; ++i)
        menu.addAction(kit.deviceName(i));
    const QPoint position = event ? event->globalPos() : QCursor::pos();
    QAction *chosen = Prompt::menu(menu, position);
    if (chosen)
        chooseCaptureDevice(chosen->text());
}

void BrelvantaMainWindow::chooseCaptureDevice(const QString &name)
{
    // Switching the device drops the measurements on display.
    sceneData.saved = true;
    CaptureKit &kit = CaptureKit::instance();
    for (int i = 0; i < captureDeviceCount; ++i) {
        if (kit.deviceName(i) == name)
            deviceIndex = i;
    }
    captureDeviceName = name;
    {
        SettingsFile settings;
        settings.setValue(QStringLiteral("deviceName"), name);
    }
    restartCamera();
}

void BrelvantaMainWindow::refreshDevice()
{
    restartCamera();
}

void BrelvantaMainWindow::setLoading(int percent)
{
    if (!progressBar)
        return;
    if (percent == 100)
        progressBar->setFormat(tr("Loaded data files ") + QStringLiteral("100") + QLatin1Char('%'));
    else
        progressBar->setFormat(tr("Loading data files... ") + QString::number(percent) + QLatin1Char('%'));
    progressBar->setValue(percent);
}

// ---------------------------------------------------------------------------
// Keys and the event filter

void BrelvantaMainWindow::keyPressEvent(QKeyEvent *event)
{
    qDebug() << "BrelvantaMainWindow::keyPressEvent" << event->key();
    QMainWindow::keyPressEvent(event);
    const int key = event->key();
    switch (key) {
    case Qt::Key_Control:
        controlKeyHeld = true;
        return;
    case Qt::Key_Escape:
        if (fullScreen)
            fullScreenView();
        if (graticuleShown) {
            if (graticuleItem)
                graticuleItem->hide();
            ui->actionGraticule->setChecked(false);
            graticuleShown = false;
        }
        mouseSelectCursor();
        ui->actionSelect->setChecked(true);
        statusBar()->show();
        changeCursor(true);
        restoreNormalLayout();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (fullScreen) {
            scrollDown();
            return;
        }
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (fullScreen) {
            scrollUp();
            return;
        }
        break;
    case Qt::Key_Q:
    case Qt::Key_W:
        if (!event->isAutoRepeat() && (cameraHeadPresent || cameraControlsEnabled)) {
            zoomKeyPressTime = ZoomKeyTiming::now();
            return;
        }
        break;
    case Qt::Key_F9:
        captureBar->recordVideoButton->toggle();
        break;
    default:
        break;
    }
    if (key == Qt::Key_Space && !event->isAutoRepeat()) {
        qDebug() << "Space";
        playPauseVideoSwitch();
    }
}

void BrelvantaMainWindow::keyReleaseEvent(QKeyEvent *event)
{
    qDebug() << "BrelvantaMainWindow::keyReleaseEvent";
    QMainWindow::keyReleaseEvent(event);
    const int key = event->key();
    const bool repeated = event->isAutoRepeat();
    const bool headPanel = cameraHeadPresent || cameraControlsEnabled;
    if (key == Qt::Key_Control) {
        controlKeyHeld = false;
    } else if (key == Qt::Key_F11) {
        if (!repeated)
            captureImageClicked();
    } else if (event->matches(QKeySequence::Save) || key == Qt::Key_F10) {
        // Outside full screen the Save action carries these keys.
        if (fullScreen && !repeated)
            saveImageClicked();
    } else if (key == Qt::Key_F12) {
        qDebug() << "BrelvantaMainWindow::keyReleaseEvent";
        automaticallyDetectDevice();
    } else if ((key == Qt::Key_Q || key == Qt::Key_W) && !repeated && headPanel) {
        const bool fast = ZoomKeyTiming::isFast(zoomKeyPressTime, ZoomKeyTiming::now());
        if (key == Qt::Key_Q)
            cameraZoomIn(fast);
        else
            cameraZoomOut(fast);
    }
}

bool BrelvantaMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool contextMenu = type == QEvent::ContextMenu;
    Qt::MouseButton pressed = Qt::NoButton;
    if (type == QEvent::MouseButtonPress)
        pressed = static_cast<QMouseEvent *>(event)->button();

    if (toolPanel && watched == toolPanel->measurementButton && contextMenu) {
        // Back to the simple line.
        mouseSelectCursor();
        changeCursor(true);
        simplelineItemClicked();
        disconnectLineAction();
        setMeasurementToolAction();
        return true;
    }
    if (watched == gridButton && contextMenu) {
        // The grid size is asked again.
        if (gridButton->isChecked() && currentScene) {
            currentScene->hideGrid();
            currentScene->update();
        }
        useStoredGridSize = false;
        gridButtonClicked();
        useStoredGridSize = true;
        return true;
    }
    if (watched == rectangleButton && contextMenu) {
        if (rectangleButton->isChecked() && currentScene)
            currentScene->deleteRectangle();
        askRectangleSize = true;
        rectangleItemClicked();
        askRectangleSize = false;
        return true;
    }
    if (toolPanel && watched == toolPanel->cameraControlsButton) {
        if (pressed == Qt::LeftButton) {
            openCameraSettings();
            return true;
        }
        if (pressed == Qt::RightButton) {
            cameraSettings(!cameraControlsEnabled);
            return true;
        }
    }
    if (toolPanel && watched == toolPanel->graticuleButton && contextMenu) {
        qDebug() << "BrelvantaMainWindow::eventFilter";
        if (graticuleShown) {
            if (graticuleItem)
                graticuleItem->hide();
            graticuleShown = false;
        } else {
            // A new graticule file is chosen.
            useStoredGraticulePath = false;
            graticuleFunc(true);
            useStoredGraticulePath = true;
        }
        return true;
    }
    if (toolPanel && watched == toolPanel->annotationButton && pressed == Qt::RightButton) {
        showNotationMenu();
        return true;
    }
    if (toolPanel && watched == toolPanel->overlayButton && pressed == Qt::RightButton) {
        showoverLayMenu();
        return true;
    }
    if (toolPanel && watched == toolPanel->deviceSettingsButton &&
        (pressed == Qt::LeftButton || pressed == Qt::RightButton)) {
        showDevicepropertiesMenu();
        return true;
    }
    if (type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        // Space held down plays or pauses once.
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
            qDebug() << "BrelvantaMainWindow::eventFilter";
            playPauseVideoSwitch();
        }
        return true;
    }
    if (watched == ui->ZoomButton && contextMenu)
        showZoomMenu();
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Tool-bar popup menus

namespace {

const QString popupStripStyle = QStringLiteral("background-color:#e7e7e7;");
// The popup look without a checked state.
const QString plainPopupButtonStyle = QStringLiteral(
    "QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;} "
    "QToolButton:hover{ background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}  "
    "QToolButton:pressed{ background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}");
const QString whitePopupButtonStyle = QStringLiteral(
    "QToolButton:!hover{background:#ffffff; border-radius:1px;border:1px solid #ffffff;} "
    "QToolButton:hover{ background:#f2f2f2; border-radius:1px;border:1px solid #f2f2f2;}  "
    "QToolButton:pressed{ background:#e6e6e6; border-radius:1px;border:1px solid #e6e6e6;} "
    "QToolButton:checked{ background:#e6e6e6; border-radius:1px;border:1px solid #e6e6e6;}");

// The look of a button that also turns grey while disabled.
QString withDisabledLook(const QString &style, const QString &grey)
{
    return style + QStringLiteral(" QToolButton:disabled{ background:%1; border-radius:7px;border:1px solid %1;}")
                       .arg(grey);
}

QToolButton *popupButton(const QString &style, int iconSize)
{
    auto *button = new QToolButton;
    button->setFixedSize(41, 41);
    button->setStyleSheet(style);
    button->setIconSize(QSize(iconSize, iconSize));
    return button;
}

QToolButton *popupButton(QAction *action, const QString &style, int iconSize, bool checkable = false)
{
    QToolButton *button = popupButton(style, iconSize);
    if (checkable)
        button->setCheckable(true);
    button->setDefaultAction(action);
    return button;
}

} // namespace

QWidget *BrelvantaMainWindow::toolPopupStrip(const QList<QWidget *> &buttons, Qt::Orientation direction)
{
    auto *strip = new QWidget;
    strip->setStyleSheet(popupStripStyle);
    QBoxLayout *layout = direction == Qt::Horizontal ? static_cast<QBoxLayout *>(new QHBoxLayout(strip))
                                                     : static_cast<QBoxLayout *>(new QVBoxLayout(strip));
    for (QWidget *button : buttons)
        layout->addWidget(button);
    return strip;
}

void BrelvantaMainWindow::runToolPopup(QMenu *&menu, QWidget *strip, QPoint offset)
{
    delete menu;
    menu = new QMenu;
    menu->setFocusPolicy(Qt::NoFocus);
    // The widget action goes with its menu, and the strip with the action.
    auto *entry = new QWidgetAction(menu);
    entry->setDefaultWidget(strip);
    menu->addAction(entry);
    // A click on a button closes the popup.
    QMenu *shown = menu;
    const QList<QAbstractButton *> buttons = strip->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        connect(button, &QAbstractButton::clicked, shown, &QMenu::close);
    Prompt::menu(*menu, QCursor::pos() - offset);
}

void BrelvantaMainWindow::showNotationMenu()
{
    changeCursor(true);
    const QString style = roundedToolButtonStyle;
    auto *line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    QWidget *strip = toolPopupStrip({popupButton(ui->actionAnnotationLine, style, 28),
                                     popupButton(ui->actionCount, style, 35), line,
                                     popupButton(ui->actionArrow_Drawing, style, 35),
                                     popupButton(ui->actionCircle_Drawing, style, 35)},
                                    Qt::Horizontal);
    runToolPopup(notationMenu, strip, QPoint(270, 20));
}

void BrelvantaMainWindow::showoverLayMenu()
{
    changeCursor(true);
    // The grid and rectangle buttons outlive every popup that shows them.
    gridButton->setParent(nullptr);
    rectangleButton->setParent(nullptr);
    const QString style = roundedToolButtonStyle;
    QToolButton *display = popupButton(ui->actionMeasurement_Display, style, 41, true);
    if (offersPredefined(captureDeviceName))
        display->hide();
    QWidget *strip = toolPopupStrip({popupButton(ui->actionCross, style, 29, true), gridButton, rectangleButton,
                                     popupButton(ui->actionRuler, style, 28, true), display,
                                     popupButton(ui->actionInfo, withDisabledLook(style, QStringLiteral("#c0c0c0")),
                                                 29, true)},
                                    Qt::Horizontal);
    runToolPopup(overlayMenu, strip, QPoint(330, 20));
}

void BrelvantaMainWindow::showDevicepropertiesMenu()
{
    changeCursor(true);
    const QString greyed = withDisabledLook(plainPopupButtonStyle, QStringLiteral("#b3b3b3"));
    QToolButton *input = popupButton(ui->actionInput_Device, greyed, 32);
    input->setToolTip(tr("Select Device"));
    QWidget *strip = toolPopupStrip({input, popupButton(ui->actionDetectDevice, plainPopupButtonStyle, 32),
                                     popupButton(ui->actionCamera_Pin, greyed, 32)},
                                    Qt::Horizontal);
    runToolPopup(devicePropertiesMenu, strip, QPoint(230, 20));
}

void BrelvantaMainWindow::showMeasurementsMenu()
{
    changeCursor(true);
    simplelineItemClicked();
}

void BrelvantaMainWindow::showFontsMenu()
{
    changeCursor(true);
    QToolButton *font = popupButton(whitePopupButtonStyle, 35);
    font->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/ChangeFont.png")));
    QToolButton *colour = popupButton(whitePopupButtonStyle, 35);
    colour->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/changeColorW.png")));
    QWidget *strip =
        toolPopupStrip({font, popupButton(ui->actionAnnotationLine, whitePopupButtonStyle, 35), colour}, Qt::Horizontal);
    runToolPopup(fontsMenu, strip, QPoint(220, 20));
    if (fontsMenu)
        fontsMenu->hide();
}

QWidget *BrelvantaMainWindow::buildZoomColumn()
{
    const auto zoomButton = [](QAction *action, const QString &icon) {
        QToolButton *button = popupButton(action, plainPopupButtonStyle, 28);
        button->setIcon(QIcon(icon));
        return button;
    };
    const QString icons = QStringLiteral(":/Tavrix/images/transparent icons/");
    QToolButton *capture = popupButton(plainPopupButtonStyle, 28);
    capture->setObjectName(QStringLiteral("zoomPopupCapture"));
    capture->setIcon(QIcon(icons + QStringLiteral("live-capture-white.png")));
    capture->setShortcut(QKeySequence(Qt::Key_F11));
    connect(capture, &QToolButton::clicked, this, &BrelvantaMainWindow::captureImageClicked);
    QToolButton *full = popupButton(plainPopupButtonStyle, 28);
    full->setObjectName(QStringLiteral("zoomPopupFullScreen"));
    full->setCheckable(true);
    full->setToolTip(tr("Full Screen"));
    full->setIcon(QIcon(icons + QStringLiteral("FullscreenW.png")));
    connect(full, &QToolButton::clicked, this, &BrelvantaMainWindow::fullScreenView);
    if (!fullScreen)
        capture->hide();
    if (fullScreen) {
        full->setChecked(true);
        full->setToolTip(tr("Exit Full Screen"));
        full->setIcon(QIcon(icons + QStringLiteral("power.png")));
    }
    const QList<QWidget *> buttons{zoomButton(ui->actionZoom_In, icons + QStringLiteral("zoom-inW.png")),
                                   zoomButton(ui->actionZoom_Out, icons + QStringLiteral("zoom-outW.png")),
                                   zoomButton(ui->actionZoom_Fit, icons + QStringLiteral("zoom-to-fit.png")),
                                   capture, full};
    for (QWidget *button : buttons)
        button->setFocusPolicy(Qt::NoFocus);
    QWidget *column = toolPopupStrip(buttons, Qt::Vertical);
    column->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return column;
}

void BrelvantaMainWindow::showZoomMenu()
{
    qDebug() << "BrelvantaMainWindow::showZoomMenu";
    changeCursor(true);
    QWidget *column = buildZoomColumn();
    if (!fullScreen) {
        runToolPopup(zoomMenu, column, QPoint(10, 0));
        return;
    }
    // In full screen the column floats in a small window of its own.
    if (popupDialog) {
        popupDialog->close();
        popupDialog->deleteLater();
    }
    popupDialog = new QDialog(this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowStaysOnTopHint);
    popupDialog->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    popupDialog->setAttribute(Qt::WA_ShowWithoutActivating);
    popupDialog->setModal(false);
    popupDialog->setFocusPolicy(Qt::NoFocus);
    popupDialog->setWindowTitle(QString());
    auto *layout = new QVBoxLayout(popupDialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(column);
    popupDialog->move(ui->centralwidget->width() - 100, 50);
    Prompt::exec(*popupDialog);
}

// ---------------------------------------------------------------------------
// Counting and capillary classification

namespace {

const QString categoryKeyPrefix = QStringLiteral("Category/");
const QString capillaryIdKeyPrefix = QStringLiteral("Capillary/id");
const QString countSwitchKey = QStringLiteral("CapValues/Switch");
const QString countObjectKeyPrefix = QStringLiteral("CapValues/CapillaryObject");

const QStringList &defaultCategoryNames()
{
    static const QStringList names{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                   QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")};
    return names;
}

QList<QLabel *> categoryLabels(Ui::CountingForm *form)
{
    if (!form)
        return {};
    return {form->cataLabel, form->catbLabel, form->catcLabel, form->catdLabel, form->cateLabel, form->catfLabel};
}

QList<QLineEdit *> categoryCounters(Ui::CountingForm *form)
{
    if (!form)
        return {};
    return {form->NormalEdit, form->TortuousEdit, form->EnlargedEdit,
            form->GiantEdit,  form->HemorrhageEdit, form->AvascularEdit};
}

} // namespace

void BrelvantaMainWindow::countingClicked()
{
    qDebug() << "BrelvantaMainWindow::countingClicked";
    if (imageMode == 0)
        pauseVideo();
    imageView->setCursor(Qt::CrossCursor);
    sceneData.currentTool = COUNT_ACTION;
    ensureStatusLabels();
    if (sceneData.lastChosenTool == COUNT_ACTION) {
        // The second choice turns counting off.
        ui->actionSelect->toggle();
        if (countingWindow)
            countingWindow->hide();
        mouseSelectCursor();
    } else {
        instructionLabel->setText(tr("Count objects by pressing them."));
        readCountingCategories();
        if (countingWindow) {
            countingWindow->show();
            countingWindow->move(1000, 100);
        }
        sceneData.lastChosenTool = COUNT_ACTION;
    }
    annotationButtonAction = 1;
    connectAnnotationAction();
}

// Nothing connects the two: kept for callers by name.
void BrelvantaMainWindow::selectCount(bool on)
{
    qDebug() << "BrelvantaMainWindow::selectCount" << on;
    ui->actionCount->setChecked(on);
}

void BrelvantaMainWindow::buttonCountFunc(bool)
{
    qDebug() << "BrelvantaMainWindow::buttonCountFunc";
    if (imageMode == 0)
        pauseVideo();
    imageView->setCursor(Qt::CrossCursor);
    sceneData.currentTool = COUNT_ACTION;
    captureBar->playPauseButton->setChecked(true);
    ui->SelectButton->setChecked(false);
    if (sceneData.lastChosenTool == COUNT_ACTION) {
        if (countingWindow)
            countingWindow->hide();
        return;
    }
    ensureStatusLabels();
    instructionLabel->setText(tr("Count objects by pressing them."));
    readCountingCategories();
    sceneData.lastChosenTool = COUNT_ACTION;
}

void BrelvantaMainWindow::readCountingCategories()
{
    QStringList names = defaultCategoryNames();
    {
        SettingsFile settings;
        settings.beginGroup(productName);
        if (settings.contains(categoryKeyPrefix + QLatin1Char('0'))) {
            for (int k = 0; k < names.size(); ++k) {
                const QString stored = settings.value(categoryKeyPrefix + QString::number(k)).toString();
                // An empty name would give the counts no letter: the default stays.
                if (!stored.isEmpty())
                    names[k] = stored;
            }
            if (currentScene)
                currentScene->updateCategoryList(names);
        }
        settings.endGroup();
    }
    const QList<QLabel *> labels = categoryLabels(countingForm);
    for (int k = 0; k < labels.size(); ++k) {
        // Names come from the settings: never read as markup.
        labels.at(k)->setTextFormat(Qt::PlainText);
        labels.at(k)->setText(names.at(k));
    }
}

void BrelvantaMainWindow::updateCapillaryTable()
{
    const int rows = measurementTable ? measurementTable->rowCount() : 0;
    qDebug() << "Capillary tables---<>" << rows;
    const QList<QLabel *> labels = categoryLabels(countingForm);
    if (labels.isEmpty() || !measurementTable)
        return;
    QVector<int> totals(labels.size(), 0);
    for (int row = 0; row < rows; ++row) {
        const QTableWidgetItem *tool = measurementTable->item(row, 0);
        const QTableWidgetItem *value = measurementTable->item(row, 2);
        if (!tool || !value)
            continue;
        for (int k = 0; k < labels.size(); ++k) {
            if (tool->text() == labels.at(k)->text()) {
                // A table loaded from a picture may write "3.0" for a count.
                totals[k] += int(std::lround(value->text().toDouble()));
            }
        }
    }
    setCapillaryIds(totals.at(0), totals.at(1), totals.at(2), totals.at(3), totals.at(4), totals.at(5));
    qDebug() << "Capillary tables---<>" << rows;
}

void BrelvantaMainWindow::setCapillaryIds(int id0, int id1, int id2, int id3, int id4, int id5)
{
    const QList<int> totals{id0, id1, id2, id3, id4, id5};
    const QList<QLineEdit *> counters = categoryCounters(countingForm);
    for (int k = 0; k < counters.size(); ++k)
        counters.at(k)->setText(QString::number(totals.at(k)));
    SettingsFile settings;
    for (int k = 0; k < totals.size(); ++k)
        settings.setValue(capillaryIdKeyPrefix + QString::number(k), totals.at(k));
}

void BrelvantaMainWindow::saveCapillaryValues()
{
    SettingsFile settings;
    settings.setValue(countSwitchKey, pictureTableLoaded);
    const QList<QLineEdit *> counters = categoryCounters(countingForm);
    for (int k = 0; k < defaultCategoryNames().size(); ++k) {
        const QString key = countObjectKeyPrefix + QString::number(k);
        if (pictureTableLoaded && k < counters.size())
            settings.setValue(key, counters.at(k)->text());
        else
            settings.setValue(key, 0);
    }
}

void BrelvantaMainWindow::uncheckCapillaryCategoryButtons()
{
    if (!countingButtons)
        return;
    // An exclusive group keeps one button checked.
    countingButtons->setExclusive(false);
    for (QAbstractButton *button : countingButtons->buttons())
        button->setChecked(false);
    countingButtons->setExclusive(true);
}
