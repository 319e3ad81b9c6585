#include "window/BrelvantaMainWindow.h"

#include "capture/BrelvantaFrameGrabber.h"
#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "capture/BrelvantaViewScrollArea.h"
#include "compare/LiveComparisonControl.h"
#include "formats/ImageTextKeys.h"
#include "formats/PictureFile.h"
#include "formats/PictureLoading.h"
#include "library/PicturesWidget.h"
#include "library/ReportAttributes.h"
#include "platform/KeyboardState.h"
#include "platform/PrintedFile.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MeasurementTable.h"
#include "scene/PictureDocument.h"
#include "scene/ShownPictureItem.h"
#include "widgets/BrelvantaCustom.h"
#include "widgets/Prompt.h"
#include "widgets/VereviduZiveziv.h"
#include "window/CameraCaptureBox.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowForm.h"
#include "widgets/TopLevelWindows.h"
#include "window/WindowLog.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDirModel>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTreeView>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <algorithm>
#include <cmath>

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
    qCDebug(lcWindow) << "BrelvantaMainWindow::zoom" << factor;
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
    fitFollowsArea = false;
    qCDebug(lcWindow) << "BrelvantaMainWindow::zoomIn";
    zoomAroundCentre(6.0 / 5.0);
}

void BrelvantaMainWindow::zoomOut()
{
    fitFollowsArea = false;
    qCDebug(lcWindow) << "BrelvantaMainWindow::zoomOut";
    zoomAroundCentre(5.0 / 6.0);
}

void BrelvantaMainWindow::zoomWheel(QPoint viewPosition, QPoint parentPosition, int delta)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::zoomWheel" << delta;
    if (liveCompareWindowOpen)
        return;
    const bool cameraHead = cameraHeadPresent || cameraControlsEnabled;
    // The keyboard as it is now: a Control release that went to a dialog
    // must not leave the wheel zooming the camera head.
    if (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) {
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
    fitFollowsArea = false;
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
    qCDebug(lcWindow) << "BrelvantaMainWindow::zoomFitFactor" << heightRatio << widthRatio;
    return heightRatio > widthRatio ? 1.0 / heightRatio : 1.0 / widthRatio;
}

void BrelvantaMainWindow::fullView()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::fullView";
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
    qCDebug(lcWindow) << "BrelvantaMainWindow::zoomFit";
    if (liveCompareWindowOpen || dxfWindowOpen)
        return;
    fullView();
    const bool still = imageMode != 0;
    const QSize frame = still ? QSize(frameWidth, frameHeight) : liveFrameSize();
    QWidget *area = still ? static_cast<QWidget *>(imageScrollArea) : static_cast<QWidget *>(liveScrollArea);
    // Before the window is first shown its view area was never laid out: the
    // fit waits for the window's first size, so no frame is shown at 1 %.
    if (!isVisible() && !area->testAttribute(Qt::WA_Resized)) {
        fitWhenShown = true;
        fitFollowsArea = !still;
        return;
    }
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
    TopLevelWindows::hideAll();
    showAuxiliaryWindowsAgain();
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
    qCDebug(lcWindow) << "BrelvantaMainWindow::fullScreenView";
    if (liveCompareWindowOpen)
        return;

    if (!fullScreen) {
        // 1.
        ui->actionTable->setChecked(false);
        if (graticuleShown && currentScene && !graticulePixmap.isNull()) {
            graticuleItem = currentScene->addPixmap(graticulePixmap);
            currentScene->sealItemTiles();
        }
        // 2.
        menuBar()->hide();
        if (sceneData.currentTool != PAN_ACTION)
            sceneData.currentTool = NO_ACTION;
        // 3. The report being written comes back with the window.
        reportShownBeforeFullScreen = reportWindow && reportWindow->isVisible();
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
    // 2. The window stays mapped: unmapping it here raced the window
    // manager's state changes and could leave it neither full screen nor
    // maximised.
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
    if (reportShownBeforeFullScreen && reportWindow)
        reportWindow->show();
    reportShownBeforeFullScreen = false;
    QTimer::singleShot(100, this, &BrelvantaMainWindow::zoomFit);
}

