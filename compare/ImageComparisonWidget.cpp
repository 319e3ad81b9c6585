/*
 * Builds and runs the compare window: four picture views, an overlay of the first two, and a
 * panorama joined from the views that hold pictures. Pictures arrive as a chosen file, a drop on a
 * view or a ready image; files are read by a loader object per view, and the result lands in
 * addImage(), which fills scene, frame and overlay pixmap. View numbers are 1 to 4, with 5 for the
 * panorama, while the arrays count from 0. The stored path has to be set before a read starts, and
 * a running read or join has to be given up before the window goes.
 */
#include "compare/ImageComparisonWidget.h"

#include "compare/CompareLog.h"
#include "compare/CompareSceneHandler.h"
#include "compare/CompareToolButton.h"
#include "compare/ImageComparisonFrame.h"
#include "compare/OverlayComparisonFrame.h"
#include "compare/OverlaySliderBox.h"
#include "compare/WindowDrag.h"
#include "formats/ImageTextKeys.h"
#include "formats/PictureFile.h"
#include "formats/PictureLoading.h"
#include "imaging/ImageEditing.h"
#include "platform/FileErrorText.h"
#include "widgets/BrelvantaCustom.h"
#include "widgets/Prompt.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPointer>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <QWindow>
#include <algorithm>

#include <opencv2/imgproc.hpp>

namespace {

// Prefix for the icon names used below; it ends with a slash because the file names are appended
// to it directly.
const QString iconFolder = QStringLiteral(":/Tavrix/images/transparent icons/");

const QString panelStyle = QStringLiteral("background-color:#e7e7e7;");

const QString blueTextButtonStyle = QStringLiteral(
    "QToolButton{background:#5097b5; color:white; border:1px solid #5097b5; border-radius:5px;}"
    "QToolButton:hover{background:#c0c0c0; color:black; border:1px solid #c0c0c0;}"
    "QToolButton:pressed{background:#b3b3b3; border:1px solid #b3b3b3;}");

} // namespace

// The frames and panels are created without a parent; adding them to the grid layout makes them
// children of this window, which then deletes them. The order matters: the tool bar and the
// overlay panel must exist before the layout takes them, and the scenes before their signals are
// connected.
ImageComparisonWidget::ImageComparisonWidget(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(800, 400);
    setWindowTitle(tr("Compare Window"));
    setAcceptDrops(true);

    // The scenes are given numbers from 1 while the arrays count from 0, so scene 3 belongs to
    // m_frames[2]. The numbers that itemDropped() and clearView() receive follow the same count
    // and have 1 subtracted there.
    for (int i = 0; i < 4; ++i) {
        m_frames[i] = new ImageComparisonFrame;
        m_scenes[i] = new CompareSceneHandler(this, i + 1);
        m_frames[i]->view()->setScene(m_scenes[i]);
        m_frames[i]->view()->setAcceptDrops(true);
    }
    m_panoramaFrame = new ImageComparisonFrame;
    m_panoramaScene = new CompareSceneHandler(this, 5);
    m_panoramaFrame->view()->setScene(m_panoramaScene);
    // The overlay takes no drops, neither on the frame nor on its inner view. Its two pictures
    // come from views 1 and 2 through addImage().
    m_overlayFrame = new OverlayComparisonFrame(true, nullptr);
    m_overlayFrame->setAcceptDrops(false);
    m_overlayFrame->view()->setAcceptDrops(false);

    buildToolBar();
    buildSizeMenu();
    buildOverlayPanel();

    auto *layout = new QGridLayout(this);
    layout->setMargin(0);
    layout->setSpacing(3);
    layout->setContentsMargins(0, 0, 0, 0);
    // The four views form a two by two block in rows 1 and 2; overlay, its panel and the panorama
    // have rows of their own below. Switching modes never moves a widget in the grid, it only
    // shows and hides, and a row whose widgets are all hidden takes no room.
    layout->addWidget(m_toolBar, 0, 0, 1, 2);
    layout->addWidget(m_frames[0], 1, 0);
    layout->addWidget(m_frames[1], 1, 1);
    layout->addWidget(m_frames[2], 2, 0);
    layout->addWidget(m_frames[3], 2, 1);
    layout->addWidget(m_overlayFrame, 3, 0);
    layout->addWidget(m_overlayPanel, 4, 0);
    layout->addWidget(m_panoramaFrame, 5, 0);
    m_overlayFrame->hide();
    m_overlayPanel->hide();
    m_panoramaFrame->hide();

    const QList<QFrame *> blackFrames{m_frames[0], m_frames[1], m_frames[2], m_frames[3], m_panoramaFrame,
                                      m_overlayFrame};
    for (QFrame *frame : blackFrames) {
        QPalette palette = frame->palette();
        palette.setBrush(QPalette::Window, QBrush(Qt::black, Qt::SolidPattern));
        frame->setPalette(palette);
    }

    for (int i = 0; i < 4; ++i) {
        connect(m_scenes[i], &CompareSceneHandler::itemDropped, this, &ImageComparisonWidget::itemDropped);
        connect(m_scenes[i], &CompareSceneHandler::clearSignal, this, &ImageComparisonWidget::clearView);
        connect(m_frames[i], &ImageComparisonFrame::syncZoom, this, &ImageComparisonWidget::changeSyncZoom);
    }
    connect(m_scenes[0], &CompareSceneHandler::moveScroll, this, &ImageComparisonWidget::panning1);
    connect(m_scenes[1], &CompareSceneHandler::moveScroll, this, &ImageComparisonWidget::panning2);
    connect(m_scenes[2], &CompareSceneHandler::moveScroll, this, &ImageComparisonWidget::panning3);
    connect(m_scenes[3], &CompareSceneHandler::moveScroll, this, &ImageComparisonWidget::panning4);
    // Just the first two views report their state, because the overlay button depends on these two
    // alone.
    connect(m_frames[0], &ImageComparisonFrame::stateChanged, this, &ImageComparisonWidget::stateChanged);
    connect(m_frames[1], &ImageComparisonFrame::stateChanged, this, &ImageComparisonWidget::stateChanged);
    // View 1 leads while the views are synchronised: its zoom and rotation are handed to all four.
    // The other views are not connected, and syncView() hides their controls.
    connect(m_frames[0], &ImageComparisonFrame::syncActivated, this, &ImageComparisonWidget::changeSyncScaling);

    repaint();
    // The window starts in the two-picture mode, which matches the button that buildToolBar()
    // checks. Views 3 and 4 being hidden also keeps firstFreeView() from offering them.
    m_frames[2]->hide();
    m_frames[3]->hide();
    repaint();
}

