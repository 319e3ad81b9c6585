/*
 * Shows two pictures laid over each other in a window of their own, where the upper one can be
 * turned, scaled, faded, flickered, aligned to the lower one and saved as a blend. A chosen or
 * dropped file goes through readPicture, startRead and placeReadPictures to placePicture, where
 * m_pictureCount decides whether it becomes the reference or the overlay. In live mode the
 * reference comes from a capture thread instead: each frame is copied under m_frameMutex, and a
 * timer on the window's thread swaps the copy out and shows it. Resets and the interval display
 * work by setting the sliders, whose valueChanged signals carry the values on to the frame. A save
 * blends in the background and hands the result to the main window through saveOverlay.
 */
#include "compare/OverlayComparisonWidget.h"

#include "compare/CompareLog.h"
#include "compare/CompareToolButton.h"
#include "compare/ComposedPicture.h"
#include "compare/ImageComparisonWidget.h"
#include "compare/OverlayComparisonFrame.h"
#include "compare/OverlaySliderBox.h"
#include "compare/PeriodicTicker.h"
#include "compare/WindowDrag.h"
#include "formats/PictureLoading.h"
#include "imaging/ImageEditing.h"
#include "platform/BackgroundJobs.h"
#include "platform/SettingsFile.h"
#include "widgets/Prompt.h"
#include "widgets/WindowPlacement.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QFutureWatcher>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMutexLocker>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <cstring>

namespace {

// Ends in a slash because the button lambda in buildToolBar appends the bare file name.
const QString iconFolder = QStringLiteral(":/Tavrix/images/transparent icons/");

const QString blueTextButtonStyle = QStringLiteral(
    "QToolButton{background:#5097b5; color:white; border:1px solid #5097b5; border-radius:5px;}"
    "QToolButton:hover{background:#c0c0c0; color:black; border:1px solid #c0c0c0;}"
    "QToolButton:pressed{background:#b3b3b3; border:1px solid #b3b3b3;}");

// The overlay window keeps its last chosen file under a key of its own: the
// main window's folder key must keep naming a folder.
const QString lastFileKey = QStringLiteral("OverlayComparisonWidget/lastFile");
// Only read in this window, as the starting folder while no last file has been stored.
const QString mainFolderKey = QStringLiteral("BrelvantaMainWindow/folder");

// Period of the live timer. Several frames arriving within one period cost a single repaint, as
// each copy overwrites the one before.
const int liveRepaintMs = 15;

// A function and not a constant like the strings above: a QFont needs the QGuiApplication, which
// does not exist yet when file-level constants are initialised.
QFont panelFont()
{
    return QFont(QStringLiteral("Verdana"), 10, 25);
}

} // namespace

OverlayComparisonWidget::OverlayComparisonWidget(QWidget *parent)
    : QWidget(parent)
    , m_frame(new OverlayComparisonFrame(true))
    , m_liveTimer(new QTimer(this))
    , m_intervalTicker(new PeriodicTicker(this))
{
    // Keeps this a separate top-level window even when it is given a parent.
    setWindowFlags(Qt::Window);
    if (parent)
        setWindowIcon(parent->windowIcon());
    setMinimumSize(800, 400);
    setWindowTitle(tr("Overlay Window"));
    setAcceptDrops(true);
    // A drop on the picture is the window's: the frame's view would refuse it.
    m_frame->setAcceptDrops(false);
    m_frame->view()->setAcceptDrops(false);
    m_frame->view()->viewport()->setAcceptDrops(false);

    // Both panels are built before the layout and the connections below, which use the widgets
    // they create. The frame and the panels have no parent until the layout adopts them.
    buildToolBar();
    buildBottomPanel();
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->setMenuBar(m_toolBar);
    layout->addWidget(m_frame, 2, 0);
    layout->addWidget(m_bottomPanel, 3, 0);

    // click() flips the checkable button and emits clicked with the new state, so leaving full
    // screen from the frame takes the same path through fullScreenMode as the toolbar button.
    connect(m_frame, &OverlayComparisonFrame::exitFullScreenClicked, m_fullScreenButton, &QToolButton::click);
    // The frame's own buttons run the same slots as their toolbar twins, which are hidden in full
    // screen.
    connect(m_frame->intervalButton(), &QToolButton::clicked, this, &OverlayComparisonWidget::clickedFlickering);
    connect(m_frame->saveButton(), &QToolButton::clicked, this, &OverlayComparisonWidget::saveImage);
    connect(m_frame->alignButton(), &QToolButton::clicked, this, &OverlayComparisonWidget::alignOverlayPicture);

    // The overload without arguments belongs to the window's thread and this timer; the one taking
    // a frame pointer is connected to updateScene in connectLiveFrames.
    connect(m_liveTimer, &QTimer::timeout, this, qOverload<>(&OverlayComparisonWidget::updateLiveScene));
    connect(m_intervalTicker, &PeriodicTicker::tick, this, &OverlayComparisonWidget::updateFlickering);

    update();
}

