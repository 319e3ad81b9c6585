/*
 * Shows a scene in a QGraphicsView, fills the background only where the picture leaves it visible,
 * and passes picture adjustments on to the scene shown. The scene is looked up and cast at the
 * moment of a call, so an adjustment does nothing when the scene is absent or of another kind. The
 * wheel has two modes: without the zoom strip it clears the selection and emits zoomWheel, with
 * the strip it is ignored. The strip's buttons change zoomPercent, which updateMatrix combines
 * with the two scale signs into the view's transform. The adjustment dialog may be absent, so its
 * pointer is tested before use.
 */
#include "scene/BrelvantaViewHandler.h"

#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaSceneHandler.h"
#include "scene/ContrastAdjustment.h"

#include <QGraphicsPixmapItem>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

namespace {

const char *const zoomButtonStyle =
    "QToolButton:!hover{background:#5097b5; border-radius:3px;border:1px solid #5097b5;} "
    "QToolButton:hover{ background:#c0c0c0; border-radius:3px;border:1px solid #c0c0c0;}  "
    "QToolButton:pressed{ background:#b3b3b3; border-radius:3px;border:1px solid #b3b3b3;} ";

// The device pixels a picture paints whole whatever else is painted there:
// the bottom-most item under the middle of rect, a picture without alpha
// (a still picture or the live frame) shown plainly (moved, scaled or
// mirrored). Pixels its edge only crosses are left out. Empty when there is
// none.
QRect opaquePictureCover(const QGraphicsScene *scene, const QRectF &rect, const QTransform &world)
{
    // Rotation, shear or perspective would turn the picture into something other than an upright
    // rectangle, which a QRect cannot describe. Mirroring is a negative scale and passes.
    if (!scene || world.type() > QTransform::TxScale)
        return QRect();
    const QList<QGraphicsItem *> under =
        scene->items(rect.center(), Qt::IntersectsItemBoundingRect, Qt::AscendingOrder, world);
    const auto *picture = under.isEmpty() ? nullptr : dynamic_cast<const QGraphicsPixmapItem *>(under.first());
    // Each condition rules out a picture that could let the background show through: hidden,
    // translucent, altered by an effect, without pixels, or with an alpha channel.
    if (!picture || !picture->isVisible() || picture->effectiveOpacity() < 1.0 || picture->graphicsEffect()
        || picture->pixmap().isNull() || picture->pixmap().hasAlphaChannel())
        return QRect();
    // Qt applies the left factor first: picture to scene, then scene to device. The type is tested
    // again because the item itself may be rotated.
    const QTransform toDevice = picture->sceneTransform() * world;
    if (toDevice.type() > QTransform::TxScale)
        return QRect();
    // The size is divided by the pixel ratio because a pixmap 200 pixels wide with ratio 2 spans
    // only 100 item units.
    const QRectF painted = toDevice.mapRect(
        QRectF(picture->offset(), QSizeF(picture->pixmap().size()) / picture->pixmap().devicePixelRatioF()));
    // A render to a printer can scale it past what device pixels can hold:
    // filled plainly then.
    constexpr double reach = 1 << 24;
    // Written as a negated "inside" test so that a NaN edge, for which every comparison is false,
    // is refused as well. It must come before the conversions to int below.
    if (!(painted.left() > -reach && painted.top() > -reach && painted.right() < reach && painted.bottom() < reach))
        return QRect();
    // Edges round inwards and QRect's bottom right is inclusive: a picture from 10.3 to 20.7 gives
    // pixels 11 to 19. One lying within a single pixel, 10.3 to 10.7, gives 11 to 9, an empty
    // rectangle, so the caller fills plainly.
    const QPoint topLeft(int(std::ceil(painted.left())), int(std::ceil(painted.top())));
    const QPoint bottomRight(int(std::floor(painted.right())) - 1, int(std::floor(painted.bottom())) - 1);
    return QRect(topLeft, bottomRight);
}

} // namespace

