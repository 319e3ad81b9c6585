/*
 * Runs a main window that shows a live camera view or a still picture and measures in both. The
 * constructor builds the form, the two scenes and the connections; readSettings then loads the
 * stored state and the magnification table, which initializeBrelvantaSoftware needs for its menu.
 * Both scenes get the address of one sceneData, so tool, calibration, unit and colours are shared.
 * A magnification is one index into magnificationGroup, calibrationValues and calibrationUnits;
 * choosing one runs setCalibration, which updates sceneData and remeasures the drawn items.
 * saveProgState writes the state back.
 */
#include "app/BrelvantaMainWindow.h"

#include "app/BrelvantaCustom.h"
#include "app/BrelvantaHelp.h"
#include "app/BrelvantaStyle.h"
#include "app/DeviceResolutionDialog.h"
#include "app/FolderOperations.h"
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
#include "items/BrelvantaItemsGroup.h"
#include "library/PicturesWidget.h"
#include "library/ReportAttributes.h"
#include "platform/SettingsFile.h"
#include "platform/StandardFolders.h"
#include "preferences/BrelvantaSettings.h"
#include "scene/BrelvantaDockWidget.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/ImageTextKeys.h"
#include "scene/MagnificationTable.h"
#include "scene/MeasurementTable.h"
#include "scene/PictureInfoText.h"
#include "scene/PictureSideFile.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QColorDialog>
#include <QDebug>
#include <QDesktopServices>
#include <QDirModel>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLCDNumber>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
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
    // A missing key and a value of another type both come out as an invalid colour, so one test
    // covers them. The key is relative to the group open in settings, if there is one.
    const QColor color = settings.value(key).value<QColor>();
    return color.isValid() ? color : fallback;
}

// The seven predefined magnifications, in table order; never translated.
const QStringList &predefinedMagnifications = MagnificationTable::predefinedNames();

// getSourcePath writes this key at each folder change, and saveProgState writes the same entry as
// "folder" inside its BrelvantaMainWindow group. Both spellings have to stay in step.
const QString currentFolderKey = QStringLiteral("BrelvantaMainWindow/folder");
// generateSourcePath reads this path back to restore the tree's root. saveProgState stores an
// empty string here when no root is set.
const QString folderRootKey = QStringLiteral("BrelvantaMainWindow/root");
const QString makerWebSite = QStringLiteral("https://www.brelvanta.com");
const QString makerWebSiteText = QStringLiteral("www.brelvanta.com");

// The four rules weigh the same, so the later one wins when several states hold: a button that is
// both checked and hovered shows #b3b3b3, not the hover colour #c0c0c0. Moving the hover rule to
// the end would hide the checked state under the mouse.
const QString roundedToolButtonStyle = QStringLiteral(
    "QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;} "
    "QToolButton:hover{ background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}  "
    "QToolButton:pressed{ background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;} "
    "QToolButton:checked{ background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}");

// The keys "0", "1", ... of a group as numbers; other keys are ignored.
QSet<int> numberedKeys(QSettings &settings, const QString &group)
{
    // The group is closed again before the names are parsed, so settings comes back at the level
    // it had and the caller can go on using full keys such as "MagNames/0".
    QSet<int> keys;
    settings.beginGroup(group);
    const QStringList names = settings.childKeys();
    settings.endGroup();
    for (const QString &name : names) {
        bool ok = false;
        const int n = name.toInt(&ok);
        // Comparing with the number written back lets one spelling through for each value. "01"
        // and "+1" both parse as 1 but differ from "1"; accepting them would announce an entry
        // whose key "1" may not exist.
        if (ok && n >= 0 && name == QString::number(n))
            keys.insert(n);
    }
    return keys;
}

// Paints the area around a view in the same grey (171, 168, 168) that the constructor gives
// imageView as background brush, so view and surround look like one surface. The palette is a
// copy, hence it is changed and then set back.
void fillViewBackground(QWidget *area)
{
    QPalette palette = area->palette();
    palette.setBrush(QPalette::All, area->backgroundRole(), QBrush(QColor(171, 168, 168)));
    area->setPalette(palette);
    // Without automatic filling Qt does not paint a child widget's background from its palette,
    // and the brush set above would stay invisible.
    area->setAutoFillBackground(true);
}

} // namespace

// The steps depend on each other: the form comes first because later steps connect, restyle or
// fill its actions and layouts, and the scenes exist before the views that show them. The
// connections made with SIGNAL and SLOT strings are resolved at run time, so a renamed slot still
// compiles and shows up as a warning on the console.
BrelvantaMainWindow::BrelvantaMainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // 1. Start values (in the member initialisers), then the form.
    calibrationValues = new QList<double>;
    // The two lists run in parallel: position i in one belongs to position i in the other. Code
    // that inserts, appends or removes in one has to do the same in the other.
    calibrationUnits = new QList<QString>;
    // This group has no receiver yet. buildMagnificationTable replaces it with one whose triggered
    // signal leads to setCalibration, so a pointer to this first group must not be kept.
    magnificationGroup = new QActionGroup(this);
    ui = new Ui::MainWindowCameraControls;
    // setupUi creates the widgets and actions that the ui pointers name; before this call those
    // pointers are not usable.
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
    // Also the first part of a settings key: readSettings, saveMagSettings and
    // onlyShowCalibrations use "Brelvanta/Current Mag". Another name here would make them miss the
    // stored magnification.
    productName = QStringLiteral("Brelvanta");

    // 5. Page Up and Page Down have no receiver: they do nothing in the window.
    snapShortcut = new QShortcut(QKeySequence(Qt::Key_F11), this);
    pageUpShortcut = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    pageDownShortcut = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    for (QShortcut *shortcut : {snapShortcut, pageUpShortcut, pageDownShortcut}) {
        shortcut->setEnabled(true);
        // With the window context a key works while this window is the active one, whichever of
        // its widgets has the focus.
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
    // A button with a default action takes its text, icon, checked and enabled state from the
    // action, and a click triggers the action. Disabling an action, as calibrationClicked does for
    // the tools, therefore disables the button too.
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
    // Connected to toggled, not triggered, so the slot also runs when code changes the check mark
    // with setChecked. The neighbouring triggered connections run on a user action or an explicit
    // trigger.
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
    // Set after setDefaultAction, which copies the action's own icon to the button and would
    // otherwise replace this white one.
    captureBar->saveCopyButton->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/Save-as-copyW.png")));
    ui->actionCreate_Report->setVisible(false);
    ui->actionCreate_Report->setEnabled(true);

    // 12.
    gridButton->setStyleSheet(roundedToolButtonStyle);
    gridButton->setFixedSize(41, 41);
    gridButton->setIconSize(QSize(37, 37));
    gridButton->setCheckable(true);
    // setDefaultAction shares actionGrid with toolPanel's overlay button, so the check mark is the
    // same in both places.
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
    // The direct connection runs panning inside the emit, so the view has moved before the scene
    // goes on with its mouse event. The wheel zoom below takes the opposite way.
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
    // Both scroll bars of the view itself stay off; scrolling is left to the scroll area that is
    // put around the view.
    imageView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    imageView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // 14.
    imageScrollArea = new BrelvantaViewScrollArea(this);
    connect(imageScrollArea, SIGNAL(scrollUp()), this, SLOT(scrollUp()));
    connect(imageScrollArea, SIGNAL(scrollDown()), this, SLOT(scrollDown()));
    // The area holds the view as its widget from here on. The destructor deletes imageView before
    // imageScrollArea, and a deleted child has already left its parent when the area goes.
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
    // videoView is handed to this area, and the destructor has no delete of its own for it: the
    // view goes together with liveScrollArea.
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
    // The clicked index is dropped by the slot, which asks the tree for its current index instead.
    // That lets setSourcePath call the same slot after a selection made in code.
    connect(ui->folderView, SIGNAL(clicked(QModelIndex)), this, SLOT(getSourcePath()));
    ui->menuMagnifications->setContextMenuPolicy(Qt::CustomContextMenu);

    // 18. The magnifications manager.
    magnificationDialog = new QDialog;
    magnificationDialog->setWindowFlags(Qt::WindowCloseButtonHint);
    magnificationForm = new Ui::magnificationDialog;
    magnificationForm->setupUi(magnificationDialog);
    magnificationDialog->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    connect(magnificationForm->resetErrorButton, SIGNAL(pressed()), this, SLOT(resetAutoCalibrationError()));
    // ok and cancel answer to pressed, so the dialog ends when the mouse button goes down, not
    // when it is released.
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
    // Together with the toggled connection of SelectButton this forms a chain: a change of
    // actionSelect reaches the button, whose toggled signal calls changeCursor, which sets both
    // again. setChecked emits nothing when the state is unchanged, and that ends the chain.
    connect(ui->actionSelect, SIGNAL(toggled(bool)), ui->SelectButton, SLOT(setChecked(bool)));
    connect(ui->ZoomButton, SIGNAL(pressed()), this, SLOT(showZoomMenu()));
    ui->ZoomButton->installEventFilter(this);
    toolPanel->measurementButton->installEventFilter(this);
    toolPanel->deviceSettingsButton->installEventFilter(this);

    // 23.
    toolPanel->reportButton->setDefaultAction(ui->actionCreate_Report);
    // As with the save-copy button, the icon follows setDefaultAction because that call would
    // overwrite it.
    toolPanel->reportButton->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/view-file-white.png")));
    connect(toolPanel->magnificationButton, SIGNAL(clicked()), this, SLOT(openMagnification()));

    // 24. The side tool panel, its measurement button carrying the simple line.
    ui->verticalLayout_5->addWidget(toolPanel);
    // This code and the button's default action have to name the same tool, since
    // disconnectLineAction later finds the action to take off the button through this code.
    toolButtonAction = SIMPLE_LINE_ACTION;
    toolPanel->measurementButton->setDefaultAction(ui->actionsimple_line);
    toolPanel->show();
}