// Raises the shared closing flag first, so that a blend still running in the background can see
// it, then lets go of the pending reads so that none of them reports to a window being destroyed.
OverlayComparisonWidget::~OverlayComparisonWidget()
{
    *m_closing = true;
    dropReadings();
    disconnect(m_liveConnection);
}

void OverlayComparisonWidget::buildToolBar()
{
    m_toolBar = new QWidget;
    m_toolBar->setFixedHeight(45);
    m_toolBar->setStyleSheet(QStringLiteral("spacing:9px;"));
    auto *box = new QHBoxLayout(m_toolBar);
    box->setSpacing(9);
    const auto button = [this](const QString &icon, const QString &tip, bool checkable) {
        return new CompareToolButton(m_toolBar, iconFolder + icon, QString(), checkable, tip);
    };
    const auto edge = [] {
        auto *label = new QLabel;
        label->setFixedSize(1, 3);
        return label;
    };
    m_selectButton = button(QStringLiteral("folder.png"), tr("Select Images"), false);
    m_saveButton = button(QStringLiteral("live-save-white.png"), tr("Save Overlay"), false);
    m_liveButton = button(QStringLiteral("Go live.png"), tr("Switch Live View [Space]"), true);
    // Space and A work through the buttons, so a disabled align button also turns its key off.
    m_liveButton->setShortcut(QKeySequence(Qt::Key_Space));
    m_intervalButton = button(QStringLiteral("Overlay Display.png"), tr("Interval Display"), true);
    m_alignButton = button(QStringLiteral("align.png"), tr("Picture Alignment"), false);
    m_alignButton->setShortcut(QKeySequence(Qt::Key_A));
    m_alignButton->setEnabled(false);
    m_intervalSlider = new QSlider(Qt::Horizontal);
    m_intervalSlider->setToolTip(tr("Interval Display Timer"));
    m_intervalSlider->setRange(200, 2000);
    // Set before valueChanged is connected further down: updateFrequencyTimer writes to
    // m_intervalLabel, which does not exist yet.
    m_intervalSlider->setValue(m_interval);
    m_intervalSlider->setFixedSize(200, 35);
    m_intervalSlider->setStyleSheet(OverlaySliderBox::sliderStyle());
    m_intervalLabel = new QLabel(QString::number(m_interval) + QStringLiteral("ms"));
    // Room for the longest interval, so that nothing moves while the slider does.
    m_intervalLabel->setFixedWidth(qMax(50, m_intervalLabel->fontMetrics().horizontalAdvance(
                                                QString::number(m_intervalSlider->maximum()) + QStringLiteral("ms"))));
    // Takes up the spare width and so pushes the view buttons after it to the right edge.
    auto *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_fitButton = button(QStringLiteral("zoom-to-fit.png"), tr("Fit to View"), true);
    m_fitButton->setChecked(true);
    m_fullViewButton = button(QStringLiteral("fullView.png"), tr("Full View"), true);
    m_fullScreenButton = button(QStringLiteral("FullscreenW.png"), tr("Full Screen View"), true);
    m_resetButton = button(QStringLiteral("erase.png"), tr("Reset View"), false);
    m_closeButton = button(QStringLiteral("power.png"), tr("Close"), false);
    m_viewGroup = new QButtonGroup(this);
    // Checking one of the two view buttons unchecks the other, which overlayViewFunc relies on
    // when it checks only the fit button.
    m_viewGroup->setExclusive(true);
    m_viewGroup->addButton(m_fitButton);
    m_viewGroup->addButton(m_fullViewButton);

    // The list order is the order from left to right. edge() is called twice because a widget can
    // stand in a layout only once.
    for (QWidget *item : std::initializer_list<QWidget *>{edge(), m_selectButton, m_saveButton, m_liveButton,
                                                          m_intervalButton, m_alignButton, m_intervalSlider,
                                                          m_intervalLabel, spacer, m_fitButton, m_fullViewButton,
                                                          m_fullScreenButton, m_resetButton, m_closeButton, edge()})
        box->addWidget(item);

    connect(m_selectButton, &QToolButton::clicked, this, &OverlayComparisonWidget::selectOverlayImages);
    connect(m_saveButton, &QToolButton::clicked, this, &OverlayComparisonWidget::saveImage);
    // toggled also fires on setChecked, unlike clicked, which the other buttons use. That is why
    // startLiveOverlay and stopLiveOverlay block the button's signals while they set it.
    connect(m_liveButton, &QToolButton::toggled, this, &OverlayComparisonWidget::toggleLive);
    connect(m_intervalButton, &QToolButton::clicked, this, &OverlayComparisonWidget::clickedFlickering);
    connect(m_alignButton, &QToolButton::clicked, this, &OverlayComparisonWidget::alignOverlayPicture);
    connect(m_intervalSlider, &QSlider::valueChanged, this, &OverlayComparisonWidget::updateFrequencyTimer);
    connect(m_fitButton, &QToolButton::clicked, this, &OverlayComparisonWidget::fitToViewFunc);
    connect(m_fullViewButton, &QToolButton::clicked, this, &OverlayComparisonWidget::originalSizeFunc);
    connect(m_fullScreenButton, &QToolButton::clicked, this, &OverlayComparisonWidget::fullScreenMode);
    connect(m_resetButton, &QToolButton::clicked, this, &OverlayComparisonWidget::resetView);
    connect(m_closeButton, &QToolButton::clicked, this, &OverlayComparisonWidget::closeWindow);
}