// Reads and the join are given up before the scenes are emptied, since their results would
// otherwise be put into frames and scenes that are being taken down. Both calls do nothing if
// closeEvent() has already made them.
ImageComparisonWidget::~ImageComparisonWidget()
{
    m_closing = true;
    dropReadings();
    abandonStitch();
    for (int i = 0; i < 4; ++i) {
        deleteSceneItems(m_scenes[i]);
        m_pictures[i] = QImage();
    }
    deleteSceneItems(m_panoramaScene);
}

// Creates the tool bar in its display order and wires each button to its slot. The slots hang on
// clicked(), which setChecked() does not emit, so code can correct a button's state without
// starting the action behind it.
void ImageComparisonWidget::buildToolBar()
{
    m_toolBar = new QToolBar;
    m_toolBar->setFixedHeight(45);
    m_toolBar->setStyleSheet(QStringLiteral("spacing:9px;"));
    const auto tool = [this](const QString &icon, const QString &toolTip, bool checkable) {
        return new CompareToolButton(this, iconFolder + icon, QString(), checkable, toolTip);
    };
    auto *leftGap = new QLabel;
    leftGap->setFixedSize(3, 3);
    m_oneButton = tool(QStringLiteral("1-window.png"), tr("1 Image"), true);
    m_twoButton = tool(QStringLiteral("2-window.png"), tr("2 Images"), true);
    m_fourButton = tool(QStringLiteral("4-window.png"), tr("4 Images"), true);
    m_overlayButton = tool(QStringLiteral("Overlay-Compare-Icon.png"), tr("Overlay Images"), true);
    m_sizeButton = tool(QStringLiteral("zoomW.png"), tr("Size"), false);
    m_syncButton = tool(QStringLiteral("Sync-images.png"), tr("Sync View"), true);
    m_panoramaButton = tool(QStringLiteral("panorama.png"), tr("Panorama View"), true);
    m_saveButton = tool(QStringLiteral("live-save-white.png"), tr("Save Image"), false);
    m_saveCopyButton = tool(QStringLiteral("Save-as-copyW.png"), tr("Save a Copy"), false);
    auto *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_closeButton = tool(QStringLiteral("power.png"), tr("Close"), false);
    auto *rightGap = new QLabel;
    rightGap->setFixedSize(3, 3);

    m_twoButton->setChecked(true);
    m_overlayButton->setEnabled(false);

    m_toolBar->addWidget(leftGap);
    m_toolBar->addWidget(m_oneButton);
    m_toolBar->addWidget(m_twoButton);
    m_toolBar->addWidget(m_fourButton);
    m_toolBar->addWidget(m_overlayButton);
    m_toolBar->addWidget(m_sizeButton);
    // A widget in a QToolBar is shown and hidden through the action that addWidget() returns, not
    // through the widget itself. That is why the actions are kept for everything that comes and
    // goes: sync, panorama, the two save buttons and the progress box.
    m_syncAction = m_toolBar->addWidget(m_syncButton);
    m_panoramaAction = m_toolBar->addWidget(m_panoramaButton);
    m_saveAction = m_toolBar->addWidget(m_saveButton);
    m_saveCopyAction = m_toolBar->addWidget(m_saveCopyButton);
    m_stitchProgress = new QProgressBar;
    // A range of 0 to 0 makes QProgressBar show a moving busy mark, as the join reports no
    // percentage.
    m_stitchProgress->setRange(0, 0);
    m_stitchProgress->setTextVisible(false);
    m_stitchProgress->setFixedWidth(160);
    m_stitchProgress->setToolTip(tr("Joining the pictures into a panorama"));
    auto *stitchLabel = new QLabel(tr("Joining the panorama..."));
    m_stitchCancel = new QPushButton(tr("Cancel"));
    m_stitchCancel->setToolTip(tr("Stop joining the pictures"));
    auto *stitchBox = new QWidget;
    auto *stitchLayout = new QHBoxLayout(stitchBox);
    stitchLayout->setContentsMargins(0, 0, 0, 0);
    stitchLayout->addWidget(stitchLabel);
    stitchLayout->addWidget(m_stitchProgress);
    stitchLayout->addWidget(m_stitchCancel);
    m_stitchProgressAction = m_toolBar->addWidget(stitchBox);
    m_toolBar->addWidget(spacer);
    m_toolBar->addWidget(m_closeButton);
    m_toolBar->addWidget(rightGap);
    m_saveAction->setVisible(false);
    m_saveCopyAction->setVisible(false);
    m_stitchProgressAction->setVisible(false);

    // The ids are read back in stitchPanorama() to bring the right views back after a panorama.
    // They are 1, 2 and 4 for the number of views and 3 for the overlay, so they don't follow the
    // order of the buttons in the tool bar.
    m_viewModeGroup = new QButtonGroup(this);
    m_viewModeGroup->setExclusive(true);
    m_viewModeGroup->addButton(m_oneButton, 1);
    m_viewModeGroup->addButton(m_twoButton, 2);
    m_viewModeGroup->addButton(m_overlayButton, 3);
    m_viewModeGroup->addButton(m_fourButton, 4);

    connect(m_oneButton, &QToolButton::clicked, this, &ImageComparisonWidget::oneViewFunc);
    connect(m_twoButton, &QToolButton::clicked, this, &ImageComparisonWidget::twoViewFunc);
    connect(m_fourButton, &QToolButton::clicked, this, &ImageComparisonWidget::fourViewFunc);
    connect(m_overlayButton, &QToolButton::clicked, this, &ImageComparisonWidget::overlayViewFunc);
    connect(m_sizeButton, &QToolButton::clicked, this, &ImageComparisonWidget::openSizeMenu);
    connect(m_syncButton, &QToolButton::clicked, this, &ImageComparisonWidget::syncView);
    connect(m_panoramaButton, &QToolButton::clicked, this, &ImageComparisonWidget::stitchPanorama);
    connect(m_saveButton, &QToolButton::clicked, this, &ImageComparisonWidget::savePanoramaImage);
    connect(m_saveCopyButton, &QToolButton::clicked, this, &ImageComparisonWidget::saveAsPanoramaImage);
    connect(m_stitchCancel, &QPushButton::clicked, this, &ImageComparisonWidget::cancelStitch);
    connect(m_closeButton, &QToolButton::clicked, this, &ImageComparisonWidget::closeWindow);
}

// Puts two exclusive buttons into a menu by way of a QWidgetAction, which takes ownership of the
// holder widget. The choice made here ends up in m_sizeMode, 0 for fit and 1 for full size.
void ImageComparisonWidget::buildSizeMenu()
{
    m_sizeMenu = new QMenu(this);
    auto *holder = new QWidget;
    holder->setStyleSheet(panelStyle);
    auto *box = new QVBoxLayout(holder);
    m_fitButton = new CompareToolButton(holder, iconFolder + QStringLiteral("zoom-to-fit.png"), QString(), true,
                                        tr("Fit to View"));
    m_fullButton = new CompareToolButton(holder, iconFolder + QStringLiteral("fullView.png"), QString(), true,
                                         tr("Full View"));
    m_fitButton->setChecked(true);
    box->addWidget(m_fitButton);
    box->addWidget(m_fullButton);
    auto *action = new QWidgetAction(m_sizeMenu);
    action->setDefaultWidget(holder);
    m_sizeMenu->addAction(action);
    m_sizeGroup = new QButtonGroup(this);
    m_sizeGroup->setExclusive(true);
    m_sizeGroup->addButton(m_fitButton);
    m_sizeGroup->addButton(m_fullButton);
    connect(m_fitButton, &QToolButton::clicked, this, &ImageComparisonWidget::fitToViewFunc);
    connect(m_fullButton, &QToolButton::clicked, this, &ImageComparisonWidget::originalSizeFunc);
}

