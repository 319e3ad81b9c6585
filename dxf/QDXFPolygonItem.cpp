/*
 * Keeps the vertices in m_path and builds from them the path Qt draws, with arcs where segments
 * bulge. For a finished outline setPolygonPath comes before setBulges, which sizes its list by the
 * path. For a drawn one startPath comes first, then drawTempLine and addPathPoint in turn, and
 * closePath joins the end to the start and removes the rubber line.
 */
#include "dxf/QDXFPolygonItem.h"

#include "dxf/DxfBulge.h"
#include "dxf/DxfStrokeWatcher.h"

#include <QPen>

QPointF QDXFPolygonItem::lastPoint;

QDXFPolygonItem::QDXFPolygonItem(const QPen &pen, const QBrush &, QGraphicsItem *parent) : QGraphicsPathItem(parent)
{
    setPen(pen);
    setBrush(Qt::NoBrush);
    m_rubberLine = new QGraphicsLineItem(this);
    m_rubberLine->setPen(pen);
}

void QDXFPolygonItem::setPolygonPath(const QPainterPath &path)
{
    m_path = path;
    // Bulges are matched to segments by index, so with another number of elements they would land
    // on the wrong segments.
    if (m_bulges.size() != m_path.elementCount())
        m_bulges.clear();
    showPath();
}

void QDXFPolygonItem::setBulges(const QVector<double> &bulges)
{
    // A list of zeros ends up empty, which makes showPath use the plain path. One with a bulge in
    // it is brought to one entry an element, added entries being 0.
    m_bulges.clear();
    for (double bulge : bulges) {
        if (bulge != 0) {
            m_bulges = bulges;
            m_bulges.resize(m_path.elementCount());
            break;
        }
    }
    showPath();
}

void QDXFPolygonItem::showPath()
{
    if (m_bulges.isEmpty()) {
        setPath(m_path);
        return;
    }
    const int count = m_path.elementCount();
    QPainterPath shown;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = m_path.elementAt(i);
        if (i == 0 || e.type == QPainterPath::MoveToElement) {
            shown.moveTo(e.x, e.y);
            continue;
        }
        const QPainterPath::Element before = m_path.elementAt(i - 1);
        // With vertices (0, 0), (4, 0), (4, 4) and bulges 1, 0, 0 the first segment becomes an arc
        // and the second stays straight.
        DxfBulge::appendTo(shown, QPointF(before.x, before.y), QPointF(e.x, e.y), m_bulges.at(i - 1));
    }
    setPath(shown);
}

void QDXFPolygonItem::startPath(const QPointF &point)
{
    m_path = QPainterPath(point);
    m_bulges.clear();
    lastPoint = point;
}

void QDXFPolygonItem::finishPath() {}

void QDXFPolygonItem::drawTempLine(const QPointF &point)
{
    if (m_rubberLine)
        m_rubberLine->setLine(QLineF(lastPoint, point));
}

void QDXFPolygonItem::addPathPoint(const QPointF &point)
{
    m_path.lineTo(point);
    if (!m_bulges.isEmpty())
        m_bulges.append(0);
    showPath();
    lastPoint = point;
}

void QDXFPolygonItem::closePath()
{
    if (m_path.elementCount() > 0) {
        const QPainterPath::Element first = m_path.elementAt(0);
        m_path.lineTo(first.x, first.y);
        if (!m_bulges.isEmpty())
            m_bulges.append(0);
    }
    showPath();
    m_path.closeSubpath();
    clearTempLine();
}

void QDXFPolygonItem::clearTempLine()
{
    delete m_rubberLine;
    m_rubberLine = nullptr;
}

bool QDXFPolygonItem::isClosedPath() const
{
    const int n = m_path.elementCount();
    if (n < 3)
        return false;
    // The exact comparison works because closePath copies the first vertex's coordinates
    // unchanged.
    const QPainterPath::Element first = m_path.elementAt(0);
    const QPainterPath::Element last = m_path.elementAt(n - 1);
    return first.x == last.x && first.y == last.y;
}

QVariant QDXFPolygonItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    DxfStrokeWatcher::itemChanged(this, change);
    return QGraphicsPathItem::itemChange(change, value);
}