// Builds the slider boxes and keeps pointers to their sliders and labels, because the resets and
// the interval display set them directly. The start values 0, 100 and 50 given here are the same
// ones overlayViewFunc and the single resets go back to, so a change must be made in all these
// places.
void OverlayComparisonWidget::buildBottomPanel()
{
    m_bottomPanel = new QWidget;
    m_bottomPanel->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    auto *grid = new QGridLayout(m_bottomPanel);
    auto *resetView = new QToolButton;
    resetView->setText(tr("Reset view"));
    resetView->setFont(panelFont());
    resetView->setFixedSize(120, 25);
    resetView->setStyleSheet(blueTextButtonStyle);

    auto *rotation = new OverlaySliderBox(tr("Rotation"), tr("Reset Rotation"), -180, 180, 0);
    auto *scale = new OverlaySliderBox(tr("Scale"), tr("Reset Scale"), 50, 150, 100);
    auto *opacity = new OverlaySliderBox(tr("Opacity"), tr("Reset Opacity"), 0, 100, 50);
    m_rotationSlider = rotation->slider();
    m_rotationLabel = rotation->valueLabel();
    m_scaleSlider = scale->slider();
    m_scaleLabel = scale->valueLabel();
    m_opacitySlider = opacity->slider();
    m_opacityLabel = opacity->valueLabel();
    grid->addWidget(resetView, 1, 0);
    grid->addWidget(rotation, 0, 2, 2, 1);
    grid->addWidget(scale, 0, 3, 2, 1);
    grid->addWidget(opacity, 0, 4, 2, 1);

    connect(resetView, &QToolButton::pressed, this, &OverlayComparisonWidget::overlayViewFunc);
    connect(m_rotationSlider, &QSlider::valueChanged, this, &OverlayComparisonWidget::updateOverlayRotation);
    connect(m_scaleSlider, &QSlider::valueChanged, this, &OverlayComparisonWidget::updateOverlayScale);
    connect(m_opacitySlider, &QSlider::valueChanged, this, &OverlayComparisonWidget::updateOpacity);
    // resetTranslationValue sets the rotation slider, whatever its name says.
    connect(rotation->resetButton(), &QToolButton::pressed, this, &OverlayComparisonWidget::resetTranslationValue);
    connect(scale->resetButton(), &QToolButton::pressed, this, &OverlayComparisonWidget::resetScaleValue);
    connect(opacity->resetButton(), &QToolButton::pressed, this, &OverlayComparisonWidget::resetOpacityValue);
}

// Replaces the ticker behind the interval display and takes ownership of the new one; null leaves
// the present one in place. Deleting the old ticker also removes its tick connection, so
// updateFlickering is not called twice per interval. A running display goes on with the same
// interval.
void OverlayComparisonWidget::setIntervalTicker(PeriodicTicker *ticker)
{
    if (!ticker)
        return;
    const bool running = m_intervalTicker->isActive();
    delete m_intervalTicker;
    m_intervalTicker = ticker;
    ticker->setParent(this);
    connect(ticker, &PeriodicTicker::tick, this, &OverlayComparisonWidget::updateFlickering);
    if (running)
        ticker->start(m_interval);
}

// ---------------------------------------------------------------------------
// Pictures

void OverlayComparisonWidget::setFilePath(const QString &path)
{
    // Only remembers the path. changeScene() reads it, and alignment and the first live frame read
    // it again later, so it should name the picture used as the overlay.
    m_path = path;
}

void OverlayComparisonWidget::changeScene()
{
    // Returns before the picture is there: the read ends later, in placeReadPictures.
    if (m_path.isEmpty())
        return;
    readPicture(m_path);
}

bool OverlayComparisonWidget::readingPicture() const
{
    // A slot keeps its reading until it is placed or dropped, so one that has finished but still
    // waits for an earlier slot counts as being read.
    return std::any_of(m_reads.begin(), m_reads.end(), [](PictureLoading *reading) { return reading != nullptr; });
}

void OverlayComparisonWidget::readPicture(const QString &path)
{
    // Where it will go once the pictures before it are placed: the first
    // becomes the reference, any later one the overlay. An alignment under
    // way would lay the older overlay over it.
    const bool reference = !m_liveOverlay && m_pictureCount == 0 && !m_reads[ReferenceRead];
    dropReading(AlignmentRead);
    // Two reads in a row on an empty window: the first finds the reference slot free and takes it,
    // the second finds it occupied and goes to the overlay slot, although m_pictureCount is still
    // 0 for both.
    startRead(reference ? ReferenceRead : OverlayRead, path);
}