void BrelvantaMainWindow::resizeImageArea()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::resizeImageArea";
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
    qCDebug(lcWindow) << "BrelvantaMainWindow::fullScreenClick";
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(closeFullscreenAction);
    menu->popup(position.toPoint());
}

void BrelvantaMainWindow::mousePanCursor()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::mousePanCursor";
    if (instructionLabel)
        instructionLabel->setText(tr("Pan the image with the left mouse button."));
    sceneData.currentTool = PAN_ACTION;
    sceneData.lastChosenTool = PAN_ACTION;
}

void BrelvantaMainWindow::panning(QPointF delta)
{
    // The live view is lent to the live comparison window, which pans it.
    if (liveCompareWindowOpen) {
        if (LiveComparisonControl *live = liveComparisonControl())
            live->panning(delta.x(), delta.y());
        return;
    }
    QScrollArea *area = visibleScrollArea();
    if (!area)
        return;
    area->verticalScrollBar()->setValue(int(area->verticalScrollBar()->value() - delta.y()));
    area->horizontalScrollBar()->setValue(int(area->horizontalScrollBar()->value() - delta.x()));
}

void BrelvantaMainWindow::scrollUp()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::scrollUp";
    if (fullScreen && imageMode == 2)
        picturesWidget->loadNextImage();
}

void BrelvantaMainWindow::scrollDown()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::scrollDown";
    if (fullScreen && imageMode == 2)
        picturesWidget->loadPreviousImage();
}

// The live capture's own mirror switches: the frames arrive mirrored, so a
// picture captured or a video recorded is what the live view showed.
void BrelvantaMainWindow::flipHorizontal(bool on)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::flipHorizontal" << on;
    if (imageMode == 0 && videoHandler && videoHandler->grabber())
        videoHandler->grabber()->setHorizontalFlip(on);
}

void BrelvantaMainWindow::flipVertical(bool on)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::flipVertical" << on;
    if (imageMode == 0 && videoHandler && videoHandler->grabber())
        videoHandler->grabber()->setVerticalFlip(on);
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
        qCDebug(lcWindow) << "fail" << path;
}

bool BrelvantaMainWindow::offerToReport(const QString &path, const QImage &picture)
{
    if (!reportWindow || !reportWindow->isVisible())
        return true;
    QString info = embeddedTableToText(path);
    if (info.isEmpty()) {
        QFile side(path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".txt"));
        if (!side.open(QIODevice::ReadOnly)) {
            Prompt::information(this, QString(),
                                tr("Image cannot be added to a report because it was not saved in Brelvanta\nSave the "
                                   "image using the BRELVANTA Software and then put it into report"));
            return false;
        }
        info = QString::fromUtf8(side.readAll());
    }
    // The picture as the view decoded it: a second decode kept the user's
    // input waiting for as long again.
    reportWindow->addReportImages(QPixmap::fromImage(picture), QFileInfo(path).fileName(), info);
    return true;
}

void BrelvantaMainWindow::openPictureAside(const QString &path)
{
    pictureLoading = true;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The shown table's idle sizing would only delay the picture, whose
    // table most likely replaces it.
    if (measurementTable)
        MeasurementTable::holdIdleSizing(measurementTable, true);
    pictureOpening = new PictureLoading(path, this, PictureLoading::AlsoShown);
    connect(pictureOpening, &PictureLoading::keysRead, this, &BrelvantaMainWindow::pictureKeysRead);
    connect(pictureOpening, &PictureLoading::finished, this, &BrelvantaMainWindow::pictureRead);
}

