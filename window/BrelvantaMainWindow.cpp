#include "window/BrelvantaMainWindow.h"

#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "formats/CalibrationRange.h"
#include "formats/PictureLoading.h"
#include "imaging/UndistortionMapFile.h"
#include "items/BrelvantaItemsGroup.h"
#include "library/PicturesWidget.h"
#include "library/ReportAttributes.h"
#include "platform/BackgroundJobs.h"
#include "platform/RestartLauncher.h"
#include "platform/SettingsFile.h"
#include "platform/SettingsFileCheck.h"
#include "platform/SettingsFileLock.h"
#include "platform/StandardFolders.h"
#include "preferences/BrelvantaSettings.h"
#include "preferences/PreferenceKeys.h"
#include "scene/BrelvantaDockWidget.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MagnificationTable.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureDocument.h"
#include "widgets/BrelvantaStyle.h"
#include "widgets/CustomizeFont.h"
#include "widgets/HeldKeyFilter.h"
#include "widgets/Prompt.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowForm.h"
#include "window/MainWindowSceneHost.h"
#include "window/WindowLog.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QColorDialog>
#include <QDebug>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QScreen>
#include <QDirModel>
#include <QFrame>
#include <QGraphicsPixmapItem>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace {

// A colour from a damaged settings file falls back to its default.
QColor storedColor(const QSettings &settings, const QString &key, const QColor &fallback)
{
    const QColor color = settings.value(key).value<QColor>();
    return color.isValid() ? color : fallback;
}

// Drawing settings outside what can be drawn (invisible lines, empty
// labels) count as missing: the default is used and stored, and the log
// says so once.
constexpr double maximumItemThickness = 100.0;
constexpr double maximumFontPoints = 400.0;

void reportIgnored(const QSettings &settings, const QString &key)
{
    qCWarning(lcWindow) << "readSettings: ignoring the stored" << key << settings.value(key) << "and using the default";
}

// The stored item thickness; 0 when missing or unusable.
double storedThickness(const QSettings &settings, const QString &key)
{
    if (!settings.contains(key))
        return 0.0;
    bool ok = false;
    const double value = settings.value(key).toDouble(&ok);
    if (ok && std::isfinite(value) && value > 0.0 && value <= maximumItemThickness)
        return value;
    reportIgnored(settings, key);
    return 0.0;
}

bool usableFont(const QFont &font)
{
    const double points = font.pointSizeF();
    const int pixels = font.pixelSize();
    if (points > 0.0)
        return points >= 1.0 && points <= maximumFontPoints;
    return pixels >= 1 && pixels <= int(maximumFontPoints * 2);
}

// The stored unit type (0 metric, 1 imperial); -1 when missing or unusable.
int storedUnitType(const QSettings &settings, const QString &key)
{
    if (!settings.contains(key))
        return -1;
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    if (ok && (value == 0 || value == 1))
        return value;
    reportIgnored(settings, key);
    return -1;
}

// The seven predefined magnifications, in table order; never translated.
const QStringList &predefinedMagnifications = MagnificationTable::predefinedNames();

// The keys "0", "1", ... of a group as numbers; other keys are ignored.
// Around the picture and the live frame, in their views and the areas
// holding them.
const QColor viewBackground(171, 168, 168);

void fillViewBackground(QWidget *area)
{
    QPalette palette = area->palette();
    palette.setBrush(QPalette::All, area->backgroundRole(), QBrush(viewBackground));
    area->setPalette(palette);
    area->setAutoFillBackground(true);
}

} // namespace