// Starts reading a file for one slot. Each slot holds one reading at most, so a newer choice for
// the same place replaces the older one.
void OverlayComparisonWidget::startRead(ReadTarget target, const QString &path)
{
    dropReading(target);
    // The picture aligned with is not shown itself.
    auto *reading = new PictureLoading(path, &ImageComparisonWidget::loadPicture, this,
                                       target == AlignmentRead ? PictureLoading::PictureOnly
                                                               : PictureLoading::AlsoShown);
    m_reads[target] = reading;
    // The captured pointer is compared with the slot because a reading may have been dropped or
    // replaced by the time its signal is handled; its result must not pass for that of its
    // successor.
    connect(reading, &PictureLoading::finished, this, [this, reading, target] {
        if (m_reads[target] != reading)
            return;
        m_readDone[target] = true;
        placeReadPictures();
    });
}

void OverlayComparisonWidget::dropReading(ReadTarget target)
{
    // Cleared even when the slot is empty, so that an old done mark cannot make the next reading
    // look finished.
    m_readDone[target] = false;
    if (!m_reads[target])
        return;
    m_reads[target]->drop();
    m_reads[target] = nullptr;
}

void OverlayComparisonWidget::dropReadings()
{
    for (int target = 0; target < ReadTargets; ++target)
        dropReading(ReadTarget(target));
}

// Places finished pictures strictly in slot order, whatever order the reads end in. It runs again
// on each finished signal and takes as many slots as are ready.
void OverlayComparisonWidget::placeReadPictures()
{
    for (int target = 0; target < ReadTargets; ++target) {
        PictureLoading *reading = m_reads[target];
        if (!reading)
            continue;
        // Returns instead of skipping: a later picture that ended first has to wait, since
        // placePicture goes by the count of pictures already placed. The finished signal of the
        // pending read brings control back here.
        if (!m_readDone[target])
            return;
        // Taken before a message, whose own loop may bring the next read.
        m_reads[target] = nullptr;
        m_readDone[target] = false;
        // Not deleted at once, because the reading may be the sender of the signal being handled,
        // and its picture, path and error are still needed below.
        reading->deleteLater();
        const QImage picture = reading->picture();
        if (target == AlignmentRead) {
            // The pictures may have been cleared while the file was being read; then there is
            // nothing to align and the result is let go without a message.
            if (!m_reference.isNull() && !m_overlay.isNull())
                alignWith(picture, reading->error());
        } else if (picture.isNull()) {
            Prompt::warning(this, windowTitle(), reading->error());
        } else {
            qCDebug(lcCompare) << "File Name: " << QFileInfo(reading->path()).fileName();
            placePicture(picture, reading->shown());
            m_alignButton->setEnabled(m_pictureCount == 2);
        }
    }
}

// Takes a picture already in memory, such as the result of alignWith, and places it at once
// without touching m_path. A null image changes nothing.
void OverlayComparisonWidget::changeScene(const QImage &image)
{
    if (image.isNull())
        return;
    placePicture(image);
}

// Puts a picture into the next free place and rebuilds the view. The count goes 0, 1, 2: the first
// picture becomes the reference, the second the overlay.
void OverlayComparisonWidget::placePicture(const QImage &picture, const QImage &shown)
{
    // With both places taken, or with a live reference, the new picture replaces the overlay. A
    // third picture finds 2, sets 1, goes to the overlay branch and leaves the count at 2 again.
    if (m_pictureCount == 2 || m_liveOverlay)
        m_pictureCount = 1;
    // The separate shown image, if there is one, is for display only; the picture as read is kept
    // as the source.
    QPixmap pixmap = QPixmap::fromImage(shown.isNull() ? picture : shown);
    if (m_pictureCount == 0) {
        m_reference = pixmap;
        m_referenceSource = picture;
        m_liveSetupPending = false;
    } else {
        // Before the first live frame there is nothing to fit it into yet.
        if (!m_reference.isNull())
            pixmap = pixmap.scaled(m_reference.size(), Qt::KeepAspectRatio, Qt::FastTransformation);
        // Already fitted here: a 2000x1000 picture over a 4000x3000 reference has become
        // 4000x2000. The source beside it stays unscaled, so that it can be fitted anew to another
        // live frame size and saveImage can work out the fit.
        m_overlay = pixmap;
        m_overlaySource = picture;
    }
    ++m_pictureCount;
    if (m_pictureCount == 2)
        m_frame->setImage(&m_overlay, 2);
    else
        m_frame->setImage(&m_reference, 1);
    // Each placed picture starts with neutral sliders, so turning, scaling or fading set for the
    // previous one does not carry over.
    overlayViewFunc();
}

// Asks for one file in live mode, where only the overlay can be chosen, and otherwise for one or
// two. The first chosen file is remembered as the starting point of the next dialog.
void OverlayComparisonWidget::selectOverlayImages()
{
    QString start;
    {
        // The inner block ends the life of this settings object before the dialog opens. The
        // lookup falls from the last file to the main window's folder and then to the home folder.
        SettingsFile settings;
        start = settings.value(lastFileKey, settings.value(mainFolderKey, QDir::homePath())).toString();
    }
    const QString caption = tr("Open Images");
    const QString filter = tr("All Files (*.jpg *.png)");
    QStringList files;
    if (m_liveOverlay) {
        const QString file = Prompt::openFileName(this, caption, start, filter);
        if (!file.isEmpty())
            files << file;
    } else {
        files = Prompt::openFileNames(this, caption, start, filter);
    }
    if (files.isEmpty())
        return;
    if (files.size() == 2) {
        // On an empty window the second file is read first and becomes the reference, and the
        // first becomes the overlay. m_path therefore names the first file, the one alignment has
        // to read again.
        setFilePath(files.at(0));
        readPicture(files.at(1));
        readPicture(files.at(0));
    } else if (files.size() == 1) {
        setFilePath(files.first());
        changeScene();
    }
    SettingsFile settings;
    settings.setValue(lastFileKey, QFileInfo(files.first()).absoluteFilePath());
}