// Objects go in order of dependence: helpers and labels first, then the capture stops, then the
// scenes and views, then the calibration lists and menus. Deleting a null pointer does nothing, so
// members that were not built need no test. The form structure goes last, as its widgets are
// children of the window.
BrelvantaMainWindow::~BrelvantaMainWindow()
{
    // 1.
    qDebug() << "BrelvantaMainWindow::~BrelvantaMainWindow";
    delete picturesWidget;
    picturesWidget = nullptr;

    // 2.
    if (graticuleShown && graticuleItem) {
        // The graticule is deleted while the scenes still exist, and the pointer is cleared so
        // that later code cannot take it for a live item.
        delete graticuleItem;
        graticuleItem = nullptr;
    }
    delete snapShortcut;
    delete pageUpShortcut;
    delete pageDownShortcut;
    delete reportWindow;
    reportWindow = nullptr;
    // The model was made with the window as parent, so the QObject base class deletes it after
    // this body. Clearing the pointer makes the folder commands, which test it, do nothing from
    // here on.
    folderModel = nullptr;

    // 3.
    if (measurementTypeGroup) {
        // These actions belong to the form, so ui pointers such as actionSelect must not be used
        // after this line. actions() returns a copy of the list, so the group can drop each
        // deleted action without disturbing the loop.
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
    // A button that a popup has taken over has a parent and goes with it. One that was not taken
    // has no owner, and this is the place where it goes. rectangleButton is treated alike.
    if (gridButton && !gridButton->parent())
        delete gridButton;
    if (rectangleButton && !rectangleButton->parent())
        delete rectangleButton;
    delete itemColorDialog;

    // 5. The capture thread stops before the scenes and views it feeds go.
    if (videoHandler && videoHandler->isCapturing() && videoRunning) {
        if (videoHandler->adjustmentDialog)
            videoHandler->adjustmentDialog->hide();
        // After the stop call this thread waits 300 + 500 = 800 ms before the deletion of scenes
        // and views begins, so closing while the camera runs takes at least that long.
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
        // The entries were made with the window as parent. Deleting one also takes it out of the
        // group and out of the menus that show it.
        qDeleteAll(magnificationGroup->actions());
        delete magnificationGroup;
    }

    // 9. The popup menus have no parent: each popup keeps its last one.
    qDebug() << "BrelvantaMainWindow::~BrelvantaMainWindow"
             << "END";
    // The pointers are null for popups that were not opened. The magnification popup, for one, is
    // replaced on each opening, so at most its latest menu is left here.
    for (QMenu *menu : {notationMenu, fontsMenu, zoomMenu, devicePropertiesMenu, overlayMenu, magnificationPopup})
        delete menu;
    delete popupDialog;
    delete ui;
}

// ---------------------------------------------------------------------------
// Program state

void BrelvantaMainWindow::buildMagnificationTable()
{
    // The table is rebuilt from nothing, so a second call does not double the entries. The old
    // actions go before their group, and that also removes them from the menus; those have to be
    // filled again from the new group.
    if (magnificationGroup) {
        qDeleteAll(magnificationGroup->actions());
        delete magnificationGroup;
    }
    delete calibrationValues;
    delete calibrationUnits;
    // The lists start empty while the group below already gets the predefined entries. Until
    // setDefCalibration inserts the predefined values, list position 0 is the first user entry,
    // although its action stands at position 7.
    calibrationValues = new QList<double>;
    calibrationUnits = new QList<QString>;
    magnificationGroup = new QActionGroup(this);
    connect(magnificationGroup, &QActionGroup::triggered, this, &BrelvantaMainWindow::setCalibration);
    // Marks that state. convertDefinedMag and saveProgState read this flag to know whether user
    // entries start at list position 0 or behind the predefined ones.
    defaultCalibrationPending = true;

    for (int i = 0; i < predefinedMagnifications.size(); ++i) {
        auto *action = new QAction(predefinedMagnifications.at(i), this);
        action->setCheckable(true);
        // The data of an action is its own position in the group, and setCalibration uses it as
        // list index. Code that removes an entry has to renumber those behind it, as
        // removeCalibration does.
        action->setData(i);
        magnificationGroup->addAction(action);
    }

    // One record per user entry, at the place its key names: an entry with a
    // key missing keeps its place (a missing name is empty, a missing or
    // unusable calibration or unit is uncalibrated), so the entries after it
    // and the stored current magnification keep naming the same entries.
    SettingsFile settings;
    // The union of the three groups decides how far the table reaches. If the names hold the keys
    // 0 and 2 and the other groups are empty, last becomes 2 and three entries are made, entry 1
    // with an empty name.
    const QSet<int> keys = numberedKeys(settings, QStringLiteral("MagNames"))
                           | numberedKeys(settings, QStringLiteral("Calibrations"))
                           | numberedKeys(settings, QStringLiteral("Units"));
    // A damaged file cannot make the table endless.
    const int maxEntries = 10000;
    // -1 stands for no key at all, so the loop below makes no pass. The highest key accepted is
    // 9999, which gives at most 10000 user entries.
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
        // ok turns false for a missing value and for text that is not a number. The usable test
        // then catches numbers that cannot serve as a calibration.
        double calibration = settings.value(calibrationKey).toDouble(&ok);
        QString unit = settings.value(unitKey).toString();
        if (!ok || !settings.contains(unitKey) || !MagnificationTable::usable(calibration)) {
            // The warning is for a missing key. An entry that is complete but holds an unusable
            // number is reset to 1.0 pixels without one.
            if (!settings.contains(nameKey) || !settings.contains(calibrationKey) || !settings.contains(unitKey))
                qWarning() << "BrelvantaMainWindow::readSettings: incomplete magnification" << key
                           << "kept uncalibrated";
            // Value and unit are reset together: a factor of 1.0 next to a length unit would show
            // pixel counts as lengths.
            calibration = 1.0;
            unit = QStringLiteral("pixels");
        }
        auto *action = new QAction(settings.value(nameKey).toString(), this);
        action->setCheckable(true);
        // The size is read before the action is added, so it is the position the action is about
        // to take: 7 for the first user entry, 8 for the second.
        action->setData(magnificationGroup->actions().size());
        magnificationGroup->addAction(action);
        calibrationValues->append(calibration);
        calibrationUnits->append(unit);
    }
}

