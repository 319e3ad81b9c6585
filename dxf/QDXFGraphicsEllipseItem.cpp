/*
 * Draws either the plain ellipse Qt makes from the item's rectangle or, once setSource has been
 * called, the source ellipse. drawnEllipse compares the present rectangle with the one remembered
 * by setSource and carries the difference over to the source. Both shape and paint go through it,
 * so picking follows what is displayed.
 */
#include "dxf/QDXFGraphicsEllipseItem.h"

#include "dxf/QDXFGraphicsTextItem.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <QTransform>

QDXFGraphicsEllipseItem::QDXFGraphicsEllipseItem(const QPointF &corner, const QPen &pen, const QPen &labelPen,
                                           bool labelBackground, bool labelText, const QFont &labelFont,
                                           QGraphicsItem *parent)
    : QGraphicsEllipseItem(corner.x(), corner.y(), 1, 1, parent), drawnRect(corner, QSizeF(0, 0))
{
    QPen cosmetic(pen);
    cosmetic.setCosmetic(true);
    setPen(cosmetic);
    label = new QDXFGraphicsTextItem(corner.x(), corner.y(), QStringLiteral("Ellipse:"), labelFont, 0, 20, 20, this);
    label->setPen(labelPen);
    label->backgroundShown = labelBackground;
    label->textShown = labelText;
    label->isLabel = true;
}

QDXFGraphicsEllipseItem::~QDXFGraphicsEllipseItem()
{
    delete label;
    label = nullptr;
}

// The rectangle must be set before this call, because it becomes the reference for later edits.
void QDXFGraphicsEllipseItem::setSource(const DxfEllipse &ellipse)
{
    m_hasSource = true;
    m_source = ellipse;
    m_sourceRect = rect();
    update();
}

DxfEllipse QDXFGraphicsEllipseItem::drawnEllipse() const
{
    const QRectF now = rect();
    if (now == m_sourceRect || m_sourceRect.width() <= 0 || m_sourceRect.height() <= 0)
        return m_source;
    // The rectangle was stretched and moved by an edit: so is the ellipse.
    QTransform map;
    // The steps act on a point from last to first. If the source rectangle was 10 by 4 at (0, 0)
    // and is now 20 by 4 at (5, 5), the point (10, 4) is scaled to (20, 4) and moved to (25, 9).
    map.translate(now.left(), now.top());
    map.scale(now.width() / m_sourceRect.width(), now.height() / m_sourceRect.height());
    map.translate(-m_sourceRect.left(), -m_sourceRect.top());
    return m_source.mapped(map);
}

QPainterPath QDXFGraphicsEllipseItem::shape() const
{
    if (!m_hasSource)
        return QGraphicsEllipseItem::shape();
    const QPainterPath path = drawnEllipse().path();
    QPainterPathStroker stroker;
    // Picking needs a band at least one unit wide, however thin the pen.
    stroker.setWidth(qMax<qreal>(pen().widthF(), 1));
    QPainterPath made = stroker.createStroke(path);
    made.addPath(path);
    return made;
}

void QDXFGraphicsEllipseItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (!m_hasSource) {
        QGraphicsEllipseItem::paint(painter, option, widget);
        return;
    }
    painter->setPen(pen());
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(drawnEllipse().path());
}
