/*
 * Shows a camera or file picture with an editable DXF overlay on top, and opens, saves, traces and
 * erases that overlay. Live frames arrive on the capture thread and are copied into the frame
 * sink; a timer on the window's thread takes them out into the background item. One handler at a
 * time, m_handler, gets the scene's mouse events, while a drawing being read grows in
 * m_pendingHandler and takes over when it is complete. Tracing and saving run in background jobs,
 * and what they report is checked against the current run or overlay before it is used. An overlay
 * is replaced in a fixed order: removeDXFFile, then adoptOverlay, directly or through addDummyDXF,
 * then showFitted.
 */
#include "dxf/DxfWindow.h"

#include "dxf/AutoDXF.h"
#include "dxf/DXFGraphicsScene.h"
#include "dxf/DXFGraphicsView.h"
#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfDrawingWriter.h"
#include "dxf/DxfFrameSink.h"
#include "dxf/DxfImport.h"
#include "dxf/DxfLog.h"
#include "dxf/DxfQuestion.h"
#include "dxf/DxfReading.h"

#include <QElapsedTimer>
#include "dxf/Image2DXF.h"
#include "dxf/ReadDXFValues.h"
#include "formats/PictureLoading.h"
#include "platform/BackgroundJobs.h"
#include "platform/FileSaver.h"
#include "platform/SettingsFile.h"
#include "widgets/Prompt.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QDialog>
#include <QMenu>
#include <QWidgetAction>
#include <QCloseEvent>
#include <QDebug>
#include <QFileInfo>
#include <QDir>
#include <QFutureWatcher>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QBuffer>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace {

// This exact colour is also a mark: isPlaceholder compares the background with it to decide what
// saveDXFImage writes.
const QColor placeholderGrey(160, 160, 164);
// Shown when live is stopped although it was not running; isPlaceholder does not count it as a
// placeholder.
const QColor placeholderDark(25, 43, 51);

// The text doubles as the tool tip.
QToolButton *toolButton(QWidget *parent, const QString &text, bool checkable = false)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(text);
    button->setCheckable(checkable);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Without focus a click on a button does not take the keyboard away from the drawing, where
    // Escape, Control and the undo keys are expected.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// The order counts: initializeTopWidget makes the scene and the view that the next lines use, and
// the scene rectangle has to be set before addDummyDXF, which measures and scales the empty
// overlay by it.
DxfWindow::DxfWindow(QWidget *parent, double pixelSize, const QString &unit)
    : QWidget(parent), m_pixelSize(pixelSize), m_unit(unit), m_sink(std::make_shared<DxfFrameSink>())
{
    qCDebug(lcDxf) << "DxfWindow::DxfWindow";
    setMinimumSize(800, 400);
    initializeTopWidget();
    m_imageScene->installEventFilter(this);
    m_view->setScene(m_imageScene);
    m_backgroundItem = m_imageScene->addPixmap(QPixmap());
    m_backgroundItem->setPos(0, 0);
    setCalibrationLabel();

    const QSize frame = settingsFrameSize();
    m_imageScene->setSceneRect(0, 0, frame.width(), frame.height());
    QImage grey(frame, QImage::Format_RGB888);
    grey.fill(placeholderGrey);
    changeScene(grey);

    connect(m_view, &DXFGraphicsView::scrollWheel, this, &DxfWindow::mouseScroll);
    // Polls the sink every 15 ms, live or not; when nothing new has come the slot does nothing.
    // The cast picks the overload without a frame, since the other one belongs to the capture
    // thread.
    connect(&m_liveTimer, &QTimer::timeout, this, qOverload<>(&DxfWindow::updateLiveScene));
    // adoptSlice starts this timer again for each further slice, so one shot at a time is enough.
    m_adopting.setSingleShot(true);
    connect(&m_adopting, &QTimer::timeout, this, &DxfWindow::adoptSlice);
    addDummyDXF();
    m_liveTimer.start(15);
}

// Takes things down in the order of their dependence: readings first, as they report to this
// window, then the frame source, then the overlay and the notice, which live in the scene, and the
// scene itself last.
DxfWindow::~DxfWindow()
{
    dropReading();
    dropDrawingReading();
    m_liveTimer.stop();
    m_sink->setLive(false);
    // Cuts the signal from whatever is connected to it, so that a frame emitted from now on no
    // longer reaches a slot of this window.
    disconnect(this, &DxfWindow::updateScene, nullptr, nullptr);
    removeDXFFile();
    removeImageSavedText();
    // The preset widget was lent by the caller. It is taken out of the window here, because Qt
    // would otherwise delete it with its parent; if it has meanwhile moved to another layout it is
    // left where it is.
    if (m_presetWidget && m_presetWidget->parentWidget() && m_presetLayout->indexOf(m_presetWidget) >= 0) {
        m_presetLayout->removeWidget(m_presetWidget);
        m_presetWidget->setParent(nullptr);
    }
    // The scene is made without a parent, so it is deleted here, after the view has let go of it.
    m_view->setScene(nullptr);
    delete m_imageScene;
}

