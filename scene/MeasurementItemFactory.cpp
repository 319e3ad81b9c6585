#include "scene/MeasurementItemFactory.h"

#include "items/BrelvantaLineItem.h"
#include "items/BrelvantaSimpleLineItem.h"
#include "items/MeasurementAction.h"

MeasurementItemFactory::~MeasurementItemFactory() = default;

BrelvantaMeasurementsSegment *MeasurementItemFactory::createItem(int tool, const QPen &pen, const QFont &font,
                                                                 const QBrush &brush, int number,
                                                                 QGraphicsScene *scene)
{
    switch (tool) {
    case SIMPLE_LINE_ACTION:
    case SIMPLE_LINE_VARIANT_ACTION:
        return new BrelvantaSimpleLineItem(pen, font, brush, number, scene);
    case LINE_ACTION:
        return new BrelvantaLineItem(pen, font, brush, number, scene);
    // Circles (CIRCLEBR_ACTION, CIRCLE3P_ACTION), angles (ANGLE2L_ACTION,
    // ANGLE3P_ACTION), CURVE_ACTION, FREEFORM_ACTION, FREEFORM_VARIANT_ACTION,
    // POLYGON_ACTION, FREELINE_ACTION, ELLIPSE_ACTION, RECTANGLE_ITEM_ACTION and
    // the annotations (LINETEXT_ACTION with text, ARROW_ACTION without) join
    // here with their item classes.
    default:
        return nullptr;
    }
}

BrelvantaMeasurementsSegment *MeasurementItemFactory::createOverlay(int, const QPen &, const QFont &, const QBrush &,
                                                                    QGraphicsScene *)
{
    return nullptr;
}

void MeasurementItemFactory::renderOverlay(BrelvantaMeasurementsSegment *, QPointF, QPointF) {}

bool MeasurementItemFactory::overlayContains(BrelvantaMeasurementsSegment *, QPointF) { return true; }

bool MeasurementItemFactory::previewPoint(BrelvantaMeasurementsSegment *, QPointF) { return false; }

bool MeasurementItemFactory::isOpenPath(BrelvantaMeasurementsSegment *) { return false; }

bool MeasurementItemFactory::finalDraw(BrelvantaMeasurementsSegment *, QPointF) { return false; }

bool MeasurementItemFactory::stopDrawing(BrelvantaMeasurementsSegment *) { return false; }

bool MeasurementItemFactory::polygonArea(BrelvantaMeasurementsSegment *, QPainterPath *, double *, QString *)
{
    return false;
}

bool MeasurementItemFactory::circleCentre(BrelvantaMeasurementsSegment *, QPointF *) { return false; }

bool MeasurementItemFactory::isConcentric(BrelvantaMeasurementsSegment *) { return false; }

void MeasurementItemFactory::setConcentric(BrelvantaMeasurementsSegment *) {}

bool MeasurementItemFactory::isWholeCircleDrag(BrelvantaMeasurementsSegment *) { return false; }

QPointF MeasurementItemFactory::lastDragPoint(BrelvantaMeasurementsSegment *) { return QPointF(); }

void MeasurementItemFactory::moveConcentric(BrelvantaMeasurementsSegment *, QPointF, QPointF, QPointF) {}

bool MeasurementItemFactory::annotationText(BrelvantaMeasurementsSegment *, QString *) { return false; }

void MeasurementItemFactory::setAnnotationText(BrelvantaMeasurementsSegment *, const QString &) {}

QString MeasurementItemFactory::askAnnotationText(const QString &text) { return text; }

bool MeasurementItemFactory::removeCount(BrelvantaMeasurementsSegment *, QGraphicsItem *) { return false; }

void MeasurementItemFactory::hideHandle(BrelvantaMeasurementsSegment *) {}
