/*
 * Runs the window that borrows the main window's live view and lays a reference picture beside it.
 * attachLiveImage must come first: until it has made the view and scene, new pictures are ignored.
 * A reference arrives as a path that is read aside or as a finished image, and both ways end in
 * showReference, which puts it into a fresh scene. Drops on the scene are noticed by a timer that
 * polls its flag. Each resize draws the kept reference again and gives the live view a matching
 * size. Closing hands the live view back before destroySignal is emitted.
 */
#include "compare/LiveComparisonWidget.h"

#include "compare/CompareLog.h"
#include "compare/CompareSceneHandler.h"
#include "compare/CompareToolButton.h"
#include "compare/LiveComparisonView.h"
#include "compare/WindowDrag.h"
#include "formats/PictureLoading.h"
#include "scene/BrelvantaViewHandler.h"
#include "widgets/Prompt.h"
#include "widgets/WindowPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <QWindow>

namespace {

const QString iconFolder = QStringLiteral(":/Tavrix/images/transparent icons/");

const int pollMs = 350;

// Moves the bars against the delta, so the content follows the mouse. The result is cut to a whole
// number: from 100 a dy of 2.5 gives 97.5 and so 97. setValue keeps it within the bar's range, and
// this works with hidden bars too.
void scrollBy(QAbstractScrollArea *area, double dx, double dy)
{
    area->verticalScrollBar()->setValue(int(area->verticalScrollBar()->value() - dy));
    area->horizontalScrollBar()->setValue(int(area->horizontalScrollBar()->value() - dx));
}

} // namespace

LiveComparisonWidget::LiveComparisonWidget(QWidget *parent)
    : QWidget(parent)
    , m_syncButton(new CompareToolButton(nullptr, iconFolder + QStringLiteral("Sync-images.png"), QString(), true,
                                         tr("Sync View")))
    , m_closeAction(new QAction(QIcon(iconFolder + QStringLiteral("power.png")), tr("Close"), this))
    , m_syncAction(new QWidgetAction(this))
    , m_spacerAction(new QWidgetAction(this))
    , m_toolBar(new QToolBar)
    , m_horizontalSpacer(new QWidget)
    , m_topSpacer(new QWidget)
    , m_bottomSpacer(new QWidget)
    , m_layout(new QVBoxLayout(this))
    , m_style(new QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))))
{
    setWindowFlags(Qt::Window);
    // setStyle does not take ownership, so the destructor has to release the style itself.
    setStyle(m_style);
    m_syncButton->setFixedSize(37, 37);
    m_toolBar->setStyleSheet(QStringLiteral(
        "QToolButton:!hover{width:35px;height:35px;background-color:#5097b5;border-radius:5px;}"
        "QToolButton:hover{width:35px;height:35px;background-color:#b7b7b7;border-radius:5px;}"
        "QToolButton:checked{width:35px;height:35px;background-color:#c0c0c0;border-radius:5px;}"
        "QToolBar{spacing:9px;}"));
    m_horizontalSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_syncAction->setDefaultWidget(m_syncButton);
    m_spacerAction->setDefaultWidget(m_horizontalSpacer);
    m_topSpacer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_bottomSpacer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_layout->addWidget(m_toolBar);
    m_layout->addWidget(m_topSpacer);
    m_layout->addWidget(m_bottomSpacer);
    connect(m_closeAction, &QAction::triggered, this, &LiveComparisonWidget::closeWindow);
    // Puts in the window's own actions, which are there even if the main window never gives any.
    setToolBarActions({});
}

LiveComparisonWidget::~LiveComparisonWidget()
{
    // Closing never waits for a read of the reference.
    if (m_reading)
        m_reading->drop();
    if (m_poll)
        m_poll->stop();
    // The main window's actions survive the tool bar.
    m_toolBar->clear();
    // Does nothing more after a regular close. If the window is destroyed without one, this keeps
    // the live view from being deleted as its child.
    releaseLiveView();
    // The children may still ask for the style while they go.
    m_style->deleteLater();
}

// Replaces the whole bar, so the window's own three actions are added again each time. The
// expanding spacer before the last one pushes Close to the far end.
void LiveComparisonWidget::setToolBarActions(const QList<QAction *> &actions)
{
    m_toolBar->clear();
    for (QAction *action : actions)
        m_toolBar->addAction(action);
    m_toolBar->addAction(m_syncAction);
    m_toolBar->addAction(m_spacerAction);
    m_toolBar->addAction(m_closeAction);
}