// Builds the widgets first and connects them at the end, so the starting values set on the way,
// such as the slider's 100 or the checked select button, call no slot before the overlay exists.
void DxfWindow::initializeTopWidget()
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(9, 0, 9, 0);

    m_toolStrip = new QWidget(this);
    auto *strip = new QHBoxLayout(m_toolStrip);
    strip->setContentsMargins(0, 0, 0, 0);
    openButton = toolButton(m_toolStrip, tr("Open DXF File"));
    saveButton = toolButton(m_toolStrip, tr("Save Overlay as DXF/PNG"));
    saveAllButton = toolButton(m_toolStrip, tr("Save All as PNG"));
    liveButton = toolButton(m_toolStrip, tr("Live/Freeze"), true);
    fitButton = toolButton(m_toolStrip, tr("Zoom to Fit Screen"), true);
    zoomInButton = toolButton(m_toolStrip, tr("Zoom In"));
    zoomOutButton = toolButton(m_toolStrip, tr("Zoom Out"));
    eraseButton = toolButton(m_toolStrip, tr("Delete All"));
    fullScreenButton = toolButton(m_toolStrip, tr("Full Screen"), true);
    closeButton = toolButton(m_toolStrip, tr("Close"));
    for (QToolButton *button : {openButton, saveButton, saveAllButton, liveButton})
        strip->addWidget(button);
    m_presetLayout = new QHBoxLayout;
    strip->addLayout(m_presetLayout);
    strip->addStretch(1);
    selectButton = toolButton(m_toolStrip, tr("Select "), true);
    selectButton->setChecked(true);
    undoButton = toolButton(m_toolStrip, tr("Undo"));
    redoButton = toolButton(m_toolStrip, tr("Redo"));
    moveItemsButton = toolButton(m_toolStrip, tr("Move DXF Items"), true);
    moveItemsButton->hide();
    for (QToolButton *button : {selectButton, undoButton, redoButton, moveItemsButton})
        strip->addWidget(button);
    zoomButton = toolButton(m_toolStrip, tr("Zoom"));
    for (QToolButton *button : {zoomButton, eraseButton, closeButton})
        strip->addWidget(button);
    // The zoom commands sit in a menu under the zoom button.
    m_zoomMenu = new QMenu(this);
    auto *zoomPanel = new QWidget(m_zoomMenu);
    auto *zoomLayout = new QVBoxLayout(zoomPanel);
    // The four buttons were made on the tool strip and move into the menu's panel here; they were
    // never added to the strip's layout.
    for (QToolButton *button : {zoomInButton, zoomOutButton, fitButton, fullScreenButton}) {
        button->setParent(zoomPanel);
        zoomLayout->addWidget(button);
    }
    // A widget action holds real buttons inside the menu. Their clicks go to the buttons and not
    // to the menu, so it stays open for several zoom steps in a row. The action owns the panel.
    auto *zoomAction = new QWidgetAction(m_zoomMenu);
    zoomAction->setDefaultWidget(zoomPanel);
    m_zoomMenu->addAction(zoomAction);
    m_layout->addWidget(m_toolStrip);

    auto *row = new QHBoxLayout;
    // No parent is given: the destructor deletes the scene by hand, once the overlay's items are
    // gone.
    m_imageScene = new DXFGraphicsScene;
    m_view = new DXFGraphicsView(this);
    m_view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    m_view->setRenderHint(QPainter::SmoothPixmapTransform);
    m_view->setOptimizationFlag(QGraphicsView::DontSavePainterState);
    m_view->setBackgroundBrush(QBrush(Qt::black, Qt::SolidPattern));
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    row->addWidget(m_view, 1);
    // The arrow pad moves the whole drawing a drawing unit a click; the
    // tool strip's button that shows it stays hidden.
    m_arrowPad = new QWidget(m_view);
    // The pad is a child of the view and in no layout, so it floats over the picture's top left
    // corner and takes no room from it.
    m_arrowPad->setFixedSize(80, 80);
    m_arrowPad->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0);"));
    auto *pad = new QGridLayout(m_arrowPad);
    const auto arrow = [this](const QString &icon, const QString &tip) {
        auto *button = new QToolButton(m_arrowPad);
        button->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/") + icon));
        button->setToolTip(tip);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QStringLiteral("QToolButton{background-color:#5097b5;border-radius:3px;}"
                                             "QToolButton:hover{background-color:#c0c0c0;}"
                                             "QToolButton:pressed{background-color:#b3b3b3;}"));
        button->setFixedSize(20, 20);
        button->setIconSize(QSize(15, 15));
        // While the button is held down, clicked comes again and again, and each one moves the
        // drawing a further unit.
        button->setAutoRepeat(true);
        return button;
    };
    moveUpButton = arrow(QStringLiteral("up-arrow.png"), tr("Move Up"));
    moveDownButton = arrow(QStringLiteral("down-arrow.png"), tr("Move Down"));
    moveLeftButton = arrow(QStringLiteral("left-arrow.png"), tr("Move Left"));
    moveRightButton = arrow(QStringLiteral("right-arrow.png"), tr("Move Right"));
    pad->addWidget(moveUpButton, 0, 1);
    pad->addWidget(moveLeftButton, 1, 0);
    pad->addWidget(moveRightButton, 1, 2);
    pad->addWidget(moveDownButton, 2, 1);
    m_arrowPad->move(0, 0);
    m_arrowPad->hide();
    m_sidePanel = new QWidget(this);
    auto *side = new QVBoxLayout(m_sidePanel);
    m_toolGroup = new QButtonGroup(this);
    m_toolGroup->setExclusive(true);
    lineButton = toolButton(m_sidePanel, tr("Draw Line"), true);
    polylineButton = toolButton(m_sidePanel, tr("Polyline"), true);
    circleButton = toolButton(m_sidePanel, tr("Draw Circle"), true);
    polygonButton = toolButton(m_sidePanel, tr("Draw Polygon"), true);
    rectangleButton = toolButton(m_sidePanel, tr("Draw Rectangle"), true);
    ellipseButton = toolButton(m_sidePanel, tr("Draw Ellipse"), true);
    annotationButton = toolButton(m_sidePanel, tr("Draw Annotation"), true);
    // The numbers are the group ids that measurementMenu uses as indexes into its table of modes,
    // so both must change together. They do not follow the order on the panel: the annotation tool
    // is shown last but has id 5.
    const QList<QPair<QToolButton *, int>> tools = {{lineButton, 1},      {polylineButton, 2},  {circleButton, 3},
                                                    {polygonButton, 4},   {rectangleButton, 6}, {ellipseButton, 7},
                                                    {annotationButton, 5}};
    for (const auto &tool : tools) {
        m_toolGroup->addButton(tool.first, tool.second);
        side->addWidget(tool.first);
    }
    side->addSpacing(41);
    edgeButton = toolButton(m_sidePanel, tr("Optical Edge Detection"));
    side->addWidget(edgeButton);
    side->addStretch(1);
    trackingButton = toolButton(m_sidePanel, tr("Magnification Tracking"), true);
    cameraControlsButton = toolButton(m_sidePanel, tr("Camera Controls"));
    side->addWidget(trackingButton);
    side->addWidget(cameraControlsButton);
    side->addStretch(1);
    row->addWidget(m_sidePanel);
    m_layout->addLayout(row, 1);

    m_scaleBox = new QGroupBox(tr("Scale"), this);
    auto *scaleRow = new QHBoxLayout(m_scaleBox);
    scaleSlider = new QSlider(Qt::Horizontal, m_scaleBox);
    scaleSlider->setRange(25, 3000);
    scaleSlider->setValue(100);
    scaleLabel = new QLabel(QStringLiteral("1"), m_scaleBox);
    auto *resetButton = toolButton(m_scaleBox, tr("Reset"));
    scaleRow->addWidget(scaleSlider, 1);
    scaleRow->addWidget(scaleLabel);
    scaleRow->addWidget(resetButton);
    m_layout->addWidget(m_scaleBox);

    m_labelRow = new QWidget(this);
    auto *labels = new QHBoxLayout(m_labelRow);
    labels->setContentsMargins(0, 0, 0, 0);
    QFont labelFont(QStringLiteral("Verdana"), 10, 25);
    fileLabel = new QLabel(m_labelRow);
    calibrationLabel = new QLabel(m_labelRow);
    fileLabel->setFont(labelFont);
    calibrationLabel->setFont(labelFont);
    labels->addWidget(fileLabel, 1);
    labels->addWidget(calibrationLabel);
    m_layout->addWidget(m_labelRow);

    // Select joins the drawing tools' exclusive group although it sits on the tool strip, so
    // checking it releases the tool in use, and the other way round. Its id 0 stands for no tool.
    m_toolGroup->addButton(selectButton, 0);
    // buttonClicked comes from user clicks and not from setChecked, so the code can switch the
    // checked tool without running measurementMenu again.
    connect(m_toolGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
            &DxfWindow::measurementMenu);
    connect(undoButton, &QToolButton::clicked, this, &DxfWindow::undo);
    connect(redoButton, &QToolButton::clicked, this, &DxfWindow::redo);
    connect(openButton, &QToolButton::clicked, this, &DxfWindow::chooseDxfFile);
    connect(saveButton, &QToolButton::clicked, this, &DxfWindow::saveDXFFile);
    connect(saveAllButton, &QToolButton::clicked, this, &DxfWindow::saveDXFImage);
    // toggled, unlike clicked, also comes when the code calls setChecked. That is why toggleLive,
    // stopLive and enableFullScreen block the button's signals while they bring it into line.
    connect(liveButton, &QToolButton::toggled, this, &DxfWindow::toggleLive);
    // clicked carries the button's new checked state, which becomes the fit argument: pressing it
    // in fits the picture, releasing it goes back to 100 percent.
    connect(fitButton, &QToolButton::clicked, this, &DxfWindow::setFormat);
    connect(zoomInButton, &QToolButton::clicked, this, &DxfWindow::zoomIn);
    connect(zoomOutButton, &QToolButton::clicked, this, &DxfWindow::zoomOut);
    connect(eraseButton, &QToolButton::clicked, this, &DxfWindow::erase);
    connect(zoomButton, &QToolButton::clicked, this, &DxfWindow::zoomMenu);
    connect(edgeButton, &QToolButton::clicked, this, &DxfWindow::autoThresholding);
    connect(fullScreenButton, &QToolButton::toggled, this, &DxfWindow::enableFullScreen);
    connect(closeButton, &QToolButton::clicked, this, &DxfWindow::close);
    connect(cameraControlsButton, &QToolButton::clicked, this, &DxfWindow::cameraControlsClicked);
    connect(scaleSlider, &QSlider::valueChanged, this, &DxfWindow::changeScalingValue);
    connect(resetButton, &QToolButton::clicked, this, &DxfWindow::resetDXFView);
    connect(moveItemsButton, &QToolButton::toggled, this, &DxfWindow::selectAllItems);
    connect(moveUpButton, &QToolButton::clicked, this, &DxfWindow::moveUp);
    connect(moveDownButton, &QToolButton::clicked, this, &DxfWindow::moveDown);
    connect(moveLeftButton, &QToolButton::clicked, this, &DxfWindow::moveLeft);
    connect(moveRightButton, &QToolButton::clicked, this, &DxfWindow::moveRight);
}

