/*
 * Lays an overlay pixmap over a reference pixmap in one graphics scene and can also blend the two
 * into a plain image. Each picture is a scene item with its own effect, opacity for the overlay
 * and a blue tint for the reference, and new pictures replace the items rather than reuse them.
 * Items wait outside the scene until real pictures arrive, and whoever holds an item at that
 * moment has to delete it. The view's transform is kept apart from the items: a base scale found
 * by fitting, multiplied by a zoom percentage, plus a rotation in whole degrees. Since 100 percent
 * means the base scale, the view has to be unrotated and at zoom 100 when that scale is measured.
 */
#include "compare/OverlayComparisonFrame.h"

#include <cmath>

#include "compare/ViewStrip.h"
#include "compare/ZoomRotationText.h"

#include <QApplication>
#include <QGraphicsColorizeEffect>
#include <QGraphicsOpacityEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

namespace {

// Six significant digits without trailing zeros, so 100.0 reads "100" and 12.5 reads "12.5".
QString zoomText(double zoom)
{
    return QString::number(zoom, 'g', 6);
}

using ZoomRotationText::maximumZoom;
using ZoomRotationText::minimumZoom;

} // namespace

OverlayComparisonFrame::OverlayComparisonFrame(bool, QWidget *parent)
    : QFrame(parent), m_view(new QGraphicsView)
{
    m_view->setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_view->setOptimizationFlag(QGraphicsView::DontSavePainterState);
    m_view->setBackgroundBrush(QBrush(Qt::gray, Qt::SolidPattern));
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);
    m_view->setFrameShape(QFrame::NoFrame);
    m_scene = new QGraphicsScene(this);
    m_view->setScene(m_scene);
    // These items are not added to the scene. They only keep the pointers usable until the first
    // pictures are set.
    freshItems();

    auto *strip = new ViewStrip(m_view);
    QToolButton *zoomOutButton = strip->addButton(QStringLiteral("zoom-outW.png"), tr("Zoom Out"));
    m_zoomEdit = strip->addEdit(QStringLiteral("xxxxx<%>"), QStringLiteral("100"));
    QToolButton *zoomInButton = strip->addButton(QStringLiteral("zoom-inW.png"), tr("Zoom In"));
    m_fitButton = strip->addButton(QStringLiteral("zoom-to-fit.png"), tr("Fit to View"), true);
    QToolButton *rotateLeftButton = strip->addButton(QStringLiteral("undo.png"), tr("Rotate Left"));
    m_rotationEdit = strip->addEdit(QStringLiteral("#xxx<") + QChar(0x00B0) + QLatin1Char('>'), QStringLiteral("0"));
    QToolButton *rotateRightButton = strip->addButton(QStringLiteral("Redo.png"), tr("Rotate Right"));
    QToolButton *resetButton = strip->addButton(QStringLiteral("Home.png"), tr("Reset View"));
    m_saveButton = strip->addButton(QStringLiteral("live-save-white.png"), tr("Save Image"));
    m_alignButton = strip->addButton(QStringLiteral("align.png"), tr("Align Images"));
    m_intervalButton = strip->addButton(QStringLiteral("Overlay Display.png"), tr("Interval Display"), true);
    m_exitButton = strip->addButton(QStringLiteral("power.png"), tr("Exit Full Screen"));
    showFullScreenButtons(false);
    connect(zoomOutButton, &QToolButton::clicked, this, &OverlayComparisonFrame::zoomOut);
    connect(zoomInButton, &QToolButton::clicked, this, &OverlayComparisonFrame::zoomIn);
    // The clicked signal passes on the button's new checked state, which becomes the fit argument:
    // checked fits, unchecked shows the original size.
    connect(m_fitButton, &QToolButton::clicked, this, &OverlayComparisonFrame::zoomFit);
    connect(rotateLeftButton, &QToolButton::clicked, this, &OverlayComparisonFrame::rotateLeft);
    connect(rotateRightButton, &QToolButton::clicked, this, &OverlayComparisonFrame::rotateRight);
    connect(resetButton, &QToolButton::clicked, this, &OverlayComparisonFrame::changeSettings);
    connect(m_exitButton, &QToolButton::clicked, this, &OverlayComparisonFrame::exitFullScreenClicked);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *box = new QHBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_view);
    // Joining the frame's own layout gives m_view, created without a parent, to the frame.
    layout->addLayout(box, 0, 0);

    // Writes to both edit fields, so it has to come after the strip has created them.
    updateMatrix();
    m_view->setFrameShape(QFrame::NoFrame);
}

