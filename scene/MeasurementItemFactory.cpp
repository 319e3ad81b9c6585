/*
 * Creates measurement items and overlays from tool numbers, and reaches abilities that only some
 * kinds of item have while callers hold plain BrelvantaMeasurementsSegment pointers. Most
 * functions try a dynamic cast and forward the call if it succeeds. A null pointer or an item of
 * another kind then gives false, a default point or no action, and output arguments stay as they
 * were; overlayContains is the exception and answers true. Created objects are returned without
 * the factory keeping a pointer to them.
 */
#include "scene/MeasurementItemFactory.h"

#include "items/Brelvanta2LineAngleItem.h"
#include "items/Brelvanta3PointAngleItem.h"
#include "items/Brelvanta3PointCircleItem.h"
#include "items/BrelvantaColorCounting.h"
#include "items/BrelvantaCurveItem.h"
#include "items/BrelvantaFreeFormItem.h"
#include "items/BrelvantaFreeLineItem.h"
#include "items/BrelvantaLineAnnotation.h"
#include "items/BrelvantaLineItem.h"
#include "items/BrelvantaPolygonItem.h"
#include "items/BrelvantaRadiusCircleItem.h"
#include "items/BrelvantaRadiusEllipseItem.h"
#include "items/BrelvantaRectangleItem.h"
#include "items/BrelvantaRectangleOverlay.h"
#include "items/BrelvantaRulerOverlay.h"
#include "items/BrelvantaSimpleLineItem.h"
#include "items/MeasurementAction.h"

MeasurementItemFactory::~MeasurementItemFactory() = default;

// Returns null for a tool without a case, so the result needs a check before use. Overlays and
// counting items have creators of their own, as their constructors take other arguments.
BrelvantaMeasurementsSegment *MeasurementItemFactory::createItem(int tool, const QPen &pen, const QFont &font,
                                                                 const QBrush &brush, int number,
                                                                 QGraphicsScene *scene)
{
    switch (tool) {
    // Both tools build the same class, and the tool is not passed on, so the constructor cannot
    // tell which of them was chosen.
    case SIMPLE_LINE_ACTION:
    case SIMPLE_LINE_VARIANT_ACTION:
        return new BrelvantaSimpleLineItem(pen, font, brush, number, scene);
    case LINE_ACTION:
        return new BrelvantaLineItem(pen, font, brush, number, scene);
    case CIRCLEBR_ACTION:
        return new BrelvantaRadiusCircleItem(pen, font, brush, number, scene);
    case CIRCLE3P_ACTION:
        return new Brelvanta3PointCircleItem(pen, font, brush, number, scene);
    case ANGLE2L_ACTION:
        return new Brelvanta2LineAngleItem(pen, font, brush, number, scene);
    case ANGLE3P_ACTION:
        return new Brelvanta3PointAngleItem(pen, font, brush, number, scene);
    // The free-form variant makes a curve item; only FREEFORM_ACTION makes a
    // BrelvantaFreeFormItem.
    case CURVE_ACTION:
    case FREEFORM_VARIANT_ACTION:
        return new BrelvantaCurveItem(pen, font, brush, number, scene);
    case FREEFORM_ACTION:
        return new BrelvantaFreeFormItem(pen, font, brush, number, scene);
    case POLYGON_ACTION:
        return new BrelvantaPolygonItem(pen, font, brush, number, scene);
    case FREELINE_ACTION:
        return new BrelvantaFreeLineItem(pen, font, brush, number, scene);
    case ELLIPSE_ACTION:
        return new BrelvantaRadiusEllipseItem(pen, font, brush, number, scene);
    case RECTANGLE_ITEM_ACTION:
        return new BrelvantaRectangleItem(pen, font, brush, number, scene);
    // Annotations take no number. The flag in its place is true for LINETEXT_ACTION and false for
    // ARROW_ACTION, which is how one class serves both tools.
    case LINETEXT_ACTION:
    case ARROW_ACTION:
        return new BrelvantaLineAnnotation(pen, font, brush, tool == LINETEXT_ACTION, scene);
    default:
        return nullptr;
    }
}

