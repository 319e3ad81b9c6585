#pragma once

#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QVector>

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

    // The vertices: a point an element, arcs not followed (see bulges()).
    const QPainterPath &ownPath() const { return m_path; }
    // The bulge of each segment, by the element it starts at (DxfBulge);
    // empty when every segment is straight. Kept while the path keeps its
    // number of elements (a vertex moved, an edit undone).
    const QVector<double> &bulges() const { return m_bulges; }
    void setBulges(const QVector<double> &bulges);
    QGraphicsLineItem *rubberLine() const { return m_rubberLine; }
    // Closed: the path returns to its start (a closed DXF polyline, or a drawn polygon).
    bool isClosedPath() const;

    // The last point put into any polygon: only one is drawn at a time.
    static QPointF lastPoint;

protected:
    // Sets the shown path: the vertices, joined by arcs where segments bulge.
    void showPath();
    // Tells a batched stroke's hiding and showing (DxfStrokeWatcher).
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

    QPainterPath m_path;
    QVector<double> m_bulges;
    QGraphicsLineItem *m_rubberLine = nullptr;
};