// Builds the controls below the overlay. Each OverlaySliderBox owns its slider, value label and
// reset button; the window keeps pointers to sliders and labels so that its slots can set them.
// The numbers given are lowest, highest and start value, so scale runs from 50 to 150 and rests at
// 100.
void ImageComparisonWidget::buildOverlayPanel()
{
    m_overlayPanel = new QWidget;
    m_overlayPanel->setStyleSheet(panelStyle);
    auto *grid = new QGridLayout(m_overlayPanel);
    m_lateral = new QCheckBox(tr("Lateral displacement"));
    auto *resetView = new QToolButton;
    resetView->setText(tr("Reset view"));
    resetView->setFixedSize(90, 25);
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
    grid->addWidget(m_lateral, 0, 0);
    grid->addWidget(resetView, 1, 0);
    grid->addWidget(rotation, 0, 2, 2, 1);
    grid->addWidget(scale, 0, 3, 2, 1);
    grid->addWidget(opacity, 0, 4, 2, 1);

    connect(m_lateral, &QCheckBox::stateChanged, this, &ImageComparisonWidget::translationState);
    // Resetting the overlay is the same as entering it again: overlayViewFunc() sets the images
    // anew and puts every control back to its start value.
    connect(resetView, &QToolButton::pressed, this, &ImageComparisonWidget::overlayViewFunc);
    connect(m_rotationSlider, &QSlider::valueChanged, this, &ImageComparisonWidget::updateOverlayRotation);
    connect(m_scaleSlider, &QSlider::valueChanged, this, &ImageComparisonWidget::updateOverlayScale);
    connect(m_opacitySlider, &QSlider::valueChanged, this, &ImageComparisonWidget::updateOpacity);
    connect(rotation->resetButton(), &QToolButton::pressed, this, &ImageComparisonWidget::resetTranslationValue);
    connect(scale->resetButton(), &QToolButton::pressed, this, &ImageComparisonWidget::resetScaleValue);
    connect(opacity->resetButton(), &QToolButton::pressed, this, &ImageComparisonWidget::resetOpacityValue);
}

// Takes a view number, not an array index: 1 to 4 give the picture views and 5 the panorama. Other
// numbers give null, so callers have to check.
ImageComparisonFrame *ImageComparisonWidget::frame(int view) const
{
    if (view == 5)
        return m_panoramaFrame;
    return view >= 1 && view <= 4 ? m_frames[view - 1] : nullptr;
}

CompareSceneHandler *ImageComparisonWidget::scene(int view) const
{
    if (view == 5)
        return m_panoramaScene;
    return view >= 1 && view <= 4 ? m_scenes[view - 1] : nullptr;
}

// Gives the picture as it was read, not the pixmap on screen. An empty view and a number outside 1
// to 4, the panorama's 5 included, both give a null image.
QImage ImageComparisonWidget::picture(int view) const
{
    return view >= 1 && view <= 4 ? m_pictures[view - 1] : QImage();
}