BrelvantaMeasurementsSegment *MeasurementItemFactory::createOverlay(int type, const QPen &pen, const QFont &font,
                                                                    const QBrush &brush, QGraphicsScene *scene)
{
    if (type == RULER_ACTION)
        return new BrelvantaRulerOverlay(pen, font, brush, scene);
    if (type == RECTANGLE_ACTION)
        return new BrelvantaRectangleOverlay(pen, font, brush, scene);
    return nullptr;
}

// Only the rectangle uses the two points; the ruler is rendered without them, and any other item
// is left alone.
void MeasurementItemFactory::renderOverlay(BrelvantaMeasurementsSegment *overlay, QPointF first, QPointF second)
{
    if (auto *ruler = dynamic_cast<BrelvantaRulerOverlay *>(overlay))
        ruler->renderScene();
    else if (auto *rectangle = dynamic_cast<BrelvantaRectangleOverlay *>(overlay))
        rectangle->renderScene(first, second);
}

bool MeasurementItemFactory::overlayContains(BrelvantaMeasurementsSegment *overlay, QPointF point)
{
    auto *rectangle = dynamic_cast<BrelvantaRectangleOverlay *>(overlay);
    // Without a rectangle there is no area to be outside of, so a ruler, another item or null
    // counts as containing every point.
    return !rectangle || rectangle->containsPoint(point);
}

// The result tells whether the item is an angle and took the point; on false nothing was previewed
// and the caller has to deal with the item in another way.
bool MeasurementItemFactory::previewPoint(BrelvantaMeasurementsSegment *item, QPointF point)
{
    auto *angle = dynamic_cast<BrelvantaAngleItem *>(item);
    if (!angle)
        return false;
    angle->previewPoint(point);
    return true;
}

// Tests the class alone, not the progress of the drawing: a path that is already finished still
// gives true.
bool MeasurementItemFactory::isOpenPath(BrelvantaMeasurementsSegment *item)
{
    return dynamic_cast<BrelvantaClickedPathItem *>(item) != nullptr;
}

// True means that the item is a clicked path and the point was handed over, not that the path
// reported any success.
bool MeasurementItemFactory::finalDraw(BrelvantaMeasurementsSegment *item, QPointF point)
{
    auto *path = dynamic_cast<BrelvantaClickedPathItem *>(item);
    if (!path)
        return false;
    path->finalDraw(point);
    return true;
}

// Succeeds for the same items as isOpenPath and finalDraw, but passes no last point.
bool MeasurementItemFactory::stopDrawing(BrelvantaMeasurementsSegment *item)
{
    auto *path = dynamic_cast<BrelvantaClickedPathItem *>(item);
    if (!path)
        return false;
    path->stopDrawing();
    return true;
}

// The three outputs are written without a null check, so all must point to real objects. They are
// filled together or, on false, not at all.
bool MeasurementItemFactory::polygonArea(BrelvantaMeasurementsSegment *item, QPainterPath *path, double *area,
                                         QString *label)
{
    auto *polygon = dynamic_cast<BrelvantaPolygonItem *>(item);
    if (!polygon)
        return false;
    *path = polygon->path();
    *area = polygon->pathArea();
    *label = polygon->areaLabel();
    return true;
}

bool MeasurementItemFactory::circleCentre(BrelvantaMeasurementsSegment *item, QPointF *centre)
{
    // The ellipse has no centre of its own to share.
    auto *circle = dynamic_cast<BrelvantaCircleItem *>(item);
    // The ellipse is excluded here only; isConcentric and the other circle functions below accept
    // whatever casts to BrelvantaCircleItem.
    if (!circle || dynamic_cast<BrelvantaRadiusEllipseItem *>(item))
        return false;
    *centre = circle->getCenter();
    return true;
}

bool MeasurementItemFactory::isConcentric(BrelvantaMeasurementsSegment *item)
{
    auto *circle = dynamic_cast<BrelvantaCircleItem *>(item);
    return circle && circle->isConcentric();
}

