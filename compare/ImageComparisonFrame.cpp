/*
 * Shows one view with a strip of zoom and rotation controls and a caption row below. Buttons and
 * typed values change m_zoom and m_rotation and then call updateMatrix, which applies them here
 * or, while synchronisation is on, only emits them; they come back through setViewParameters. The
 * scale on screen is m_baseScale, set by fitting or by original size, times the zoom percentage.
 * Until imageDropped marks the frame as holding a picture, the zoom and rotation steps and
 * setViewParameters do nothing.
 */
#include "compare/ImageComparisonFrame.h"

#include "compare/ViewStrip.h"
#include "compare/ZoomRotationText.h"

#include <QEvent>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// One switch for all frames: turning it on changes how every frame's updateMatrix behaves.
bool g_syncEnabled = false;

QString zoomText(double zoom)
{
    // Six significant digits without trailing zeros: 110.0 shows as 110.
    return QString::number(zoom, 'g', 6);
}

} // namespace

bool ImageComparisonFrame::syncEnabled()
{
    return g_syncEnabled;
}

void ImageComparisonFrame::setSyncEnabled(bool on)
{
    g_syncEnabled = on;
}

ImageComparisonFrame::ImageComparisonFrame(const QString &title, QWidget *parent)
    : QFrame(parent), m_view(new QGraphicsView), m_title(new QLabel(title)), m_calibration(new QLabel)
{
    m_view->setRenderHint(QPainter::Antialiasing, false);
    m_view->setOptimizationFlag(QGraphicsView::DontSavePainterState);
    m_view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    m_view->setBackgroundBrush(QBrush(Qt::gray, Qt::SolidPattern));
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setFrameShape(QFrame::NoFrame);
    // Wheel events arrive at the viewport, not at the view, so the filter has to sit there.
    m_view->viewport()->installEventFilter(this);

    m_strip = new ViewStrip(m_view);
    QToolButton *zoomOutButton = m_strip->addButton(QStringLiteral("zoom-outW.png"), tr("Zoom Out"));
    m_zoomEdit = m_strip->addEdit(QStringLiteral("xxxxx<%>"), QStringLiteral("100"));
    QToolButton *zoomInButton = m_strip->addButton(QStringLiteral("zoom-inW.png"), tr("Zoom In"));
    QToolButton *rotateLeftButton = m_strip->addButton(QStringLiteral("undo.png"), tr("Rotate Left"));
    m_rotationEdit = m_strip->addEdit(QStringLiteral("#999<") + QChar(0x00B0) + QLatin1Char('>'), QStringLiteral("0"));
    QToolButton *rotateRightButton = m_strip->addButton(QStringLiteral("Redo.png"), tr("Rotate Right"));
    QToolButton *resetButton = m_strip->addButton(QStringLiteral("Home.png"), tr("Reset View"));
    connect(zoomOutButton, &QToolButton::clicked, this, &ImageComparisonFrame::zoomOut);
    connect(zoomInButton, &QToolButton::clicked, this, &ImageComparisonFrame::zoomIn);
    connect(rotateLeftButton, &QToolButton::clicked, this, &ImageComparisonFrame::rotateLeft);
    connect(rotateRightButton, &QToolButton::clicked, this, &ImageComparisonFrame::rotateRight);
    connect(resetButton, &QToolButton::clicked, this, &ImageComparisonFrame::resetView);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
    auto *viewBox = new QHBoxLayout;
    viewBox->setContentsMargins(0, 0, 0, 0);
    viewBox->setSpacing(0);
    viewBox->addWidget(m_view);
    auto *titleBox = new QHBoxLayout;
    titleBox->setContentsMargins(2, 2, 2, 2);
    titleBox->setSpacing(2);
    titleBox->addWidget(m_title);
    titleBox->addStretch();
    titleBox->addWidget(m_calibration);
    layout->addLayout(viewBox, 0, 0);
    layout->addLayout(titleBox, 1, 0);

    updateMatrix();
}

void ImageComparisonFrame::setTitle(const QString &text)
{
    // The padding becomes part of the text, so title() returns it too; a title given to the
    // constructor has none.
    m_title->setText(QStringLiteral("  ") + text + QStringLiteral("  "));
}

QString ImageComparisonFrame::title() const
{
    return m_title->text();
}

void ImageComparisonFrame::setCalibration(const ImageCalibration &calibration)
{
    // The unit "pixels" stands for a picture without a calibration.
    if (calibration.unit == QLatin1String("pixels"))
        m_calibration->setText(tr("Uncalibrated"));
    else
        m_calibration->setText(tr("1 pixel = %1 %2").arg(QString::number(calibration.calibration, 'g', 6),
                                                       calibration.unit));
}

void ImageComparisonFrame::clearCalibration()
{
    m_calibration->clear();
}

QString ImageComparisonFrame::calibrationText() const
{
    return m_calibration->text();
}

void ImageComparisonFrame::imageDropped()
{
    m_holdsPicture = true;
    emit stateChanged();
}

void ImageComparisonFrame::clearView()
{
    // Only the flag changes: the zoom, the rotation and the calibration text stay until reset and
    // clearCalibration are called.
    m_holdsPicture = false;
    emit stateChanged();
}

void ImageComparisonFrame::showValues()
{
    m_zoomEdit->setText(zoomText(m_zoom));
    m_rotationEdit->setText(QString::number(m_rotation));
}