// ---------------------------------------------------------------------------
// Live overlay

void OverlayComparisonWidget::toggleLive(bool on)
{
    if (on)
        startLiveOverlay();
    else
        stopLiveOverlay();
}

void OverlayComparisonWidget::connectLiveFrames()
{
    // The check keeps a repeated call from connecting twice. The direct connection runs the copy
    // in the thread that emits updateScene, so the frame is copied before the emit returns and its
    // buffer need not outlive it.
    if (!m_liveConnection)
        m_liveConnection = connect(this, &OverlayComparisonWidget::updateScene, this,
                                   qOverload<uchar *>(&OverlayComparisonWidget::updateLiveScene),
                                   Qt::DirectConnection);
}

void OverlayComparisonWidget::disconnectLiveFrames()
{
    disconnect(m_liveConnection);
    // Emptied so that connectLiveFrames and alignWith see that no connection is left.
    m_liveConnection = {};
}

// Clears both pictures and waits for frames. m_path is kept on purpose: the first frame reads it
// again, so the picture chosen before comes back as the overlay.
void OverlayComparisonWidget::startLiveOverlay()
{
    {
        // Without the blocker setChecked would emit toggled and enter this method a second time
        // when the call does not come from the button, as in resetView.
        const QSignalBlocker blocker(m_liveButton);
        m_liveButton->setChecked(true);
    }
    m_pictureCount = 0;
    // Makes the next timer tick with a frame build the scene with setImage instead of just
    // updating the reference.
    m_liveSetupPending = true;
    m_frame->clearScene();
    m_reference = QPixmap();
    m_overlay = QPixmap();
    m_overlaySource = QImage();
    m_referenceSource = QImage();
    m_frame->resetView();
    connectLiveFrames();
    m_liveOverlay = true;
    m_liveTimer->start(liveRepaintMs);
    // Enabled before any overlay exists; alignOverlayPicture checks for both pictures itself.
    m_alignButton->setEnabled(true);
}

// Ends the live view and removes the reference, while the overlay pixmap, its source and m_path
// stay. With the count at 0 the next picture read becomes the reference.
void OverlayComparisonWidget::stopLiveOverlay()
{
    {
        const QSignalBlocker blocker(m_liveButton);
        m_liveButton->setChecked(false);
    }
    disconnectLiveFrames();
    m_liveOverlay = false;
    m_liveTimer->stop();
    m_reference = QPixmap();
    m_pictureCount = 0;
    m_frame->clearReference();
    m_alignButton->setEnabled(false);
}

void OverlayComparisonWidget::setFrameSize(int width, int height)
{
    // The capture thread reads both numbers under the same lock, so it cannot combine a new width
    // with an old height. Frames are ignored until both are positive.
    QMutexLocker lock(&m_frameMutex);
    m_frameWidth = width;
    m_frameHeight = height;
}

// Capture thread: one copy under the lock, nothing else.
void OverlayComparisonWidget::updateLiveScene(uchar *frame)
{
    if (!frame)
        return;
    QMutexLocker lock(&m_frameMutex);
    if (m_frameWidth <= 0 || m_frameHeight <= 0)
        return;
    // Three bytes per pixel with no padding between rows, so 1920x1080 takes 6220800 bytes, and
    // the sender's buffer must hold that many. The operands are widened first, so the product is
    // not formed in int.
    const size_t bytes = size_t(m_frameWidth) * size_t(m_frameHeight) * 3;
    // The two buffers trade places in the timer slot, so this one may still be empty or have the
    // size of an earlier format.
    if (m_frameCopy.size() != bytes)
        m_frameCopy.resize(bytes);
    std::memcpy(m_frameCopy.data(), frame, bytes);
    // Stored with the bytes, because setFrameSize may announce another size before this copy is
    // shown.
    m_copySize = QSize(m_frameWidth, m_frameHeight);
    m_newFrame = true;
    m_frameArrived = true;
}