// Both sides must lie within 1 to 5000, or the pair is dropped as a whole: 6000 x 1080 gives 1920
// x 1080, as does a file without the entries, whose default 0 fails the same test. The result is
// thus never empty.
QSize DxfWindow::settingsFrameSize() const
{
    SettingsFile settings;
    const int width = settings.value(QStringLiteral("Device/Frame_Width"), 0).toInt();
    const int height = settings.value(QStringLiteral("Device/Frame_Height"), 0).toInt();
    if (width <= 0 || width > 5000 || height <= 0 || height > 5000)
        return QSize(1920, 1080);
    return QSize(width, height);
}

void DxfWindow::setCalibrationLabel()
{
    calibrationLabel->setText(tr("Calibrated Pixel Size: ") + QString::number(m_pixelSize, 'f', 6) +
                              QLatin1Char(' ') + m_unit);
}

// ---------------------------------------------------------------------------
// Background

void DxfWindow::changeScene(const QImage &image)
{
    m_background = QPixmap::fromImage(image);
    m_backgroundItem->setPixmap(m_background);
}

void DxfWindow::setFilePath(const QString &path)
{
    m_picturePath = path;
}

// Starts loading the picture at m_picturePath and returns at once. The background changes later,
// when the loading has finished without error; until then, and after an error, the present one
// stays.
void DxfWindow::changeScene()
{
    if (m_picturePath.isEmpty())
        return;
    // Read within the program's bounds, off the window's thread: a damaged
    // picture or one whose header claims more than its file justifies is
    // refused with its reason.
    dropReading();
    auto *reading = new PictureLoading(m_picturePath, this);
    m_reading = reading;
    connect(reading, &PictureLoading::finished, this, [this, reading] {
        m_reading = nullptr;
        // The object is still delivering its own signal, so it is deleted later; its picture and
        // error can be read until then.
        reading->deleteLater();
        const QImage picture = reading->picture();
        if (picture.isNull()) {
            Prompt::warning(this, tr("Read Error!"), reading->error());
            return;
        }
        // Live has to stop before the picture is set: stopLive puts up the grey placeholder, which
        // would otherwise cover the picture just loaded.
        if (m_live)
            stopLive();
        changeScene(picture);
    });
}

// Gives up the picture being loaded, if there is one, so that an older request cannot replace the
// result of a newer one.
void DxfWindow::dropReading()
{
    if (!m_reading)
        return;
    m_reading->drop();
    m_reading = nullptr;
}

void DxfWindow::showPlaceholder(const QColor &colour)
{
    const QSize frame = settingsFrameSize();
    QImage image(frame, QImage::Format_RGB888);
    image.fill(colour);
    changeScene(image);
}

// Tells whether the background is one even area of the placeholder grey, by building such an image
// in the same size and format and comparing the two. A null background is no placeholder.
bool DxfWindow::isPlaceholder() const
{
    if (m_background.isNull())
        return false;
    const QImage picture = m_background.toImage();
    QImage grey(picture.size(), picture.format());
    grey.fill(placeholderGrey);
    return picture == grey;
}

void DxfWindow::setFrameSize(int width, int height)
{
    // Called on the capture thread before every frame: only the sink keeps it.
    m_sink->setFrameSize(width, height);
}

// Runs from the live button. The m_live test keeps updateScene from being connected twice, which
// would store each frame two times.
void DxfWindow::toggleLive(bool on)
{
    if (!on) {
        stopLive();
        return;
    }
    if (m_live)
        return;
    // The direct connection runs the slot on the thread that emits, while the frame's buffer is
    // still the emitter's to lend. A queued call would read the pointer later, when the buffer may
    // hold something else.
    connect(this, &DxfWindow::updateScene, this, qOverload<uchar *>(&DxfWindow::updateLiveScene),
            Qt::DirectConnection);
    m_live = true;
    m_sink->setLive(true);
    // A checked button would emit toggled and enter this function again.
    const QSignalBlocker blocker(liveButton);
    liveButton->setChecked(true);
}

// Ends live mode in three steps: no more frames are handed in, the sink stops taking them, and the
// placeholder goes up last. When live was not on, the dark placeholder is all that changes.
void DxfWindow::stopLive()
{
    if (m_live) {
        disconnect(this, &DxfWindow::updateScene, this, qOverload<uchar *>(&DxfWindow::updateLiveScene));
        m_live = false;
        // Under the sink's lock: a frame in flight can no longer replace the placeholder.
        m_sink->setLive(false);
        const QSignalBlocker blocker(liveButton);
        liveButton->setChecked(false);
        showPlaceholder(placeholderGrey);
    } else {
        showPlaceholder(placeholderDark);
    }
}

void DxfWindow::updateLiveScene(uchar *frame)
{
    // The capture thread: copy only.
    m_sink->store(frame);
}

// The window's side of the sink, called by the timer. A null image means there is no frame to
// show, and the background stays.
void DxfWindow::updateLiveScene()
{
    const QImage frame = m_sink->take();
    if (!frame.isNull())
        changeScene(frame);
}

// Puts a caller's widget into the tool strip, or takes the present one out again. Taking out
// ignores the widget argument and leaves the widget without a parent, so from then on it belongs
// to the caller.
void DxfWindow::addPresetWidget(QWidget *widget, bool add)
{
    if (add) {
        if (!widget)
            return;
        m_presetWidget = widget;
        m_presetLayout->addWidget(widget);
        return;
    }
    if (!m_presetWidget)
        return;
    m_presetLayout->removeWidget(m_presetWidget);
    m_presetWidget->setParent(nullptr);
    m_presetWidget = nullptr;
}

// Stores a new pixel size and, with tracking on, rescales the overlay so that it keeps its real
// size over the picture. The unit's change is counted in: from 0.005 mm to 10 µm the ratio is
// 0.0005, times 1000 gives 0.5, and the drawing halves because a pixel now covers twice the
// length.
void DxfWindow::updateCalibration(double pixelSize, const QString &unit)
{
    const double ratio = m_pixelSize / pixelSize;
    // A new pixel size of 0 makes the ratio infinite or undefined, and an old one of 0 makes it 0;
    // both are refused here and leave the scale alone. The size and unit are still stored below.
    if (m_handler && trackingButton->isChecked() && std::isfinite(ratio) && ratio > 0) {
        double scale = m_drawingScale;
        if (unit == m_unit)
            scale *= ratio;
        else if ((m_unit == QLatin1String("mm") && unit == QStringLiteral("µm")) ||
                 (m_unit == QLatin1String("inch") && unit == QLatin1String("mil")))
            scale *= ratio * 1000;
        else if ((m_unit == QStringLiteral("µm") && unit == QLatin1String("mm")) ||
                 (m_unit == QLatin1String("mil") && unit == QLatin1String("inch")))
            scale *= ratio / 1000;
        // Unit pairs not listed above, such as mm to inch, reach this line with the scale
        // unchanged.
        m_drawingScale = scale;
        m_handler->updateSceneScaling(scale);
    }
    m_pixelSize = pixelSize;
    m_unit = unit;
    // The labels show lengths in the calibrated unit, so the handler gets the new calibration
    // before they are refreshed.
    if (m_handler) {
        m_handler->setCalibration(m_unit, m_pixelSize);
        m_handler->refreshLabels();
    }
    setCalibrationLabel();
}

