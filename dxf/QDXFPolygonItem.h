#pragma once

#include <QGraphicsPathItem>
#include <QPainterPath>

// A polyline or polygon: imported, drawn point by point, or an outline found
// in a picture. While it grows, a rubber line runs from the last point.
class QDXFPolygonItem : public QGraphicsPathItem
{
public:
    QDXFPolygonItem(const QPen &pen, const QBrush &brush, QGraphicsItem *parent = nullptr);

    virtual void setPolygonPath(const QPainterPath &path);
    virtual void startPath(const QPointF &point);
    virtual void finishPath();
    virtual void drawTempLine(const QPointF &point);
    virtual void addPathPoint(const QPointF &point);
    virtual void closePath();
    virtual void clearTempLine();

    const QPainterPath &ownPath() const { return m_path; }
    QGraphicsLineItem *rubberLine() const { return m_rubberLine; }
    // Closed: the path returns to its start (a closed DXF polyline, or a drawn polygon).
    bool isClosedPath() const;

    // The last point put into any polygon: only one is drawn at a time.
    static QPointF lastPoint;

protected:
    // Tells a batched stroke's hiding and showing (DxfStrokeBatch).
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

    QPainterPath m_path;
    QGraphicsLineItem *m_rubberLine = nullptr;
};