// Window's thread: takes the newest copied frame, if there is one, and shows it. The first frame,
// or one of a new size, rebuilds the scene; the others only replace the reference.
void OverlayComparisonWidget::updateLiveScene()
{
    if (!m_frameArrived)
        return;
    bool taken = false;
    QSize size;
    {
        // Held just for the swap and the flags, so the capture thread does not wait for the slower
        // conversion to a pixmap.
        QMutexLocker lock(&m_frameMutex);
        if (m_newFrame) {
            // The capture thread writes the next frame into the other buffer.
            std::swap(m_frameCopy, m_shownBytes);
            size = m_copySize;
            m_newFrame = false;
            taken = true;
        }
    }
    if (taken) {
        // The image only wraps m_shownBytes, which the capture thread does not write to. The row
        // length is given because QImage otherwise expects rows padded to four bytes: at width
        // 1366 a row here has 4098 bytes, not 4100.
        const QImage image(m_shownBytes.data(), size.width(), size.height(), size.width() * 3,
                           QImage::Format_RGB888);
        m_reference = QPixmap::fromImage(image);
        // A new frame size rebuilds the view around the frame.
        if (size != m_shownSize) {
            m_shownSize = size;
            m_liveSetupPending = true;
        }
    }
    if (m_reference.isNull())
        return;
    if (m_liveSetupPending) {
        m_frame->setImage(&m_reference, 1);
        // Cleared before the overlay is brought back, so later ticks take the short path while its
        // file is still being read. An overlay without a path is placed again from its source,
        // which fits it to the new frame size.
        m_liveSetupPending = false;
        setFormat();
        if (!m_path.isEmpty())
            changeScene();
        else if (!m_overlay.isNull())
            placePicture(m_overlaySource);
    } else {
        m_frame->updateReference(m_reference);
    }
}

// ---------------------------------------------------------------------------
// View

void OverlayComparisonWidget::setFormat()
{
    // Mode 0 fits the picture to the view, mode 1 shows it in full. The base scale is stored only
    // after the fit has been applied.
    if (m_viewMode == 0) {
        m_frame->applyViewFormat(false);
        m_frame->storeBaseScale();
    } else {
        m_frame->applyViewFormat(true);
    }
    m_frame->update();
}

void OverlayComparisonWidget::overlayViewFunc()
{
    if (m_viewMode == 0)
        setFormat();
    update();
    // The labels are written as well as the sliders, since setValue emits valueChanged only when
    // the value really changes.
    m_opacitySlider->setValue(50);
    m_opacityLabel->setText(QStringLiteral("50"));
    m_scaleSlider->setValue(100);
    m_scaleLabel->setText(QStringLiteral("100"));
    m_rotationSlider->setValue(0);
    m_rotationLabel->setText(QStringLiteral("0"));
    m_frame->allowTranslation(false);
    m_frame->fitInView();
    m_fitButton->setChecked(true);
}

void OverlayComparisonWidget::fitToViewFunc()
{
    // The mode outlasts this call: resizeEvent adapts the view only in mode 0.
    m_viewMode = 0;
    setFormat();
}

void OverlayComparisonWidget::originalSizeFunc()
{
    m_viewMode = 1;
    setFormat();
}

void OverlayComparisonWidget::updateOpacity(int value)
{
    m_opacityLabel->setText(QString::number(value));
    // The label follows the slider even with a single picture, but the frame gets an opacity only
    // when there are two to blend.
    if (!m_reference.isNull() && !m_overlay.isNull())
        m_frame->setOpacity(value);
}

void OverlayComparisonWidget::translationState(int value)
{
    // Any nonzero value counts as on, so a partly checked Qt::CheckState does too.
    m_frame->allowTranslation(value != 0);
}

void OverlayComparisonWidget::contrastState(int value)
{
    m_frame->allowContrast(value != 0);
}

void OverlayComparisonWidget::updateOverlayRotation(int value)
{
    m_frame->setRotation(value);
    m_rotationLabel->setText(QString::number(value));
}

void OverlayComparisonWidget::updateOverlayScale(int value)
{
    m_frame->setScale(value);
    m_scaleLabel->setText(QString::number(value));
}

void OverlayComparisonWidget::resetTranslationValue()
{
    m_rotationSlider->setValue(0);
    m_rotationLabel->setText(QStringLiteral("0"));
}

void OverlayComparisonWidget::resetScaleValue()
{
    m_scaleSlider->setValue(100);
    m_scaleLabel->setText(QStringLiteral("100"));
}

void OverlayComparisonWidget::resetOpacityValue()
{
    m_opacitySlider->setValue(50);
    m_opacityLabel->setText(QStringLiteral("50"));
}

// Empties the window and forgets the chosen file. A live view is stopped, cleared of its overlay
// and started again, so it goes on with a bare camera picture.
void OverlayComparisonWidget::resetView()
{
    const bool wasLive = m_liveOverlay;
    if (wasLive)
        stopLiveOverlay();
    m_pictureCount = 0;
    if (!wasLive) {
        m_frame->clearScene();
        m_liveSetupPending = true;
        m_reference = QPixmap();
        m_referenceSource = QImage();
    } else {
        m_frame->clearOverlay();
    }
    m_overlay = QPixmap();
    m_overlaySource = QImage();
    m_frame->resetView();
    // Has to come before the restart below, or the first live frame would read the old file and
    // bring the overlay back.
    m_path.clear();
    // Nothing is left to align until two pictures are there again.
    m_alignButton->setEnabled(false);
    if (wasLive)
        startLiveOverlay();
}