// Finds a button by its translated tool tip, so the caller has to pass the text in the language
// now in use. The search takes in nested children such as the size menu's buttons; the first match
// wins and null means there is none.
CompareToolButton *ImageComparisonWidget::button(const QString &toolTip) const
{
    const QList<CompareToolButton *> buttons = findChildren<CompareToolButton *>();
    for (CompareToolButton *b : buttons) {
        if (b->toolTip() == toolTip)
            return b;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Pictures

QImage ImageComparisonWidget::loadPicture(const QString &path, QString *error)
{
    // Refusals come in a fixed order: a file that cannot be opened, one outside the program's
    // bounds, and one whose format Qt does not recognise. Each returns a null image and puts a
    // message naming the file in error, which must therefore not be null. PictureLoading gets this
    // function as its reader, so it must not touch the window.
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("\"%1\" could not be read: %2").arg(name, FileErrorText::of(file));
        return QImage();
    }
    // The whole file is taken into memory once and closed; the bounds check, the format check and
    // the decoder then work on the same bytes, even if the file changes meanwhile.
    const QByteArray bytes = file.readAll();
    file.close();
    // The program's bounds, before a decoder reserves anything: every
    // picture the main window opens compares, and one the memory free
    // cannot hold is refused with that reason.
    const QString refusal = PictureFile::boundsRefusal(bytes);
    if (!refusal.isEmpty()) {
        *error = tr("\"%1\" could not be read: %2").arg(name, refusal);
        return QImage();
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (QImageReader::imageFormat(&buffer).isEmpty()) {
        *error = tr("\"%1\" is not a picture that can be compared.").arg(name);
        return QImage();
    }
    // Decoded as the main window decodes it, with its keys.
    return PictureFile::decode(bytes, name, error);
}

void ImageComparisonWidget::reportBadPicture(const QString &message)
{
    Prompt::warning(this, tr("Compare Window"), message);
}

void ImageComparisonWidget::setFilePath(const QString &path)
{
    m_storedPath = path;
}

// Grows the window by one pixel each way and puts the old size back. The size change makes the
// layout run again, and resizeEvent() then resets and fits the views while the size mode is 0. A
// plain resize to the present size would do nothing.
void ImageComparisonWidget::settleLayout()
{
    const QSize size = this->size();
    resize(size.width() + 1, size.height() + 1);
    resize(size);
}

// Puts a picture into view 1 to 4, or into the panorama for 5. The overlaySlot of 1 or 2 also
// keeps a pixmap for the overlay, and 0 keeps none: callers pass view 2 with slot 2, but view 3
// with slot 0. When shown is not null it is what appears on screen, while the calibration still
// comes from picture. Old items are not removed here, so a caller replacing a picture must empty
// the scene first.
void ImageComparisonWidget::addImage(int index, const QImage &picture, int overlaySlot, const QString &file,
                                     const QImage &shown)
{
    const QPixmap pixmap = QPixmap::fromImage(shown.isNull() ? picture : shown);
    ImageComparisonFrame *frame = index == 5 ? m_panoramaFrame : m_frames[index - 1];
    CompareSceneHandler *scene = index == 5 ? m_panoramaScene : m_scenes[index - 1];
    // The panorama is fitted whatever the size mode is, so full size counts just for views 1 to 4.
    const bool original = index != 5 && m_sizeMode == 1;
    frame->setSizeMode(original);
    if (overlaySlot == 1 || overlaySlot == 2)
        m_overlayPixmaps[overlaySlot - 1] = std::make_unique<QPixmap>(pixmap);
    // The panorama keeps the view modes, overlay among them, switched off.
    if (index != 5 && m_overlayPixmaps[0] && m_overlayPixmaps[1])
        m_overlayButton->setEnabled(true);
    scene->addPixmap(pixmap);
    frame->view()->setScene(scene);
    // The scene rectangle is set to the picture's size so that scrolling and fitting go by the new
    // picture; otherwise a scene's own rectangle grows with its items and does not shrink again.
    frame->view()->setSceneRect(0, 0, pixmap.width(), pixmap.height());
    if (!original)
        frame->fitInView();
    frame->setTitle(QFileInfo(file).fileName());
    ImageCalibration calibration;
    ImageTextKeys::readCalibration(picture, &calibration);
    frame->setCalibration(calibration);
    settleLayout();
}

// Returns the number of the view the next picture goes to, or 0 if there is none. View 1 is
// offered even while hidden, but views 2 to 4 must be on show. With two views shown and view 1
// filled, the answer is 2, and once that is filled or being read into it is 0, although views 3
// and 4 are empty.
int ImageComparisonWidget::firstFreeView() const
{
    // A view that a chosen picture is being read into is taken already.
    if (!m_frames[0]->hasImage() && !m_reads[0])
        return 1;
    for (int view = 2; view <= 4; ++view) {
        if (!m_frames[view - 1]->hasImage() && !m_reads[view - 1] && !m_frames[view - 1]->isHidden())
            return view;
    }
    return 0;
}

// Places a picture that is already in memory, with no read in between. With no free view it is
// dropped without a message. The frame's title comes from the stored path, whereas file is what
// pictureName() later uses, and it may be empty.
void ImageComparisonWidget::fillFirstFreeView(const QImage &picture, const QString &file)
{
    const int view = firstFreeView();
    if (view == 0)
        return;
    addImage(view, picture, view <= 2 ? view : 0, m_storedPath);
    m_pictures[view - 1] = picture;
    m_pictureFiles[view - 1] = file;
    m_frames[view - 1]->imageDropped();
}

bool ImageComparisonWidget::readingPicture() const
{
    return std::any_of(m_reads.begin(), m_reads.end(), [](PictureLoading *reading) { return reading != nullptr; });
}

void ImageComparisonWidget::changeImage()
{
    // Pictures chosen one after the other each take the next free view in
    // the order chosen, however long each takes to read. With no view left,
    // a newer choice replaces the latest one still being read: it would
    // have landed in the same view.
    int view = firstFreeView();
    // Example with two empty views shown: A goes to view 1 and B to view 2. If C is chosen while B
    // is still being read, no view is free, m_chosenView is 2, and C takes B's place. Had B
    // finished, C would be ignored.
    if (view == 0 && m_chosenView != 0 && m_reads[m_chosenView - 1])
        view = m_chosenView;
    if (view == 0)
        return;
    readPicture(view, false);
    // This has to come after readPicture(), which calls dropReading(), and that sets m_chosenView
    // back to 0 when the view is the one being replaced.
    m_chosenView = view;
}

// Starts reading the stored path for one view and returns at once; pictureRead() takes over when
// the loader has finished. Any earlier read for the view is given up first, so a view has at most
// one. The path is handed to the loader here, so a later setFilePath() does not alter which file
// it reads.
void ImageComparisonWidget::readPicture(int view, bool dropped)
{
    dropReading(view);
    auto *reading =
        new PictureLoading(m_storedPath, &ImageComparisonWidget::loadPicture, this, PictureLoading::AlsoShown);
    m_reads[view - 1] = reading;
    connect(reading, &PictureLoading::finished, this,
            [this, reading, view, dropped] { pictureRead(reading, view, dropped); });
}

// Gives up the read of one view, if there is one. The slot must be cleared, since a non-null entry
// in m_reads is what marks a view as taken for firstFreeView() and as busy for readingPicture().
void ImageComparisonWidget::dropReading(int view)
{
    PictureLoading *reading = m_reads[view - 1];
    if (!reading)
        return;
    reading->drop();
    m_reads[view - 1] = nullptr;
    if (m_chosenView == view)
        m_chosenView = 0;
}

void ImageComparisonWidget::dropReadings()
{
    for (int view = 1; view <= 4; ++view)
        dropReading(view);
}

void ImageComparisonWidget::pictureRead(PictureLoading *reading, int view, bool dropped)
{
    // The slot is freed before anything else, and before a message can be shown, so that a failed
    // read does not leave the view marked as taken.
    m_reads[view - 1] = nullptr;
    if (m_chosenView == view)
        m_chosenView = 0;
    // Deletion is put off because this runs inside the loader's own signal. The object stays valid
    // for the calls below.
    reading->deleteLater();
    const QImage picture = reading->picture();
    if (picture.isNull()) {
        reportBadPicture(reading->error());
        return;
    }
    const QString path = reading->path();
    // A choice from the main window fills the view kept free for it; a drop
    // replaces the picture of its view.
    if (dropped) {
        // The old picture is removed just now, after the new one has been read. A drop that cannot
        // be read therefore leaves the view as it was.
        CompareSceneHandler *scene = m_scenes[view - 1];
        deleteSceneItems(scene);
        scene->clear();
    }
    addImage(view, picture, view <= 2 ? view : 0, path, reading->shown());
    m_pictures[view - 1] = picture;
    m_pictureFiles[view - 1] = path;
    m_frames[view - 1]->imageDropped();
    // Kept so that stitchPanorama() can restore the stored path when the panorama is left. A
    // picture chosen from the main window does not change it.
    if (dropped && view == 1)
        m_view1Path = path;
}

// Takes an image straight from memory. The copy has its own pixels, so it stays intact if the
// caller's image wraps a buffer that is later changed or freed.
void ImageComparisonWidget::changeScene(const QImage &image)
{
    if (image.isNull())
        return;
    fillFirstFreeView(image.copy());
}

void ImageComparisonWidget::deleteSceneItems(QGraphicsScene *scene)
{
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        // Children go with their parents.
        if (item->parentItem())
            continue;
        // removeItem() passes ownership from the scene to the caller, so the item has to be
        // deleted here.
        scene->removeItem(item);
        delete item;
    }
}

void ImageComparisonWidget::itemDropped(int view)
{
    // The signal must go out first: a receiver connected directly can call setFilePath() during
    // the emit, and the stored path is read further down. A file named by the drop itself then
    // takes precedence, and of several files the first one counts.
    emit itemDroppedSignal();
    if (view < 1 || view > 4)
        return;
    CompareSceneHandler *scene = m_scenes[view - 1];
    // A drop from the file manager names its file; a drop from the picture
    // browser is named by the main window in answer to the signal.
    const QStringList files = scene->takeDroppedFiles();
    if (!files.isEmpty())
        m_storedPath = files.first();
    if (m_storedPath.isEmpty())
        return;
    readPicture(view, true);
}

// Empties one view: the scene's items, the kept picture and its file name, then the frame's own
// state, title and calibration. Numbers outside 1 to 4 are ignored, so the panorama cannot be
// cleared this way; stitchPanorama(false) does that.
void ImageComparisonWidget::clearView(int view)
{
    if (view < 1 || view > 4)
        return;
    CompareSceneHandler *scene = m_scenes[view - 1];
    ImageComparisonFrame *frame = m_frames[view - 1];
    deleteSceneItems(scene);
    m_pictures[view - 1] = QImage();
    m_pictureFiles[view - 1].clear();
    frame->clearView();
    scene->clear();
    frame->setTitle(QStringLiteral(" "));
    frame->clearCalibration();
}

// Empties all four views and puts zoom and rotation back. The overlay shows pictures that are now
// gone from the views, so that mode is left for the two-picture one.
void ImageComparisonWidget::clearWindow()
{
    for (int view = 1; view <= 4; ++view)
        clearView(view);
    for (ImageComparisonFrame *frame : m_frames)
        frame->resetView();
    if (m_overlayMode)
        twoViewFunc();
}

// ---------------------------------------------------------------------------
// View modes and size

void ImageComparisonWidget::setSyncVisible(bool visible)
{
    m_syncAction->setVisible(visible);
    // Pending events are handled here, so other slots of this window may run before the call
    // returns. The callers make it their first step, ahead of showing and hiding views.
    QApplication::processEvents();
}

void ImageComparisonWidget::hideViews()
{
    for (ImageComparisonFrame *frame : m_frames)
        frame->hide();
    m_overlayFrame->hide();
    m_overlayPanel->hide();
}

// The shared end of the one, two and four view modes. It must come after the views are shown,
// because settleLayout() lays out what is visible at that moment.
void ImageComparisonWidget::finishViewSwitch()
{
    settleLayout();
    repaint();
    m_overlayMode = false;
    m_fitButton->setChecked(true);
}

void ImageComparisonWidget::oneViewFunc()
{
    setSyncVisible(false);
    hideViews();
    // The view clicked last is the one kept on screen, so clicking the third picture and then the
    // button leaves the third. A value outside 2 to 4 falls back to view 1.
    const int shown = CompareSceneHandler::lastClickedView();
    if (shown >= 2 && shown <= 4)
        m_frames[shown - 1]->show();
    else
        m_frames[0]->show();
    if (m_sizeMode == 0)
        applySizeMode();
    m_frames[0]->fitInView();
    m_frames[0]->setSizeMode(m_sizeMode == 1);
    finishViewSwitch();
}

void ImageComparisonWidget::twoViewFunc()
{
    setSyncVisible(true);
    hideViews();
    m_frames[0]->show();
    m_frames[1]->show();
    if (m_sizeMode == 0)
        applySizeMode();
    m_frames[0]->fitInView();
    m_frames[1]->fitInView();
    finishViewSwitch();
}

void ImageComparisonWidget::fourViewFunc()
{
    setSyncVisible(true);
    m_overlayFrame->hide();
    m_overlayPanel->hide();
    for (ImageComparisonFrame *frame : m_frames) {
        frame->show();
        frame->fitInView();
    }
    finishViewSwitch();
}

// Enters the overlay and also serves as its reset. The images are set before the sliders, so that
// the slots the sliders set off act on the new pair. The window keeps ownership of both pixmaps
// and passes plain pointers.
void ImageComparisonWidget::overlayViewFunc()
{
    // Enabled only while both overlay pictures exist; the panel's reset
    // button is reachable only in overlay mode.
    if (!m_overlayPixmaps[0] || !m_overlayPixmaps[1])
        return;
    setSyncVisible(false);
    for (ImageComparisonFrame *frame : m_frames)
        frame->hide();
    m_overlayFrame->show();
    m_overlayPanel->show();
    if (m_sizeMode == 0)
        applySizeMode();
    repaint();
    m_overlayFrame->setImages(m_overlayPixmaps[0].get(), m_overlayPixmaps[1].get());
    m_opacitySlider->setValue(50);
    // QSlider sends valueChanged() only when the value really changes, so with the slider already
    // at 50 the slot would not run; the label is set by hand for that case.
    m_opacityLabel->setText(QStringLiteral("50"));
    m_scaleSlider->setValue(100);
    m_rotationSlider->setValue(0);
    m_lateral->setChecked(true);
    m_overlayFrame->fitInView();
    m_overlayMode = true;
    m_overlayButton->setChecked(true);
    m_fitButton->setChecked(true);
}

// Applies m_sizeMode to all four views, hidden ones too, and to the overlay. For full size each
// view is first told the mode, then reset, then set to its original size, so an earlier zoom or
// rotation does not carry over.
void ImageComparisonWidget::applySizeMode()
{
    if (m_sizeMode == 0) {
        for (ImageComparisonFrame *frame : m_frames)
            frame->setSizeMode(false);
        m_overlayFrame->applyViewFormat(false);
        m_overlayFrame->storeBaseScale();
    } else {
        for (int view : {2, 3, 4, 1})
            m_frames[view - 1]->setSizeMode(true);
        m_overlayFrame->applyViewFormat(true);
        for (ImageComparisonFrame *frame : m_frames) {
            frame->resetView();
            frame->originalSize();
        }
        m_overlayFrame->resetView();
        m_overlayFrame->originalSize();
    }
    for (ImageComparisonFrame *frame : m_frames)
        frame->repaint();
    m_panoramaFrame->repaint();
}

void ImageComparisonWidget::fitToViewFunc()
{
    m_sizeMode = 0;
    applySizeMode();
}

void ImageComparisonWidget::originalSizeFunc()
{
    m_sizeMode = 1;
    applySizeMode();
}

void ImageComparisonWidget::openSizeMenu()
{
    const QPoint position = m_sizeButton->pos();
    Prompt::menu(*m_sizeMenu, QPoint(position.x(), position.y() + 50));
}

void ImageComparisonWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Just the fit mode follows the window's size; in full size the zoom is left as the user has
    // it. All views are reset first and fitted after that, so the fit starts from a clean state
    // and not from the former scale.
    if (m_sizeMode == 0) {
        for (ImageComparisonFrame *frame : m_frames)
            frame->resetView();
        // The overlay frame settles its fit by processing events: only
        // while it is on screen.
        if (m_overlayFrame->isVisible())
            m_overlayFrame->resetView();
        for (ImageComparisonFrame *frame : m_frames)
            frame->fitInView();
        if (m_overlayFrame->isVisible())
            m_overlayFrame->fitInView();
    }
    update();
}