BrelvantaMainWindow::BrelvantaMainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // 1. Start values (in the member initialisers), then the form.
    pictureDocument = new PictureDocument(sceneData, this);
    connect(pictureDocument, &PictureDocument::tableLoaded, this, &BrelvantaMainWindow::followLoadedTable);
    connect(pictureDocument, &PictureDocument::rowsLeftOut, this, &BrelvantaMainWindow::reportRowsLeftOut);
    connect(pictureDocument, &PictureDocument::calibrationChanged, this, &BrelvantaMainWindow::showCalibration);
    calibrationValues = &pictureDocument->calibrationValues();
    calibrationUnits = &pictureDocument->calibrationUnits();
    magnificationGroup = new QActionGroup(this);
    ui = new Ui::MainWindowCameraControls;
    ui->setupUi(this);
    setFocusPolicy(Qt::NoFocus);
    // The form's 1600 x 900 is a whole screen of that size: with the window
    // manager's title bar the maximised window would reach below it, its
    // status bar cut. Every part still fits a screen of 1280 x 800.
    setMinimumSize(minimumSize().boundedTo(smallestSize));
    // The form's size is a starting point only: the normal window never
    // exceeds the screen, since the window manager falls back to it when a
    // switch to or from full screen crosses a maximise.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        resize(size().boundedTo(screen->availableGeometry().size()).expandedTo(minimumSize()));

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
    qCDebug(lcWindow) << "BrelvantaMainWindow::BrelvantaMainWindow";
    setAcceptDrops(true);

    // 4. The picture browser; the window lays it out below the folder tree.
    picturesWidget = new PicturesWidget;
    connect(picturesWidget, &PicturesWidget::selectImage, this, &BrelvantaMainWindow::changeImage);
    connect(picturesWidget, &PicturesWidget::setLoading, this, &BrelvantaMainWindow::setLoading);
    connect(picturesWidget, &PicturesWidget::saveVideoAs, this, &BrelvantaMainWindow::saveVideoAs);
    connect(picturesWidget, &PicturesWidget::saveAudioAs, this, &BrelvantaMainWindow::saveAudioAs);
    // A picture deleted in the browser does not stay on display: the live picture comes back
    // (with the question about unsaved measurements, if any).
    connect(picturesWidget, &PicturesWidget::deleteFile, this, [this](const QString &name) {
        if (storedPictureShown && imageMode != 0 && currentPicturePath == picturesWidget->folder() + name)
            playPauseVideoSwitch();
    });
    productName = QStringLiteral("Brelvanta");

    // Damaged values taken out of a settings file are told in the window.
    // Posted: a file is checked wherever it is opened. The files checked
    // before the window shows are told at the late start.
    SettingsFileCheck::setRepairListener([this] {
        QMetaObject::invokeMethod(this, &BrelvantaMainWindow::tellDamagedSettings, Qt::QueuedConnection);
    });

    // 5. Page Up and Page Down have no receiver: they do nothing in the window.
    snapShortcut = new QShortcut(QKeySequence(Qt::Key_F11), this);
    pageUpShortcut = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    pageDownShortcut = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    for (QShortcut *shortcut : {snapShortcut, pageUpShortcut, pageDownShortcut}) {
        shortcut->setEnabled(true);
        shortcut->setContext(Qt::WindowShortcut);
    }
    // A held key that toggles or acts once does so once per press, in every
    // window of the program.
    heldKeys = new HeldKeyFilter({Qt::Key_Space, Qt::Key_F1, Qt::Key_F6, Qt::Key_F9, Qt::Key_F10, Qt::Key_F11,
                                  Qt::Key_F12},
                                 this);
    qApp->installEventFilter(heldKeys);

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

    // 8. Video and audio notes keep their buttons: F1 works only through a shown one.
    toolPanel->reportButton->hide();
    toolPanel->cameraControlsButton->installEventFilter(this);
    toolPanel->annotationButton->installEventFilter(this);
    toolPanel->overlayButton->installEventFilter(this);
    ui->actionDXF_Overlay_Window->setToolTip(tr("DXF Edit and Overlay"));

    // 9. Capture bar and zoom.
    connect(captureBar->recordVideoButton, &QAbstractButton::toggled, this, &BrelvantaMainWindow::recordVideo);
    connect(captureBar->recordAudioButton, &QAbstractButton::toggled, this, &BrelvantaMainWindow::recordAudio);
    connect(captureBar->playPauseButton, &QAbstractButton::clicked, this, &BrelvantaMainWindow::playPauseVideoSwitch);
    connect(ui->actionPlay, &QAction::triggered, captureBar->playPauseButton, &QAbstractButton::toggle);
    connect(captureBar->saveImageButton, &QAbstractButton::clicked, this, &BrelvantaMainWindow::saveImageClicked);
    connect(captureBar->captureImageButton, &QAbstractButton::clicked, this, &BrelvantaMainWindow::captureImageClicked);
    connect(ui->actionMeasurement_Display, &QAction::toggled, this, &BrelvantaMainWindow::measurementDisplay);
    connect(ui->actionZoom_Out, &QAction::triggered, this, &BrelvantaMainWindow::zoomOut);
    connect(ui->actionZoom_In, &QAction::triggered, this, &BrelvantaMainWindow::zoomIn);
    connect(ui->actionZoom_Fit, &QAction::triggered, this, &BrelvantaMainWindow::zoomFit);
    ui->actionZoom_In->setShortcut(QKeySequence(Qt::Key_F4));
    ui->actionZoom_Out->setShortcut(QKeySequence(Qt::Key_F3));
    keepMenuKeysInFullScreen();

    // 10.
    itemColorDialog = new QColorDialog(this);
    itemColorDialog->setStyleSheet(BrelvantaStyle::messageBoxButtons());
    itemColorDialog->setWindowIcon(windowIcon());
    popupDialog = new QDialog(this);

    // 11. Actions.
    connect(ui->actionSelect, &QAction::triggered, this, &BrelvantaMainWindow::changeCursor);
    connect(ui->actionSelect, &QAction::triggered, this, &BrelvantaMainWindow::mouseSelectCursor);
    connect(ui->actionAbout, &QAction::triggered, this, &BrelvantaMainWindow::brelvantaAboutClicked);
    connect(logoButton, &QAbstractButton::pressed, this, &BrelvantaMainWindow::brelvantaAboutClicked);
    connect(ui->actionQuick_Help_2, &QAction::triggered, this, &BrelvantaMainWindow::brelvantaHelpClicked);
    connect(ui->actionPanning, &QAction::triggered, this, &BrelvantaMainWindow::mousePanCursor);
    connect(ui->actionCalibrate, &QAction::triggered, this, &BrelvantaMainWindow::calibrationClicked);
    connect(ui->actionCount, &QAction::triggered, this, &BrelvantaMainWindow::countingClicked);
    connect(ui->actionCount, &QAction::toggled, this, &BrelvantaMainWindow::countToggled);
    connect(ui->actionClear, &QAction::triggered, this, &BrelvantaMainWindow::clearButtonClicked);
    connect(ui->actionUndo, &QAction::triggered, this, &BrelvantaMainWindow::undoButtonClicked);
    connect(ui->actionRedo, &QAction::triggered, this, &BrelvantaMainWindow::redoButtonClicked);
    connect(ui->actionSave, &QAction::triggered, this, &BrelvantaMainWindow::saveImageClicked);
    connect(ui->actionSaveAs, &QAction::triggered, this, &BrelvantaMainWindow::saveAsImageClicked);
    connect(ui->actionTable, &QAction::toggled, this, &BrelvantaMainWindow::measurementTableClicked);
    connect(ui->actionExportTable, &QAction::triggered, this, &BrelvantaMainWindow::exportMeasurementsTable);
    connect(ui->actionCross, &QAction::triggered, this, &BrelvantaMainWindow::crossHairClicked);
    connect(ui->actionGrid, &QAction::triggered, this, &BrelvantaMainWindow::gridButtonClicked);
    connect(ui->actionAnnotationLine, &QAction::triggered, this, &BrelvantaMainWindow::annotationLineClicked);
    connect(ui->actionRuler, &QAction::triggered, this, &BrelvantaMainWindow::crossHairRulerClicked);
    connect(ui->actionGraticule, &QAction::toggled, this, &BrelvantaMainWindow::graticuleFunc);
    connect(ui->actionInfo, &QAction::triggered, this, &BrelvantaMainWindow::imageInfoClicked);
    connect(ui->actionBrowse, &QAction::triggered, this, &BrelvantaMainWindow::selectFolderClicked);
    connect(ui->actionOpen, &QAction::triggered, this, &BrelvantaMainWindow::openFileClicked);
    connect(ui->actionSnap, &QAction::triggered, this, &BrelvantaMainWindow::captureImageClicked);
    connect(ui->actionFullSize, &QAction::triggered, this, &BrelvantaMainWindow::fullView);
    connect(ui->actionAdjustment, &QAction::triggered, this, &BrelvantaMainWindow::openAdjust);
    connect(toolPanel->adjustmentButton, &QAbstractButton::clicked, this, &BrelvantaMainWindow::openAdjust);
    connect(ui->actionNewFolder, &QAction::triggered, this, &BrelvantaMainWindow::newFolder);
    connect(ui->actionSetRoot, &QAction::triggered, this, &BrelvantaMainWindow::setDirectoryRoot);
    connect(ui->actionSetHomeRoot, &QAction::triggered, this, &BrelvantaMainWindow::setHomeDirectoryRoot);
    connect(ui->actionDelFolder, &QAction::triggered, this, &BrelvantaMainWindow::deleteFolder);
    connect(ui->actionReFolder, &QAction::triggered, this, &BrelvantaMainWindow::renameFolder);
    connect(ui->actionPreview, &QAction::triggered, this, &BrelvantaMainWindow::previewFunc);
    connect(ui->actionPrint, &QAction::triggered, this, &BrelvantaMainWindow::printFunc);
    connect(ui->actionCreate_Report, &QAction::triggered, this, &BrelvantaMainWindow::simpleReport);
    connect(itemColorDialog, &QColorDialog::colorSelected, this, &BrelvantaMainWindow::changeColorOfItem);
    connect(snapShortcut, &QShortcut::activated, this, &BrelvantaMainWindow::snapShortcutFunc);
    captureBar->saveCopyButton->setDefaultAction(ui->actionSaveAs);
    captureBar->saveCopyButton->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/Save-as-copyW.png")));
    ui->actionCreate_Report->setVisible(false);
    ui->actionCreate_Report->setEnabled(true);

    // 12.
    gridButton->setStyleSheet(BrelvantaStyle::roundedToolButtons());
    gridButton->setFixedSize(41, 41);
    gridButton->setIconSize(QSize(37, 37));
    gridButton->setCheckable(true);
    gridButton->setDefaultAction(ui->actionGrid);
    rectangleButton->setCheckable(true);
    rectangleButton->setDefaultAction(ui->actionRectangle);
    rectangleButton->setStyleSheet(BrelvantaStyle::roundedToolButtons());
    rectangleButton->setFixedSize(41, 41);
    rectangleButton->setIconSize(QSize(33, 33));

    // 13. The still-picture scene and its view.
    measurementScene = new BrelvantaMeasurementsHandler(this, &sceneData);
    measurementScene->setHost(std::make_unique<MainWindowSceneHost>(this));
    connect(measurementScene, &BrelvantaMeasurementsHandler::scrollingUp, this, &BrelvantaMainWindow::scrollUp);
    connect(measurementScene, &BrelvantaMeasurementsHandler::scrollingDown, this, &BrelvantaMainWindow::scrollDown);
    connect(measurementScene, &BrelvantaMeasurementsHandler::moveScroll, this, &BrelvantaMainWindow::panning, Qt::DirectConnection);
    connect(measurementScene, &BrelvantaMeasurementsHandler::fullScreenClick, this, &BrelvantaMainWindow::fullScreenClick);
    imageView = new BrelvantaViewHandler(measurementScene);
    // Queued, so that a wheel zoom runs after the wheel event is handled.
    connect(imageView, &BrelvantaViewHandler::zoomWheel, this, &BrelvantaMainWindow::zoomWheel,
            Qt::QueuedConnection);
    imageView->setWindowIcon(windowIcon());
    imageView->newAdjustment();
    imageView->setBackgroundBrush(QBrush(viewBackground));
    // That brush fills whatever the view repaints before the picture goes
    // over it: the widgets under the view need not be painted first.
    imageView->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    imageView->setCursor(Qt::CrossCursor);
    imageView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    imageView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // 14.
    imageScrollArea = new BrelvantaViewScrollArea(this);
    connect(imageScrollArea, &BrelvantaViewScrollArea::scrollUp, this, &BrelvantaMainWindow::scrollUp);
    connect(imageScrollArea, &BrelvantaViewScrollArea::scrollDown, this, &BrelvantaMainWindow::scrollDown);
    imageScrollArea->setWidget(imageView);
    imageScrollArea->setAlignment(Qt::AlignCenter);
    imageScrollArea->setContentsMargins(0, 0, 0, 0);
    fillViewBackground(imageScrollArea);

    // 15. The live scene and its view.
    liveScene = new BrelvantaLiveScene(this, &sceneData);
    liveScene->setHost(std::make_unique<MainWindowSceneHost>(this));
    connect(liveScene, &BrelvantaLiveScene::moveScroll, this, &BrelvantaMainWindow::panning, Qt::DirectConnection);
    videoView = new BrelvantaVideoView(liveScene);
    videoView->setFrameShadow(QFrame::Plain);
    // As the picture's view: the area under the live frame is not filled
    // first on each of its paints, only what the frame leaves uncovered.
    videoView->setBackgroundBrush(QBrush(viewBackground));
    videoView->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    videoView->setWindowIcon(windowIcon());
    connect(videoView, &BrelvantaVideoView::zoomWheel, this, &BrelvantaMainWindow::zoomWheel,
            Qt::QueuedConnection);
    connect(videoView, &BrelvantaVideoView::liveReductionChanged, this, [this](int reduction) {
        if (videoHandler)
            videoHandler->setLiveReduction(reduction);
    });
    connect(videoView, &BrelvantaVideoView::cameraFramesWanted, this, [this](bool on) {
        if (videoHandler)
            videoHandler->setCameraFramesKept(on);
    });
    liveScrollArea = new BrelvantaViewScrollArea(this);
    liveScrollArea->setWidget(videoView);
    // Until the user zooms, the first fit follows the live area as the window settles.
    liveScrollArea->installEventFilter(this);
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
    connect(ui->folderView, &QAbstractItemView::clicked, this, &BrelvantaMainWindow::getSourcePath);
    ui->menuMagnifications->setContextMenuPolicy(Qt::CustomContextMenu);

    // 18. The magnifications manager.
    magnificationDialog = new QDialog(this);
    magnificationDialog->setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    magnificationForm = new Ui::magnificationDialog;
    magnificationForm->setupUi(magnificationDialog);
    magnificationDialog->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    connect(magnificationForm->resetErrorButton, &QAbstractButton::pressed, this, &BrelvantaMainWindow::resetAutoCalibrationError);
    connect(magnificationForm->ok, &QAbstractButton::pressed, magnificationDialog, &QDialog::accept);
    connect(magnificationForm->cancel, &QAbstractButton::pressed, magnificationDialog, &QDialog::reject);
    connect(magnificationForm->Help, &QAbstractButton::clicked, this, &BrelvantaMainWindow::magnificationHelp);
    connect(magnificationForm->addButton, &QAbstractButton::clicked, this, &BrelvantaMainWindow::addNewCalibration);
    connect(magnificationForm->removeButton, &QAbstractButton::clicked, this, &BrelvantaMainWindow::removeCalibration);
    connect(magnificationForm->calibrateButton, &QAbstractButton::clicked, this, &BrelvantaMainWindow::calibratedSelectedMagnification);

    // 19. Launchers.
    connect(ui->actionEditMagnification, &QAction::triggered, this, &BrelvantaMainWindow::openMagnification);
    connect(toolPanel->calibrationsButton, &QAbstractButton::clicked, this, &BrelvantaMainWindow::displayMagnificationMenu);
    connect(toolPanel->focusStackingButton, &QAbstractButton::clicked, this, &BrelvantaMainWindow::enableFocusStackingGUI);
    connect(toolPanel->distortionButton, &QAbstractButton::clicked, this, &BrelvantaMainWindow::setLensCorrection);
    connect(ui->actionCompare_Image, &QAction::triggered, this, &BrelvantaMainWindow::showCompareWindow);
    connect(ui->actionOverlay_View, &QAction::triggered, this, &BrelvantaMainWindow::showOverlayWindow);
    connect(ui->actionLiveCompare, &QAction::triggered, this, &BrelvantaMainWindow::showCompareLiveWindow);
    connect(ui->actionFull_Screen, &QAction::triggered, this, &BrelvantaMainWindow::fullScreenView);
    connect(ui->actionDXF_Overlay_Window, &QAction::triggered, this, &BrelvantaMainWindow::showDXFWindow);

    // 20.
    connect(ui->actionPreferences, &QAction::triggered, this, &BrelvantaMainWindow::openPreferences);
    connect(toolPanel->preferencesButton, &QAbstractButton::clicked, this, &BrelvantaMainWindow::openPreferences);

    // 21.
    picturesWidget->setFixedWidth(270);
    ui->folderView->setFixedWidth(270);
    ui->verticalLayout_4->addWidget(picturesWidget);

    // 22. The edit buttons of the top band.
    connect(ui->SelectButton, &QAbstractButton::toggled, this, &BrelvantaMainWindow::changeCursor);
    connect(ui->SelectButton, &QAbstractButton::pressed, this, &BrelvantaMainWindow::mouseSelectCursor);
    ui->UndoButton->setDefaultAction(ui->actionUndo);
    ui->RedoButton->setDefaultAction(ui->actionRedo);
    ui->EraseButton->setDefaultAction(ui->actionClear);
    connect(ui->actionSelect, &QAction::toggled, ui->SelectButton, &QAbstractButton::setChecked);
    connect(ui->ZoomButton, &QAbstractButton::pressed, this, &BrelvantaMainWindow::showZoomMenu);
    ui->ZoomButton->installEventFilter(this);
    toolPanel->measurementButton->installEventFilter(this);
    toolPanel->deviceSettingsButton->installEventFilter(this);

    // 23.
    toolPanel->reportButton->setDefaultAction(ui->actionCreate_Report);
    toolPanel->reportButton->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/view-file-white.png")));
    connect(toolPanel->magnificationButton, &QAbstractButton::clicked, this, &BrelvantaMainWindow::openMagnification);

    // 24. The side tool panel, its measurement button carrying the simple line.
    ui->verticalLayout_5->addWidget(toolPanel);
    toolButtonAction = SIMPLE_LINE_ACTION;
    toolPanel->measurementButton->setDefaultAction(ui->actionsimple_line);
    toolPanel->tableButton->setDefaultAction(ui->actionTable);
    toolPanel->show();
}