// The table is made from the keys while the pixels decode; it replaces the
// shown one only once the picture is in and the user agreed.
void BrelvantaMainWindow::pictureKeysRead()
{
    if (!pictureOpening || !measurementTable)
        return;
    pictureDocument->prepareTable(pictureOpening->keys());
    capillaryTotals.prepare(pictureDocument->preparedTable());
    // Done while the pixels decode, the window's thread being free then.
    if (const MeasurementTableModel *prepared = pictureDocument->preparedTable())
        MeasurementTable::layOutCellsAhead(measurementTable, *prepared);
}

void BrelvantaMainWindow::pictureRead()
{
    // Kept when the picture is refused or the user keeps his measurements.
    if (measurementTable)
        MeasurementTable::holdIdleSizing(measurementTable, false);
    PictureLoading *read = pictureOpening;
    if (!read)
        return;
    pictureOpening = nullptr;
    read->deleteLater();
    QApplication::restoreOverrideCursor();
    pictureLoading = false;
    // A window that is closing shows no picture any more.
    if (closing || endingOnSignal) {
        pictureDocument->dropPreparedTable();
        capillaryTotals.dropPrepared();
        return;
    }
    const QString path = read->path();
    // A picture that cannot be read changes nothing: the view, the table and
    // the measurements stay as they are.
    const QImage image = read->picture();
    if (image.isNull()) {
        pictureDocument->dropPreparedTable();
        capillaryTotals.dropPrepared();
        Prompt::warning(this, tr("Open File"), read->error());
        return;
    }
    pictureDocument->opened(path, image, read->pictureKeys());
    showOpenedFile(path, image, false, true, read->shown());
    // Not taken when the user kept the measurements or the report refused it.
    pictureDocument->dropPreparedTable();
    capillaryTotals.dropPrepared();
}