// ---------------------------------------------------------------------------
// Synchronisation

void ImageComparisonWidget::syncView(bool on)
{
    if (on) {
        // The views are reset before the switch is set, so that they start from the same zoom and
        // rotation. Once it is on, a frame reports its values instead of applying them.
        for (ImageComparisonFrame *frame : m_frames)
            frame->reset();
    }
    ImageComparisonFrame::setSyncEnabled(on);
    // View 1 keeps its controls, as it is the one whose values reach the others.
    for (int view = 2; view <= 4; ++view)
        m_frames[view - 1]->hideProxyWidgets(on);
}

// Goes to all four frames, view 1 included: while synchronised it has only reported the values and
// relies on this call to take them on.
void ImageComparisonWidget::changeSyncScaling(double zoom, double rotation)
{
    for (ImageComparisonFrame *frame : m_frames)
        frame->setViewParameters(zoom, rotation);
}

void ImageComparisonWidget::changeSyncZoom(bool in)
{
    for (ImageComparisonFrame *frame : m_frames) {
        if (in)
            frame->zoomIn();
        else
            frame->zoomOut();
    }
}

// Moves one view, or all of them while they are synchronised. Example with sync on and a drag in
// view 2: this call goes to panAllViews(), which sets m_syncPanning and calls panning1() to
// panning4(); each comes back here, finds the flag set and moves its own scroll bars. Without the
// flag the two methods would call each other without end.
void ImageComparisonWidget::panView(int view, QPointF delta)
{
    if (ImageComparisonFrame::syncEnabled() && !m_syncPanning) {
        panAllViews(delta);
        return;
    }
    QGraphicsView *graphicsView = m_frames[view - 1]->view();
    QScrollBar *vertical = graphicsView->verticalScrollBar();
    QScrollBar *horizontal = graphicsView->horizontalScrollBar();
    // The delta is subtracted so that the picture moves the same way as the delta. The result is
    // cut to a whole number: 100 with a delta of 2.5 gives 97. QScrollBar keeps the value within
    // its range, so a view stops at its edge.
    vertical->setValue(int(vertical->value() - delta.y()));
    horizontal->setValue(int(horizontal->value() - delta.x()));
}