// Asks about unsaved work, then stops the reading and live mode and leaves the closing to whoever
// receives destroySignal; the window does not close itself here.
void DxfWindow::closeWindow()
{
    if (!drawingMayBeClosed())
        return;
    dropDrawingReading();
    if (m_live)
        stopLive();
    emit destroySignal();
}

void DxfWindow::closeEvent(QCloseEvent *event)
{
    // Asked before anything stops: Cancel leaves the window as it was. A
    // window the program has put away as it ends was asked about already.
    if (isVisible() && !drawingMayBeClosed()) {
        event->ignore();
        return;
    }
    dropReading();
    dropDrawingReading();
    if (m_live)
        stopLive();
    event->accept();
    emit destroySignal();
}

// Compares two counters with their values at the last save or at adoption. The edit history counts
// the user's changes; m_outlinesPlaced rises when a tracing run adds outlines. Either being off
// its mark means there is work to lose.
bool DxfWindow::hasUnsavedDrawing() const
{
    // Outlines found in the picture are in no file until saved, though no edit made them.
    return m_handler && (m_handler->history().changes() != m_savedChanges || m_outlinesPlaced != m_savedOutlines);
}

bool DxfWindow::drawingMayBeClosed()
{
    if (!hasUnsavedDrawing())
        return true;
    // Cancel is the default answer, so a hasty Enter keeps the drawing.
    return DxfQuestion::agreed(this, QMessageBox::Warning, tr("Close DXF Edit and Overlay"),
                               tr("Unsaved drawings will be erased.\nAre you sure you want to close?"),
                               QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Cancel);
}

// ---------------------------------------------------------------------------
// View

void DxfWindow::maximize()
{
    // The screen's free area right of the picture browser, placed at once:
    // a maximised window would cover the browser.
    if (isMaximized() || isFullScreen())
        showNormal();
    WindowPlacement::showPlaced(this, WindowPlacement::freeArea(this, 270));
    setFormat(true);
}

// Shows the picture at 100 percent, or fitted into the view, and sets the fit button to match.
// m_zoomPercent follows the view, since zoomIn and zoomOut step from it: a fit at scale 0.537 is
// noted as 53, and the next step in gives 63.
void DxfWindow::setFormat(bool fit)
{
    m_zoomPercent = 100;
    m_view->resetTransform();
    if (fit) {
        m_view->fitInView(m_imageScene->sceneRect(), Qt::KeepAspectRatio);
        m_zoomPercent = int(m_view->transform().m11() * 100);
        // The scroll bars may come or go with the fit: fit once more after the layout settled.
        QTimer::singleShot(0, this, [this] {
            if (fitButton->isChecked()) {
                m_view->fitInView(m_imageScene->sceneRect(), Qt::KeepAspectRatio);
                m_zoomPercent = int(m_view->transform().m11() * 100);
            }
        });
    }
    const QSignalBlocker blocker(fitButton);
    fitButton->setChecked(fit);
}

// Steps by ten percentage points and not by a factor, up to 3200, where 3195 also ends. The
// transform is set anew from the percentage, so rounding does not add up over many steps.
void DxfWindow::zoomIn()
{
    if (m_zoomPercent >= 3200)
        return;
    m_zoomPercent = qMin(3200, m_zoomPercent + 10);
    m_view->setTransform(QTransform::fromScale(m_zoomPercent / 100.0, m_zoomPercent / 100.0));
}

// The lower end is 10 percent. A fit of a large picture may already lie below that, and then this
// does nothing while zoomIn still works.
void DxfWindow::zoomOut()
{
    if (m_zoomPercent <= 10)
        return;
    m_zoomPercent = qMax(10, m_zoomPercent - 10);
    m_view->setTransform(QTransform::fromScale(m_zoomPercent / 100.0, m_zoomPercent / 100.0));
}

// The wheel's direction counts, not its distance: each event is one zoom step however large its
// angle. A purely sideways turn has y 0 and is ignored.
void DxfWindow::mouseScroll(QWheelEvent *event)
{
    const int delta = event ? event->angleDelta().y() : 0;
    if (delta > 0)
        zoomIn();
    else if (delta < 0)
        zoomOut();
}

// The slider's range of 25 to 3000 gives factors from 0.25 to 30. The factor applies to
// m_fittedScale and not to the present scale, so moving the slider back to 100 brings back the
// fitted size exactly.
void DxfWindow::changeScalingValue(int value)
{
    // The slider scales from the drawing's fit: 100 shows it fitted to the picture.
    const double factor = value / 100.0;
    m_drawingScale = m_fittedScale * factor;
    if (m_handler)
        m_handler->updateSceneScaling(m_drawingScale);
    scaleLabel->setText(QString::number(factor, 'g', 6));
}

// Puts the overlay back to its fitted scale and the slider back to 100. m_fittedScale must belong
// to the present overlay, so the callers that replace the overlay set it first.
void DxfWindow::showFitted()
{
    m_drawingScale = m_fittedScale;
    if (m_handler) {
        m_handler->setScale(m_fittedScale);
        m_handler->updateSceneScaling(m_fittedScale);
    }
    // With its signals blocked the slider does not call changeScalingValue, which would scale the
    // whole overlay a second time; the label has to be set by hand for the same reason.
    const QSignalBlocker blocker(scaleSlider);
    scaleSlider->setValue(100);
    scaleLabel->setText(QString::number(scaleSlider->value() / 100.0));
}

// Besides the scale this undoes moves: the handler puts its items back to their positions.
void DxfWindow::resetDXFView()
{
    showFitted();
    if (m_handler)
        m_handler->resetItemPositions();
}

void DxfWindow::selectAllItems(bool on)
{
    m_arrowPad->setVisible(on);
}

void DxfWindow::moveUp()
{
    // The overlay's y axis points up.
    if (m_handler)
        m_handler->moveItem(0, 1);
}

void DxfWindow::moveDown()
{
    if (m_handler)
        m_handler->moveItem(0, -1);
}

void DxfWindow::moveLeft()
{
    if (m_handler)
        m_handler->moveItem(-1, 0);
}

void DxfWindow::moveRight()
{
    if (m_handler)
        m_handler->moveItem(1, 0);
}

void DxfWindow::zoomMenu()
{
    m_zoomMenu->popup(QCursor::pos() + QPoint(0, 20));
}

// Comes from the full screen button, the panel's exit button or Escape. The last two leave the
// full screen button as it was, so it is brought into line at the end, with its signals blocked to
// avoid a second run.
void DxfWindow::enableFullScreen(bool on)
{
    for (QWidget *part : {m_toolStrip, static_cast<QWidget *>(m_scaleBox), m_labelRow, m_sidePanel})
        part->setVisible(!on);
    if (on) {
        // The full screen button sits in this menu, which would otherwise stay open over the
        // picture.
        m_zoomMenu->hide();
        m_layout->setContentsMargins(0, 0, 0, 0);
        showFullScreen();
        setFormat(true);
    } else {
        m_layout->setContentsMargins(9, 0, 9, 0);
        maximize();
        if (m_fullScreenPanel) {
            // Its own exit button may be what brought us here: delete it later.
            m_fullScreenPanel->hide();
            m_fullScreenPanel->deleteLater();
            m_fullScreenPanel = nullptr;
            panelExitButton = nullptr;
        }
        // The overlay starts again from its fitted scale and positions when full screen ends.
        resetDXFView();
    }
    const QSignalBlocker blocker(fullScreenButton);
    fullScreenButton->setChecked(on);
    if (on)
        showFullScreenZoomMenu();
}