namespace {

// The local files a drag carries, when it may be taken as a copy.
QStringList droppableFiles(const QDropEvent *event)
{
    QStringList files;
    if (!(event->possibleActions() & Qt::CopyAction) || !event->mimeData())
        return files;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

// The folder of the tree under a drag, empty when the drag is elsewhere.
QString folderUnderDrag(QTreeView *tree, QDirModel *model, const QWidget *window, const QPoint &position)
{
    if (!tree || !model || !tree->isVisible())
        return QString();
    const QPoint at = tree->viewport()->mapFromGlobal(window->mapToGlobal(position));
    const QModelIndex index = tree->viewport()->rect().contains(at) ? tree->indexAt(at) : QModelIndex();
    return index.isValid() ? model->filePath(index) + QLatin1Char('/') : QString();
}

} // namespace

void BrelvantaMainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void BrelvantaMainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    // Files of the browser dropped on a folder of the tree are moved there, or copied with Ctrl.
    if (!PicturesWidget::draggedFiles(event->mimeData()).isEmpty()) {
        if (folderUnderDrag(ui->folderView, folderModel, this, event->pos()).isEmpty()) {
            event->ignore();
            return;
        }
        event->setDropAction(event->keyboardModifiers() & Qt::ControlModifier ? Qt::CopyAction : Qt::MoveAction);
        event->accept();
        return;
    }
    if (droppableFiles(event).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void BrelvantaMainWindow::dropEvent(QDropEvent *event)
{
    const QStringList browserFiles = PicturesWidget::draggedFiles(event->mimeData());
    if (!browserFiles.isEmpty()) {
        const QString folder = folderUnderDrag(ui->folderView, folderModel, this, event->pos());
        if (folder.isEmpty()) {
            event->ignore();
            return;
        }
        const bool move = !(event->keyboardModifiers() & Qt::ControlModifier);
        event->setDropAction(move ? Qt::MoveAction : Qt::CopyAction);
        event->accept();
        // Started once the drag has returned, as a paste into that folder.
        QTimer::singleShot(0, picturesWidget, [this, folder, browserFiles, move] {
            picturesWidget->pasteInto(folder, browserFiles, move);
        });
        return;
    }
    const QStringList files = droppableFiles(event);
    if (files.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Opened once the drag has returned: a modal box inside a running drag
    // holds the file manager too.
    const QString path = files.first();
    QTimer::singleShot(0, this, [this, path] { openDroppedFile(path); });
}

void BrelvantaMainWindow::openDroppedFile(const QString &path)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::openDroppedFile" << path;
    const QFileInfo file(path);
    if (!file.isFile()) {
        Prompt::warning(this, tr("Open File"),
                        tr("'%1' cannot be opened: only picture files open here, not folders.").arg(file.fileName()));
        return;
    }
    if (PictureFile::kindOf(path) != PictureFile::Picture) {
        Prompt::warning(this, tr("Open File"),
                        tr("'%1' cannot be opened: only pictures open here (JPEG, PNG, BMP and TIFF files).")
                            .arg(file.fileName()));
        return;
    }
    openedFilePath = path;
    changeImage(path);
    BrelvantaCustom::setLastUsedFolder(file.absolutePath());
}

void BrelvantaMainWindow::changeImage(QString path)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::changeImage" << path;
    // 1.
    if (currentScene == measurementScene && measurementScene->isCalibrating())
        return;
    // A newer open replaces one still being read: the older read is
    // cancelled, and goes once it has stopped, never waited for.
    if (pictureOpening) {
        qCDebug(lcWindow) << "BrelvantaMainWindow::changeImage: replacing the read of" << pictureOpening->path();
        PictureLoading *older = pictureOpening;
        pictureOpening = nullptr;
        older->drop();
        pictureDocument->dropPreparedTable();
        capillaryTotals.dropPrepared();
        if (measurementTable)
            MeasurementTable::holdIdleSizing(measurementTable, false);
        QApplication::restoreOverrideCursor();
        pictureLoading = false;
    }

    // So does a graticule still being read for the picture this one replaces.
    if (graticuleReading)
        ui->actionGraticule->setChecked(false);

    const bool auxiliaryWindow = liveCompareWindowOpen || compareWindowOpen || overlayWindowOpen || dxfWindowOpen;
    const bool picture = PictureFile::kindOf(path) == PictureFile::Picture;
    // The window goes on while the picture is read; the rest follows it.
    if (!auxiliaryWindow && picture) {
        openPictureAside(path);
        return;
    }
    showOpenedFile(path, QImage(), auxiliaryWindow, picture);
}

void BrelvantaMainWindow::showOpenedFile(const QString &path, QImage image, bool auxiliaryWindow, bool picture,
                                         const QImage &shown)
{
    // 7. A picture for the main view asks before anything changes: kept,
    // the window stays as it was, in full screen too.
    if (!auxiliaryWindow && picture && !exitOk())
        return;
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
        // 6. The main view is left as it is.
        offerPictureToAuxiliaryWindow(path);
    } else if (!picture) {
        // A document opens beside the window: what is on display stays.
        openWithDesktop(path);
        return;
    } else {
        // 8.
        sceneData.title = fileName;
        if (videoHandler && videoHandler->isCapturing()) {
            videoHandler->stopTracking();
            videoView->stopTimer();
        }
        // A picture of the size shown, into a view its fit left as it is,
        // is fitted alike: the view keeps its zoom rather than going to full
        // size and back, two layouts of the view and its area.
        const bool fitHolds = stillFitHolds(image.size());
        deleteImageView();
        initImageView();
        displayFreezedImage(image, fitHolds, shown);
        if (fitHolds)
            showDigitalZoom();
        else
            zoomFit();
        lastStillFit = stillFitNow(image.size());
        prepareShownPicture();
        if (!offerToReport(path, shown.isNull() ? image : shown))
            return;
        // The table and the calibration always follow the new picture.
        if (measurementTable) {
            capillaryTotals.armPrepared(true);
            pictureDocument->loadTable(image, *measurementTable);
            capillaryTotals.armPrepared(false);
        }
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
    }