void ImageComparisonWidget::panAllViews(QPointF delta)
{
    m_syncPanning = true;
    panning1(delta);
    panning2(delta);
    panning3(delta);
    panning4(delta);
    m_syncPanning = false;
}

void ImageComparisonWidget::panning1(QPointF delta)
{
    panView(1, delta);
}

void ImageComparisonWidget::panning2(QPointF delta)
{
    panView(2, delta);
}

void ImageComparisonWidget::panning3(QPointF delta)
{
    panView(3, delta);
}

void ImageComparisonWidget::panning4(QPointF delta)
{
    panView(4, delta);
}

// ---------------------------------------------------------------------------
// Overlay controls

void ImageComparisonWidget::updateOpacity(int value)
{
    // The label follows the slider at all times, but the frame is told just when both overlay
    // pictures exist.
    m_opacityLabel->setText(QString::number(value));
    if (m_overlayPixmaps[0] && m_overlayPixmaps[1])
        m_overlayFrame->setOpacity(value);
}

void ImageComparisonWidget::updateOverlayRotation(int value)
{
    m_overlayFrame->setRotation(value);
    m_rotationLabel->setText(QString::number(value));
}

void ImageComparisonWidget::updateOverlayScale(int value)
{
    m_overlayFrame->setScale(value);
    m_scaleLabel->setText(QString::number(value));
}

void ImageComparisonWidget::translationState(int state)
{
    // Qt::Unchecked is 0, so any other state of the box allows the shift.
    m_overlayFrame->allowTranslation(state != 0);
}

// Serves the reset button of the rotation box: it puts the rotation back to 0 and leaves the
// lateral displacement alone. As in the two resets below, the label is set as well because an
// unchanged slider sends no signal.
void ImageComparisonWidget::resetTranslationValue()
{
    m_rotationSlider->setValue(0);
    m_rotationLabel->setText(QStringLiteral("0"));
}

void ImageComparisonWidget::resetScaleValue()
{
    m_scaleSlider->setValue(100);
    m_scaleLabel->setText(QStringLiteral("100"));
}

void ImageComparisonWidget::resetOpacityValue()
{
    m_opacitySlider->setValue(50);
    m_opacityLabel->setText(QStringLiteral("50"));
}

// Keeps the overlay button in step with views 1 and 2: it is usable just while both hold a
// picture.
void ImageComparisonWidget::stateChanged()
{
    m_overlayButton->setEnabled(m_frames[0]->hasImage() && m_frames[1]->hasImage());
}

// ---------------------------------------------------------------------------
// Panorama

cv::Mat ImageComparisonWidget::stitchMatrix(const QImage &picture)
{
    // Makes a picture ready for the joiner: shrunk to the bounds if too large, then as three
    // channels in blue, green, red order. The ratio is kept, so bounds of 2000 by 2000 would turn
    // 4000 by 3000 into 2000 by 1500. Smaller pictures are not enlarged.
    QImage source = picture;
    const QSize bounds = stitchBounds();
    if (source.width() > bounds.width() || source.height() > bounds.height())
        source = source.scaled(bounds, Qt::KeepAspectRatio, Qt::FastTransformation);
    // The colour conversion below expects four bytes a pixel. Format_RGB32 provides that, and on a
    // little-endian machine its bytes lie as blue, green, red and a filler.
    if (source.format() != QImage::Format_RGB32)
        source = source.convertToFormat(QImage::Format_RGB32);
    const cv::Mat wrapped = ImageEditing::QImage2Mat(source, false);
    // cvtColor() writes into memory of its own, so the matrix returned does not depend on source,
    // which ends with this function.
    cv::Mat bgr;
    cv::cvtColor(wrapped, bgr, cv::COLOR_BGRA2BGR);
    return bgr;
}

// Names a picture for messages to the user. A picture handed over without a file has no name, so
// its view number stands in for it.
QString ImageComparisonWidget::pictureName(int view) const
{
    const QString file = view >= 1 && view <= 4 ? m_pictureFiles[view - 1] : QString();
    return file.isEmpty() ? tr("The picture in view %1").arg(view) : QDir::toNativeSeparators(file);
}

// Gathers the pictures to join and, in step with them, their view numbers: entry k of views tells
// where picture k came from. Hidden views are left out except view 1. With view 3 alone on screen,
// views 1 and 3 are both taken if they hold pictures.
std::vector<QImage> ImageComparisonWidget::collectStitchImages(std::vector<int> *views) const
{
    std::vector<QImage> pictures;
    for (int view = 1; view <= 4; ++view) {
        const ImageComparisonFrame *frame = m_frames[view - 1];
        if (!frame->hasImage() || m_pictures[view - 1].isNull())
            continue;
        if (view > 1 && frame->isHidden())
            continue;
        pictures.push_back(m_pictures[view - 1]);
        views->push_back(view);
    }
    return pictures;
}