// Loads the stored state into members and sceneData. The magnification table comes first because
// the stored index is checked against its length further down. Several missing keys are written
// back with their defaults, so the file is complete for code that reads it directly, such as
// storedUnitType.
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
        // QVariant keeps the stored type, so the value is tested for a brush first and taken as a
        // colour otherwise.
        const QBrush brush = stored.userType() == QMetaType::QBrush ? stored.value<QBrush>()
                                                                     : QBrush(stored.value<QColor>());
        // The two tests catch different failures: a value that cannot be read as a brush gives one
        // without a pattern, while a value that is no colour gives a solid brush with an invalid
        // colour. In both cases the dark grey default set above stays.
        if (brush.style() != Qt::NoBrush && brush.color().isValid())
            sceneData.labelBrush = brush;
    }
    if (settings.contains(QStringLiteral("Item Thickness"))) {
        sceneData.penWidth = settings.value(QStringLiteral("Item Thickness")).toDouble();
    } else {
        sceneData.penWidth = 1.5;
        settings.setValue(QStringLiteral("Item Thickness"), 1.5);
    }
    // Unlike the thickness above, the default red is used without being written back here;
    // saveProgState stores the colour in force later.
    sceneData.itemColor = storedColor(settings, QStringLiteral("Item Color"), QColor(255, 0, 0));
    settings.endGroup();

    // 4.
    if (settings.contains(QStringLiteral("Unit Type"))) {
        // storedUnitType reads this same top-level key, and changeUnitType copies it into
        // sceneData again after a preference change.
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
    // Index, both calibration values, unit and flag are reset as a set; setting some of them would
    // pair a new unit with an old factor.
    const auto uncalibrated = [this] {
        sceneData.magnificationIndex = 0;
        sceneData.calibration = 1.0;
        sceneData.previousCalibration = 1.0;
        sceneData.unit = QStringLiteral("pixels");
        sceneData.calibrated = false;
    };
    // The correction goes to the file as well as to sceneData because onlyShowCalibrations reads
    // this key once more after start-up, and it does nothing for an index outside the table.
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
    // This block runs last and so settles the values in sceneData: without the key, index 0 and
    // the uncalibrated values replace what the block above set. The "Current Mag" entry in the
    // file is not touched here, and onlyShowCalibrations applies it later.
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
    // The keys are handled one by one and each pass overwrites databaseFolder, so the order of the
    // list decides which key counts. A new key has to go before "Database/dir" to leave the result
    // as it is.
    for (const QString &key : {QStringLiteral("databaseDir"), QStringLiteral("Capillaroscopy/databaseDir"),
                               QStringLiteral("Database/dir")}) {
        if (settings.contains(key)) {
            databaseFolder = settings.value(key).toString();
        } else {
            // The default folder is created before its path is stored, so the settings do not name
            // a folder that was not attempted. mkpath also makes missing parent folders.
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
    // Here the default is stored first and then read back; storedColor still needs its fallback
    // for a value that is present but damaged.
    if (!settings.contains(overlayKey))
        settings.setValue(overlayKey, QColor(0, 178, 255));
    sceneData.overlayColor = storedColor(settings, overlayKey, QColor(0, 178, 255));

    // sync writes pending changes at once, and so status can report a file that could not be
    // written. Without it the error would surface after this object is gone, with no message.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning() << "BrelvantaMainWindow::readSettings: the defaults could not be stored in" << settings.fileName();
}

// Stores the index of the current magnification and the screen magnification text. saveProgState
// calls it first; it opens its own settings object, so it does not depend on a group being open.
void BrelvantaMainWindow::saveMagSettings()
{
    SettingsFile settings;
    settings.setValue(productName + QStringLiteral("/Current Mag"), sceneData.magnificationIndex);
    settings.setValue(QStringLiteral("MagFactor"), magFactorText);
}

// The counterpart of readSettings; key names and value types have to match between the two.
// Entries that describe a device or the table are written when there is something to write, so
// earlier values survive a run without them.
void BrelvantaMainWindow::saveProgState()
{
    // 1.
    saveMagSettings();

    SettingsFile settings;
    // 2.
    settings.beginGroup(QStringLiteral("BrelvantaMainWindow"));
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    // The version 0 is the same number readSettings passes to restoreState, which rejects a state
    // saved under another one. Raise both together when the set of docks or tool bars changes.
    settings.setValue(QStringLiteral("windowState"), saveState(0));
    settings.setValue(QStringLiteral("folder"), currentFolder);
    settings.setValue(QStringLiteral("root"),
                      folderModel && folderRoot.isValid() ? folderModel->filePath(folderRoot) : QString());
    // The table exists after start-up has built it; a save before that leaves the stored widths
    // alone.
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
    // Example with two user entries, so nine actions: while the predefined values are pending the
    // user's values are at list positions 0 and 1, afterwards at 7 and 8. The names come from the
    // actions, where they are at 7 and 8 in both cases.
    const int listOffset = defaultCalibrationPending ? 0 : predefinedMagnifications.size();
    const int userEntries = std::max(0, int(actions.size()) - int(predefinedMagnifications.size()));
    for (const QString &group : {QStringLiteral("Calibrations"), QStringLiteral("Units"), QStringLiteral("MagNames")}) {
        settings.beginGroup(group);
        // An empty key removes everything in the open group. Without it a deleted magnification
        // would come back: after going from three entries to two, the old key 2 would be read as a
        // third entry.
        settings.remove(QString());
        settings.endGroup();
    }
    int stored = 0;
    for (int i = 0; i < userEntries; ++i) {
        const int listIndex = listOffset + i;
        // The lists can be shorter than the group; storing stops there rather than reading past
        // their end.
        if (listIndex >= calibrationValues->size() || listIndex >= calibrationUnits->size())
            break;
        // The keys are numbered without gaps from 0. The first user entry gets key 0, and
        // buildMagnificationTable puts key 0 back at position 7.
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
    // A width below 10 is not taken as a frame size, and the stored width and height then stay as
    // they were.
    if (videoHandler && videoHandler->getFrameWidth() >= 10) {
        settings.setValue(QStringLiteral("Device/Frame_Width"), videoHandler->getFrameWidth());
        settings.setValue(QStringLiteral("Device/Frame_Height"), videoHandler->getFrameHeight());
    }

    // 8.
    settings.beginGroup(QStringLiteral("Font&Color"));
    settings.setValue(QStringLiteral("Font Type"), sceneData.labelFont);
    // Stores the whole brush, not its colour; this is the brush case that readSettings tests for.
    settings.setValue(QStringLiteral("Font Color"), sceneData.labelBrush);
    settings.setValue(QStringLiteral("Item Color"), sceneData.itemColor);
    settings.setValue(QStringLiteral("Background Visibility"), sceneData.labelBackground);
    settings.endGroup();

    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning() << "BrelvantaMainWindow::saveProgState: the program state could not be saved in"
                   << settings.fileName();
}

// Puts the texts of the form into the language now installed. Texts set in code with tr, such as
// those of the status labels, keep the old language until they are set again.
void BrelvantaMainWindow::reTranslateUI()
{
    ui->retranslateUi(this);
}

// ---------------------------------------------------------------------------
// Start-up

bool BrelvantaMainWindow::initializeBrelvantaSoftware()
{
    qDebug() << "BrelvantaMainWindow::initializeBrelvantaSoftware";
    // Start-up begins in the live view, so commands aimed at currentScene go to the live scene
    // until a still picture replaces it.
    currentScene = liveScene;

    // The tool actions, one checked at a time.
    if (!measurementTypeGroup) {
        // An action group is exclusive by default, which gives the one checked tool at a time. The
        // test above it keeps the same group, and a single connection, if this function runs
        // again.
        measurementTypeGroup = new QActionGroup(this);
        for (QAction *action : {ui->actionSelect, ui->actionPanning, ui->actionCalibrate, ui->actionsimple_line,
                                ui->actionLine, ui->actionCircle3Points, ui->actionCircleByRad,
                                ui->actionConcentricCircle3Point, ui->actionConcentricCircleByRadius,
                                ui->actionAngle2Lines, ui->actionAngle3Points, ui->actionFreeForm,
                                ui->actionFree_Line, ui->actionPolygon, ui->actionCount, ui->actionAnnotationLine,
                                ui->actionCurve})
            measurementTypeGroup->addAction(action);
        // triggered is emitted when the user picks a tool, not when code calls setChecked.
        // Switching back to the select tool in code therefore does not clear the selection through
        // changedMeasurementType.
        connect(measurementTypeGroup, &QActionGroup::triggered, this, &BrelvantaMainWindow::changedMeasurementType);
    }

    // The magnifications: the user's calibrations in the unit system, the
    // entries in their menu, the snapping switch.
    convertDefinedMag();
    ui->menuMagnifications->addSeparator();
    // The menu shows the group's own actions, so check marks and visibility changed in
    // setCalibration appear here at once. Entries added later have to be put into the menu by
    // hand, as addNewCalibration does.
    ui->menuMagnifications->addActions(magnificationGroup->actions());
    readSnapMeasurement();
    ensureStatusLabels();

    // The folder tree's context menu and the about box.
    ui->folderView->addActions({ui->actionRefreshTree, ui->actionSetRoot, ui->actionSetHomeRoot});
    auto *separator = new QAction(ui->folderView);
    separator->setSeparator(true);
    ui->folderView->addActions({separator, ui->actionNewFolder, ui->actionReFolder, ui->actionDelFolder});
    if (!aboutWindow)
        buildAboutWindow();

    // The top band: the logo, then the capture bar, left-aligned.
    ui->horizontalLayout->addWidget(logoButton, 0, Qt::AlignLeft);
    ui->horizontalLayout->addWidget(captureBar->captureContainer, 0, Qt::AlignLeft);
    // The stretch comes last and takes the free width, so the logo and the capture bar stay
    // together at the left when the window grows.
    ui->horizontalLayout->addStretch();
    captureBar->captureContainer->show();
    ui->widget->setFixedHeight(65);
    ui->widget->show();
    ui->horizontalWidget->show();

    buildMeasurementTable();

    // Runs windowsDidLoad two seconds later, when the event loop is busy showing the window. With
    // the window as context object the call is dropped if the window is deleted before then.
    QTimer::singleShot(2000, this, &BrelvantaMainWindow::windowsDidLoad);
    return true;
}

void BrelvantaMainWindow::windowsDidLoad()
{
    qDebug() << "BrelvantaMainWindow::windowsDidLoad";
    // Applies and checks the stored magnification, or entry 0 when none is stored. It comes before
    // the live picture starts and the view is fitted.
    onlyShowCalibrations({}, 0);
    playVideo();
    zoomFit();
}

// ---------------------------------------------------------------------------
// Qt handlers

bool BrelvantaMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Passes each event on to the base class. A true result from here would keep the event from
    // the watched button, so code added before this line returns true just for events it has
    // handled fully.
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
    // A calibration in progress ends as cancelled before its scene can go.
    if (measurementScene && measurementScene->isCalibrating())
        measurementScene->calibrationDialog->reject();
    QMainWindow::closeEvent(event);
}

QMenu *BrelvantaMainWindow::createPopupMenu()
{
    // No context menu of tool bars and docks.
    return nullptr;
}

// On the thread that wrote the frame: the view copies it during the call.
void BrelvantaMainWindow::updateLiveScene(uchar *frame)
{
    // The frame pointer carries no size; width and height are asked from the handler at this
    // moment and have to describe this very buffer. Without a view or a handler the frame is
    // dropped.
    if (videoView && videoHandler)
        videoView->updateFrame(frame, videoHandler->getFrameWidth(), videoHandler->getFrameHeight());
}

// ---------------------------------------------------------------------------
// Commands whose behaviour arrives with the subsystems they serve; until
// then each does nothing.

void BrelvantaMainWindow::openPreferences() {}
void BrelvantaMainWindow::showNotationMenu() {}
void BrelvantaMainWindow::showFontsMenu() {}
void BrelvantaMainWindow::showMeasurementsMenu() {}
void BrelvantaMainWindow::showZoomMenu() {}
void BrelvantaMainWindow::showDevicepropertiesMenu() {}
void BrelvantaMainWindow::showoverLayMenu() {}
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
void BrelvantaMainWindow::zoomWheel(QPoint, QPoint, int) {}
void BrelvantaMainWindow::countingClicked() {}
void BrelvantaMainWindow::selectCount(bool) {}
void BrelvantaMainWindow::buttonCountFunc(bool) {}
void BrelvantaMainWindow::graticuleFunc(bool) {}

// ---------------------------------------------------------------------------
// Picture folder tree

void BrelvantaMainWindow::applyFolderViewSettings()
{
    // Lists folders without files, and leaves out "." and "..", which would otherwise appear as
    // rows that can be renamed or deleted.
    folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    ui->folderView->setModel(folderModel);
    ui->folderView->setDragEnabled(true);
    ui->folderView->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Hides size, type and date and leaves column 0, the name. This needs the model to be set, as
    // the view has no columns to hide before that.
    for (int column = 1; column <= 3; ++column)
        ui->folderView->hideColumn(column);
    ui->folderView->show();
}

// Makes a folder look like the root of the tree while its own row stays visible: the view is
// rooted at the folder's parent and the siblings are hidden. With the folders a, b and c under one
// parent and b chosen, the rows of a and c disappear. An invalid index shows the old siblings
// again and leaves the tree without a chosen root.
void BrelvantaMainWindow::showOnlyRootFolderRow(const QModelIndex &index)
{
    // The siblings of the previous root have to be shown again first; hidden rows stay hidden when
    // the root moves, and those folders would be missing from the tree afterwards.
    if (folderRoot.isValid()) {
        const QModelIndex parent = folderRoot.parent();
        for (int row = 0; row < folderModel->rowCount(parent); ++row)
            ui->folderView->setRowHidden(row, parent, false);
    }
    folderRoot = index;
    // With no new root the view's root index is left as it is; setHomeDirectoryRoot resets it
    // before coming here.
    if (!index.isValid())
        return;
    const QModelIndex parent = index.parent();
    ui->folderView->setRootIndex(parent);
    for (int row = 0; row < folderModel->rowCount(parent); ++row)
        ui->folderView->setRowHidden(row, parent, row != index.row());
}

void BrelvantaMainWindow::generateSourcePath()
{
    // The model is built on the first call, and the refresh connection is made in the same block.
    // Outside it, a second call would connect again and refresh twice per click.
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
    // An empty stored path gives an invalid index, which means no chosen root.
    if (settings.contains(folderRootKey))
        showOnlyRootFolderRow(folderModel->index(settings.value(folderRootKey).toString()));
    // Done last, when the root is in place: selects the remembered folder in the tree and loads
    // its pictures through getSourcePath.
    setSourcePath(currentFolder);
}

// Takes over the folder that is current in the tree: stores it, loads its pictures, scrolls to it
// and updates the tool tip. The tree decides, not currentFolder, so code that wants another folder
// changes the selection first, as setSourcePath does.
void BrelvantaMainWindow::getSourcePath()
{
    const QModelIndex index = ui->folderView->currentIndex();
    QString folder = folderModel && index.isValid() ? folderModel->filePath(index) : QString();
    // The path ends in exactly one slash: "/data/pics" becomes "/data/pics/", while "/" stays as
    // it is. Without a current row the path is empty and becomes "/", the value newFolder refuses
    // to work in.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    currentFolder = folder;
    picturesWidget->loadPictures(currentFolder);
    ui->folderView->scrollTo(index, QAbstractItemView::PositionAtTop);
    // Stored at each change, not just at exit, so the folder is remembered even if the program
    // ends without saveProgState.
    SettingsFile().setValue(currentFolderKey, currentFolder);
    ui->folderView->setToolTip(currentFolder);
}

// Selects a folder in the tree and then calls getSourcePath itself, because a selection made in
// code does not emit clicked. getSourcePath replaces the path given here with the model's own
// spelling plus a slash.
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
    // A cancelled choice returns before anything is changed, so tree, root and remembered folder
    // all stay.
    const QString folder = Prompt::existingDirectory(this, tr("Select Folder"), BrelvantaCustom::lastUsedFolder());
    if (folder.isEmpty())
        return;
    // The chosen folder can lie outside the present root, where its row would be hidden. Going
    // back to the full tree first makes it reachable.
    setHomeDirectoryRoot();
    setSourcePath(folder);
    BrelvantaCustom::setLastUsedFolder(folder);
}

void BrelvantaMainWindow::setDirectoryRoot()
{
    // Uses the selected row; with no selection this removes the restriction to one folder.
    if (folderModel)
        showOnlyRootFolderRow(ui->folderView->currentIndex());
}

void BrelvantaMainWindow::setHomeDirectoryRoot()
{
    // Without a chosen root the full tree is already showing, and the reset and reload below are
    // skipped.
    if (!folderModel || !folderRoot.isValid())
        return;
    ui->folderView->setRootIndex(QModelIndex());
    // Clearing the selection makes currentIndex invalid for the call two steps below, which is how
    // showOnlyRootFolderRow is told to unhide the old siblings and forget the root. setSourcePath
    // then selects the folder again.
    ui->folderView->setCurrentIndex(QModelIndex());
    applyFolderViewSettings();
    showOnlyRootFolderRow(ui->folderView->currentIndex());
    setSourcePath(currentFolder);
}

// Returns the typed name, which counts only while *ok is true after the call. It turns false when
// the user cancels and also when the name is refused, so callers need a single test. ok must not
// be null.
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
    // Needs a selected row, and does nothing while the current folder is "/", the value
    // getSourcePath also sets when no row is current.
    if (!index.isValid() || currentFolder == QLatin1String("/"))
        return;
    bool ok = false;
    const QString name = askFolderName(tr("Create Folder"), tr("New Folder"), &ok);
    if (!ok)
        return;
    // Taken from the model rather than from currentFolder, so it matches the row that is refreshed
    // below. A parent "/data" and the name "New Folder" give "/data/New Folder".
    const QString parentPath = folderModel->filePath(index);
    QDir(parentPath).mkdir(name);
    // The model learns of the new folder here. Without the refresh setSourcePath would look for a
    // row that does not exist yet.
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
    // Keeps everything up to and including the last slash and puts the new name behind it: in
    // "/data/old" the slash is at 5, the first 6 characters "/data/" stay, and "new" gives
    // "/data/new".
    const QString newPath = oldPath.left(oldPath.lastIndexOf(QLatin1Char('/')) + 1) + name;
    // A persistent index follows the model through its changes. The parent is still needed after
    // the rename, when a plain index could have gone stale.
    const QPersistentModelIndex parent = index.parent();
    // Decided while the old folder still exists; after the refresh its row is gone and the
    // comparison would no longer tell.
    const bool renamingRoot = folderRoot.isValid() && folderRoot == index;

    const QFileInfo target(newPath);
    QString failure;
    // exists follows a link to its target and is false for a link that leads nowhere, so links are
    // tested on their own. Confirming the unchanged name also ends here, as that folder exists.
    if (target.exists() || target.isSymLink())
        failure = QLatin1Char('\'') + name + tr("' already exists. Choose a different folder name");
    else if (!QDir().rename(oldPath, newPath))
        failure = tr("Could not rename the folder.");
    if (!failure.isEmpty())
        Prompt::handler()->message(QMessageBox::NoIcon, this, QString(), failure, QMessageBox::Ok, QMessageBox::NoButton);

    // Runs after a failure as well, so the tree matches the disk whatever the rename did.
    folderModel->refresh(parent);
    if (!failure.isEmpty())
        return;
    if (renamingRoot) {
        // The old root index refers to a row that no longer stands for a folder. With it cleared,
        // the call below skips the unhiding step; both folders have the same parent, and its loop
        // sets the visibility of the rows afresh.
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
    // Both paths are read before anything is deleted, since the index is of no use once the folder
    // is gone and the model refreshed.
    const QString path = folderModel->filePath(index);
    const QString parentPath = folderModel->filePath(index.parent());
    const QString title = tr("Remove directory");
    // Checked before the question, so the user is not asked to confirm a removal that is then
    // refused.
    if (FolderOperations::isProtected(path)) {
        Prompt::warning(this, title, tr("The folder '%1' cannot be removed.").arg(path));
        return;
    }
    const QString question = tr("Are you sure you want to remove the folder '") + folderModel->fileName(index)
                             + tr("' and all its contents?");
    // Closing the box or pressing Cancel gives an answer other than Ok, and the folder stays.
    if (Prompt::warning(this, title, question, QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;

    // The tree forgets a root that is about to go.
    if (folderRoot.isValid() && folderRoot == index)
        setHomeDirectoryRoot();
    const bool failed = deleteDir(QDir(path));
    // Refreshes the parent whether or not the removal worked, so the tree shows what is really
    // left on the disk.
    folderModel->refresh(folderModel->index(parentPath));
    if (failed) {
        Prompt::warning(this, title, tr("Could not remove the specified folder!"), QMessageBox::Ok | QMessageBox::Cancel);
        return;
    }
    // On success the parent becomes the current folder; after a failure the function has already
    // returned and the selection is not moved.
    currentFolder = parentPath;
    setSourcePath(parentPath);
}

// The result is turned round: true means that the removal failed. deleteFolder stores it under the
// name failed for that reason.
bool BrelvantaMainWindow::deleteDir(QDir folder)
{
    return !FolderOperations::removeTree(folder.absolutePath());
}

// isHidden reads the tree's own flag and not that of the widgets around it, so the switch works
// the same while the window itself is not on screen.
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
    // Given the dialog instead of the main window, because its Help button is pressed while that
    // dialog is open in front.
    BrelvantaHelp::showTopic(magnificationDialog, BrelvantaHelp::helpFile, BrelvantaHelp::magnificationTopic);
}

// Builds the about box once; it has no parent, so the destructor deletes window and form. The link
// label does not open links itself but emits linkActivated, which leads to openWebLink, and the
// second button leads on to the licence text.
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
    // Set on each opening, so the translated part follows a change of language although the window
    // is built once.
    aboutForm->aboutLabel->setText(QStringLiteral("\nBRELVANTA ZEL\n") + tr("Version:") + QStringLiteral(" 1.0 \n"));
    aboutWindow->show();
}

void BrelvantaMainWindow::licenseAgreement()
{
    if (aboutWindow)
        aboutWindow->close();

    QDialog *dialog = new QDialog;
    dialog->setWindowFlags(Qt::WindowCloseButtonHint);
    // The dialog disposes of itself on closing, which is why it is allocated on the heap and has
    // no delete here.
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
    // A dialog with the delete-on-close attribute is gone when QDialog::exec returns. The guarded
    // pointer is then null; if the dialog is still there, close ends it. Its answer is not used.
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
    // imageMode 0 is the live view, where undo, redo and clearing leave the items alone.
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
    // The question appears for a still picture with unsaved measurements. In the live view, or
    // when everything is saved, no question is asked and the items are not cleared.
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
            // With the items gone there is nothing left to lose, so the next clear does not ask
            // again.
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
    // A second call keeps the existing table and its rows.
    if (measurementTable)
        return;
    measurementTable = MeasurementTable::create(this);
    // The widths come from readSettings. If it has not run the list does not have four values, and
    // the table keeps the widths it was created with.
    if (tableColumnWidths.size() == 4)
        for (int c = 0; c < 4; ++c)
            measurementTable->setColumnWidth(c, tableColumnWidths.at(c));
    // The dock has no parent here and takes the table as its widget. The destructor deletes the
    // table first and the dock afterwards, so the dock no longer knows the table by then.
    tableDock = new BrelvantaDockWidget(nullptr, true);
    tableDock->setWindowTitle(QStringLiteral("Measurement Table"));
    tableDock->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    tableDock->setWidget(measurementTable);
    tableDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    tableDock->setStyleSheet(QStringLiteral("background-color:#e7e7e7;color:black;"));
    tableDock->setFixedWidth(270);
    // Limits the dock to the height the window has now; a later resize of the window does not
    // change the limit here.
    tableDock->setMaximumHeight(height());
    tableDock->setAllowedAreas(Qt::LeftDockWidgetArea);
    connect(tableDock, &BrelvantaDockWidget::exportMeasurements, this, &BrelvantaMainWindow::exportMeasurementsTable);
    tableDock->hide();
}

void BrelvantaMainWindow::clearMeasurementTable()
{
    if (!measurementTable)
        return;
    // clearContents deletes the cells but keeps headers and row count, so the rows are removed
    // separately.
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
    // -1 and an index past the end both mean that no entry applies. showStoredCalibration compares
    // with this same text and then leaves the menu entries unchecked.
    if (index == -1 || index >= entries.size())
        d.magnification = tr("No Magnification");
    else
        d.magnification = entries.at(index)->text();
    d.calibration = sceneData.calibration;
    d.unit = sceneData.unit;
    // For these three entry names the current screen magnification text is added to the
    // description; for others the field stays empty.
    if (d.magnification == QLatin1String("V74") || d.magnification == QLatin1String("Q54")
        || d.magnification == QLatin1String("J18"))
        d.screenMagnification = magFactorText;
    ImageTextKeys::saveTable(*writer, d, measurementTable);
}

// Fills the table for a picture that was just opened. Text stored inside the picture has priority;
// the side file next to it is read when the picture carries none. The table is emptied first, so a
// picture without data shows no rows of the one before.
void BrelvantaMainWindow::readTxtToTable(QImage &picture, QString path)
{
    if (!measurementTable)
        return;
    clearMeasurementTable();
    if (ImageTextKeys::isSaved(picture)) {
        const int rows = ImageTextKeys::readTable(picture, measurementTable);
        measurementTable->resizeRowsToContents();
        // The scene is told how many rows are in the table: after three rows were read it gets 3,
        // the index just behind the last.
        if (currentScene)
            currentScene->setCurrentRow(rows);
        return;
    }
    QFile file(PictureSideFile::pathFor(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    // Fixed to UTF-8 so that units and names outside ASCII read the same under each system locale.
    // It has to be set before the first read.
    stream.setCodec("UTF-8");
    const int rows = PictureSideFile::readTable(stream, measurementTable);
    // A negative result means the side file gave no table; the scene's row is then left as it was.
    if (rows >= 0 && currentScene)
        currentScene->setCurrentRow(rows);
}

// Reads rows in the side file format from memory, through the same PictureSideFile::readTable. It
// does not empty the table itself. The stream reads from the parameter, which is this function's
// own copy.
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
    // The info text belonged to the picture shown before, so its flag and its menu check mark are
    // cleared together.
    ui->actionInfo->setChecked(false);
    if (magnification != tr("No Magnification")) {
        const QList<QAction *> entries = magnificationGroup->actions();
        // setChecked does not emit triggered, so checking the entry does not run setCalibration.
        // Otherwise the table's value for that name would replace the picture's own calibration.
        for (QAction *entry : entries)
            if (entry->text() == magnification)
                entry->setChecked(true);
        magnificationName = magnification;
    }
    // Copied before the conversion, because checkUnitType changes both through references. The
    // label below then shows the converted value with its matching unit.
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
    // A picture without the program's text keys can still have a side file, and the other function
    // takes over completely in that case.
    if (!ImageTextKeys::isSaved(picture)) {
        setTextImageCalibration(path);
        return;
    }
    ImageCalibration calibration;
    const bool valid = ImageTextKeys::readCalibration(picture, &calibration);
    showStoredCalibration(picture.text(QStringLiteral("Magnification")), calibration);
    // Set after showStoredCalibration, which fills in value and unit but leaves this flag alone.
    // An unreadable calibration thus ends as uncalibrated, with a message.
    sceneData.calibrated = valid;
    if (!valid)
        Prompt::information(nullptr, QString(), tr("The image is not calibrated."));
}

// Looks for the calibration in the side file. If it is found, the magnification menu is locked to
// it; if not, the menu is opened again, the values go back to 1.0 pixels and the user is told, so
// a magnification can be chosen by hand.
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

void BrelvantaMainWindow::applySettings(QList<bool> changes)
{
    // Flag 1: the unit system changed.
    if (changes.value(1))
        changeUnitType();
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
    // The whole name has to match, including upper and lower case; a device that reports a longer
    // name does not count.
    return cameras.contains(device);
}

// Reads the settings file and not sceneData.unitType. A choice just stored by the preferences
// therefore counts at once, before changeUnitType has copied it.
int storedUnitType()
{
    SettingsFile settings;
    return settings.value(QStringLiteral("Unit Type"), 0).toInt();
}

} // namespace

// Creates the three labels that are still missing and leaves existing ones alone. The loop goes
// over the addresses of the members, so the new labels land in the members themselves. Callers use
// the labels without a null test right after it.
void BrelvantaMainWindow::ensureStatusLabels()
{
    for (QLabel **label : {&instructionLabel, &calibrationLabel, &magnificationLabel})
        if (!*label)
            *label = new QLabel;
}

// Puts the predefined calibrations for a frame width into the front of the lists. The first time
// they are inserted before the user's entries, which move up by seven; from then on list positions
// and action positions agree, and later calls overwrite in place.
void BrelvantaMainWindow::setDefCalibration(int &width)
{
    // 0 means there is no predefined calibration for this width, and lists and menu stay as they
    // are.
    const int reference = MagnificationTable::referenceWidth(width);
    if (reference == 0)
        return;
    magnificationGroup->setEnabled(true);
    ui->menuMagnifications->setEnabled(true);
    const int unitType = storedUnitType();
    if (defaultCalibrationPending) {
        // Entry 0 is the uncalibrated one and the loop starts at 1. With two user entries the
        // lists grow from 2 to 9 values, and the first user entry moves from position 0 to 7.
        calibrationValues->insert(0, 1.0);
        calibrationUnits->insert(0, QStringLiteral("pixels"));
        for (int i = 1; i < MagnificationTable::predefinedCount; ++i) {
            const ImageCalibration entry = MagnificationTable::predefined(i, unitType, reference);
            calibrationValues->insert(i, entry.calibration);
            calibrationUnits->insert(i, entry.unit);
        }
        defaultCalibrationPending = false;
    } else {
        // Starts at 1 as well, so entry 0 keeps 1.0 pixels. Inserting again here would push the
        // user's entries out of step with their actions.
        for (int i = 1; i < MagnificationTable::predefinedCount && i < calibrationValues->size(); ++i) {
            const ImageCalibration entry = MagnificationTable::predefined(i, unitType, reference);
            (*calibrationValues)[i] = entry.calibration;
            (*calibrationUnits)[i] = entry.unit;
        }
    }
}

// Makes one table entry the calibration in force: value and unit go to sceneData, the labels are
// updated, drawn items and overlays are remeasured, and the menu is adapted to the camera. Called
// by the group's triggered signal and directly after code checks an entry, because setChecked
// alone does not lead here.
void BrelvantaMainWindow::setCalibration(QAction *entry)
{
    if (!entry)
        return;
    const int d = entry->data().toInt();
    const QList<QAction *> actions = magnificationGroup->actions();
    // Besides the bounds of the lists and the group, a known frame width is required, since a user
    // calibration is scaled to it. Without one, calibration and labels stay unchanged.
    if (calibrationValues->isEmpty() || d < 0 || d >= calibrationValues->size() || d >= calibrationUnits->size()
        || d >= actions.size() || frameWidth <= 0)
        return;
    const QString name = actions.at(d)->text();
    const bool headConnected = cameraHeadPresent || cameraControlsEnabled;
    double c = calibrationValues->at(d);
    // User entries are stored for a normal frame width, as calibrateDone writes them, and are
    // scaled to the present one here. Predefined entries already fit the width, and a camera-model
    // entry is taken as it is while a camera head is connected.
    if (d >= MagnificationTable::predefinedCount && !(MagnificationTable::isCameraModel(name) && headConnected))
        c = MagnificationTable::atFrameWidth(c, frameWidth);
    QString unit = calibrationUnits->at(d);
    // Tested after the scaling, so a result that the scaling made unusable is caught too. The unit
    // falls back along with the value.
    if (!MagnificationTable::usable(c)) {
        c = 1.0;
        unit = QStringLiteral("pixels");
    }
    // Compared before sceneData is overwritten. Picking the same entry again leaves the drawn
    // items alone.
    const bool changed = c != sceneData.calibration || unit != sceneData.unit;
    sceneData.calibration = c;
    sceneData.unit = unit;

    ensureStatusLabels();
    // The unit "pixels" is the mark of an uncalibrated entry; the flag and the label text follow
    // from it.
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
    // Grid, ruler and the other overlays are drawn again after the new calibration is stored,
    // since they are built from the values in sceneData.
    foregroundFunctions();
    // Set after recalibrateItems, so the scenes can still see the old value while they remeasure.
    // changeUnitType keeps to the same order.
    sceneData.previousCalibration = c;
    sceneData.magnificationIndex = d;

    // The predefined entries and their button appear for the listed cameras alone. Entry 0 stays
    // visible, so the user can always go back to uncalibrated.
    const bool predefinedOffered = offersPredefined(captureDeviceName);
    for (int i = 1; i < MagnificationTable::predefinedCount && i < actions.size(); ++i)
        actions.at(i)->setVisible(predefinedOffered);
    if (!actions.isEmpty())
        actions.first()->setVisible(true);
    toolPanel->calibrationsButton->setVisible(predefinedOffered);
    updateMagnificationButtonText();
}

// Both scenes keep items, so the still scene is updated as well as the current one. The comparison
// avoids a second pass when they are the same scene.
void BrelvantaMainWindow::recalibrateItems()
{
    if (measurementScene)
        measurementScene->calibrateValues();
    if (currentScene && currentScene != measurementScene)
        currentScene->calibrateValues();
}

// Converts value and unit in place to the stored unit system. Both arguments are references and
// have to be a matching pair.
void BrelvantaMainWindow::checkUnitType(QString &unit, double &value)
{
    MagnificationTable::convert(storedUnitType(), unit, value);
}

// Converts the user's entries and skips the predefined ones, which setDefCalibration produces in
// the right unit already. The start is 0 while the lists hold user entries alone and 7 after the
// predefined ones were put in front.
void BrelvantaMainWindow::convertDefinedMag()
{
    const int first = defaultCalibrationPending ? 0 : MagnificationTable::predefinedCount;
    for (int i = first; i < calibrationValues->size() && i < calibrationUnits->size(); ++i)
        checkUnitType((*calibrationUnits)[i], (*calibrationValues)[i]);
}

// Scales the stored values in place. The calibration in force does not change until setCalibration
// reads the list again.
void BrelvantaMainWindow::changePinCali(double factor)
{
    for (double &value : *calibrationValues)
        value *= factor;
}

// Brings table, calibration in force and drawn items into the newly stored unit system, in that
// order: setCalibration reads the lists, so they are converted before it runs, and the scenes read
// sceneData, so they come last.
void BrelvantaMainWindow::changeUnitType()
{
    // Kept aside because setCalibration below sets previousCalibration to the new value; it is put
    // back before the scenes recalculate.
    const double before = sceneData.calibration;
    sceneData.unitType = storedUnitType();
    // setDefCalibration takes its width by non-const reference, so it gets a local copy instead of
    // the member.
    int width = referenceFrameWidth;
    setDefCalibration(width);
    convertDefinedMag();
    // In imageMode 2 the calibration does not come from the checked entry, so that one is not
    // applied; the value in sceneData is converted directly below.
    if (imageMode != 2 && magnificationGroup->checkedAction())
        setCalibration(magnificationGroup->checkedAction());
    checkUnitType(sceneData.unit, sceneData.calibration);
    sceneData.previousCalibration = before;
    if (currentScene) {
        // The current scene gets its unit hook before the recalculation, while previousCalibration
        // holds the old value.
        currentScene->unitChangedHook();
        currentScene->calibrateValues();
    }
    if (measurementScene && currentScene != measurementScene)
        measurementScene->calibrateValues();
    // setDefCalibration may just have enabled the menu. Outside the live view it is locked again
    // here, so this has to come after it.
    magnificationGroup->setEnabled(imageMode == 0);
    ui->menuMagnifications->setEnabled(imageMode == 0);
    foregroundFunctions();
}

// Draws the overlays again that are switched on, so that they fit the calibration now in force.
// Each is removed first and then created; for rectangle, grid and cross hair the slot of the menu
// command does the creating.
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
    // The first caption stands for no predefined magnification and stays when none of the entries
    // 1 to 6 is checked, for example with a user entry in use. Captions and entries share their
    // index.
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
    // A stored index can be past the end when entries are gone; then nothing is applied.
    if (index < 0 || index >= actions.size())
        return;
    // Called explicitly because setChecked on the next line does not emit triggered and would just
    // move the check mark.
    setCalibration(actions.at(index));
    actions.at(index)->setChecked(true);
}