void MeasurementItemFactory::setConcentric(BrelvantaMeasurementsSegment *item)
{
    if (auto *circle = dynamic_cast<BrelvantaCircleItem *>(item))
        circle->setConcentric();
}

bool MeasurementItemFactory::isWholeCircleDrag(BrelvantaMeasurementsSegment *item)
{
    auto *circle = dynamic_cast<BrelvantaCircleItem *>(item);
    return circle && circle->isWholeDrag();
}

// The default point is (0, 0), which a real drag could also give, so the item's kind should be
// known before the result is relied on.
QPointF MeasurementItemFactory::lastDragPoint(BrelvantaMeasurementsSegment *item)
{
    auto *circle = dynamic_cast<BrelvantaCircleItem *>(item);
    return circle ? circle->getLastDragPoint() : QPointF();
}

// The centre comes from the caller and is not looked up here; circleCentre can supply it from
// another circle.
void MeasurementItemFactory::moveConcentric(BrelvantaMeasurementsSegment *item, QPointF previous, QPointF point,
                                            QPointF centre)
{
    if (auto *circle = dynamic_cast<BrelvantaCircleItem *>(item))
        circle->moveConcentric(previous, point, centre);
}

// An annotation with empty text still gives true, so the result separates "no text yet" from "not
// an annotation".
bool MeasurementItemFactory::annotationText(BrelvantaMeasurementsSegment *item, QString *text)
{
    auto *annotation = dynamic_cast<BrelvantaAnnotation *>(item);
    if (!annotation)
        return false;
    *text = annotation->getText();
    return true;
}

void MeasurementItemFactory::setAnnotationText(BrelvantaMeasurementsSegment *item, const QString &text)
{
    if (auto *annotation = dynamic_cast<BrelvantaAnnotation *>(item))
        annotation->setText(text);
}

// Needs no item, so the text can be asked for before an annotation exists.
QString MeasurementItemFactory::askAnnotationText(const QString &text, QWidget *parent)
{
    return BrelvantaLineAnnotation::askAnnotationText(text, parent);
}

BrelvantaMeasurementsSegment *MeasurementItemFactory::createCounting(const QPen &pen, const QFont &font,
                                                                     const QString &name, int category,
                                                                     QGraphicsScene *scene)
{
    return new BrelvantaColorCounting(pen, font, name, category, scene);
}

// The null check has to come first because getType is called on the item before any cast could
// filter out a null pointer.
bool MeasurementItemFactory::countingCategory(BrelvantaMeasurementsSegment *item, int *category)
{
    // The kind first: a failed cast across the item's bases costs far more.
    if (!item || item->getType() != COUNT_ACTION)
        return false;
    // The cast is still needed to reach getCategoryIndex, and it also turns away an item that
    // reports COUNT_ACTION but is of another class.
    auto *counting = dynamic_cast<BrelvantaColorCounting *>(item);
    if (!counting)
        return false;
    *category = counting->getCategoryIndex();
    return true;
}

// Passes on the letter first and the name second; the category index is not part of the call.
void MeasurementItemFactory::renameCounting(BrelvantaMeasurementsSegment *item, const QString &letter,
                                            const QString &name)
{
    if (auto *counting = dynamic_cast<BrelvantaColorCounting *>(item)) {
        counting->updateWithNewLetter(letter);
        counting->setCategoryName(name);
    }
}

// False covers two cases that the caller cannot tell apart: the item is no counting item, or its
// own removeCount returned false for this label.
bool MeasurementItemFactory::removeCount(BrelvantaMeasurementsSegment *item, QGraphicsItem *label)
{
    auto *counting = dynamic_cast<BrelvantaColorCounting *>(item);
    return counting && counting->removeCount(label);
}

// Does nothing for plain circles or other items, so it can be called without testing the kind
// first.
void MeasurementItemFactory::hideHandle(BrelvantaMeasurementsSegment *item)
{
    if (auto *ellipse = dynamic_cast<BrelvantaRadiusEllipseItem *>(item))
        ellipse->hideHandle();
}
