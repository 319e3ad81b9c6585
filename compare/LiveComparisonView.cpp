#include "compare/LiveComparisonView.h"

#include "scene/BrelvantaViewHandler.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QWheelEvent>

namespace {

const QString iconFolder = QStringLiteral(":/Tavrix/images/transparent icons/");

const QString buttonStyle = QStringLiteral(
    "QToolButton{background:#5097b5; border:1px solid #5097b5; border-radius:3px;}"
    "QToolButton:hover{background:#c0c0c0; border:1px solid #c0c0c0;}"
    "QToolButton:pressed{background:#b3b3b3; border:1px solid #b3b3b3;}");

const double minimumZoom = 6.25;
const double maximumZoom = 3200.0;

} // namespace

LiveComparisonView::LiveComparisonView(QGraphicsScene *scene, BrelvantaViewHandler *partner, QWidget *parent)
    : QGraphicsView(scene, parent), m_partner(partner), m_strip(new QWidget(this))
{
    m_strip->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0)"));
    m_strip->move(10, 10);
    m_strip->setFixedSize(200, 30);
    auto *layout = new QHBoxLayout(m_strip);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto button = [](const QString &icon, const QString &tip) {
        auto *b = new QToolButton;
        b->setFixedSize(25, 25);
        b->setIcon(QIcon(iconFolder + icon));
        b->setToolTip(tip);
        b->setStyleSheet(buttonStyle);
        return b;
    };
    m_zoomOutButton = button(QStringLiteral("zoom-outW.png"), tr("Zoom Out"));
    m_zoomInButton = button(QStringLiteral("zoom-inW.png"), tr("Zoom In"));
    m_zoomEdit = new QLineEdit;
    m_zoomEdit->setReadOnly(true);
    m_zoomEdit->setFixedSize(50, 25);
    m_zoomEdit->setInputMask(QStringLiteral("xxxxx<%>"));
    m_zoomEdit->setText(QStringLiteral("100"));
    m_zoomEdit->setStyleSheet(QStringLiteral("border:2px solid #5097b5;background:white;"));
    layout->addWidget(m_zoomOutButton);
    layout->addWidget(m_zoomEdit);
    layout->addWidget(m_zoomInButton);
    connect(m_zoomInButton, &QToolButton::clicked, this, &LiveComparisonView::zoomIn);
    connect(m_zoomOutButton, &QToolButton::clicked, this, &LiveComparisonView::zoomOut);
    if (m_partner) {
        m_partner->createZoomControls();
        connect(m_partner, &BrelvantaViewHandler::changeZoom, this, &LiveComparisonView::changeZoom);
    }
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
    if (m_zoom - 10 < minimumZoom)
        return;
    m_zoom -= 10;
    updateMatrix();
}

void LiveComparisonView::enableSync(bool on)
{
    m_sync = on;
    m_strip->setVisible(!on);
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