namespace {
StitchStop::Checkpoint &stitchCheckpoint()
{
    // Created on first use and shared by all compare windows, since it belongs to the function and
    // not to an object.
    static StitchStop::Checkpoint checkpoint;
    return checkpoint;
}
} // namespace

void ImageComparisonWidget::setStitchCheckpoint(StitchStop::Checkpoint checkpoint)
{
    stitchCheckpoint() = std::move(checkpoint);
}

// The part that runs on the worker. It has no access to the window, only to its arguments and the
// shared checkpoint. The matrices keep the order of the pictures, so the numbers in joined are
// positions in that same list, which stitchFinished() relies on. A stop request between two
// pictures returns a result without a panorama.
ImageComparisonWidget::Stitched ImageComparisonWidget::stitch(const std::vector<QImage> &pictures,
                                                              const BackgroundJobs::Stop &stop)
{
    Stitched result;
    std::vector<cv::Mat> matrices;
    matrices.reserve(pictures.size());
    for (const QImage &picture : pictures) {
        // Making each smaller is a pass over a picture of up to 100 megapixels.
        if (stop.requested())
            return result;
        matrices.push_back(stitchMatrix(picture));
    }
    const StitchStop stitchStop(stop.flag(), stitchCheckpoint());
    result.panorama = ImageEditing::automaticImageStitching(matrices, result.ok, &result.joined, &stitchStop);
    return result;
}

// The overlay button is left out because it depends on views 1 and 2 holding pictures; the callers
// set it by that rule.
void ImageComparisonWidget::enableViewModes()
{
    m_oneButton->setEnabled(true);
    m_twoButton->setEnabled(true);
    m_fourButton->setEnabled(true);
    m_syncButton->setEnabled(true);
    m_sizeButton->setEnabled(true);
}

// Switches the window between joining and idle. Going busy disables the view buttons, but going
// idle does not enable them: after a success they must stay off while the panorama is shown, and
// the other ways out call enableViewModes().
void ImageComparisonWidget::setStitching(bool busy)
{
    // The window answers while the pictures are joined; only what would
    // change the views waits. What follows the join enables them again.
    if (busy) {
        for (CompareToolButton *button : {m_oneButton, m_twoButton, m_fourButton, m_overlayButton, m_syncButton,
                                          m_sizeButton})
            button->setEnabled(false);
    }
    m_panoramaButton->setEnabled(!busy);
    m_stitchProgressAction->setVisible(busy);
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

// Starts a join when on, and otherwise goes back to the ordinary views, whether a join is still
// running or a panorama is already on screen. A start goes through collectStitchImages(), the
// worker and stitchFinished(); a second start during a join is ignored.
void ImageComparisonWidget::stitchPanorama(bool on)
{
    if (on) {
        if (m_stitchWatcher)
            return;
        std::vector<int> views;
        const std::vector<QImage> pictures = collectStitchImages(&views);
        if (pictures.size() < 2) {
            Prompt::information(this, tr("Image Stitching"), tr("Not enough images to perform stitching!"));
            // The click has already checked the button, so it is put back by hand. This does not
            // call the slot again.
            m_panoramaButton->setChecked(false);
            return;
        }
        m_stitchNames.clear();
        m_stitchSources.clear();
        // Names and sources are filled in the order of the pictures, so that the positions the
        // joiner reports can be used as indexes into both. The scale is worked out from the same
        // bounds that stitchMatrix() shrinks to.
        for (std::size_t k = 0; k < views.size(); ++k) {
            m_stitchNames << pictureName(views[k]);
            m_stitchSources.append({pictures[k], ComposedPicture::fitScale(pictures[k].size(), stitchBounds())});
        }
        m_panoramaButton->setChecked(true);
        setStitching(true);
        auto *watcher = new QFutureWatcher<Stitched>(this);
        m_stitchWatcher = watcher;
        // Each join gets a new stop object, so a request made to an earlier join does not end this
        // one.
        m_stitchStop = BackgroundJobs::Stop();
        // Connected before setFuture(), so that a join that ends very quickly cannot finish
        // unheard.
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] { stitchFinished(watcher); });
        // The pictures go by value: the worker never touches the window,
        // which may be closed before it ends.
        const BackgroundJobs::Stop stop = m_stitchStop;
        watcher->setFuture(
            BackgroundJobs::run("panorama", stop, [pictures, stop] { return stitch(pictures, stop); }));
        return;
    }
    // Reached with on false. The join is given up before the busy state is lifted, so its result
    // can no longer arrive and show a panorama over the restored views.
    if (m_stitchWatcher) {
        abandonStitch();
        setStitching(false);
    }
    m_storedPath = m_view1Path;
    deleteSceneItems(m_panoramaScene);
    m_panoramaFrame->clearView();
    m_panoramaScene->clear();
    m_panoramaFrame->hide();
    m_panorama = QImage();
    m_panoramaButton->setChecked(false);
    enableViewModes();
    // The mode group kept its checked button while the panorama was up, so its id tells which
    // views to bring back: 1 gives view 1, 2 gives the first two, and 4 gives all four.
    const int mode = m_viewModeGroup->checkedId();
    if (mode == 1) {
        m_frames[0]->show();
    } else if (mode == 2 || mode == 4) {
        m_frames[0]->show();
        m_frames[1]->show();
        if (mode == 4) {
            m_frames[2]->show();
            m_frames[3]->show();
        }
        m_overlayButton->setEnabled(m_frames[0]->hasImage() && m_frames[1]->hasImage());
    }
    m_saveAction->setVisible(false);
    m_saveCopyAction->setVisible(false);
}

// Does nothing unless a join is running, because stitchPanorama(false) would otherwise throw away
// a panorama that is already finished.
void ImageComparisonWidget::cancelStitch()
{
    if (m_stitchWatcher)
        stitchPanorama(false);
}

// Asks the worker to stop but does not wait for it, so the window stays responsive. Calling it
// with no join running has no effect.
void ImageComparisonWidget::abandonStitch()
{
    if (!m_stitchWatcher)
        return;
    qCDebug(lcCompare) << "ImageComparisonWidget: the panorama being joined is given up";
    m_stitchStop.request();
    // Its panorama, if it comes, is dropped.
    QFutureWatcher<Stitched> *watcher = m_stitchWatcher;
    m_stitchWatcher = nullptr;
    // The watcher is cut off from the window, then left to delete itself: at once if the join is
    // over, or else when it ends. The new connection is made after the disconnect and goes from
    // the watcher to itself, so it does not involve the window.
    watcher->disconnect(this);
    if (watcher->isFinished())
        watcher->deleteLater();
    else
        connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
}