    // 10.
    if (ui->actionMeasurement_Display->isChecked() && currentScene) {
        currentScene->removeMeasurementLine();
        if (sceneData.unit != QLatin1String("pixels"))
            currentScene->displayMeasurementLine();
    }
    // No repaint of the whole window here: each widget repaints what changed
    // in it, and the picture view its new picture.
}

bool BrelvantaMainWindow::changeScene(QImage image)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::changeScene";
    return showMadePicture(image, false);
}

bool BrelvantaMainWindow::changeNVCScene(QImage image)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::changeNVCScene";
    return showMadePicture(image, true);
}

bool BrelvantaMainWindow::showMadePicture(QImage &image, bool capillaroscope)
{
    if (offerImageToAuxiliaryWindow(image, capillaroscope)) {
        if (!capillaroscope)
            storedPictureShown = false;
    } else {
        // Asked before anything changes: kept, the picture on display stays as it was.
        if (!exitOk())
            return false;
        // A picture made of stored ones (a focus stack) says what they agree
        // on, as an opened picture does; a frozen frame says nothing.
        const bool describesItself = ImageTextKeys::isSaved(image);
        if (!capillaroscope)
            storedPictureShown = describesItself;
        ui->actionInfo->setChecked(false);
        printTitle = tr("Untitled");
        if (videoHandler)
            videoHandler->stopTracking();
        videoView->stopTimer();
        deleteImageView();
        initImageView();
        if (!capillaroscope)
            checkLensCorrection(&image);
        pictureDocument->forgetShownPicture();
        displayFreezedImage(image);
        // Its own table alone: never the side file of a picture opened before.
        readTxtToTable(image, QString());
        if (describesItself)
            setImageCalibration(image, QString());
        zoomFit();
        prepareShownPicture();
    }
    if (ui->actionMeasurement_Display->isChecked() && currentScene) {
        currentScene->removeMeasurementLine();
        currentScene->displayMeasurementLine();
    }
    return true;
}

void BrelvantaMainWindow::changeVideo(QString path)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        qCDebug(lcWindow) << "failed to open" << path;
}

void BrelvantaMainWindow::displayFreezedImage(QImage image, bool keepingZoom, const QImage &shown)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::displayFreezedImage";
    // 1. and 2.
    frameWidth = image.width();
    frameHeight = image.height();
    currentScene->addItem(new ShownPictureItem(QPixmap::fromImage(shown.isNull() ? image : shown)));
    currentScene->sealItemTiles();
    if (currentScene == measurementScene)
        measurementScene->backgroundImage = image;
    currentScene->storeBackground();
    imageView->resetAdjustment();
    if (!keepingZoom) {
        imageView->resetTransform();
        imageZoomCoefficient = 1.0;
    }
    // 3. and 4.
    currentScene->setSceneRect(0, 0, frameWidth, frameHeight);
    if (!keepingZoom)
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

BrelvantaMainWindow::StillFit BrelvantaMainWindow::stillFitNow(QSize picture) const
{
    StillFit fit;
    fit.picture = picture;
    fit.area = imageScrollArea->size();
    fit.view = imageView->size();
    fit.transform = imageView->transform();
    fit.scrolled = QPoint(imageView->horizontalScrollBar()->value(), imageView->verticalScrollBar()->value());
    fit.zoom = imageZoomCoefficient;
    return fit;
}

// Whether a fit of a picture of this size would leave the still view as it
// is: a fit starts from the picture at full size, so it ends alike from
// wherever it starts; any zoom, scroll or resize since the last makes it
// fit anew.
bool BrelvantaMainWindow::stillFitHolds(QSize picture)
{
    if (imageMode == 0 || !isVisible() || !imageScrollArea->isVisible() || liveCompareWindowOpen || dxfWindowOpen
        || lastStillFit.picture.isEmpty())
        return false;
    // The area at the size the fit would find.
    if (QWidget *holder = imageScrollArea->parentWidget(); holder && holder->layout())
        holder->layout()->activate();
    return stillFitNow(picture) == lastStillFit;
}