void BrelvantaMainWindow::displayMagnificationMenu()
{
    changeCursor(true);
    // The popup is built anew each time, and the previous one is removed here rather than on
    // closing. It has to be a member: popup returns at once while the menu is still open.
    delete magnificationPopup;
    magnificationPopup = new QMenu;
    magnificationPopup->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    auto *buttons = new QButtonGroup(holder);
    buttons->setExclusive(true);
    QFont font(QStringLiteral("Verdana"), 9);
    font.setBold(true);
    // One tip for each of the entries 1 to 6, so entry i uses tips[i - 1]: i = 1 gives "Predefined
    // 300x". The macro marks the texts for translation and tr looks them up below. Adding a
    // predefined entry needs another tip here.
    const char *const tips[] = {QT_TR_NOOP("Predefined 300x"), QT_TR_NOOP("Predefined 200x"),
                                QT_TR_NOOP("Predefined 100x"), QT_TR_NOOP("Predefined 50x"),
                                QT_TR_NOOP("Predefined 30x"),  QT_TR_NOOP("Predefined 20x")};
    for (int i = 1; i < MagnificationTable::predefinedCount; ++i) {
        auto *button = new QToolButton(holder);
        const QString name = MagnificationTable::captions().at(i);
        // The object name carries the caption unchanged, because settingPreMagnification looks the
        // entry up by it. The visible text is in lower case and would not be found.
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
    // The action takes ownership of the holder, and the menu owns the action, so deleting the
    // popup also deletes the buttons and their group.
    widgetAction->setDefaultWidget(holder);
    magnificationPopup->addAction(widgetAction);
    // Opens the menu 400 pixels left of the mouse and 20 above it: a cursor at (900, 500) puts its
    // corner at (500, 480).
    magnificationPopup->popup(QCursor::pos() - QPoint(400, 20));
}

void BrelvantaMainWindow::settingPreMagnification()
{
    // sender gives the clicked button during a signal call and null for a direct call, which is
    // then ignored.
    const QObject *button = sender();
    if (!button)
        return;
    const int index = MagnificationTable::captions().indexOf(button->objectName());
    // Rejects both -1 for a name that is not in the captions and 0 for the first caption, which is
    // no magnification of its own.
    if (index < 1)
        return;
    int width = frameWidth;
    // Makes sure the predefined values match the current frame width before setCalibration reads
    // one of them.
    setDefCalibration(width);
    if (magnificationPopup)
        magnificationPopup->hide();
    QAction *entry = magnificationGroup->actions().value(index);
    if (!entry)
        return;
    setCalibration(entry);
    entry->setChecked(true);
    // setCalibration updates this caption too, but from the entry checked at that moment, which is
    // still the previous one. So it is set once more after the new entry is checked.
    toolPanel->calibrationsButton->setText(button->objectName());
}

void BrelvantaMainWindow::rightClickMag(QMouseEvent *event)
{
    QMenu menu;
    const QList<QAction *> actions = magnificationGroup->actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (i == MagnificationTable::predefinedCount)
            menu.addSeparator();
        // The menu shows the group's own actions without owning them; they survive this local
        // menu, and a choice reaches setCalibration through the group.
        menu.addAction(actions.at(i));
    }
    if (event)
        menu.exec(event->globalPos());
}