// Makes the panel on first use and places it near the upper right of the view, 100 pixels in from
// the edge and 50 down. Later calls, while it exists, move it and show it again.
void DxfWindow::showFullScreenZoomMenu()
{
    // One panel for the whole stay in full screen, shown without a loop of its own,
    // so that the picture below keeps taking clicks.
    if (!m_fullScreenPanel) {
        m_fullScreenPanel = new QDialog(this, Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
        m_fullScreenPanel->setFocusPolicy(Qt::NoFocus);
        m_fullScreenPanel->setAttribute(Qt::WA_ShowWithoutActivating);
        m_fullScreenPanel->setModal(false);
        m_fullScreenPanel->setWindowTitle(QStringLiteral(" "));
        m_fullScreenPanel->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
        m_fullScreenPanel->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
        auto *layout = new QVBoxLayout(m_fullScreenPanel);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto *in = toolButton(m_fullScreenPanel, tr("Zoom In"));
        auto *out = toolButton(m_fullScreenPanel, tr("Zoom Out"));
        auto *fit = toolButton(m_fullScreenPanel, tr("Zoom to Fit Screen"), true);
        auto *save = toolButton(m_fullScreenPanel, tr("Save All as PNG"));
        panelExitButton = toolButton(m_fullScreenPanel, tr("Exit Full Screen"), true);
        fit->setChecked(fitButton->isChecked());
        // The button starts checked, so the first click unchecks it and clicked carries false,
        // which is just what enableFullScreen needs to leave full screen.
        panelExitButton->setChecked(true);
        for (QToolButton *button : {in, out, fit, save, panelExitButton})
            layout->addWidget(button);
        connect(in, &QToolButton::clicked, this, &DxfWindow::zoomIn);
        connect(out, &QToolButton::clicked, this, &DxfWindow::zoomOut);
        connect(fit, &QToolButton::clicked, this, &DxfWindow::setFormat);
        connect(save, &QToolButton::clicked, this, &DxfWindow::saveDXFImage);
        connect(panelExitButton, &QToolButton::clicked, this, &DxfWindow::enableFullScreen);
    }
    m_fullScreenPanel->move(m_view->mapToGlobal(QPoint(m_view->viewport()->width() - 100, 50)));
    m_fullScreenPanel->show();
}

// Ends a drawing in progress before switching to Idle, so that no half-made item is left waiting
// for more clicks. Checking the select button releases the tool through the exclusive group.
void DxfWindow::idleActionEnabled()
{
    if (!m_handler)
        return;
    m_handler->completeDrawing();
    m_handler->editMode = Idle;
    m_view->setCursor(Qt::ArrowCursor);
    const QSignalBlocker blocker(m_toolGroup);
    selectButton->setChecked(true);
}

// Turns the checked tool into the handler's edit mode. An item still being drawn with the former
// tool is completed first, as the new mode would handle its next click differently.
void DxfWindow::measurementMenu()
{
    if (!m_handler) {
        Prompt::warning(this, tr("Error!"), tr("Select a DXF file to enable drawings!"));
        return;
    }
    m_handler->completeDrawing();
    // Indexed by the group ids from initializeTopWidget: the annotation button has id 5 and gets
    // PlaceText, the rectangle button has id 6 and gets DrawRectangle.
    static const int modes[] = {Idle, DrawLine, DrawPolyline, DrawCircle, DrawPolygon, PlaceText, DrawRectangle,
                                DrawEllipse};
    const int id = m_toolGroup->checkedId();
    // Covers the select button, id 0, and also -1, which Qt gives when no button of the group is
    // checked.
    if (id <= 0) {
        m_view->setCursor(Qt::ArrowCursor);
        m_handler->editMode = Idle;
        const QSignalBlocker blocker(m_toolGroup);
        selectButton->setChecked(true);
        return;
    }
    m_view->setCursor(Qt::CrossCursor);
    m_handler->editMode = modes[qBound(0, id, 7)];
}

// Outside full screen a resize sets the view afresh through setFormat, fitted or at 100 percent,
// so a zoom made by hand does not outlast it. In full screen the view is left alone here;
// enableFullScreen fits it itself.
void DxfWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!fullScreenButton->isChecked())
        setFormat(fitButton->isChecked());
}

// ---------------------------------------------------------------------------
// Keys and mouse

void DxfWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        if (fullScreenButton->isChecked())
            enableFullScreen(false);
        else if (m_handler)
            m_handler->mouseDoubleClicked(nullptr);
        break;
    case Qt::Key_F11:
        saveBackgroundImage();
        break;
    case Qt::Key_F10:
        saveDXFFile();
        break;
    case Qt::Key_Control:
        if (m_handler)
            m_handler->constrain = true;
        break;
    default:
        break;
    }
}

// Undo, redo and delete act when their key is released. A shortcut with a modifier matches only
// while that modifier is still held, so for Ctrl+Z the Z has to go up first.
void DxfWindow::keyReleaseEvent(QKeyEvent *event)
{
    if (!m_handler)
        return;
    if (event->key() == Qt::Key_Control)
        m_handler->constrain = false;
    else if (event->matches(QKeySequence::Undo))
        m_handler->undo();
    else if (event->matches(QKeySequence::Redo))
        m_handler->redo();
    else if (event->matches(QKeySequence::Delete))
        m_handler->deleteSelectedItems();
}

// Watches the scene's mouse events before the scene handles them. Middle-button moves are used up
// for panning, so the overlay does not take them for drawing; everything else returns false and
// goes on to the scene.
bool DxfWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_imageScene)
        return QWidget::eventFilter(watched, event);
    auto *mouse = dynamic_cast<QGraphicsSceneMouseEvent *>(event);
    if (!mouse)
        return false;
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        if (mouse->button() == Qt::MiddleButton) {
            // The shape is kept so that the release can restore it, whatever tool cursor was
            // showing when the pan began.
            m_savedCursor = m_view->viewport()->cursor().shape();
            m_view->viewport()->setCursor(Qt::ClosedHandCursor);
            m_lastPan = mouse->screenPos();
        }
        break;
    case QEvent::GraphicsSceneMouseMove:
        if (mouse->buttons() & Qt::MiddleButton) {
            // Last position minus present one: dragging from x 500 to 510 gives -10, the scroll
            // bar goes back by 10 and the picture follows the hand. Screen positions are used
            // because scene positions shift while the view scrolls.
            const QPoint step = m_lastPan - mouse->screenPos();
            m_lastPan = mouse->screenPos();
            m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() + step.x());
            m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() + step.y());
            return true;
        }
        break;
    case QEvent::GraphicsSceneMouseRelease: {
        if (mouse->button() == Qt::MiddleButton)
            m_view->viewport()->setCursor(m_savedCursor);
        // If the panel was closed in full screen, a mouse release on the picture brings it back.
        if (fullScreenButton->isChecked() && m_fullScreenPanel && !m_fullScreenPanel->isVisible())
            m_fullScreenPanel->show();
        const QSize frameSize = m_sink->frameSize();
        // A right click clears a still picture to grey, provided the overlay has no items and the
        // sink knows a frame size.
        if (mouse->button() == Qt::RightButton && m_handler && m_handler->items().isEmpty() && !m_live &&
            !frameSize.isEmpty()) {
            QImage grey(frameSize, QImage::Format_RGB888);
            grey.fill(placeholderGrey);
            changeScene(grey);
        }
        break;
    }
    default:
        break;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Overlay

void DxfWindow::adoptOverlay(DXFSceneHandler *handler, const QString &label)
{
    m_handler = handler;
    m_savedChanges = handler->history().changes();
    m_savedOutlines = m_outlinesPlaced;
    fileLabel->setText(label);
    m_handler->setCalibration(m_unit, m_pixelSize);
    connect(m_handler, &DXFScene::changeCursor, this, &DxfWindow::updateCursor);
    connect(m_imageScene, &DXFGraphicsScene::mousePressed, m_handler, &DXFScene::mousePress);
    connect(m_imageScene, &DXFGraphicsScene::mouseMoved, m_handler, &DXFScene::mouseMove);
    connect(m_imageScene, &DXFGraphicsScene::mouseReleased, m_handler, &DXFScene::mouseRelease);
    connect(m_imageScene, &DXFGraphicsScene::mouseDoubleClick, m_handler, &DXFScene::mouseDoubleClicked);
}

