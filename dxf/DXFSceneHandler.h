#pragma once

#include "dxf/DXFScene.h"

#include <QString>
#include <QVector>

struct DxfEllipse;
class QDXFGraphicsTextItem;
class QDXFPolygonItem;
class QImage;
class QPainterPath;

// The overlay filled from DXF files: makes the items of a drawing and writes
// the overlay back as a DXF file.
class DXFSceneHandler : public DXFScene
{
    Q_OBJECT

public:
    DXFSceneHandler(QGraphicsScene *imageScene, DxfWindow *window);

    // Where the drawing's origin lies in the overlay (centres an imported drawing).
    void setOffset(double dx, double dy);
    QPointF offset() const { return QPointF(m_offsetX, m_offsetY); }

    void addLineItem(double x1, double y1, double x2, double y2, int color);
    void addArcItem(double cx, double cy, double radius, double startDegrees, double endDegrees, int color);
    void addCircleItem(double cx, double cy, double diameter, int color);
    // An ELLIPSE of a drawing, drawn at its angle and only its drawn part.
    void addEllipseItem(const DxfEllipse &ellipse, int color);
    void startPolyline(int color);
    void addPolylineVertex(double x, double y, bool first);
    // bulges: one a vertex (DxfBulge), for the segment it starts; empty when all are straight.
    void endPolyline(bool closed, const QVector<double> &bulges = {});
    void addDXFPoint(double x, double y, int color);
    // The item of a multi-line text, not yet in a scene: text in the form
    // addMTextItem takes it (format codes and all).
    static QDXFGraphicsTextItem *newTextItem(double x, double y, const QString &text, const QString &style,
                                             double height, double width, double angleRadians);
    // attachment: the MTEXT attachment point, 1 to 9 (top left to bottom right);
    // mirrored: seen from the back of its plane.
    void addMTextItem(double x, double y, QString text, const QString &style, double height, double width,
                      double angleRadians, int attachment = 1, bool mirrored = false);
    // Outlines of the picture's edges, each an open polygon of the drawing.
    void addThresholdOutlines(const QImage &picture, bool automatic, int filter, int lower, int higher);
    void addOutlinePath(const QPainterPath &path);
    // Moves the whole drawing by (dx, dy) drawing units, as one step of the history.
    void moveItem(double dx, double dy);

    // Writes the visible drawing as DXF R2000 in the drawing's own
    // coordinates; false when the file could not be written, with the
    // system's reason in error.
    bool writeDXF(const QString &path, QString *error = nullptr) const;

    static QPen penFromColorIndex(int index);
    static int nearestColorIndex(const QColor &color);
    // Takes an inline colour code ("\C<n>;") out of an MTEXT's text.
    static QPen penFromMText(QString &text);

private:
    double m_offsetX = 0;
    double m_offsetY = 0;
    QDXFPolygonItem *m_currentPolyline = nullptr;
};