BrelvantaViewHandler::BrelvantaViewHandler(QGraphicsScene *scene)
    : QGraphicsView(scene)
{
    setStyleSheet(QStringLiteral(" background-color: rgba(255, 255, 255, 0); border: 0px"));
    adjustmentDialog = new ContrastAdjustment(this, this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setContentsMargins(0, 0, 0, 0);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // A file dropped on the picture goes to the window the view is in, as one
    // dropped on the margin around it: the view's scene would refuse it.
    setAcceptDrops(false);
    // The viewport is a widget of its own with its own drop flag, and it lies over the view, so
    // both have to refuse.
    viewport()->setAcceptDrops(false);
}

BrelvantaViewHandler::~BrelvantaViewHandler()
{
    delete adjustmentDialog;
    adjustmentDialog = nullptr;
}

// Fixes the view's scene rectangle to the size the scene has now, so call it again after that size
// changes. A 1920 x 1080 scene gets its centre at (960, 540). With null, the rectangle and centre
// keep their last values.
void BrelvantaViewHandler::setThisScene(QGraphicsScene *sceneArg)
{
    setScene(sceneArg);
    if (!sceneArg)
        return;
    const double w = sceneArg->width();
    const double h = sceneArg->height();
    setSceneRect(0, 0, w, h);
    sceneCentre = QPointF(w / 2, h / 2);
}

void BrelvantaViewHandler::drawBackground(QPainter *painter, const QRectF &rect)
{
    const QBrush brush = backgroundBrush();
    const QTransform world = painter->worldTransform();
    // Only a solid brush qualifies, since the gaps are filled below with brush.color() alone; a
    // texture, gradient or absent brush goes to the base class.
    const QRect cover = brush.style() == Qt::SolidPattern ? opaquePictureCover(scene(), rect, world) : QRect();
    if (cover.isEmpty()) {
        QGraphicsView::drawBackground(painter, rect);
        return;
    }
    // In the viewport's pixels, as the picture covers them; the brush is one
    // colour. An antialiased paint gives the pixels along the edges of what
    // is painted a little of what lies under them: those keep the brush.
    const QRect bounds = world.mapRect(rect).toAlignedRect();
    const QTransform device = painter->deviceTransform();
    // The system clip is in device pixels and is brought into the world's pixels by a shift alone,
    // which works only while both have the same scale.
    if (device.m11() != world.m11() || device.m22() != world.m22()) {
        QGraphicsView::drawBackground(painter, rect);
        return;
    }
    // If the device transform lies 30 pixels further right than the world transform, the offset is
    // 30 and a clip starting at 30 is moved back to start at 0.
    const QPoint offset(qRound(device.dx() - world.dx()), qRound(device.dy() - world.dy()));
    const QRegion clip = painter->paintEngine() ? painter->paintEngine()->systemClip() : QRegion();
    // An empty system clip means that no clip is set, so all of bounds counts as exposed.
    const QRegion exposed = clip.isEmpty() ? QRegion(bounds) : clip.translated(-offset) & bounds;
    QRegion inside;
    // Each exposed rectangle loses one pixel per side: 100 x 50 becomes 98 x 48, and one at most 2
    // pixels wide vanishes, so it gets the brush entirely.
    for (const QRect &part : exposed)
        inside += part.adjusted(1, 1, -1, -1);
    // Pixels are left out of the fill only if they are both covered by the picture and away from
    // the exposed edges.
    const QRegion around = QRegion(bounds) - (inside & cover);
    if (around.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    // The region is already in viewport pixels, so the world transform must not be applied a
    // second time; restore() brings it back for the painting that follows.
    painter->setWorldTransform(QTransform());
    for (const QRect &part : around)
        painter->fillRect(part, brush.color());
    painter->restore();
}

// ---------------------------------------------------------------------------
// Wheel and keys

void BrelvantaViewHandler::wheelEvent(QWheelEvent *event)
{
    if (zoomControls)
        return; // the strip's own zoom: the wheel neither zooms nor scrolls
    // The selection is cleared before the signal, so directly connected slots run with nothing
    // selected.
    if (auto *handler = qobject_cast<BrelvantaSceneHandler *>(scene()))
        handler->clearSelectedItems();
    const QPoint position = event->position().toPoint();
    emit zoomWheel(position, mapToParent(position), event->angleDelta().y());
    QGraphicsView::wheelEvent(event);
}

void BrelvantaViewHandler::keyPressEvent(QKeyEvent *event)
{
    QGraphicsView::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// Adjustments, handed to the scene shown

void BrelvantaViewHandler::flipHorizontal(bool on)
{
    if (auto *handler = qobject_cast<BrelvantaSceneHandler *>(scene()))
        handler->flipHorizontal(on);
}

void BrelvantaViewHandler::flipVertical(bool on)
{
    if (auto *handler = qobject_cast<BrelvantaSceneHandler *>(scene()))
        handler->flipVertical(on);
}

void BrelvantaViewHandler::blackAndWhite(bool on)
{
    if (auto *handler = qobject_cast<BrelvantaSceneHandler *>(scene()))
        handler->blackAndWhite(on);
}

void BrelvantaViewHandler::clahe(bool on)
{
    // Enhanced contrast is for still pictures only.
    if (auto *measurements = qobject_cast<BrelvantaMeasurementsHandler *>(scene()))
        measurements->clahe(on);
}

void BrelvantaViewHandler::changeBrightnessAndContrast(int brightness, int contrast)
{
    if (auto *handler = qobject_cast<BrelvantaSceneHandler *>(scene()))
        handler->changeBrightnessAndContrast(brightness, contrast);
}

// Works as a pair with restoreShownPicture: both go to the scene shown at the time of the call, so
// the scene should not be exchanged between them.
void BrelvantaViewHandler::keepShownPicture()
{
    if (auto *measurements = qobject_cast<BrelvantaMeasurementsHandler *>(scene()))
        measurements->keepShownPicture();
}

void BrelvantaViewHandler::restoreShownPicture()
{
    if (auto *measurements = qobject_cast<BrelvantaMeasurementsHandler *>(scene()))
        measurements->restoreShownPicture();
}

void BrelvantaViewHandler::showUnmirrored()
{
    if (auto *measurements = qobject_cast<BrelvantaMeasurementsHandler *>(scene()))
        measurements->showUnmirrored();
}

void BrelvantaViewHandler::showAdjustment()
{
    if (adjustmentDialog)
        adjustmentDialog->runDialog();
}

void BrelvantaViewHandler::newAdjustment()
{
    // Deleting null is harmless, so this also works after removeAdjustment. Pointers to the former
    // dialog kept elsewhere become invalid.
    delete adjustmentDialog;
    adjustmentDialog = new ContrastAdjustment(this, this);
    adjustmentDialog->reset();
    adjustmentDialog->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
}

void BrelvantaViewHandler::removeAdjustment()
{
    delete adjustmentDialog;
    // Null makes showAdjustment, resetAdjustment and setClaheChecked do nothing until
    // newAdjustment builds another dialog.
    adjustmentDialog = nullptr;
}

void BrelvantaViewHandler::resetAdjustment()
{
    if (adjustmentDialog)
        adjustmentDialog->reset();
}

void BrelvantaViewHandler::setClaheChecked(bool on)
{
    if (adjustmentDialog)
        adjustmentDialog->setClahe(on);
}

void BrelvantaViewHandler::notifyClaheChecked(bool on)
{
    // Only announces the state; setClaheChecked is the opposite direction, into the dialog.
    emit claheCheckedChanged(on);
}

// ---------------------------------------------------------------------------
// Zoom controls

void BrelvantaViewHandler::createZoomControls()
{
    // A second call keeps the existing strip along with its zoom and signs.
    if (zoomControls)
        return;
    zoomPercent = 0;
    scaleSignX = 1.0;
    scaleSignY = 1.0;

    zoomControls = new QWidget(this);
    zoomControls->move(10, 10);
    zoomControls->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0)"));
    zoomControls->setFixedSize(200, 30);
    zoomLayout = new QHBoxLayout(zoomControls);
    zoomLayout->setSizeConstraint(QLayout::SetFixedSize);

    zoomInButton = new QToolButton(zoomControls);
    zoomOutButton = new QToolButton(zoomControls);
    for (QToolButton *button : {zoomInButton, zoomOutButton}) {
        button->setFixedSize(25, 25);
        button->setStyleSheet(QString::fromLatin1(zoomButtonStyle));
    }
    zoomInButton->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/zoom-inW.png")));
    zoomOutButton->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/zoom-outW.png")));

    zoomField = new QLineEdit(zoomControls);
    zoomField->setFixedSize(50, 25);
    zoomField->setText(QStringLiteral("100"));
    zoomField->setInputMask(QStringLiteral("xxxxx<%>"));
    zoomField->setReadOnly(true);
    zoomField->setStyleSheet(QStringLiteral("border:2px solid #5097b5;background:white;"));

    zoomLayout->addWidget(zoomOutButton);
    zoomLayout->addWidget(zoomField);
    zoomLayout->addWidget(zoomInButton);

    // The strip starts at 100 without touching the view's transform; that changes at the first
    // accepted step, setZoomFactor or updateMatrix call.
    zoomPercent = 100;
    // These connections are matched by name at run time, so renaming a slot means changing the
    // strings here and in removeZoomControls.
    connect(zoomInButton, SIGNAL(clicked()), this, SLOT(zoomIn()));
    connect(zoomOutButton, SIGNAL(clicked()), this, SLOT(zoomOut()));
    // A child widget created after its parent is on screen stays hidden until shown explicitly.
    zoomControls->show();
}

void BrelvantaViewHandler::removeZoomControls()
{
    if (!zoomControls)
        return;
    disconnect(zoomInButton, SIGNAL(clicked()), this, SLOT(zoomIn()));
    disconnect(zoomOutButton, SIGNAL(clicked()), this, SLOT(zoomOut()));
    zoomPercent = 0;
    scaleSignX = 1.0;
    scaleSignY = 1.0;
    // Children go before zoomControls, which would otherwise delete them itself and leave these
    // pointers to be deleted twice. The nulls afterwards matter too: wheelEvent, the zoom steps
    // and updateMatrix test them.
    delete zoomInButton;
    delete zoomOutButton;
    delete zoomField;
    delete zoomLayout;
    delete zoomControls;
    zoomInButton = nullptr;
    zoomOutButton = nullptr;
    zoomField = nullptr;
    zoomLayout = nullptr;
    zoomControls = nullptr;
}

// Only stores the signs; they show at the next updateMatrix. Use 1 or -1, as any other size would
// multiply the zoom.
void BrelvantaViewHandler::setScaleSigns(double sx, double sy)
{
    scaleSignX = sx;
    scaleSignY = sy;
}

void BrelvantaViewHandler::setZoomFactor(double factor)
{
    // A factor of 1.5 becomes 150 percent. Unlike the button steps, this checks no limits and
    // emits no changeZoom.
    zoomPercent = factor * 100;
    updateMatrix();
}

void BrelvantaViewHandler::updateMatrix()
{
    // Replaces the whole transform instead of adding to it: 150 percent with a horizontal sign of
    // -1 gives a scale of -1.5 across. zoomPercent must not be 0 here, its value while there is no
    // strip, or the picture collapses to nothing.
    setTransform(QTransform::fromScale(scaleSignX * zoomPercent / 100, scaleSignY * zoomPercent / 100));
    if (zoomField)
        zoomField->setText(QString::number(zoomPercent, 'g', 6));
}

void BrelvantaViewHandler::zoomIn()
{
    const double z = zoomPercent + 10;
    // Steps add ten percentage points: 3190 goes to 3200, while 3195 is refused and stays as it
    // is. The strip test also guards zoomField below.
    if (!zoomControls || z > 3200)
        return;
    zoomPercent = z;
    zoomField->setText(QString::number(z, 'g', 6));
    updateMatrix();
    emit changeZoom(z);
}

void BrelvantaViewHandler::zoomOut()
{
    const double z = zoomPercent - 10;
    // A step may land exactly on 6.25 but not below. Counting down from 100 ends at 10, because
    // the next step would give 0.
    if (!zoomControls || z < 6.25)
        return;
    zoomPercent = z;
    zoomField->setText(QString::number(z, 'g', 6));
    updateMatrix();
    // Emitted after the transform is set, so directly connected slots see the view at its new
    // scale.
    emit changeZoom(z);
}