void ImageComparisonFrame::applyMatrix()
{
    QTransform transform;
    // A base scale of 0.4 at a zoom of 150 gives 0.6. Both axes get the same scale, so its order
    // with the rotation makes no difference.
    const double scale = m_baseScale * m_zoom / 100.0;
    transform.scale(scale, scale);
    transform.rotate(m_rotation);
    m_view->setTransform(transform);
}

void ImageComparisonFrame::updateMatrix()
{
    // While synchronised the window applies the values to every view.
    if (g_syncEnabled) {
        emit syncActivated(m_zoom, double(m_rotation));
        return;
    }
    showValues();
    applyMatrix();
}

void ImageComparisonFrame::zoomIn()
{
    // A step that would pass the limit is dropped whole, not cut short: from 5 below maximumZoom
    // nothing happens.
    if (!m_holdsPicture || m_zoom + 10 > maximumZoom)
        return;
    m_zoom += 10;
    // Shown here as well, because updateMatrix does not reach showValues while synchronised.
    m_zoomEdit->setText(zoomText(m_zoom));
    updateMatrix();
}

void ImageComparisonFrame::zoomOut()
{
    if (!m_holdsPicture || m_zoom - 10 < minimumZoom)
        return;
    m_zoom -= 10;
    m_zoomEdit->setText(zoomText(m_zoom));
    updateMatrix();
}

void ImageComparisonFrame::rotateLeft()
{
    // The rotation moves in whole degrees and stops at either end, without wrapping from -180 to
    // 180.
    if (!m_holdsPicture || m_rotation <= -180)
        return;
    --m_rotation;
    m_rotationEdit->setText(QString::number(m_rotation));
    updateMatrix();
}

void ImageComparisonFrame::rotateRight()
{
    if (!m_holdsPicture || m_rotation >= 180)
        return;
    ++m_rotation;
    m_rotationEdit->setText(QString::number(m_rotation));
    updateMatrix();
}

// Both fields are read before updateMatrix runs, so one Return applies them together. Each is
// checked by itself: unreadable zoom text resets the zoom field and leaves the rotation field
// alone.
void ImageComparisonFrame::editZoomAndRotate()
{
    bool valid = false;
    m_zoom = ZoomRotationText::zoom(m_zoomEdit->text(), &valid);
    if (!valid)
        m_zoomEdit->setText(QStringLiteral("100"));
    m_rotation = ZoomRotationText::rotation(m_rotationEdit->text(), &valid);
    if (!valid)
        m_rotationEdit->setText(QStringLiteral("0"));
    updateMatrix();
}

void ImageComparisonFrame::keyPressEvent(QKeyEvent *event)
{
    // Every key that reaches the frame stops here; Return applies the edits.
    event->accept();
    // The keypad's key is Key_Enter, so it does not apply the edits.
    if (event->key() != Qt::Key_Return)
        return;
    if (m_holdsPicture) {
        editZoomAndRotate();
    } else {
        // Without a picture the typed text is discarded, and m_zoom and m_rotation are left
        // untouched.
        m_zoomEdit->setText(QStringLiteral("100"));
        m_rotationEdit->setText(QStringLiteral("0"));
    }
}

bool ImageComparisonFrame::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel neither scrolls nor zooms a comparison view.
    if (watched == m_view->viewport() && event->type() == QEvent::Wheel)
        return true;
    return QFrame::eventFilter(watched, event);
}

void ImageComparisonFrame::resetView()
{
    m_zoom = 100.0;
    m_rotation = 0;
    // Needed before updateMatrix, which while synchronised emits the values without showing them
    // in this frame.
    showValues();
    updateMatrix();
    m_view->ensureVisible(0, 0, 0, 0, 50, 50);
    fitInView();
}

void ImageComparisonFrame::fitInView()
{
    if (m_view->scene())
        m_view->fitInView(m_view->sceneRect(), Qt::KeepAspectRatio);
    // The fitted scale becomes what a zoom of 100 means. m11 is the plain scale only while the
    // view is not rotated, so the rotation must be 0 by now; at 60 degrees it would read half the
    // scale. Without a scene the current scale is taken.
    m_baseScale = m_view->transform().m11();
}

void ImageComparisonFrame::originalSize()
{
    // At a zoom of 100 one scene unit now covers one view pixel; the zoom and rotation in force
    // are kept.
    m_baseScale = 1.0;
    updateMatrix();
}

void ImageComparisonFrame::setSizeMode(bool original)
{
    if (original) {
        originalSize();
        return;
    }
    resetView();
    fitInView();
}

// Unlike resetView this keeps m_baseScale, so the view stays in its fitted or original size mode.
void ImageComparisonFrame::reset()
{
    m_zoom = 100.0;
    m_rotation = 0;
    showValues();
    if (m_holdsPicture)
        updateMatrix();
}

void ImageComparisonFrame::setViewParameters(double zoom, double rotation)
{
    if (!m_holdsPicture)
        return;
    m_zoom = zoom;
    // The fraction is cut off, 12.9 becoming 12. Values emitted by a frame are whole degrees and
    // pass unchanged.
    m_rotation = int(rotation);
    showValues();
    // Must not go through updateMatrix: while synchronised that would emit the values again
    // instead of applying them.
    applyMatrix();
}

void ImageComparisonFrame::hideProxyWidgets(bool hide)
{
    // The buttons and both edits go with the strip; the zoom and rotation stay in force.
    m_strip->setVisible(!hide);
}