void ImageComparisonWidget::stitchFinished(QFutureWatcher<Stitched> *watcher)
{
    // Accepts just the join now in progress; a watcher that abandonStitch() has let go of no
    // longer matches.
    if (watcher != m_stitchWatcher)
        return;
    const Stitched result = watcher->result();
    watcher->deleteLater();
    m_stitchWatcher = nullptr;
    setStitching(false);
    // On failure the window is brought fully back to its former mode before the message appears.
    // stateChanged() is needed as well, because enableViewModes() does not touch the overlay
    // button.
    if (!result.ok || result.panorama.isNull()) {
        m_panoramaButton->setChecked(false);
        enableViewModes();
        stateChanged();
        Prompt::information(this, tr("Image Stitching"), tr("Failed to find similarity between images!"));
        return;
    }
    // The joiner drops a picture it cannot place: the user must know which,
    // and the panorama says only what the pictures it holds agree on.
    QStringList leftOut;
    QVector<ComposedPicture::Source> joined;
    // Sorts the pictures by whether the joiner used them. With three pictures and joined holding 0
    // and 2, the second name goes to leftOut, and the sources of the first and third describe the
    // panorama.
    for (int k = 0; k < m_stitchNames.size(); ++k) {
        if (std::find(result.joined.begin(), result.joined.end(), k) == result.joined.end())
            leftOut << m_stitchNames.at(k);
        else
            joined.append(m_stitchSources.at(k));
    }
    m_stitchSources.clear();
    showPanorama(
        ComposedPicture::withKeys(result.panorama, ComposedPicture::describe(joined, result.panorama.size())));
    if (!leftOut.isEmpty())
        Prompt::information(this, tr("Image Stitching"),
                            tr("These pictures have nothing in common with the others and are not in the "
                               "panorama:\n%1")
                                .arg(leftOut.join(QLatin1Char('\n'))));
}

// Puts the panorama in place of the views and locks the mode, sync and size buttons. The way back
// is the panorama button, which calls stitchPanorama(false). The mode group keeps its choice for
// that moment.
void ImageComparisonWidget::showPanorama(const QImage &panorama)
{
    m_panorama = panorama;
    hideViews();
    m_panoramaFrame->show();
    m_panoramaButton->setChecked(true);
    for (CompareToolButton *mode : {m_oneButton, m_twoButton, m_fourButton, m_overlayButton})
        mode->setEnabled(false);
    // addImage() adds to a scene without emptying it, so an earlier panorama is removed first.
    deleteSceneItems(m_panoramaScene);
    m_panoramaScene->clear();
    addImage(5, m_panorama, 0, m_storedPath);
    m_panoramaFrame->imageDropped();
    // Has to follow addImage(), which sets the title to the file name of the stored path.
    m_panoramaFrame->setTitle(tr("Panorama"));
    m_syncButton->setEnabled(false);
    m_sizeButton->setEnabled(false);
    m_saveAction->setVisible(true);
    m_saveCopyAction->setVisible(true);
}

// Hands the panorama to whoever listens to the signal, as a copy with its own pixels.
void ImageComparisonWidget::savePanoramaImage()
{
    if (m_panorama.isNull())
        return;
    emit saveImage(m_panorama.copy());
}

void ImageComparisonWidget::saveAsPanoramaImage()
{
    if (m_panorama.isNull())
        return;
    const QString filter = tr("Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;"
                              "Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;"
                              "Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)");
    const QString path = Prompt::saveFileName(this, tr("Save Copy As"), BrelvantaCustom::lastUsedFolder(), filter);
    if (path.isEmpty())
        return;
    // Coded and written beside the window's thread, and put in place once whole.
    const QImage panorama = m_panorama;
    // The format follows the file name's last suffix in lower case: "Wall.old.TIF" gives "tif". It
    // has to be passed on because the writer below works on a buffer and sees no file name.
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    // A QPointer turns null when its widget is deleted, so the callback can tell whether this
    // window still exists when the save ends.
    const QPointer<QWidget> window = this;
    const QPointer<QWidget> owner = parentWidget();
    saveBeside(
        path,
        [panorama, format](QIODevice &out, QString *reason) {
            // Coded in memory: a TIFF's coder goes back over what it wrote.
            QByteArray encoded;
            QBuffer buffer(&encoded);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, format);
            if (!writer.write(panorama)) {
                *reason = writer.errorString();
                return false;
            }
            // Writing fewer bytes than were coded counts as a failure.
            return out.write(encoded) == encoded.size();
        },
        [path, window, owner](bool saved, const QString &reason) {
            if (saved || reason.isEmpty())
                return;
            // Told over the main window once this one has closed.
            Prompt::warning(window ? window.data() : owner.data(), tr("Save Copy As"),
                            tr("The panorama could not be saved as\n%1\n\n%2").arg(QDir::toNativeSeparators(path), reason));
        });
}

// Runs the writer by way of m_saveBeside if one is set, which then takes over both the writing and
// the call to done. Otherwise a BackgroundSave does it. That connection is tied to this window, so
// done is not called through it once the window is deleted.
void ImageComparisonWidget::saveBeside(const QString &path, BackgroundSave::Writer writer,
                                       std::function<void(bool saved, const QString &reason)> done)
{
    if (m_saveBeside) {
        m_saveBeside(path, std::move(writer), std::move(done));
        return;
    }
    auto *save = new BackgroundSave(path, std::move(writer), this);
    connect(save, &BackgroundSave::finished, this, [save, done = std::move(done)](bool saved, const QString &reason) {
        // The save object is sending the signal at this moment, so its deletion waits for the
        // event loop.
        save->deleteLater();
        done(saved, reason);
    });
}

// ---------------------------------------------------------------------------
// Window

void ImageComparisonWidget::maximize()
{
    // The screen's free area with the left edge at 270, so that the picture
    // browser stays in reach. The window is not left maximised: a window
    // manager would keep a maximised window over the whole area.
    if (isMaximized() || isFullScreen())
        showNormal();
    WindowPlacement::showPlaced(this, WindowPlacement::freeArea(this, 270));
}

// Closing is never refused. Reads and the join are given up before the signal, so that nothing new
// is placed in the views while its receivers deal with the closing.
void ImageComparisonWidget::closeEvent(QCloseEvent *event)
{
    dropReadings();
    abandonStitch();
    emit destroySignal();
    event->accept();
}

void ImageComparisonWidget::closeWindow()
{
    close();
}

void ImageComparisonWidget::dragEnterEvent(QDragEnterEvent *event)
{
    WindowDrag::enter(this, event, tr("Wrong source!"));
}

// The window itself just accepts moves and drops as a copy and loads nothing from them. A picture
// is read when a view's scene reports the drop to itemDropped().
void ImageComparisonWidget::dragMoveEvent(QDragMoveEvent *event)
{
    WindowDrag::takeAsCopy(event);
}

void ImageComparisonWidget::dropEvent(QDropEvent *event)
{
    WindowDrag::takeAsCopy(event);
}