void DxfWindow::updateCursor(Qt::CursorShape shape)
{
    m_view->setCursor(shape);
}

void DxfWindow::undo()
{
    if (m_handler)
        m_handler->undo();
}

void DxfWindow::redo()
{
    if (m_handler)
        m_handler->redo();
}

// Gives the window an empty overlay the size of the scene, so that tools and saving work with no
// file open. It does nothing when an overlay exists, so callers that want a fresh one call
// removeDXFFile first.
void DxfWindow::addDummyDXF()
{
    if (m_handler)
        return;
    auto *handler = new DXFSceneHandler(m_imageScene, this);
    // The inner block ends the measuring object's life before the handler goes on to doneEditing.
    const QRectF sceneRect = m_imageScene->sceneRect();
    {
        ReadDXFValues measure(handler, true);
        measure.addRectangle(sceneRect);
        m_extents = measure.getExtents();
    }
    handler->doneEditing(sceneRect);
    // The smaller ratio fits both directions. Extents of zero width or height give an infinite or
    // undefined ratio, for which 1.0 is taken.
    const double scale = qMin(sceneRect.height() / m_extents.height(), sceneRect.width() / m_extents.width());
    m_drawingScale = std::isfinite(scale) && scale > 0 ? scale : 1.0;
    m_fittedScale = m_drawingScale;
    handler->setScale(m_drawingScale);
    adoptOverlay(handler, QStringLiteral(" "));
    // Needs m_handler, so it follows adoptOverlay.
    idleActionEnabled();
}

