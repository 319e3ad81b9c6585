/*
 * Extends the growing polyline with a child label whose text is rewritten when the rubber line
 * moves, a point is added or the path is finished. startLabelledPath has to come first: until it
 * has made the label, showLength does nothing and toggleLengthText returns false.
 */
#include "dxf/QDXFCalibratedPolygon.h"

#include "dxf/DXFScene.h"
#include "dxf/QDXFGraphicsTextItem.h"

QDXFCalibratedPolygon::QDXFCalibratedPolygon(const QPen &pen, const QBrush &brush, QGraphicsItem *parent)
    : QDXFPolygonItem(pen, brush, parent)
{
}

QDXFCalibratedPolygon::~QDXFCalibratedPolygon()
{
    delete label;
    label = nullptr;
}

// The local length is multiplied by three factors: a path of 30 with a rubber line of 10, at line
// scaling 2, item scale 1 and calibration value 0.25, gives 40 * 2 * 1 * 0.25 = 20.
double QDXFCalibratedPolygon::calibratedLength() const
{
    const double rubber = m_rubberLine ? m_rubberLine->line().length() : 0.0;
    return (m_path.length() + rubber) * DXFScene::lineScaling * scale() * DXFScene::calibrationValue;
}

void QDXFCalibratedPolygon::showLength()
{
    if (!label)
        return;
    label->setText(DXFScene::labelText(calibratedLength()));
    label->setScale(1);
    label->update();
}

void QDXFCalibratedPolygon::finishPath()
{
    showLength();
}

void QDXFCalibratedPolygon::drawTempLine(const QPointF &point)
{
    if (!m_rubberLine)
        return;
    QDXFPolygonItem::drawTempLine(point);
    showLength();
}

void QDXFCalibratedPolygon::addPathPoint(const QPointF &point)
{
    QDXFPolygonItem::addPathPoint(point);
    showLength();
}

void QDXFCalibratedPolygon::startLabelledPath(const QPointF &point, bool labelBackground, bool labelText,
                                              const QPen &labelPen, const QFont &labelFont)
{
    label = new QDXFGraphicsTextItem(point.x(), point.y(), QStringLiteral("FL"), labelFont, 0, 20, 20, this);
    label->setPen(labelPen);
    label->backgroundShown = labelBackground;
    label->textShown = labelText;
    label->isLabel = true;
    startPath(point);
}

bool QDXFCalibratedPolygon::toggleLengthText()
{
    if (!label)
        return false;
    label->textShown = !label->textShown;
    label->update();
    return label->textShown;
}