// The picture at its fitted zoom is scaled on workers while the table fills:
// the paint that follows an open then copies it.
void BrelvantaMainWindow::prepareShownPicture()
{
    if (imageMode == 0 || currentScene != measurementScene || !imageView)
        return;
    measurementScene->prepareShownPicture(imageView->viewportTransform(), imageView->renderHints(),
                                          imageView->viewport()->rect());
}

void BrelvantaMainWindow::openFileClicked()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::openFileClicked";
    const QString chosen =
        Prompt::openFileName(this, tr("Open File"), BrelvantaCustom::lastUsedFolder(),
                             tr("Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF)"));
    if (chosen.isEmpty())
        return;
    openedFilePath = chosen;
    changeImage(chosen);
    BrelvantaCustom::setLastUsedFolder(QFileInfo(chosen).absolutePath());
}

void BrelvantaMainWindow::saveAsImageClicked()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::saveAsImageClicked";
    // 1.
    if (imageMode == 0 && liveFrameSize().width() < 10) {
        Prompt::message(QMessageBox::NoIcon, this, QString(), tr("There is no live image to capture!"));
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
    const QString folder = BrelvantaCustom::lastUsedFolder(currentFolder);
    // The configured format may be PNG: its pictures are listed too.
    // Asked about below, for the name the picture is written under: once.
    const QString chosen = Prompt::saveFileNameUnconfirmed(
        this, tr("Save Copy As"), folder,
        tr("Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;"
           "Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;"
           "Images (*.png *.PNG)"));

    // 6. The picture is written in the configured format, so the file that
    // would be replaced is the one with that suffix, not the typed one.
    if (!chosen.isEmpty()) {
        const QFileInfo choice(chosen);
        const QString base = choice.absolutePath() + QLatin1Char('/') + choice.completeBaseName();
        const QString target = base + snapImageFormat;
        bool write = true;
        // One still being written there is asked about as one on the disk.
        if (QFileInfo::exists(target) || isBeingWritten(target)) {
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
            saveImageWithMeasurements(base, [this](bool written) {
                if (!written)
                    return;
                if (folderModel)
                    getSourcePath();
                // 8.
                if (fullScreen) {
                    BrelvantaSceneHandler *shown = imageMode != 0
                                                       ? static_cast<BrelvantaSceneHandler *>(measurementScene)
                                                       : static_cast<BrelvantaSceneHandler *>(liveScene);
                    shown->showImageSavedText();
                }
            });
        }
        // Asked or not, the picture of that name joins an active focus stack.
        if (cameraHeadPresent && picturesWidget)
            picturesWidget->addFocusStackingImage(choice.absolutePath() + QLatin1Char('/'),
                                                  choice.completeBaseName() + snapImageFormat);
    }

    // 7.
    if (modeBefore == 0)
        playVideo();
}

void BrelvantaMainWindow::snapShortcutFunc()
{
    setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Printing

bool BrelvantaMainWindow::freezeForPrinting()
{
    printedLivePicture = QImage();
    // Freezing ends a recording: while one runs, the page shows the live
    // picture as it is now, with its items, and the recording goes on.
    if (imageMode == 0 && captureBar->recordVideoButton->isChecked() && videoView && videoView->isRecording()) {
        const QRect shown = videoView->viewport()->rect();
        // At the frame's own resolution, which the view shows smaller, up to
        // what a page's width prints.
        const QTransform view = videoView->transform();
        const double zoom = std::hypot(view.m11(), view.m12());
        const double factor = zoom > 0 ? std::clamp(1 / zoom, 1.0, 8000.0 / std::max(1, shown.width())) : 1.0;
        printedLivePicture = QImage((QSizeF(shown.size()) * factor).toSize(), QImage::Format_RGB32);
        printedLivePicture.fill(Qt::white);
        QPainter painter(&printedLivePicture);
        videoView->render(&painter, QRectF(printedLivePicture.rect()), shown);
        return true;
    }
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
    qCDebug(lcWindow) << "BrelvantaMainWindow::printFunc";
    if (!freezeForPrinting())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    if (Prompt::exec(dialog) == QDialog::Accepted)
        print(&printer);
    printedLivePicture = QImage();
}

void BrelvantaMainWindow::previewFunc()
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::previewFunc";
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
    printedLivePicture = QImage();
}