// Blends the shown pictures in the background and emits saveOverlay with the result. Everything
// that depends on the window is gathered here first, so sliders moved during the blend do not
// affect it.
void OverlayComparisonWidget::saveImage()
{
    // The two pictures as shown now; blending them (most of a second for a
    // pair of 60 megapixels) and keying the result follow beside the window.
    const OverlayComparisonFrame::Shown shown = m_frame->shownPictures();
    if (shown.reference.isNull())
        return;
    // The live frame alone is the camera's and is saved with its keys. A
    // blend says only what its pictures agree on, the overlay's scale
    // brought to the reference's pixels; the live frame's keys are not
    // known here.
    const bool overlaid = m_frame->overlayInScene() && !m_overlay.isNull() && !m_overlaySource.isNull();
    // Left empty for a live frame without an overlay, which makes the job below return the blend
    // with no keys added.
    std::optional<ImageTextKeys::Description> description;
    if (!m_liveOverlay || overlaid) {
        // For a live frame a null image stands in as the first source, because nothing is known
        // about its keys.
        QVector<ComposedPicture::Source> sources{{m_liveOverlay ? QImage() : m_referenceSource, 1.0}};
        if (overlaid) {
            // Of the two sides of a fit, the one not rounded down is exact.
            const double fit = std::max(double(m_overlay.width()) / m_overlaySource.width(),
                                        double(m_overlay.height()) / m_overlaySource.height());
            // For example, a 3000x1999 source fitted into 1500x1500 becomes 1500x999. The ratios
            // are 0.5 and about 0.49975, and the larger is the true fit, which the scale set by
            // the user then multiplies.
            sources.append({m_overlaySource, fit * m_frame->overlayScale()});
        }
        description = ComposedPicture::describe(sources, shown.reference.size());
    }
    // Every save has its own watcher, so several may run at once, with m_blendings counting them.
    // The finished handler runs in the window's thread and the window owns the watcher.
    auto *blending = new QFutureWatcher<QImage>(this);
    ++m_blendings;
    connect(blending, &QFutureWatcherBase::finished, this, [this, blending] {
        const QImage image = blending->result();
        blending->deleteLater();
        --m_blendings;
        // The main window tells whether it was written (overlaySaved) or why not.
        if (!image.isNull())
            emit saveOverlay(image);
    });
    // The job captures copies and the shared closing flag but not the window, so it does not
    // depend on the window still being there. The first function lets the job runner raise the
    // same flag.
    blending->setFuture(BackgroundJobs::run("overlay blended", [closing = m_closing] { *closing = true; },
                                            [shown, description, closing = m_closing] {
        const QImage image = OverlayComparisonFrame::blendedImage(shown, closing.get());
        return image.isNull() || !description ? image : ComposedPicture::withKeys(image, *description);
    }));
}

void OverlayComparisonWidget::overlaySaved()
{
    m_frame->showImageSaved();
    // The message stands for one and a half seconds. With the window as context, the call lapses
    // if the window is destroyed before that.
    QTimer::singleShot(1500, this, &OverlayComparisonWidget::removeImageSavedText);
}

void OverlayComparisonWidget::removeImageSavedText()
{
    m_frame->removeImageSavedText();
}

void OverlayComparisonWidget::fullScreenMode(bool on)
{
    m_bottomPanel->setVisible(!on);
    m_toolBar->setVisible(!on);
    // Entering and leaving full screen both return to the fitted view, since the space for the
    // picture changes.
    m_viewMode = 0;
    setFormat();
    if (on)
        showFullScreen();
    else
        maximize();
    {
        // Brings the button in line when the call did not come from a click on it.
        const QSignalBlocker blocker(m_fullScreenButton);
        m_fullScreenButton->setChecked(on);
    }
    m_frame->showFullScreenButtons(on);
}

// ---------------------------------------------------------------------------
// Interval display

void OverlayComparisonWidget::clickedFlickering(bool on)
{
    if (on) {
        m_intervalTicker->start(m_interval);
    } else {
        // A tick leaves the opacity at 0 or 100, so stopping has to put back the even blend.
        m_intervalTicker->stop();
        m_opacitySlider->setValue(50);
        m_opacityLabel->setText(QStringLiteral("50"));
    }
    // The toolbar and the frame each have such a button; whichever was clicked, both end up
    // showing the same state. The cast gives the list a single element type.
    for (QToolButton *button : {static_cast<QToolButton *>(m_intervalButton), m_frame->intervalButton()}) {
        const QSignalBlocker blocker(button);
        button->setChecked(on);
    }
}

void OverlayComparisonWidget::updateFlickering()
{
    // Goes through the slider, so label and frame follow by way of updateOpacity. One tick shows
    // the overlay in full and the next hides it: at 500 ms a whole cycle takes one second.
    m_opacitySlider->setValue(m_intervalPhase ? 0 : 100);
    m_intervalPhase = !m_intervalPhase;
}

void OverlayComparisonWidget::updateFrequencyTimer(int milliseconds)
{
    m_interval = milliseconds;
    m_intervalLabel->setText(QString::number(milliseconds) + QStringLiteral("ms"));
    // A running display is restarted with the new interval; otherwise the value is just kept for
    // the next start.
    if (m_intervalButton->isChecked())
        m_intervalTicker->start(milliseconds);
}