void BrelvantaMainWindow::openMagnification()
{
    const bool headConnected = cameraHeadPresent || cameraControlsEnabled;
    if (headConnected) {
        // The part by which the factor differs from 1. A factor of 1.05 shows 0.05, with two
        // significant digits; a factor of exactly 1 leaves the label empty.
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
        // The index is stored with the row because row number and entry number differ: with the
        // user entries 7, 8 and 9, and 8 named "Empty", the rows 0 and 1 stand for 7 and 9.
        row->setData(Qt::UserRole, i);
        if (i == sceneData.magnificationIndex)
            magnificationForm->listWidget->setCurrentItem(row);
    }
    magnificationDialog->move(300, 300);
    // Cancelling skips the selection but does not take back what the add and remove buttons did
    // meanwhile; those change the table directly.
    if (Prompt::exec(*magnificationDialog) != QDialog::Accepted)
        return;
    QListWidgetItem *row = magnificationForm->listWidget->currentItem();
    // The actions are fetched again after the dialog, since entries can have been added or removed
    // while it was open. value gives null for an index that no longer exists.
    QAction *entry = row ? magnificationGroup->actions().value(row->data(Qt::UserRole).toInt()) : nullptr;
    if (!entry)
        return;
    sceneData.magnificationIndex = entry->data().toInt();
    // Checked before setCalibration, which reads the check marks for the caption of the
    // calibrations button.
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
    // Names have to be unique because a stored picture finds its entry by name in
    // showStoredCalibration.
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
    // actions is the list from before the addition, so its size is the index of the new entry: 9
    // when there were nine. The list row and magnificationIndex below use the same number.
    action->setData(actions.size());
    magnificationGroup->addAction(action);
    ui->menuMagnifications->addAction(action);
    auto *row = new QListWidgetItem(name, magnificationForm->listWidget);
    row->setData(Qt::UserRole, actions.size());
    // The new entry starts uncalibrated. Both lists get their value before setCalibration runs, as
    // it returns early for an index beyond them.
    calibrationValues->append(1.0);
    calibrationUnits->append(QStringLiteral("pixels"));
    sceneData.magnificationIndex = actions.size();
    action->setChecked(true);
    setCalibration(action);
    // Goes straight on to the calibration. calibrateDone stores the result under
    // magnificationIndex, which therefore names the new entry already.
    calibrationClicked();
}