BrelvantaMainWindow::~BrelvantaMainWindow()
{
    // 1.
    qCDebug(lcWindow) << "BrelvantaMainWindow::~BrelvantaMainWindow";
    SettingsFileCheck::setRepairListener(nullptr);
    closingDown = true;
    // A picture being opened is cancelled and dropped.
    if (pictureOpening) {
        delete pictureOpening;
        pictureOpening = nullptr;
        QApplication::restoreOverrideCursor();
        pictureLoading = false;
    }
    // A graticule being read goes once stopped, never waited for.
    dropGraticuleReading();
    // Maps being made for a switch-on read the settings: they finish first,
    // and are written, as are any waiting for their file; nobody is told.
    if (lensCalibration) {
        lensCalibration->waitForFinished();
        if (lensCalibration->result())
            BackgroundJobs::withoutStop(
                "lens maps written", [] { UndistortionMapFile::writeKept(); }, BrelvantaVideoHandler::lensThread())
                .waitForFinished();
    }
    if (lensMapSave)
        lensMapSave->waitForFinished();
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
    toolPanel = nullptr;
    delete captureBar;
    captureBar = nullptr;
    if (gridButton && !gridButton->parent())
        delete gridButton;
    if (rectangleButton && !rectangleButton->parent())
        delete rectangleButton;
    delete itemColorDialog;

    // 5. The capture thread stops before the scenes and views it feeds go
    // (stopCameraThread waits for it).
    if (videoHandler && videoHandler->isCapturing() && videoRunning) {
        if (videoHandler->adjustmentDialog)
            videoHandler->adjustmentDialog->hide();
        videoHandler->stopCameraThread();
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
    if (magnificationGroup) {
        qDeleteAll(magnificationGroup->actions());
        delete magnificationGroup;
    }

    // 9. The popup menus have no parent: each popup keeps its last one.
    qCDebug(lcWindow) << "BrelvantaMainWindow::~BrelvantaMainWindow"
             << "END";
    for (QMenu *menu : {notationMenu, fontsMenu, zoomMenu, devicePropertiesMenu, overlayMenu, measurementsMenu,
                        magnificationPopup})
        delete menu;
    delete popupDialog;
    delete ui;
}

// ---------------------------------------------------------------------------
// Program state

QString BrelvantaMainWindow::refusalReason(bool number, double calibration, const QString &unit)
{
    if (!number || std::isnan(calibration))
        return tr("not a number");
    if (unit == QLatin1String("pixels"))
        return QString(); // uncalibrated in any case
    if (!CalibrationRange::lengthUnit(unit))
        return tr("\"%1\" is not a length unit").arg(unit);
    if (calibration <= 0)
        return tr("not above zero");
    return tr("outside the accepted range from %1 to %2").arg(CalibrationRange::minimum).arg(CalibrationRange::maximum);
}

void BrelvantaMainWindow::buildMagnificationTable()
{
    refusedCalibrations.clear();
    if (magnificationGroup) {
        qDeleteAll(magnificationGroup->actions());
        delete magnificationGroup;
    }
    pictureDocument->clearMagnifications();
    magnificationGroup = new QActionGroup(this);
    connect(magnificationGroup, &QActionGroup::triggered, this, &BrelvantaMainWindow::setCalibration);
    defaultCalibrationPending = true;

    for (int i = 0; i < predefinedMagnifications.size(); ++i) {
        auto *action = new QAction(shownMagnificationName(predefinedMagnifications.at(i)), this);
        action->setCheckable(true);
        action->setData(i);
        magnificationGroup->addAction(action);
    }

    // One record per user entry, at the place its key names: an entry with a
    // key missing keeps its place (a missing name is empty, a missing or
    // unusable calibration or unit is uncalibrated), so the entries after it
    // and the stored current magnification keep naming the same entries.
    // Such an entry is written back as the table holds it.
    SettingsFile settings;
    const QList<MagnificationFile::Entry> stored = MagnificationFile::read(settings);
    magnificationsReadBefore = MagnificationFile::names(stored);
    magnificationsChangedHere.clear();
    magnificationsRemovedHere.clear();
    for (int n = 0; n < stored.size(); ++n) {
        const MagnificationFile::Entry &entry = stored.at(n);
        const QString key = QString::number(n);
        const QString calibrationKey = QStringLiteral("Calibrations/") + key;
        const QString name = entry.name.toString();
        bool ok = false;
        double calibration = entry.calibration.toDouble(&ok);
        QString unit = entry.unit.toString();
        if (!ok || !entry.unit.isValid() || !CalibrationRange::usable(calibration, unit)) {
            if (!entry.name.isValid() || !entry.calibration.isValid() || !entry.unit.isValid()) {
                qCWarning(lcWindow) << "BrelvantaMainWindow::readSettings: incomplete magnification" << key
                           << "kept uncalibrated";
            } else if (const QString reason = refusalReason(ok, calibration, unit);
                       !reason.isEmpty()) {
                qCWarning(lcWindow).noquote() << "BrelvantaMainWindow::readSettings: the stored calibration"
                                              << calibrationKey << entry.calibration.toString() << unit
                                              << "of magnification" << name << "is refused:" << reason;
                refusedCalibrations << tr("\"%1\": %2 %3 (%4)")
                                           .arg(name, entry.calibration.toString(),
                                                BrelvantaItemsGroup::displayUnit(unit), reason);
            }
            calibration = 1.0;
            unit = QStringLiteral("pixels");
        }
        const bool whole = entry.name.isValid() && entry.calibration.isValid() && entry.unit.isValid();
        if (!whole || calibration != entry.calibration.toDouble() || unit != entry.unit.toString())
            magnificationsChangedHere.insert(name);
        appendMagnification(name, calibration, unit);
    }
}

void BrelvantaMainWindow::appendMagnification(const QString &name, double calibration, const QString &unit)
{
    auto *action = new QAction(MagnificationTable::menuText(name), this);
    action->setCheckable(true);
    action->setData(magnificationGroup->actions().size());
    magnificationGroup->addAction(action);
    calibrationValues->append(calibration);
    calibrationUnits->append(unit);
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
    sceneData.labelFont = QFont(QStringLiteral("Verdana"), 12);
    if (settings.contains(QStringLiteral("Font Type"))) {
        const QFont stored = settings.value(QStringLiteral("Font Type")).value<QFont>();
        if (usableFont(stored)) {
            sceneData.labelFont = stored;
        } else {
            reportIgnored(settings, QStringLiteral("Font Type"));
            settings.setValue(QStringLiteral("Font Type"), sceneData.labelFont);
        }
    }
    sceneData.labelBrush = QBrush(QColor(23, 23, 23));
    if (settings.contains(QStringLiteral("Font Color"))) {
        // The font dialog stores a colour, the program state a brush.
        const QVariant stored = settings.value(QStringLiteral("Font Color"));
        const QBrush brush = stored.userType() == QMetaType::QBrush ? stored.value<QBrush>()
                                                                     : QBrush(stored.value<QColor>());
        if (brush.style() != Qt::NoBrush && brush.color().isValid())
            sceneData.labelBrush = brush;
    }
    sceneData.penWidth = storedThickness(settings, QStringLiteral("Item Thickness"));
    if (sceneData.penWidth <= 0.0) {
        sceneData.penWidth = 1.5;
        settings.setValue(QStringLiteral("Item Thickness"), 1.5);
    }
    sceneData.itemColor = storedColor(settings, QStringLiteral("Item Color"), QColor(255, 0, 0));
    settings.endGroup();

    // 4.
    sceneData.unitType = storedUnitType(settings, QStringLiteral("Unit Type"));
    if (sceneData.unitType < 0) {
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
        pictureDocument->setUncalibrated();
        sceneData.previousCalibration = 1.0;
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

    // Said once, for all of them: the next save stores them uncalibrated.
    // Told in the window once it is there, as damaged settings are.
    if (!refusedCalibrations.isEmpty())
        refusedCalibrationsNotice = tr("The settings file holds calibrations that cannot be used. These "
                                       "magnifications are uncalibrated until they are calibrated again:\n\n%1")
                                        .arg(refusedCalibrations.join(QLatin1Char('\n')));

    settings.sync();
    if (settings.status() == QSettings::AccessError) {
        qCWarning(lcWindow) << "BrelvantaMainWindow::readSettings: the defaults could not be stored in" << settings.fileName();
        Prompt::warning(nullptr, tr("Settings"),
                        tr("The settings file %1 cannot be written.\nChanges made in this session will not be kept.")
                                .arg(QDir::toNativeSeparators(settings.fileName()))
                            + QLatin1Char('\n') + settings.failure());
    }
}

void BrelvantaMainWindow::saveMagSettings()
{
    SettingsFile settings;
    settings.setValue(productName + QStringLiteral("/Current Mag"), sceneData.magnificationIndex);
    settings.setValue(QStringLiteral("MagFactor"), magFactorText);
}

QList<MagnificationFile::Entry> BrelvantaMainWindow::ownMagnifications() const
{
    // The user's magnifications, entry 7 + i. Until the predefined entries
    // are put in front, the lists hold the user's alone.
    const QList<QAction *> actions = magnificationGroup->actions();
    const int listOffset = defaultCalibrationPending ? 0 : predefinedMagnifications.size();
    const int userEntries = std::max(0, int(actions.size()) - int(predefinedMagnifications.size()));
    QList<MagnificationFile::Entry> own;
    for (int i = 0; i < userEntries; ++i) {
        const int listIndex = listOffset + i;
        if (listIndex >= calibrationValues->size() || listIndex >= calibrationUnits->size())
            break;
        own.append({magnificationEntryName(predefinedMagnifications.size() + i), calibrationValues->at(listIndex),
                    calibrationUnits->at(listIndex)});
    }
    return own;
}

QString BrelvantaMainWindow::magnificationTakenElsewhere(const QString &name, QList<MagnificationFile::Entry> *file)
{
    const SettingsFileLock lock(SettingsFile::pathFor(QStringLiteral("Brelvanta")));
    SettingsFile settings;
    *file = MagnificationFile::read(settings);
    return MagnificationFile::takenElsewhere(ownMagnifications(), *file, name);
}

bool BrelvantaMainWindow::storeMagnifications(bool tell)
{
    // Written when made, against the file as it is now: a session that ends
    // unclean keeps them, and another running copy's changes stay.
    QString failure;
    QString path;
    {
        const SettingsFileLock lock(SettingsFile::pathFor(QStringLiteral("Brelvanta")));
        SettingsFile settings;
        const QList<MagnificationFile::Entry> merged =
            MagnificationFile::merged(ownMagnifications(), magnificationsChangedHere, magnificationsRemovedHere,
                                      magnificationsReadBefore, MagnificationFile::read(settings));
        MagnificationFile::write(settings, merged);
        // The current entry by its place in the file.
        if (!startingUp) {
            int current = sceneData.magnificationIndex;
            if (current >= MagnificationTable::predefinedCount) {
                const int inFile = MagnificationFile::names(merged).indexOf(magnificationEntryName(current));
                current = inFile < 0 ? 0 : MagnificationTable::predefinedCount + inFile;
            }
            settings.setValue(productName + QStringLiteral("/Current Mag"), current);
        }
        settings.sync();
        if (settings.status() == QSettings::NoError) {
            // An entry of this table another copy removed stays known as
            // removed there: it is not written again.
            magnificationsReadBefore = MagnificationFile::names(merged);
            for (const QString &name : MagnificationFile::names(ownMagnifications())) {
                if (!magnificationsReadBefore.contains(name))
                    magnificationsReadBefore << name;
            }
            magnificationsChangedHere.clear();
            magnificationsRemovedHere.clear();
            takeOtherCopysMagnifications(merged);
            return true;
        }
        path = settings.fileName();
        failure = settings.failure();
    }
    qCWarning(lcWindow) << "BrelvantaMainWindow::storeMagnifications: not saved in" << path;
    if (tell)
        Prompt::warning(this, tr("Settings"),
                        tr("The magnifications could not be saved in %1.\nThey are kept until the program ends, and "
                           "saved again then.")
                                .arg(QDir::toNativeSeparators(path))
                            + QLatin1Char('\n') + failure);
    return false;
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
    // A run without a picture folder (the stored one was not there) keeps the stored one.
    if (!currentFolder.isEmpty())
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

    // 3. to 5. Against the file as it is now; told below when it cannot be written.
    storeMagnifications(false);
    const QList<QAction *> actions = magnificationGroup->actions();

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

    // 9. The counting totals.
    storeCapillaryIds(settings);

    settings.sync();
    // Kept to be written again at the next save when this one failed.
    if (settings.status() == QSettings::NoError)
        capillaryIdsToStore = false;
    if (settings.status() == QSettings::AccessError) {
        qCWarning(lcWindow) << "BrelvantaMainWindow::saveProgState: the program state could not be saved in"
                   << settings.fileName();
        Prompt::warning(this, tr("Settings"),
                        tr("The settings could not be saved in %1.\nThe window, folders, font and magnifications "
                           "of this session will not be kept.")
                                .arg(QDir::toNativeSeparators(settings.fileName()))
                            + QLatin1Char('\n') + settings.failure());
    }
}

void BrelvantaMainWindow::reTranslateUI()
{
    ui->retranslateUi(this);
}

// ---------------------------------------------------------------------------
// Preference changes
// Unsaved measurements, preferences and the language restart

bool BrelvantaMainWindow::exitOk()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::exitOk";
    // A question still open when the system ends the program goes on to nothing.
    if (closing || endingOnSignal)
        return false;
    // A save of them under way tells first whether they are saved.
    if (!sceneData.saved && !measurementSavesSettled())
        return false;
    if (!sceneData.saved) {
        qCDebug(lcWindow) << "BrelvantaMainWindow::exitOk" << 1;
        const Prompt::ErasingQuestion erasing;
        const QMessageBox::StandardButton answer =
            Prompt::warning(this, QStringLiteral("Brelvanta"),
                            tr("Unsaved Measurements will be erased.\nAre you sure you want to continue?"),
                            QMessageBox::Ok | QMessageBox::Cancel);
        // Closed by the program's end: what asked goes no further.
        if (endingOnSignal)
            return false;
        // Kept: the tool in use, the counting window and its counts stay as they were.
        if (answer != QMessageBox::Ok)
            return false;
        sceneData.saved = true;
    }
    mouseSelectCursor();
    changeCursor(true);
    if (countingForm) {
        for (QLineEdit *field : {countingForm->NormalEdit, countingForm->TortuousEdit, countingForm->EnlargedEdit,
                                 countingForm->GiantEdit, countingForm->HemorrhageEdit, countingForm->AvascularEdit})
            field->setText(QStringLiteral("0"));
    }
    qCDebug(lcWindow) << "Exit OK Exits";
    return true;
}

bool BrelvantaMainWindow::liveMayReplaceStill()
{
    // Without a camera the live picture cannot come: the still one stays, unasked.
    if (imageMode == 0 || !videoHandler)
        return true;
    return exitOk();
}

bool BrelvantaMainWindow::endOk()
{
    if (closing || endingOnSignal)
        return false;
    if (!sceneData.saved && !measurementSavesSettled())
        return false;
    if (sceneData.saved)
        return true;
    const Prompt::ErasingQuestion erasing;
    const QMessageBox::StandardButton answer =
        Prompt::warning(this, tr("Exit Brelvanta"),
                        tr("Unsaved Measurements data will be erased.\nAre you sure you want to close?"),
                        QMessageBox::Ok | QMessageBox::Cancel);
    return answer == QMessageBox::Ok && !endingOnSignal;
}

void BrelvantaMainWindow::openPreferences()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::openPreferences";
    if (!preferencesDialog)
        return;
    preferencesDialog->update();
    preferencesDialog->setCrosshairScaleHidden(false);
    preferencesDialog->setAutoSnapVisible(true);
    preferencesDialog->setCameraGroupsHidden(toolPanel->cameraControlsButton->isHidden());
    preferencesDialog->setRecordingAndCategoriesHidden(true);
    // Kept until the program restarts in the language chosen.
    languageBeforePreferences = SettingsFile().value(PreferenceKeys::Language);
    Prompt::exec(*preferencesDialog);
}