OverlayComparisonFrame::~OverlayComparisonFrame()
{
    // Items waiting outside the scene are the frame's own.
    if (m_reference && !m_reference->scene())
        delete m_reference;
    if (m_overlay && !m_overlay->scene())
        delete m_overlay;
}

// Items outside the scene belong to the frame; those inside go with the scene.
void OverlayComparisonFrame::replaceScene()
{
    if (m_reference && !m_reference->scene())
        delete m_reference;
    if (m_overlay && !m_overlay->scene())
        delete m_overlay;
    // The effects belong to their items and the notice to the old scene, so all five pointers
    // would dangle once those are gone. They stay null until the caller makes new items.
    m_reference = nullptr;
    m_overlay = nullptr;
    m_opacity = nullptr;
    m_colorize = nullptr;
    m_savedNotice = nullptr;
    QGraphicsScene *old = m_scene;
    m_scene = new QGraphicsScene(this);
    // The view moves to the new scene before the old one is deleted with the items still in it.
    m_view->setScene(m_scene);
    delete old;
}

void OverlayComparisonFrame::freshItems()
{
    m_reference = new QGraphicsPixmapItem;
    m_colorize = new QGraphicsColorizeEffect;
    m_colorize->setColor(QColor(0, 0, 255, 255));
    m_colorize->setStrength(0.0);
    m_reference->setGraphicsEffect(m_colorize);
    m_overlay = new QGraphicsPixmapItem;
    m_opacity = new QGraphicsOpacityEffect;
    m_overlay->setGraphicsEffect(m_opacity);
}

// Tells a shown overlay from a placeholder waiting outside the scene, which is not null either.
bool OverlayComparisonFrame::overlayInScene() const
{
    return m_overlay && m_overlay->scene() == m_scene;
}