void BrelvantaMainWindow::print(QPrinter *printer)
{
    qCDebug(lcWindow) << "BrelvantaMainWindow::print";
    // A print to a file is drawn in memory, then written beside the file
    // and put in place only when whole: Qt's own output writes in place
    // and says nothing when the disk is full.
    PrintedFile file(printer);
    const QString shown = QDir::toNativeSeparators(file.path());
    const auto notWritten = [this, shown](const QString &reason) {
        Prompt::warning(this, tr("Print"), tr("The PDF could not be written to %1:\n%2").arg(shown, reason));
    };
    if (!file.refusal().isEmpty()) {
        notWritten(file.refusal());
        return;
    }
    QPainter painter;
    if (!painter.begin(printer)) {
        Prompt::warning(this, tr("Print"), tr("The printer could not be started."));
        return;
    }
    paintPrintedPage(painter, printer->pageRect(QPrinter::DevicePixel).toRect());
    painter.end();
    if (file.path().isEmpty())
        return;
    QByteArray document;
    QString reason;
    if (!file.takeDocument(&document, &reason)) {
        notWritten(reason);
        return;
    }
    saveBeside(
        file.path(),
        [document](QIODevice &out, QString *) {
            // In pieces: a stop is seen between them.
            constexpr int piece = 1 << 20;
            for (int at = 0; at < document.size(); at += piece) {
                if (out.write(document.constData() + at, std::min(piece, document.size() - at)) < 0)
                    return false;
            }
            return true;
        },
        [notWritten](bool saved, const QString &reason) {
            if (!saved && !reason.isEmpty())
                notWritten(reason);
        });
}

void BrelvantaMainWindow::paintPrintedPage(QPainter &painter, const QRect &page)
{
    QFont font = painter.font();
    font.setPixelSize(120);
    painter.setFont(font);
    const int W = page.width();
    const int H = page.height();
    // Header, picture and footer keep a small inset inside the printable
    // area (a printer may print to the paper's edge), and the picture ends
    // above the footer instead of running under it and off the page.
    const int inset = 30;
    const QRect text(inset, inset, W - 2 * inset, H - 2 * inset);
    const QString footer = tr("Device: ") + deviceLabel->text() + QStringLiteral(", \t") + magnificationLabel->text()
                           + tr(", \nImage resolution: ") + resolutionLabel->text();
    const QRect footerRect = painter.boundingRect(text, Qt::AlignHCenter | Qt::AlignBottom, footer);
    const int pictureTop = 250;
    const int pictureBottom = footerRect.top() - inset;
    const QRectF pictureArea(text.left(), pictureTop, text.width(), pictureBottom - pictureTop);
    const bool live = !printedLivePicture.isNull();
    if (pictureBottom > pictureTop && live) {
        // As the view renders itself: scaled to fit, from the area's top left.
        const QSizeF fitted = QSizeF(printedLivePicture.size()).scaled(pictureArea.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(pictureArea.topLeft(), fitted), printedLivePicture);
    } else if (pictureBottom > pictureTop) {
        imageView->render(&painter, pictureArea, imageView->viewport()->rect(), Qt::KeepAspectRatio);
    }
    // A frozen picture is untitled; so is the live one.
    painter.drawText(text, Qt::AlignLeft, live ? tr("Untitled") : printTitle);
    painter.drawText(text, Qt::AlignRight,
                     QDateTime::currentDateTime().toString(QLocale().dateFormat(QLocale::ShortFormat)));
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignBottom, footer);
}