void LiveComparisonWidget::attachLiveImage(QWidget *liveView, int frameWidth, int frameHeight)
{
    auto *live = qobject_cast<BrelvantaViewHandler *>(liveView);
    // Works once per window: with m_view set, a later call changes nothing.
    if (!live || frameWidth <= 0 || frameHeight <= 0 || m_view)
        return;
    m_liveView = live;
    // The policies are noted before they are overwritten, because releaseLiveView restores them.
    m_liveHorizontalPolicy = live->horizontalScrollBarPolicy();
    m_liveVerticalPolicy = live->verticalScrollBarPolicy();
    live->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    live->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_scene = new CompareSceneHandler(this, 1);
    m_view = new LiveComparisonView(m_scene, live);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // clicked carries the button's new state, which keeps the view's sync equal to the isChecked()
    // that the panning methods ask. A setChecked() from code emits no clicked and would part the
    // two.
    connect(m_syncButton, &QToolButton::clicked, m_view, &LiveComparisonView::enableSync);
    setWindowTitle(tr("Compare Live Window"));
    setAcceptDrops(true);
    m_view->setAcceptDrops(true);
    m_poll = new QTimer(this);
    connect(m_poll, &QTimer::timeout, this, &LiveComparisonWidget::checkFlag);
    m_poll->start(pollMs);
    imageSceneConnections();
    m_view->setContentsMargins(10, 10, 10, 10);
    m_view->setFrameShape(QFrame::NoFrame);
    QPalette palette = m_view->palette();
    palette.setBrush(QPalette::All, m_view->backgroundRole(),
                     QBrush(m_toolBar->palette().color(QPalette::Window), Qt::SolidPattern));
    m_view->setPalette(palette);

    m_frameWidth = frameWidth;
    m_frameHeight = frameHeight;
    m_frameRatio = double(frameWidth) / double(frameHeight);
    if (frameWidth > 1600)
        m_scene->setSceneRect(0, 0, frameWidth / 2, frameHeight / 2);
    else
        m_scene->setSceneRect(0, 0, frameWidth / 4, frameHeight / 4);
    // A black picture of the frame's proportions until a reference is given.
    QImage placeholder(std::max(1, frameWidth / 4), std::max(1, frameHeight / 4), QImage::Format_RGB32);
    placeholder.fill(Qt::black);
    // A 1920 x 1080 frame gives 480 x 270 here, and a frame 2000 wide gives 400 instead of 500.
    // These sizes hold until resizeEvent computes new ones.
    const double share = frameWidth == 2000 ? 0.2 : 0.25;
    m_scene->addPixmap(QPixmap::fromImage(placeholder.scaled(int(frameWidth * share), int(frameHeight * share),
                                                             Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    m_referencePicture = placeholder;
    live->setFixedSize(int(frameWidth * share), int(frameHeight * share));
    live->fitInView(live->sceneRect(), Qt::IgnoreAspectRatio);

    m_row = new QHBoxLayout;
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    // The row goes in between the two expanding spacers, which keep it vertically centred.
    m_layout->insertLayout(m_layout->indexOf(m_bottomSpacer), m_row);
    rebuildRow();
    m_poll->start(pollMs);
    // Stays last, as resizeEvent needs both views and the frame size to lay out the two halves.
    resize(800, 600);
}

// Taking both out and adding them in turn keeps the live view left of the reference. addWidget
// also makes the live view a child of this window, which is why it must be released before the
// window goes.
void LiveComparisonWidget::rebuildRow()
{
    if (!m_row)
        return;
    if (m_liveView)
        m_row->removeWidget(m_liveView);
    m_row->removeWidget(m_view);
    if (m_liveView)
        m_row->addWidget(m_liveView);
    m_row->addWidget(m_view);
}

// The view gets the new scene before the old one is deleted with its items. The new scene has no
// connections yet, so the caller has to run imageSceneConnections.
void LiveComparisonWidget::newScene()
{
    CompareSceneHandler *old = m_scene;
    m_scene = new CompareSceneHandler(this, 1);
    m_view->setScene(m_scene);
    delete old;
}

// To be called exactly once for each new scene: connections end with the old one, and a second
// call would pan every move twice.
void LiveComparisonWidget::imageSceneConnections()
{
    connect(m_scene, &CompareSceneHandler::clearSignal, this, &LiveComparisonWidget::clearView);
    connect(m_scene, &CompareSceneHandler::moveScroll, this, &LiveComparisonWidget::panningImageView);
}

// Draws the picture into the current scene and returns the form to keep for later resizing. The
// picture must not be null, as its height is a divisor; both ways here check that first.
QImage LiveComparisonWidget::addImage(const QImage &picture)
{
    QImage image = picture;
    m_given = image;
    // A read may end after closing, when the live view is gone; a quarter of the frame size then
    // stands in.
    const QSize liveSize = m_liveView ? m_liveView->size() : QSize(m_frameWidth / 4, m_frameHeight / 4);
    const double pictureRatio = double(image.width()) / double(image.height());
    qCDebug(lcCompare) << "VideoRatio" << double(liveSize.width()) / std::max(1, liveSize.height()) << " Image Ratio"
             << pictureRatio << " Aspect Ratio" << m_frameRatio;
    // Exact comparison holds for equal proportions: 800 x 450 and 1920 x 1080 round to the same
    // value. 1366 x 768 gives about 1.7786 against 1.7778, so it is reported and stretched.
    if (pictureRatio != m_frameRatio) {
        Prompt::information(this, QString(),
                            tr("Reference image has different format than live image! \nThe reference image will "
                               "be scaled. "));
        // The stretched copy, not the original, is returned and becomes the source for later
        // resizes.
        image = image.scaled(liveSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_given = image;
    }
    m_scene->addPixmap(QPixmap::fromImage(image.scaled(liveSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_view->setScene(m_scene);
    repaint();
    return image;
}

void LiveComparisonWidget::showReference(const QImage &picture)
{
    newScene();
    m_referencePicture = addImage(picture);
    imageSceneConnections();
}

void LiveComparisonWidget::setFilePath(const QString &path)
{
    m_path = path;
}

void LiveComparisonWidget::changeImage()
{
    if (!m_view || m_path.isEmpty())
        return;
    readReference(true);
}

void LiveComparisonWidget::readReference(bool rebuild)
{
    // A newer choice cancels a read still under way, never waited for.
    if (m_reading)
        m_reading->drop();
    auto *reading = new PictureLoading(m_path, this);
    m_reading = reading;
    // With this window as the context, the handler cannot run once the window is gone.
    connect(reading, &PictureLoading::finished, this, [this, reading, rebuild] {
        // Not deleted at once: the object is still emitting, and its picture or error is read
        // below.
        reading->deleteLater();
        m_reading = nullptr;
        const QImage picture = reading->picture();
        // A failed read leaves the reference shown so far in place.
        if (picture.isNull()) {
            Prompt::warning(this, QString(), reading->error());
            return;
        }
        if (!m_view)
            return;
        showReference(picture);
        if (rebuild)
            rebuildRow();
    });
}

void LiveComparisonWidget::changeScene(const QImage &image)
{
    if (!m_view || image.isNull())
        return;
    showReference(image);
    rebuildRow();
}

void LiveComparisonWidget::itemDropped()
{
    if (!m_view || !m_view->underMouse())
        return;
    qCDebug(lcCompare) << "On view 1";
    readReference(false);
}

void LiveComparisonWidget::checkFlag()
{
    // Emitted on every tick, dropped or not, and before the flag is read, so a directly connected
    // slot can set the path in time.
    emit itemDroppedSignal();
    if (m_scene && m_scene->dropped) {
        // Reset before acting, so one drop is handled once.
        m_scene->dropped = false;
        qCDebug(lcCompare) << "image scene1 drop flag true";
        // A file manager's drop names its file, which is the one shown;
        // a thumbnail from the picture browser is named by the main window
        // in answer to the signal.
        const QStringList files = m_scene->takeDroppedFiles();
        // Of several dropped files only the first is used.
        if (!files.isEmpty()) {
            setFilePath(files.first());
            changeImage();
            return;
        }
        itemDropped();
    }
}

void LiveComparisonWidget::hideShowDestFolder()
{
    emit hideDestSignal();
}

void LiveComparisonWidget::resizeEvent(QResizeEvent *event)
{
    if (m_view && m_liveView && m_frameWidth > 0 && m_frameHeight > 0) {
        // Each view gets half the width less 20. At 800 x 600 the target is 390 x 600, and a 480 x
        // 270 reference becomes 390 x 219 in it.
        const QSize target((width() - 20) / 2, height());
        newScene();
        const QPixmap shown =
            QPixmap::fromImage(m_referencePicture.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_scene->addPixmap(shown);
        m_scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(shown.size())));
        m_view->setScene(m_scene);
        imageSceneConnections();
        // The scales from frame to shown picture: 390 / 1920 is about 0.203. Multiplied by the
        // frame size again they give the live view the reference's size, up to rounding.
        const double sx = m_scene->sceneRect().width() / m_frameWidth;
        const double sy = m_scene->sceneRect().height() / m_frameHeight;
        m_liveView->setFixedSize(int(m_frameWidth * sx), int(m_frameHeight * sy));
        m_view->setFixedHeight(int(m_frameHeight * sy));
        const QRectF liveScene = m_liveView->sceneRect();
        m_liveView->fitInView(QRectF(0, 0, liveScene.width() - 20, liveScene.height() - 20), Qt::IgnoreAspectRatio);
        m_view->setPartnerScaleSigns(sx, sy);
        repaint();
    }
    QWidget::resizeEvent(event);
}

void LiveComparisonWidget::panning(double dx, double dy)
{
    if (m_liveView)
        scrollBy(m_liveView, dx, dy);
    // The reference follows only with sync on. Each view stops at its own scroll limits, so they
    // can drift apart at an edge.
    if (m_view && m_syncButton->isChecked())
        scrollBy(m_view, dx, dy);
}

void LiveComparisonWidget::panningImageView(QPointF delta)
{
    qCDebug(lcCompare) << "LiveComparisonWidget::panningImageView" << ", diff: " << delta;
    // The picture follows the mouse, as in the live view and the compare window.
    if (m_view)
        scrollBy(m_view, delta.x(), delta.y());
    if (m_liveView && m_syncButton->isChecked())
        scrollBy(m_liveView, delta.x(), delta.y());
}

void LiveComparisonWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        emit spaceSignal();
        break;
    case Qt::Key_F10:
        emit captureImageWithMeasurements();
        break;
    case Qt::Key_F11:
        emit captureImageWithoutMeasurements();
        break;
    default:
        // Other keys are left unaccepted, so they go on to the parent.
        event->ignore();
        return;
    }
    event->accept();
}

void LiveComparisonWidget::clearView()
{
    if (!m_scene || !m_view)
        return;
    // Deletes the items but keeps the scene and its connections, so the next drop still works.
    m_scene->clear();
    m_view->setBackgroundBrush(QBrush(Qt::black, Qt::SolidPattern));
}

void LiveComparisonWidget::maximize()
{
    // The screen's free area from x = 270, less 50 above and below.
    if (isMaximized())
        showNormal();
    WindowPlacement::showPlaced(this, WindowPlacement::freeArea(this, 270).adjusted(0, 50, 0, -50));
}

// Gives the main window's live view back out of this window's layout.
void LiveComparisonWidget::releaseLiveView()
{
    // Comes first, while the view still knows its partner and can take the zoom strip off it.
    if (m_view)
        m_view->releasePartner();
    if (!m_liveView)
        return;
    if (m_row)
        m_row->removeWidget(m_liveView);
    // Undoes setFixedSize, which had set both limits; otherwise the view could not grow in its
    // next place.
    m_liveView->setMinimumSize(0, 0);
    m_liveView->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_liveView->setHorizontalScrollBarPolicy(m_liveHorizontalPolicy);
    m_liveView->setVerticalScrollBarPolicy(m_liveVerticalPolicy);
    // Never destroyed with this window: the main window takes it back.
    if (isAncestorOf(m_liveView)) {
        // Only if it is still inside this window. It is left hidden and without a parent, so its
        // next owner must place and show it.
        m_liveView->hide();
        m_liveView->setParent(nullptr);
    }
    m_liveView = nullptr;
}

void LiveComparisonWidget::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The clearing up below runs once; a repeated close is just accepted.
    if (m_closed)
        return;
    m_closed = true;
    if (m_poll)
        m_poll->stop();
    releaseLiveView();
    if (m_row && m_view)
        m_row->removeWidget(m_view);
    if (m_row) {
        // removeItem hands the row back to the caller, so it is deleted here. The null pointer
        // then makes rebuildRow return early if a read ends later.
        m_layout->removeItem(m_row);
        m_layout->removeWidget(m_bottomSpacer);
        delete m_row;
        m_row = nullptr;
    }
    // Last, so that a receiver finds the live view already free.
    emit destroySignal();
}

void LiveComparisonWidget::closeWindow()
{
    close();
}

void LiveComparisonWidget::dragEnterEvent(QDragEnterEvent *event)
{
    WindowDrag::enter(this, event, tr("Wrong source"));
}

void LiveComparisonWidget::dragMoveEvent(QDragMoveEvent *event)
{
    WindowDrag::takeAsCopy(event);
}

void LiveComparisonWidget::dropEvent(QDropEvent *event)
{
    WindowDrag::takeAsCopy(event);
    // A drop that reaches the window itself is handled at once, without the scene's flag or the
    // timer.
    if (m_view && m_view->underMouse())
        itemDropped();
    repaint();
}