void OverlayComparisonFrame::setImages(QPixmap *reference, QPixmap *overlay)
{
    replaceScene();
    m_reference = m_scene->addPixmap(*reference);
    // Without a reference picture there is no size to stretch to, and scaling to an empty size
    // would lose the overlay.
    if (!m_reference->pixmap().isNull())
        *overlay = overlay->scaled(reference->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_overlay = m_scene->addPixmap(*overlay);
    // Rotation and scale then turn about the middle of the picture instead of its top left corner.
    // The division is in whole pixels, so a width of 101 gives 50.
    m_overlay->setTransformOriginPoint(overlay->width() / 2, overlay->height() / 2);
    m_overlay->setFlag(QGraphicsItem::ItemIsMovable, true);
    m_opacity = new QGraphicsOpacityEffect;
    m_opacity->setOpacity(0.5);
    m_overlay->setGraphicsEffect(m_opacity);
    m_colorize = new QGraphicsColorizeEffect;
    m_colorize->setColor(QColor(0, 0, 255, 255));
    m_colorize->setStrength(0.0);
    m_reference->setGraphicsEffect(m_colorize);
    m_view->setScene(m_scene);
    m_referencePosition = m_reference->pos();
    m_overlayPosition = m_overlay->pos();
}

void OverlayComparisonFrame::setImage(QPixmap *pixmap, int slot)
{
    // Slot 1 has to be set before slot 2, because replacing the scene also discards the current
    // overlay. Until slot 2 follows, m_overlay is null and the overlay's setters do nothing.
    if (slot == 1) {
        replaceScene();
        m_reference = m_scene->addPixmap(*pixmap);
        m_colorize = new QGraphicsColorizeEffect;
        m_colorize->setColor(QColor(0, 0, 255, 255));
        m_colorize->setStrength(0.0);
        m_reference->setGraphicsEffect(m_colorize);
        m_storedReference = pixmap->toImage();
        m_referencePosition = m_reference->pos();
        return;
    }
    if (slot != 2)
        return;
    // The list is a copy, so items can be removed while walking it. Pixmap items other than the
    // reference go; a saved notice is a text item and stays.
    const QList<QGraphicsItem *> items = m_scene->items();
    for (QGraphicsItem *item : items) {
        if (item != m_reference && item->type() == QGraphicsPixmapItem::Type) {
            m_scene->removeItem(item);
            if (item == m_overlay) {
                // Cleared before the item is deleted, as the check after the loop would otherwise
                // read a deleted overlay. The opacity effect goes with its item.
                m_overlay = nullptr;
                m_opacity = nullptr;
            }
            delete item;
        }
    }
    // Still set here only if the overlay was a placeholder outside the scene, which the loop could
    // not find.
    if (m_overlay && !m_overlay->scene())
        delete m_overlay;
    // The caller's pixmap is overwritten with the fitted copy. A 400 by 200 picture over a 200 by
    // 200 reference becomes 200 by 100 and starts at the reference's top left corner.
    if (m_reference && !m_reference->pixmap().isNull())
        *pixmap = pixmap->scaled(m_reference->pixmap().size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    m_overlay = m_scene->addPixmap(*pixmap);
    m_overlay->setTransformOriginPoint(pixmap->width() / 2, pixmap->height() / 2);
    m_overlay->setFlag(QGraphicsItem::ItemIsMovable, true);
    m_opacity = new QGraphicsOpacityEffect;
    m_opacity->setOpacity(0.5);
    m_overlay->setGraphicsEffect(m_opacity);
    m_overlayPosition = m_overlay->pos();
}

void OverlayComparisonFrame::setOpacity(int percent)
{
    if (!overlayInScene() || !m_opacity)
        return;
    m_opacity->setOpacity(percent / 100.0);
}

// Applies to the present overlay only; the next one set is movable again.
void OverlayComparisonFrame::allowTranslation(bool on)
{
    if (m_overlay)
        m_overlay->setFlag(QGraphicsItem::ItemIsMovable, on);
}

// Switches the blue tint between full strength and none. A new reference starts without it.
void OverlayComparisonFrame::allowContrast(bool on)
{
    if (m_colorize)
        m_colorize->setStrength(on ? 1.0 : 0.0);
}

void OverlayComparisonFrame::setRotation(int degrees)
{
    if (m_overlay)
        m_overlay->setRotation(degrees);
}

// Percent of the overlay as already fitted to the reference, not of the picture first handed in.
void OverlayComparisonFrame::setScale(int percent)
{
    if (m_overlay)
        m_overlay->setScale(percent / 100.0);
}

QImage OverlayComparisonFrame::referenceImage() const
{
    if (!m_reference)
        return QImage();
    return m_reference->pixmap().toImage();
}

double OverlayComparisonFrame::overlayScale() const
{
    if (!m_reference || !overlayInScene())
        return 1.0;
    // Overlay pixels go to scene coordinates first, then back into the reference's pixels; Qt
    // applies the left factor first.
    const QTransform toReference = m_overlay->sceneTransform() * m_reference->sceneTransform().inverted();
    // The determinant is the change in area, so its root is the change in length, and rotation
    // does not affect it. An overlay at 200 percent gives 4, hence 2.
    return std::sqrt(std::abs(toReference.determinant()));
}

// Copies the pictures out of the items as images, so blending needs neither the widget nor its
// scene afterwards. The blue tint is an effect on the item and is not part of the copy.
OverlayComparisonFrame::Shown OverlayComparisonFrame::shownPictures() const
{
    Shown shown;
    if (!m_reference || m_reference->pixmap().isNull())
        return shown;
    shown.reference = m_reference->pixmap().toImage();
    if (!overlayInScene() || m_overlay->pixmap().isNull())
        return shown;
    shown.overlay = m_overlay->pixmap().toImage();
    shown.overlayToReference = m_overlay->sceneTransform() * m_reference->sceneTransform().inverted();
    shown.opacity = m_opacity ? m_opacity->opacity() : 1.0;
    return shown;
}

QImage OverlayComparisonFrame::blendedImage() const
{
    return blendedImage(shownPictures());
}

QImage OverlayComparisonFrame::blendedImage(const Shown &shown, const std::atomic<bool> *stop)
{
    // With only a reference it is returned in its own format; a blend comes back as RGB32.
    if (shown.reference.isNull() || shown.overlay.isNull())
        return shown.reference;
    return blend(shown.reference, shown.overlay, shown.overlayToReference, shown.opacity, stop);
}

QImage OverlayComparisonFrame::blend(const QImage &reference, const QImage &overlay,
                                     const QTransform &overlayToReference, double opacity,
                                     const std::atomic<bool> *stop)
{
    QImage result = reference.convertToFormat(QImage::Format_RGB32);
    if (result.isNull() || overlay.isNull())
        return result;
    QPainter painter(&result);
    // A plain shift needs no filtering; a turn or scale does.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, overlayToReference.type() > QTransform::TxTranslate);
    painter.setOpacity(opacity);
    // Band by band of the result's rows, each clipped in its own pixels.
    constexpr int bandRows = 256;
    // A result of 600 rows is painted in bands starting at 0, 256 and 512, the last one cut off by
    // the image's edge. A stop request therefore waits for one band at most.
    for (int top = 0; top < result.height(); top += bandRows) {
        if (stop && stop->load())
            return QImage();
        // The clip rectangle is read in the painter's current coordinates, so the overlay's
        // transform must be off while it is set. Otherwise the bands would be shifted or turned
        // with the overlay.
        painter.resetTransform();
        painter.setClipRect(QRect(0, top, result.width(), bandRows));
        painter.setTransform(overlayToReference);
        painter.drawImage(0, 0, overlay);
    }
    painter.end();
    return result;
}

// Leaves an empty scene with fresh placeholders, so the item pointers are not null afterwards. The
// stored reference image is kept.
void OverlayComparisonFrame::clearScene()
{
    replaceScene();
    freshItems();
}

// The item stays in place with an empty pixmap, keeping its position and effect, while the picture
// remains available through storedReferenceImage.
void OverlayComparisonFrame::clearReference()
{
    if (!m_reference)
        return;
    m_storedReference = m_reference->pixmap().toImage();
    m_reference->setPixmap(QPixmap());
}

// Swaps only the pixmap, leaving position, tint, overlay and stored reference as they were. A null
// pixmap is ignored, so the last picture stays visible.
void OverlayComparisonFrame::updateReference(const QPixmap &pixmap)
{
    if (m_reference && !pixmap.isNull())
        m_reference->setPixmap(pixmap);
}

void OverlayComparisonFrame::clearOverlay()
{
    if (!m_overlay)
        return;
    if (m_overlay->scene())
        m_overlay->scene()->removeItem(m_overlay);
    delete m_overlay;
    m_overlay = new QGraphicsPixmapItem;
    // The old effect was deleted with its item, so m_opacity needs a new one along with the new
    // overlay.
    m_opacity = new QGraphicsOpacityEffect;
    m_overlay->setGraphicsEffect(m_opacity);
}

void OverlayComparisonFrame::showFullScreenButtons(bool show)
{
    m_exitButton->setVisible(show);
    m_alignButton->setVisible(show);
    m_saveButton->setVisible(show);
    m_intervalButton->setVisible(show);
    m_fitButton->setVisible(show);
    // Only marks the button: setChecked does not emit clicked, so no fit is run here.
    if (show)
        m_fitButton->setChecked(true);
}

void OverlayComparisonFrame::showImageSaved()
{
    // Keeps at most one notice in the scene, since m_savedNotice can track only one.
    removeImageSavedText();
    m_savedNotice = new QGraphicsTextItem;
    m_savedNotice->setFont(QFont(QStringLiteral("Calibri"), 25, 20, false));
    // The notice is the program's own text; nothing from a picture goes in.
    m_savedNotice->setHtml(QStringLiteral("<div style='background-color: rgba(231,231,231,80);color:black;'>") +
                           tr("Image Saved!").toHtmlEscaped() + QStringLiteral("</div>"));
    m_savedNotice->setPos(m_view->viewport()->width() / 2, 30);
    m_scene->addItem(m_savedNotice);
}

void OverlayComparisonFrame::removeImageSavedText()
{
    if (!m_savedNotice)
        return;
    // Removing the item from the scene hands its ownership back, so it has to be deleted here.
    m_scene->removeItem(m_savedNotice);
    delete m_savedNotice;
    m_savedNotice = nullptr;
}

// Builds the whole view transform anew from the three members and shows zoom and rotation in the
// edit fields. With a base scale of 0.5 and a zoom of 120 the view scales by 0.6.
void OverlayComparisonFrame::updateMatrix()
{
    QTransform transform;
    const double scale = m_baseScale * m_zoom / 100.0;
    transform.scale(scale, scale);
    transform.rotate(m_viewRotation);
    m_view->setTransform(transform);
    m_zoomEdit->setText(zoomText(m_zoom));
    m_rotationEdit->setText(QString::number(m_viewRotation));
}

void OverlayComparisonFrame::zoomIn()
{
    // A step that would pass the limit is refused rather than shortened, so the zoom can stop just
    // below the maximum.
    if (m_zoom + 10 > maximumZoom)
        return;
    m_zoom += 10;
    updateMatrix();
    m_fitButton->setChecked(false);
}

void OverlayComparisonFrame::zoomOut()
{
    if (m_zoom - 10 < minimumZoom)
        return;
    m_zoom -= 10;
    updateMatrix();
    m_fitButton->setChecked(false);
}

// Turns the view by one degree, down to -180; the overlay's own rotation is separate.
void OverlayComparisonFrame::rotateLeft()
{
    if (m_viewRotation <= -180)
        return;
    --m_viewRotation;
    updateMatrix();
}

void OverlayComparisonFrame::rotateRight()
{
    if (m_viewRotation >= 180)
        return;
    ++m_viewRotation;
    updateMatrix();
}

// Undoes dragging by returning to the positions recorded when the pictures were set. The overlay's
// rotation and scale stay.
void OverlayComparisonFrame::restorePositions()
{
    if (m_reference)
        m_reference->setPos(m_referencePosition);
    if (m_overlay)
        m_overlay->setPos(m_overlayPosition);
}

void OverlayComparisonFrame::resetView()
{
    m_zoom = 100.0;
    m_viewRotation = 0;
    // Rotation and zoom must be back in the transform before the base scale is read from it below.
    updateMatrix();
    m_view->ensureVisible(0, 0, 0, 0, 50, 50);
    // After a choice of original size the base scale is left as it was; otherwise the pictures are
    // fitted again.
    if (!m_originalSizeChosen)
        fitInView();
    m_view->repaint();
    m_view->updateGeometry();
    m_view->ensureVisible(0, 0, 0, 0, 50, 50);
    storeBaseScale();
}

// Makes the fitted size the new meaning of 100 percent. It leaves m_zoom and the rotation alone,
// so it relies on the state resetView sets up: zoom 100 and no rotation.
void OverlayComparisonFrame::fitInView()
{
    restorePositions();
    const bool updates = m_view->updatesEnabled();
    m_view->setUpdatesEnabled(false);
    m_view->fitInView(m_view->sceneRect(), Qt::KeepAspectRatio);
    // The second fit uses the viewport's final size.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_view->fitInView(m_view->sceneRect(), Qt::KeepAspectRatio);
    m_view->ensureVisible(0, 0, 0, 0, 50, 50);
    // Puts back the earlier setting instead of always switching updates on, in case the caller had
    // them off.
    m_view->setUpdatesEnabled(updates);
    storeBaseScale();
}

void OverlayComparisonFrame::originalSize()
{
    m_baseScale = 1.0;
    restorePositions();
    m_view->resetTransform();
    // Fixes the scene's rectangle at its present extent, so it no longer grows when the overlay is
    // dragged outwards.
    m_scene->setSceneRect(m_view->sceneRect());
}

void OverlayComparisonFrame::zoomFit(bool fit)
{
    // Runs before m_originalSizeChosen changes, so this reset still follows the previous choice;
    // the branch below then applies the new one.
    resetView();
    if (fit) {
        m_originalSizeChosen = false;
        fitInView();
        // Fits once more after 100 ms, with whatever size the viewport has by then. The timer is
        // tied to this frame and does not fire after its destruction.
        QTimer::singleShot(100, this, &OverlayComparisonFrame::fitInView);
    } else {
        originalSize();
        m_originalSizeChosen = true;
    }
    m_fitButton->setChecked(fit);
}

void OverlayComparisonFrame::changeSettings()
{
    resetView();
    m_originalSizeChosen = false;
    fitInView();
    QTimer::singleShot(100, this, &OverlayComparisonFrame::fitInView);
    m_fitButton->setChecked(true);
}

// Changes the view for now without touching m_originalSizeChosen or the fit button, so a later
// resetView still follows the last choice made through those.
void OverlayComparisonFrame::applyViewFormat(bool original)
{
    resetView();
    if (original)
        originalSize();
    else
        fitInView();
}

void OverlayComparisonFrame::storeBaseScale()
{
    // m11 equals the scale only while the view is unrotated: at 60 degrees it would be half the
    // scale, at 90 degrees zero. It also includes the zoom, hence the need for 100 percent.
    m_baseScale = m_view->transform().m11();
}

void OverlayComparisonFrame::editZoomAndRotate()
{
    bool valid = false;
    m_zoom = ZoomRotationText::zoom(m_zoomEdit->text(), &valid);
    if (!valid)
        m_zoomEdit->setText(QStringLiteral("100"));
    m_viewRotation = ZoomRotationText::rotation(m_rotationEdit->text(), &valid);
    if (!valid)
        m_rotationEdit->setText(QStringLiteral("0"));
    // Rewrites both fields from the members, so they end up showing the values the parser
    // returned, even for text it did not accept.
    updateMatrix();
}

void OverlayComparisonFrame::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return) {
        editZoomAndRotate();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // The same signal as the exit button's, sent whether or not the full screen buttons are
        // showing.
        emit exitFullScreenClicked();
        return;
    }
    QFrame::keyPressEvent(event);
}
