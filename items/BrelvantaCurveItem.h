#pragma once

#include "items/BrelvantaItemsGroup.h"

#include <QPainterPath>

class QGraphicsPathItem;

// The length of an open free-hand path; also the base of the free form,
// free line and polygon: the path, its first point and label, the hover
// snap and the drags of the label or the whole item. drawnPath always holds
// scene coordinates.
class BrelvantaCurveItem : public BrelvantaItemsGroup
{
public:
    BrelvantaCurveItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene);
    ~BrelvantaCurveItem() override;

    void initiateRendering(QPointF p) override;
    void renderScene(QPointF p) override;
    void finishRendering(QPointF p) override;
    void mousePress(QPointF scenePos) override;
    void mouseMove(QPointF scenePos) override;
    void mouseRelease(QPointF scenePos) override;
    bool checkNearestPoint(QPointF &point) override;
    QList<MeasurementRow> getData() override;
    bool isFinished() override;
    void setCalibration(QString unit, double factor) override;
    void decrementNumber() override;
    // Moves p onto the nearest vertex closer than 16; distance is the distance to it.
    virtual void closestPoint(QPointF &p, double &distance);

    QPainterPath getDrawnPath() const { return drawnPath; }
    double getPixelLength() const { return pixelLength; }

protected:
    // (value, unit) of the length, and the label that shows it.
    void lengthValue(double &value, QString &shownUnit) const;
    QString lengthLabel() const;
    // Shows drawnPath whole, in place of the pieces drawn while it grew.
    void showPath();
    void extendStroke(QPointF from, QPointF to);
    QGraphicsPathItem *strokePart(const QPainterPath &path);
    // Sets the label's text unless it already shows it.
    void showLabel(const QString &html);
    void dragLabel(QPointF scenePos);
    int elementCount() const { return drawnPath.elementCount(); }
    QPointF element(int i) const;

    QGraphicsPathItem *pathItem = nullptr;
    QPointF lastDragPoint;
    QPainterPath drawnPath;
    // While the stroke grows: its newest segments one item each, the older
    // ones gathered into pieces of chunkSegments.
    static constexpr int chunkSegments = 64;
    QList<QGraphicsPathItem *> strokeSegments;
    QList<QGraphicsPathItem *> strokeChunks;
    QPainterPath segmentsPath;
    QString shownLabelHtml;
    QString shownLabelText;
    int dragMode = 0;
    double pixelLength = 0;
};