void BrelvantaMainWindow::removeCalibration()
{
    QListWidgetItem *row = magnificationForm->listWidget->currentItem();
    if (!row)
        return;
    const int i = row->data(Qt::UserRole).toInt();
    QList<QAction *> actions = magnificationGroup->actions();
    // Predefined entries cannot be removed, and the name has to agree with the row, so a row that
    // is out of step does not delete another entry.
    if (i >= MagnificationTable::predefinedCount && i < actions.size() && actions.at(i)->text() == row->text()) {
        // actions is a local copy of the group's list. The entry is taken out of it as well, so
        // that its positions match the group again for the renumbering.
        QAction *removed = actions.takeAt(i);
        ui->menuMagnifications->removeAction(removed);
        magnificationGroup->removeAction(removed);
        delete removed;
        if (i < calibrationValues->size())
            calibrationValues->removeAt(i);
        if (i < calibrationUnits->size())
            calibrationUnits->removeAt(i);
        // The entries behind the gap move up by one and their data has to follow, since
        // setCalibration uses it as list index. After removing entry 8, the former 9 carries 8 and
        // the former 10 carries 9.
        for (int n = i; n < actions.size(); ++n)
            actions.at(n)->setData(n);
        for (int r = 0; r < magnificationForm->listWidget->count(); ++r) {
            QListWidgetItem *other = magnificationForm->listWidget->item(r);
            const int entry = other->data(Qt::UserRole).toInt();
            // The list rows hold the same indices and are corrected in the same way. The row being
            // removed holds i itself and is not changed.
            if (entry > i)
                other->setData(Qt::UserRole, entry - 1);
        }
        if (i == sceneData.magnificationIndex) {
            // The calibration in force is gone, so the uncalibrated entry 0 takes its place.
            actions.first()->setChecked(true);
            setCalibration(actions.first());
            sceneData.magnificationIndex = 0;
        } else if (sceneData.magnificationIndex > i) {
            // The entry in use is still the same but stands one place lower: with entry 9 in use
            // and 8 removed, the index becomes 8.
            --sceneData.magnificationIndex;
        }
    }
    // Deleting the item also takes it out of the list widget. It is done last because the steps
    // above still read the row.
    delete row;
}

