/*
 * Scales the reference picture by a zoom kept in percent, where 100 means a scale of 1. The view's
 * own buttons go through updateMatrix, which with sync on also hands the zoom to the partner. The
 * partner's changes arrive in changeZoom, which never reports back, so the two cannot set each
 * other off in a circle.
 */
#include "compare/LiveComparisonView.h"

#include "compare/ViewStrip.h"

#include "scene/BrelvantaViewHandler.h"

#include <QLineEdit>
#include <QToolButton>
#include <QWheelEvent>

namespace {

const double minimumZoom = 6.25;
const double maximumZoom = 3200.0;

} // namespace

LiveComparisonView::LiveComparisonView(QGraphicsScene *scene, BrelvantaViewHandler *partner, QWidget *parent)
    : QGraphicsView(scene, parent), m_partner(partner), m_strip(new ViewStrip(this, -1))
{
    m_zoomOutButton = m_strip->addButton(QStringLiteral("zoom-outW.png"), tr("Zoom Out"));
    m_zoomEdit = m_strip->addEdit(QStringLiteral("xxxxx<%>"), QStringLiteral("100"));
    m_zoomEdit->setReadOnly(true);
    m_zoomInButton = m_strip->addButton(QStringLiteral("zoom-inW.png"), tr("Zoom In"));
    connect(m_zoomInButton, &QToolButton::clicked, this, &LiveComparisonView::zoomIn);
    connect(m_zoomOutButton, &QToolButton::clicked, this, &LiveComparisonView::zoomOut);
    if (m_partner) {
        m_partner->createZoomControls();
        connect(m_partner, &BrelvantaViewHandler::changeZoom, this, &LiveComparisonView::changeZoom);
    }
    // Sync is still off here, so this sets only the view's own scale and text.
    updateMatrix();
}

void LiveComparisonView::updateMatrix()
{
    setTransform(QTransform::fromScale(m_zoom / 100.0, m_zoom / 100.0));
    m_zoomEdit->setText(QString::number(m_zoom, 'g', 6));
    if (m_sync && m_partner)
        m_partner->setZoomFactor(m_zoom / 100.0);
}

void LiveComparisonView::changeZoom(double percent)
{
    // Without sync the partner's zoom is its own affair. The percentage is taken as it comes,
    // unchecked against the limits above.
    if (!m_sync)
        return;
    m_zoom = percent;
    setTransform(QTransform::fromScale(m_zoom / 100.0, m_zoom / 100.0));
    m_zoomEdit->setText(QString::number(m_zoom, 'g', 6));
}

void LiveComparisonView::zoomIn()
{
    if (m_zoom + 10 > maximumZoom)
        return;
    m_zoom += 10;
    updateMatrix();
}

void LiveComparisonView::zoomOut()
{
    // Starting from 100 the steps end at 10, since 10 - 10 = 0 lies below 6.25.
    if (m_zoom - 10 < minimumZoom)
        return;
    m_zoom -= 10;
    updateMatrix();
}

void LiveComparisonView::enableSync(bool on)
{
    m_sync = on;
    m_strip->setVisible(!on);
    // Pushes this view's zoom to the partner, so both start from the same scale.
    if (on)
        updateMatrix();
}

void LiveComparisonView::releasePartner()
{
    if (!m_partner)
        return;
    m_partner->removeZoomControls();
    disconnect(m_partner, &BrelvantaViewHandler::changeZoom, this, &LiveComparisonView::changeZoom);
    m_partner = nullptr;
}

void LiveComparisonView::setPartnerScaleSigns(double sx, double sy)
{
    if (m_partner)
        m_partner->setScaleSigns(sx, sy);
}

void LiveComparisonView::wheelEvent(QWheelEvent *event)
{
    event->accept();
}