void BrelvantaMainWindow::applySettings(QList<bool> changes)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::applySettings";
    SettingsFile settings;

    // 0. Item thickness.
    if (changes.value(0)) {
        const double stored = storedThickness(settings, QStringLiteral("Font&Color/Item Thickness"));
        if (stored > 0.0)
            sceneData.penWidth = stored;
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

    // 5. Language: takes effect through a restart, which ends the work in
    // progress as closing does; kept, the program stays in its language.
    if (changes.value(5)) {
        if (endOk() && languageRestartOk()) {
            stopCopies();
            stopSaves();
            restartForLanguage();
        } else if (languageBeforePreferences.isValid()) {
            settings.setValue(PreferenceKeys::Language, languageBeforePreferences);
        } else {
            settings.remove(PreferenceKeys::Language);
        }
    }
}

bool BrelvantaMainWindow::languageRestartOk()
{
    // Each answer is asked for before anything stops: a Cancel leaves the
    // copy running and the report as they are.
    const QStringList copies = runningCopies();
    if (!copies.isEmpty()) {
        const QMessageBox::StandardButton answer = Prompt::warning(
            this, tr("Change Language"),
            tr("A copy is still running:\n%1\n\nStop it and restart in the new language? Nothing of the unfinished "
               "copy is kept. Cancel lets it finish and keeps the language.")
                .arg(copies.join(QLatin1Char('\n'))),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Ok || endingOnSignal)
            return false;
    }
    if (reportWindow && reportWindow->holdsTypedText()) {
        const QMessageBox::StandardButton answer = Prompt::warning(
            this, tr("Change Language"),
            tr("The report's ID, name and notes are not kept when the program restarts in the new language.\n"
               "Restart now? Cancel keeps the report and the language."),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Ok || endingOnSignal)
            return false;
    }
    // Asked last: the saves are held from their question on.
    return savesMayBeStopped(
        tr("Change Language"),
        tr("A file is still being written:\n%1\n\nStop it and restart in the new language? It is not written, "
           "and a file of that name keeps what it had. Cancel lets it finish and keeps the language."));
}

void BrelvantaMainWindow::restartForLanguage()
{
    // Said before the camera stops: the window does not answer from here on.
    // The preferences that asked for it would cover the notice.
    if (preferencesDialog)
        preferencesDialog->hide();
    auto *notice = new QLabel(tr("The program restarts in the new language..."), this);
    notice->setObjectName(QStringLiteral("restartNotice"));
    notice->setTextFormat(Qt::PlainText);
    notice->setStyleSheet(QStringLiteral("QLabel { background: #5097b5; color: white; border-radius: 7px; "
                                         "padding: 14px 24px; font-weight: bold; }"));
    notice->adjustSize();
    notice->move((width() - notice->width()) / 2, (height() - notice->height()) / 2);
    notice->show();
    notice->raise();
    notice->repaint();
    if (videoRunning) {
        stopVideo();
        // Waits for the capture thread itself.
        if (videoHandler) {
            if (videoHandler->adjustmentDialog)
                videoHandler->adjustmentDialog->hide();
            videoHandler->stopCameraThread();
        }
        terminateCamera();
    }
    // What changed since the start (magnifications, window, folders) would
    // be lost with the restart.
    saveProgState();
    QCoreApplication::exit(RestartExitCode);
}