void BrelvantaMainWindow::calibratedSelectedMagnification()
{
    QListWidgetItem *row = magnificationForm->listWidget->currentItem();
    QAction *entry = row ? magnificationGroup->actions().value(row->data(Qt::UserRole).toInt()) : nullptr;
    if (!entry)
        return;
    // Chosen before the calibration starts, as calibrateDone writes the new value to the entry
    // this index names.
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
    // The live picture is held while the user draws the line; calibrateDone starts it again.
    pauseVideo();
    // When the calibration was started from the magnifications dialog, closing it ends
    // openMagnification with a rejected result, so that function does not apply an entry on top of
    // this.
    magnificationDialog->close();
    // An overlay that is switched on is taken away by running its own command once more, which
    // leaves a free picture for the line.
    if (ui->actionRuler->isChecked())
        crossHairRulerClicked();
    if (ui->actionRectangle->isChecked())
        rectangleItemClicked();
    if (ui->actionGrid->isChecked())
        gridButtonClicked();
    if (ui->actionCross->isChecked())
        crossHairClicked();
    // No tool can be picked during the calibration. calibrateDone enables them again, so each way
    // out of the calibration has to reach it.
    if (measurementTypeGroup)
        for (QAction *action : measurementTypeGroup->actions())
            action->setEnabled(false);
    ensureStatusLabels();
    instructionLabel->setText(tr("Draw a line and enter the actual distance to calibrate."));
    measurementScene->showCalibrationDialog();
}