// Starts reading a drawing and returns at once; the outcome comes as drawingRead. A reading
// already under way is dropped first. The drawing on show stays untouched until drawingTakenIn
// swaps the two.
void DxfWindow::readDXFFile(const QString &path)
{
    if (path.isEmpty())
        return;
    dropDrawingReading();
    // Made here for its pens; it joins the window only when the whole drawing is in it.
    m_pendingHandler = new DXFSceneHandler(m_imageScene, this);
    m_drawingReading = new DxfReading(*m_pendingHandler, path, m_imageScene->sceneRect(), 0.98, this);
    auto *progress = new QProgressDialog(tr("Reading the drawing..."), tr("Cancel"), 0, 100, this);
    progress->setWindowTitle(tr("Open DXF File"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(400);
    // By default the dialog resets and hides itself on reaching its maximum. Here it stays up
    // through all the stages until dropDrawingReading takes it down.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    Prompt::keepAbove(*progress);
    m_readProgress = progress;
    connect(progress, &QProgressDialog::canceled, this, &DxfWindow::cancelDrawingReading);
    connect(m_drawingReading, &DxfReading::progress, progress, &QProgressDialog::setValue);
    // Shown once the reading takes longer than its minimum, whatever the steps between.
    progress->setValue(0);
    connect(m_drawingReading, &DxfReading::finished, this, &DxfWindow::drawingPrepared);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Remembers that this window set an override cursor. Qt keeps those on a stack, so each one
    // set has to be restored exactly once.
    m_waitCursor = true;
}

bool DxfWindow::isReadingDrawing() const
{
    return m_drawingReading != nullptr;
}

// drawingRead is emitted after everything has been dropped, so a receiver that asks
// isReadingDrawing gets false and may start another reading.
void DxfWindow::cancelDrawingReading()
{
    if (!m_drawingReading)
        return;
    dropDrawingReading();
    emit drawingRead(false);
}

// Clears away all that belongs to a reading, at whatever stage it is, and does nothing for the
// parts that do not exist. drawingTakenIn uses it after a success too, and for that takes the
// handler out of m_pendingHandler first.
void DxfWindow::dropDrawingReading()
{
    m_adopting.stop();
    if (m_drawingReading) {
        // Signals are cut before the cancel, so a late finished or progress no longer arrives. The
        // object is deleted later because this can run inside one of its own signals.
        disconnect(m_drawingReading, nullptr, this, nullptr);
        m_drawingReading->cancel();
        m_drawingReading->deleteLater();
        m_drawingReading = nullptr;
    }
    delete m_pendingHandler;
    m_pendingHandler = nullptr;
    if (m_readProgress) {
        // Keeps the dialog's canceled signal from calling cancelDrawingReading while it is being
        // taken down.
        m_readProgress->disconnect(this);
        // Its own timer would show it again while a message is up.
        m_readProgress->reset();
        m_readProgress->hide();
        m_readProgress->deleteLater();
        m_readProgress = nullptr;
    }
    if (m_waitCursor) {
        QApplication::restoreOverrideCursor();
        m_waitCursor = false;
    }
}

// Called when the file has been read and laid out. A failure is told, a cancel is not, and both
// end in drawingRead(false). On success the items go into the pending handler through adoptSlice.
void DxfWindow::drawingPrepared()
{
    qCDebug(lcDxf) << "open: read";
    DxfImport::Prepared &result = m_drawingReading->result();
    if (!result.ok) {
        // The result lives in the reading, so what is needed after the drop is copied first.
        const bool cancelled = result.cancelled;
        const QString error = result.error;
        // The drawing shown before stays.
        dropDrawingReading();
        // Shown after the drop, when the progress dialog and the wait cursor are gone.
        if (!cancelled)
            Prompt::warning(this, tr("Read Error!"), tr("Current File could not be opened!") + QLatin1Char('\n') + error);
        emit drawingRead(false);
        return;
    }
    // Taken in a slice at a time between the window's own events, out of
    // sight until the whole drawing is in.
    DxfImport::place(*m_pendingHandler, result);
    m_pendingHandler->beginBulkAdd();
    m_adoptedItems = 0;
    adoptSlice();
}

// Takes items in for about 20 ms, then lets the window's events run and goes on by timer. The time
// is checked between batches of 2000, so one batch may overrun it. 5000 items go in as 0 to 2000,
// 2000 to 4000 and 4000 to 5000; a drawing without items goes straight on to the end.
void DxfWindow::adoptSlice()
{
    // The user may cancel between two slices, which clears both pointers.
    if (!m_drawingReading || !m_pendingHandler)
        return;
    DxfImport::Prepared &result = m_drawingReading->result();
    QElapsedTimer slice;
    slice.start();
    const size_t total = result.items.size();
    while (m_adoptedItems < total && slice.elapsed() < 20) {
        const size_t to = qMin(total, m_adoptedItems + 2000);
        m_pendingHandler->adopt(result.items, m_adoptedItems, to);
        m_adoptedItems = to;
    }
    if (m_adoptedItems < total) {
        if (m_readProgress)
            m_readProgress->setValue(95 + int(5 * m_adoptedItems / total));
        m_adopting.start(0);
        return;
    }
    qCDebug(lcDxf) << "open: items taken in";
    if (m_readProgress)
        m_readProgress->setValue(99);
    // Joining their scene costs a few microseconds an item, in one piece:
    // done beside the window.
    m_pendingHandler->endBulkAddAside([this] { drawingTakenIn(); });
}

// The last stage: swaps the finished drawing for the one shown. It checks both pointers again, as
// the reading may have been dropped while the items joined their scene.
void DxfWindow::drawingTakenIn()
{
    if (!m_drawingReading || !m_pendingHandler)
        return;
    qCDebug(lcDxf) << "open: drawing in its scene";
    DxfImport::Prepared &result = m_drawingReading->result();
    DxfImport::show(*m_pendingHandler, result);
    // These are copied out, since dropDrawingReading below gives up the reading that holds them.
    const QString path = m_drawingReading->path();
    const DxfImportReport report = result.report;
    const QRectF extents = result.extents;
    const double scale = result.scale;
    DXFSceneHandler *handler = m_pendingHandler;
    // Cleared before the drop, which deletes whatever m_pendingHandler still points to and would
    // take the new drawing with it.
    m_pendingHandler = nullptr;
    dropDrawingReading();
    // The old drawing goes only now, when nothing can fail any more, and before adoptOverlay
    // overwrites m_handler.
    removeDXFFile();
    qCDebug(lcDxf) << "open: previous drawing removed";
    m_dxfPath = path;
    m_extents = extents;
    m_fittedScale = scale;
    adoptOverlay(handler, path);
    // Fitted before anything is told: the message's own paint shows the drawing as it stays.
    showFitted();
    if (m_fitWhenRead) {
        m_fitWhenRead = false;
        setFormat(true);
    }
    qCDebug(lcDxf) << "open: drawing in the window";
    const QString told = DxfImport::reportText(report);
    emit drawingRead(true);
    // The receivers of drawingRead hear of the success before this message waits for the user.
    if (!told.isEmpty())
        Prompt::information(this, tr("DXF File"), told);
}

// Cuts the overlay off from the scene's mouse signals and deletes it. The window then has no
// overlay, so except in the destructor each caller puts a new one in its place right after.
void DxfWindow::removeDXFFile()
{
    if (!m_handler)
        return;
    fileLabel->setText(QString());
    disconnect(m_imageScene, nullptr, m_handler, nullptr);
    disconnect(m_handler, nullptr, nullptr, nullptr);
    delete m_handler;
    m_handler = nullptr;
}

// Asks about unsaved work before the file dialog opens. Agreeing costs nothing yet: if the dialog
// is cancelled or the file cannot be read, the present drawing remains.
void DxfWindow::chooseDxfFile()
{
    if (!drawingMayBeReplaced())
        return;
    QString start;
    {
        SettingsFile settings;
        start = settings.value(QStringLiteral("DXF prev Location")).toString();
    }
    const QString path = Prompt::openFileName(this, tr("Choose DXF File"), start, tr("Vector File (*.dxf)"));
    if (path.isEmpty())
        return;
    {
        SettingsFile settings;
        settings.setValue(QStringLiteral("DXF prev Location"), path);
    }
    qCDebug(lcDxf) << "open: file chosen" << path;
    // Once read, the drawing is fitted and at its place.
    m_fitWhenRead = true;
    readDXFFile(path);
}

bool DxfWindow::drawingMayBeReplaced()
{
    // A drawing as its file has it, or never edited, holds nothing to lose.
    if (!hasUnsavedDrawing())
        return true;
    return DxfQuestion::agreed(this, QMessageBox::Question, QStringLiteral("Brelvanta"),
                               tr("All the unsaved drawings will be erased.\n"
                                  "Are you sure you want to choose another DXF drawing?"),
                               QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes);
}

// Runs the outline dialog over the present background. The first tracing starts before the dialog
// shows and already removes the drawing, hence the question at the top. Cancelling leaves an empty
// overlay, not the former drawing.
void DxfWindow::autoThresholding()
{
    if (!drawingMayBeReplaced())
        return;
    // The overlay's y axis points up.
    m_edgeSource = m_background.toImage().mirrored(false, true);
    AutoDXF dialog(this);
    // The dialog lives on the stack, so this pointer holds during exec alone and is cleared after
    // it. A tracing that ends later sees null and leaves the thresholds alone, but still places
    // its outlines if the dialog was accepted.
    m_edgeDialog = &dialog;
    connect(&dialog, &AutoDXF::processReleased, this, &DxfWindow::updateDXFThresholding);
    updateDXFThresholding();
    if (Prompt::exec(dialog) != QDialog::Accepted) {
        // A run still going is dropped when it ends.
        ++m_edgeRun;
        removeDXFFile();
        addDummyDXF();
        resetDXFView();
    }
    m_edgeDialog = nullptr;
    m_edgeSource = QImage();
}

// Starts a tracing run with the dialog's present settings, on an emptied overlay. It does nothing
// outside the dialog, when there is no source picture.
void DxfWindow::updateDXFThresholding()
{
    // Rebuilds the overlay: it need not exist before.
    if (m_edgeSource.isNull() || !m_edgeDialog)
        return;
    removeDXFFile();
    addDummyDXF();
    resetDXFView();
    // Off the GUI thread, so that the window and the dialog keep answering;
    // only the latest run is shown.
    const int run = ++m_edgeRun;
    // The picture and the settings are copied here, on the window's thread, so the job touches
    // neither the dialog nor m_edgeSource.
    const QImage picture = m_edgeSource;
    const bool automatic = m_edgeDialog->isAutoThresholding();
    const int filter = m_edgeDialog->filterValue();
    const int lower = m_edgeDialog->lowerThresholdValue();
    const int higher = m_edgeDialog->higherThresholdValue();
    auto *watcher = new QFutureWatcher<QList<QPainterPath>>(this);
    connect(watcher, &QFutureWatcher<QList<QPainterPath>>::finished, this, [this, watcher, run, automatic] {
        watcher->deleteLater();
        if (run != m_edgeRun || !m_handler)
            return;
        const QList<QPainterPath> outlines = watcher->result();
        // Outlines can be many, so they are added as one bulk change instead of one by one.
        m_handler->beginBulkAdd();
        for (const QPainterPath &path : outlines)
            m_handler->addOutlinePath(path);
        m_handler->endBulkAdd();
        if (!outlines.isEmpty())
            ++m_outlinesPlaced;
        // An automatic run's thresholds are read back from the settings, so the dialog shows them
        // as a start for adjusting by hand.
        if (automatic && m_edgeDialog) {
            SettingsFile settings;
            m_edgeDialog->setThresholdValues(settings.value(QStringLiteral("DXF/ManualFilterValue")).toInt(),
                                             settings.value(QStringLiteral("DXF/LowerThresholdValue")).toInt(),
                                             settings.value(QStringLiteral("DXF/HigherThresholdValue")).toInt());
        }
        emit outlinesReady();
    });
    watcher->setFuture(BackgroundJobs::withoutStop("outlines found", [picture, automatic, filter, lower, higher] {
        Image2DXF tracer;
        if (automatic)
            tracer.findOutlinesAuto(picture);
        else
            tracer.findOutlinesManual(picture, filter, lower, higher);
        return tracer.outlines;
    }));
}

// Asks whether or not there are unsaved edits, then starts over with an empty overlay; the
// background picture stays.
void DxfWindow::erase()
{
    if (m_handler &&
        !DxfQuestion::agreed(this, QMessageBox::Question, tr("Erase all!"),
                             tr("Drawings will be erased! Are you sure you want to continue?"), QMessageBox::Yes,
                             QMessageBox::No, QMessageBox::Yes))
        return;
    removeDXFFile();
    addDummyDXF();
    resetDXFView();
}

// The file name decides the format. A .dxf in any case goes to saveDrawing, which finishes later
// and reports by drawingSaved; anything else is rendered as PNG at once, and a name without a
// suffix becomes, say, plan.png. Saving an image does not mark the drawing as saved.
void DxfWindow::saveDXFFile()
{
    if (!m_handler) {
        Prompt::warning(this, tr("Error!"), tr("Failed to save DXF file. DXF drawings are empty!"));
        return;
    }
    QString start;
    {
        SettingsFile settings;
        start = settings.value(QStringLiteral("DXF prev Location")).toString();
    }
    QString path = Prompt::saveFileName(this, tr("Save DXF File"), start,
                                        tr("DXF File(*.dxf)") + QStringLiteral(";;") + tr("Image(*.png *.PNG)"));
    if (path.isEmpty())
        return;
    const QString suffix = QFileInfo(path).suffix();
    bool saved = false;
    QString error;
    if (suffix.compare(QLatin1String("dxf"), Qt::CaseInsensitive) == 0) {
        saveDrawing(path, DxfDrawingWriter(*m_handler).plan());
        return;
    } else {
        if (suffix.isEmpty())
            path += QStringLiteral(".png");
        // Encoded in memory, then written whole or not at all: a failed save leaves the old file whole.
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(100);
        // Rendered at the background's pixel size, so the image can be laid over the picture one
        // to one.
        saved = writer.write(m_handler->renderToImage(m_background.size()));
        if (!saved)
            error = writer.errorString();
        else
            saved = FileSaver::save(path, encoded, &error);
    }
    if (!saved)
        Prompt::warning(this, tr("Error!"),
                        tr("The file could not be saved:") + QLatin1Char(' ') + path +
                            (error.isEmpty() ? QString() : QLatin1Char('\n') + error));
}

// Settles the questions a plan raises, then starts the save. A declined question ends in
// drawingSaved(false), so a waiting receiver gets an answer either way.
void DxfWindow::saveDrawing(const QString &path, const DxfDrawingWriter::Plan &plan)
{
    // What the save cannot copy as the file has it is asked about before anything is written.
    if (!plan.refusal.isEmpty()) {
        if (!askToWriteWhole(plan.refusal))
            emit drawingSaved(false);
        else
            startSave(path, plan);
        return;
    }
    if (!plan.changedKinds.isEmpty()) {
        const QString question =
            tr("The save writes these entities of %1 as what the window shows of them, not as the file has "
               "them (a block reference as the lines it draws):")
                .arg(QDir::toNativeSeparators(path)) +
            QLatin1Char(' ') + DxfImport::kindList(plan.changedKinds) + QStringLiteral("\n\n") +
            tr("Save it anyway?");
        if (!DxfQuestion::agreed(this, QMessageBox::Question, tr("Save DXF File"), question, QMessageBox::Yes,
                                 QMessageBox::No, QMessageBox::No)) {
            emit drawingSaved(false);
            return;
        }
    }
    startSave(path, plan);
}

// Names what would be lost and asks, with No as the default. Needs an overlay.
bool DxfWindow::askToWriteWhole(const QString &why)
{
    const QString losses = DxfDrawingWriter(*m_handler).losses(why);
    return DxfQuestion::agreed(this, QMessageBox::Question, tr("Save DXF File"),
                               losses + QStringLiteral("\n\n") + tr("Save it anyway?"), QMessageBox::Yes,
                               QMessageBox::No, QMessageBox::No);
}

// Writes the plan in a background job and deals with its outcome when it ends. An outcome may lead
// to one more question and a new save with another plan; otherwise it ends in drawingSaved.
void DxfWindow::startSave(const QString &path, const DxfDrawingWriter::Plan &plan)
{
    // Told here from the items, laid out and written beside the window:
    // reading the file the drawing came from and writing the new one take
    // as long as they are big.
    const QPointer<DXFSceneHandler> overlay = m_handler;
    // The counters as the plan was made, not as they are at the end. If the history stood at 7 and
    // two edits follow during the write, 7 is marked as saved, and the drawing rightly still
    // counts as changed at 9.
    const int changes = m_handler->history().changes();
    const int outlines = m_outlinesPlaced;
    const std::shared_ptr<const DxfSource> source = plan.source;
    const bool agreed = plan.rewritesAgreed;
    ++m_savesRunning;
    auto *watcher = new QFutureWatcher<DxfDrawingWriter::Outcome>(this);
    connect(watcher, &QFutureWatcher<DxfDrawingWriter::Outcome>::finished, this, [=] {
        watcher->deleteLater();
        --m_savesRunning;
        const DxfDrawingWriter::Outcome outcome = watcher->result();
        if (outcome.sourceChanged && overlay && overlay == m_handler) {
            // What the file read held and the save cannot keep is named first; nothing is written yet.
            if (askToWriteWhole(DxfDrawingWriter::changedReason(source ? source->path : path)) && overlay) {
                startSave(path, DxfDrawingWriter(*overlay).freshPlan());
                return;
            }
            emit drawingSaved(false);
            return;
        }
        // The agreed flag comes from the plan, so that a save already consented to does not ask
        // again.
        if (!outcome.unmovable.isEmpty() && !agreed && overlay && overlay == m_handler) {
            // An edit the file's bytes cannot hold is never dropped: written otherwise, or not at all.
            const QString why = DxfDrawingWriter::unmovableReason(QDir::toNativeSeparators(source ? source->path : path),
                                                                  outcome.unmovable, false);
            if (DxfQuestion::agreed(this, QMessageBox::Question, tr("Save DXF File"),
                                    why + QStringLiteral("\n\n") + tr("Save it anyway?"), QMessageBox::Yes,
                                    QMessageBox::No, QMessageBox::No) &&
                overlay) {
                saveDrawing(path, DxfDrawingWriter(*overlay).plan(true));
                return;
            }
            emit drawingSaved(false);
            return;
        }
        if (!outcome.ok) {
            Prompt::warning(this, tr("Error!"),
                            tr("The file could not be saved:") + QLatin1Char(' ') + path +
                                (outcome.error.isEmpty() ? QString() : QLatin1Char('\n') + outcome.error));
        } else if (overlay && overlay == m_handler) {
            // The file written is the drawing's from now on: the next save
            // copies it (an edit made while it was written keeps the one before).
            if (overlay->history().changes() == changes)
                overlay->takeSavedFile(outcome.produced, outcome.saved);
            m_savedChanges = changes;
            m_savedOutlines = outlines;
        }
        emit drawingSaved(outcome.ok);
    });
    // The plan is captured by value: the caller's object may be gone before the job gets to it.
    watcher->setFuture(BackgroundJobs::withoutStop(
        "DXF drawing written", [plan, path] { return DxfDrawingWriter::write(plan, path); }));
}

// Over a placeholder the overlay alone is rendered; over a real picture the whole scene is drawn,
// picture and overlay together. The image goes out by signal, and its receiver does the storing.
void DxfWindow::saveDXFImage()
{
    if (!m_handler) {
        Prompt::warning(this, tr("Error!"), tr("Failed to save DXF file as an Image. DXF drawings are empty!"));
        return;
    }
    if (isPlaceholder()) {
        emit saveDXFOverlayImage(m_handler->renderToImage(m_background.size()));
    } else {
        QImage image(m_background.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Maps the whole scene rectangle onto the image, whatever part of it the view is showing,
        // and leaves any margin transparent.
        m_imageScene->render(&painter, QRectF(image.rect()), m_imageScene->sceneRect().toAlignedRect(),
                             Qt::KeepAspectRatio);
        painter.end();
        emit saveDXFOverlayImage(image);
    }
    showImageSavedText();
}

// Hands out the picture without the overlay, in its own size.
void DxfWindow::saveBackgroundImage()
{
    emit saveDXFOverlayImage(m_background.toImage());
    showImageSavedText();
}

// Puts a notice into the scene for a second and a half. Any earlier one is removed first, so
// m_notice always points to the one item there is.
void DxfWindow::showImageSavedText()
{
    removeImageSavedText();
    m_notice = new QGraphicsTextItem;
    QFont font(QStringLiteral("Calibri"), 25, 20);
    m_notice->setFont(font);
    m_notice->setHtml(QStringLiteral("<div style='background-color: rgba(231,231,231,80);color:black;'>") +
                      tr("Image Saved!").toHtmlEscaped() + QStringLiteral("</div>"));
    // The visible part is turned into scene coordinates, so the notice starts at the middle of
    // what the user sees across, however far the view is scrolled.
    const QRectF viewport = m_view->mapToScene(m_view->viewport()->rect()).boundingRect();
    m_notice->setPos(viewport.left() + viewport.width() / 2, 30);
    m_notice->setZValue(2000);
    m_imageScene->addItem(m_notice);
    QTimer::singleShot(1500, this, &DxfWindow::removeImageSavedText);
}

// The scene owns an item added to it, so the notice is taken out before it is deleted. Does
// nothing when none is shown, so the timer and the destructor may both call it.
void DxfWindow::removeImageSavedText()
{
    if (!m_notice)
        return;
    m_imageScene->removeItem(m_notice);
    delete m_notice;
    m_notice = nullptr;
}