// ---------------------------------------------------------------------------
// Alignment

void OverlayComparisonWidget::alignOverlayPicture()
{
    if (m_reference.isNull() || m_overlay.isNull())
        return;
    // An overlay placed without a file has nothing to read again, so alignWith gets a null image
    // and shows its message asking for two images.
    if (m_path.isEmpty()) {
        alignWith(QImage());
        return;
    }
    // The moving picture as its file holds it now, read off the window's
    // thread like any chosen picture, and used once the pictures chosen
    // before it are placed.
    startRead(AlignmentRead, m_path);
}

// Aligns the moving picture to the reference as displayed and puts the result in the overlay's
// place. A null picture with a reason means its file could not be read, one without a reason that
// a picture is missing; in these cases, and when alignment fails, the old overlay stays.
void OverlayComparisonWidget::alignWith(const QImage &moving, const QString &reason)
{
    // The reference is the frame last taken; none arrives while aligning.
    const bool liveFrames = bool(m_liveConnection);
    if (liveFrames)
        disconnectLiveFrames();
    const QImage reference = m_reference.toImage();
    if (!reference.isNull() && moving.isNull() && !reason.isEmpty()) {
        Prompt::information(this, tr("Alignment Failure!"),
                            tr("The overlay picture could not be read again to align it.\n\n%1").arg(reason));
    } else if (reference.isNull() || moving.isNull()) {
        Prompt::information(this, tr("Alignment Failure!"), tr("Select two images for alignment!"));
    } else {
        bool ok = true;
        const QImage aligned = ImageEditing::automaticPictureAlignment(reference, moving, ok);
        if (!ok || aligned.isNull()) {
            Prompt::information(this, tr("Alignment Failure!"), tr("Features are insufficient to align images!"));
        } else {
            // Steers the aligned picture into the overlay's place. m_path still names the file, so
            // a second alignment starts from the original picture and not from this result.
            m_pictureCount = 1;
            changeScene(aligned);
        }
    }
    // Only restored if it was there before, so aligning two still pictures does not start taking
    // frames. It comes after every branch, failures included.
    if (liveFrames)
        connectLiveFrames();
}

// ---------------------------------------------------------------------------
// Window

void OverlayComparisonWidget::maximize()
{
    // The screen's free area with the left edge at 270, so that the picture
    // browser stays in reach.
    if (isMaximized() || isFullScreen())
        showNormal();
    // Placed after the return to the normal state, because a maximized or full-screen window does
    // not keep a geometry of its own.
    WindowPlacement::showPlaced(this, WindowPlacement::freeArea(this, 270));
}

void OverlayComparisonWidget::resizeEvent(QResizeEvent *event)
{
    if (m_viewMode == 0)
        m_frame->resetView();
    update();
    QWidget::resizeEvent(event);
}

void OverlayComparisonWidget::stopWindow()
{
    if (m_liveOverlay)
        stopLiveOverlay();
    if (m_intervalButton->isChecked())
        clickedFlickering(false);
}

void OverlayComparisonWidget::closeEvent(QCloseEvent *event)
{
    // Pending reads go first, so no picture or message about one turns up after closing. A blend
    // under way is not stopped here: the closing flag is raised in the destructor.
    dropReadings();
    stopWindow();
    event->accept();
    emit destroySignal();
}

void OverlayComparisonWidget::closeWindow()
{
    close();
}

void OverlayComparisonWidget::dragEnterEvent(QDragEnterEvent *event)
{
    WindowDrag::enter(this, event, tr("Wrong source!"));
}

void OverlayComparisonWidget::dragMoveEvent(QDragMoveEvent *event)
{
    WindowDrag::takeAsCopy(event);
}

void OverlayComparisonWidget::dropEvent(QDropEvent *event)
{
    WindowDrag::takeAsCopy(event);
    // A drag that began in this window itself is ignored, as is one that takeAsCopy did not
    // accept.
    if (!event->isAccepted() || event->source() == this)
        return;
    // A file manager's drop names its file; a thumbnail from the picture
    // browser is named by the main window in answer to the signal.
    QString path;
    const QList<QUrl> urls = event->mimeData() ? event->mimeData()->urls() : QList<QUrl>();
    if (!urls.isEmpty() && urls.first().isLocalFile()) {
        path = urls.first().toLocalFile();
    } else {
        // m_path serves as the mailbox for the answer: it is emptied, the receiver of the signal
        // has to fill it through setFilePath before the emit returns, and the old value is put
        // back. Without an answer the path stays empty and the window is left as it was.
        const QString shown = m_path;
        m_path.clear();
        emit itemDroppedSignal();
        path = m_path;
        m_path = shown;
    }
    if (path.isEmpty())
        return;
    // Read once the drag has returned: a message about a bad picture inside
    // a running drag would hold the file manager too.
    QTimer::singleShot(0, this, [this, path] {
        // The path is stored only now, together with the read, so a drop changes the window's
        // state after the drag has ended.
        setFilePath(path);
        changeScene();
    });
}