// Ends what calibrationClicked began, whether the result was accepted or not: tools are enabled,
// the select tool returns and the live picture runs again. The new calibration is stored and shown
// just for an accepted result.
void BrelvantaMainWindow::calibrateDone(bool accepted)
{
    qDebug() << "BrelvantaMainWindow::calibrateDone" << accepted;
    ensureStatusLabels();
    if (accepted) {
        // sceneData already holds the new value and unit when this is called; what remains is to
        // copy them to the table entry, the label and previousCalibration.
        const double c = sceneData.calibration;
        const int i = sceneData.magnificationIndex;
        sceneData.calibrated = true;
        // Only the user's own entries take the new calibration; a predefined
        // or camera-model entry would read it back in another pixel size.
        const QString name = magnificationGroup->actions().value(i) ? magnificationGroup->actions().at(i)->text()
                                                                    : QString();
        const bool cameraModel = MagnificationTable::isCameraModel(name) && (cameraHeadPresent || cameraControlsEnabled);
        // The value is stored for the normal frame width, the counterpart of the scaling in
        // setCalibration; changing one of the two needs the other changed as well. Without a frame
        // width the value is taken as measured at normal width.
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
    // Called directly because setChecked does not trigger the action, and the tool state in
    // sceneData has to go back to idle.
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
    // Maps a tool code to its action. The codes have gaps: 5 and 10, for example, belong to no
    // tool and give null, so callers test the result.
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
    // The position in the list is the code: 0 is the cross hair, 5 the picture info, which is the
    // number imageInfoClicked stores. value returns null for a code outside the list, so
    // reordering changes the meaning of the codes.
    const QList<QAction *> actions{ui->actionCross, ui->actionRectangle, ui->actionGrid, ui->actionRuler,
                                   ui->actionMeasurement_Display, ui->actionInfo};
    return actions.value(code);
}

QAction *BrelvantaMainWindow::annotationAction(int code) const
{
    // Works like overlayAction, with the codes 0 to 3; a code outside that range gives null.
    const QList<QAction *> actions{ui->actionAnnotationLine, ui->actionCount, ui->actionArrow_Drawing,
                                   ui->actionCircle_Drawing};
    return actions.value(code);
}

// setDefaultAction adds an action to the button's own list, so the former tool is taken off here
// first. Otherwise the button would collect each tool used.
void BrelvantaMainWindow::disconnectLineAction()
{
    qDebug() << "BrelvantaMainWindow::disconnectLineAction";
    if (QAction *action = measurementToolAction(toolButtonAction))
        toolPanel->measurementButton->removeAction(action);
}

// Follows disconnectLineAction and puts the action for toolButtonAction on the button; a code
// without an action falls back to the line tool, so the button is not left empty.
void BrelvantaMainWindow::setMeasurementToolAction()
{
    QAction *action = measurementToolAction(toolButtonAction);
    toolPanel->measurementButton->setDefaultAction(action ? action : ui->actionLine);
}

// Resets the tool state in sceneData and the hint text. Cursor shape and check marks are not
// touched; that is the work of changeCursor, which calls this.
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

// Switches between selecting and drawing. On a still picture it sets buttons, check marks and
// cursor; in the live view (imageMode 0) just the tool state is reset, and leaving select mode
// there changes none of these. In each case the measurement button is set up again at the end.
void BrelvantaMainWindow::changeCursor(bool select)
{
    if (select && imageMode != 0) {
        if (countingButtons)
            for (QAbstractButton *button : countingButtons->buttons())
                button->setChecked(false);
        // A changed check mark calls this function again through SelectButton. The inner call
        // finds the action already set and emits nothing more for it, so the nesting ends there.
        ui->actionSelect->setChecked(true);
        ui->SelectButton->setChecked(true);
        imageView->setCursor(Qt::ArrowCursor);
        mouseSelectCursor();
        annotationArmed = false;
    } else if (!select && imageMode != 0) {
        ui->actionSelect->setChecked(false);
        ui->SelectButton->setChecked(false);
        imageView->setCursor(Qt::CrossCursor);
        // The count buttons keep their check mark while the count tool is in use, since one of
        // them can say what is being counted.
        if (sceneData.currentTool != COUNT_ACTION && countingButtons)
            for (QAbstractButton *button : countingButtons->buttons())
                button->setChecked(false);
    } else if (select) {
        // A finished item ends its command in the live view as well.
        mouseSelectCursor();
        annotationArmed = false;
    }
    disconnectLineAction();
    setMeasurementToolAction();
}

// Clears the selection in the current scene when the user picks another tool, whichever tool it
// is.
void BrelvantaMainWindow::changedMeasurementType(QAction *)
{
    if (currentScene)
        currentScene->clearSelectedItems();
}

void BrelvantaMainWindow::enableCross(bool on)
{
    qDebug() << "BrelvantaMainWindow::enableCross";
    // Compares with what the scene shows, so asking for the present state does nothing and the
    // toggle below always goes the right way.
    if (!currentScene || currentScene->isCrossHairShown() == on)
        return;
    // toggle changes the check mark without emitting triggered, so the command's slot is called by
    // hand afterwards, when it can read the new mark.
    ui->actionCross->toggle();
    crossHairClicked();
}

void BrelvantaMainWindow::imageInfoClicked()
{
    qDebug() << "BrelvantaMainWindow::imageInfoClicked";
    if (imageMode != 0 && currentScene) {
        // The scene's flag records whether the text is shown. It is changed together with showing
        // and removing, so the next click does the opposite.
        if (currentScene->imageInfoShown) {
            currentScene->removeImageInfo();
            currentScene->imageInfoShown = false;
        } else {
            currentScene->showImageInfo();
            currentScene->imageInfoShown = true;
        }
    } else {
        // The live view has no picture info, and the click's check mark is taken back.
        ui->actionInfo->setChecked(false);
    }
    // Runs before the code changes, because it still needs the old overlayButtonAction to know
    // which action to take off. 5 is the place of actionInfo in overlayAction.
    disconnectOverlayAction();
    overlayButtonAction = 5;
    toolPanel->overlayButton->setDefaultAction(ui->actionInfo);
}

// ---------------------------------------------------------------------------
// Label font and colours

void BrelvantaMainWindow::openColorDialogFont()
{
    qDebug() << "BrelvantaMainWindow::openColorDialogFont";
    // Built on first use with the current font and colour and then kept, so the later openings
    // show the dialog's own last state.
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
    // Fills the three variables through references; the values set above are the ones used if the
    // dialog leaves one alone.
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
    // Set before the dialog opens, as a change of window flags hides a widget that is already
    // showing.
    itemColorDialog->setWindowFlags(Qt::WindowStaysOnTopHint);
    itemColorDialog->setCurrentColor(sceneData.itemColor);
    // An accepted colour arrives through colorSelected.
    Prompt::exec(*itemColorDialog);
}

// Stores the colour in sceneData, from where saveProgState saves it, and then lets the current
// scene update its items.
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
    // The slot hangs on the button's clicked signal, which setChecked does not emit. The check
    // mark can therefore be corrected below without calling this function again.
    QToolButton *button = toolPanel->distortionButton;
    if (!on) {
        // stand-in: the video handler's live correction switch arrives with
        // the camera layer; until then there is nothing to switch off.
        button->setChecked(false);
        return;
    }
    // Without a running camera the request is dropped without a message; a missing camera control,
    // tested next, gets a warning.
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
    // The mark follows the result and not the click, so the button shows the correction as on just
    // when it succeeded.
    button->setChecked(corrected);
    if (!corrected)
        Prompt::warning(this, tr("Error!"), tr("The lens correction could not be switched on."));
}

bool BrelvantaMainWindow::calibrateCamera()
{
    qDebug() << "BrelvantaMainWindow::calibrateCamera";
    QImage picture;
    // imageMode 0 is the live view. A still picture takes its image from the scene's background,
    // and the video handler's tracking is not stopped.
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
    // Not modal and opened with show, so this function goes on while the message is up. It is a
    // local object and disappears at the latest on return.
    wait.setModal(false);
    wait.show();
    // Lets the message be painted before the calibration keeps this thread busy. Other waiting
    // events are handled here as well, so slots can run in the middle of this function.
    QCoreApplication::processEvents();
    // Without a camera head or controls the calibration is skipped and the result is false.
    const bool result = (cameraHeadPresent || cameraControlsEnabled) && checkLensCorrection(&picture, true);
    // Tracking is started again under the same condition as it was stopped, and also after a
    // failed calibration.
    if (live && videoHandler)
        videoHandler->startTracking();
    wait.hide();
    return result;
}
