#pragma once

#include <QBrush>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QString>

class BrelvantaMeasurementsSegment;
class QGraphicsItem;
class QGraphicsScene;
class QWidget;

// The one place where the scenes meet the item classes by kind: which item a
// tool builds, and the few operations that only some kinds have (the angle's
// preview, the polygon's and free line's ends, the circles' concentric
// groups, the annotations' text, counting labels, the ellipse handle, the
// ruler and rectangle overlays). An operation asked of a kind that lacks it
// answers with nothing: no item, false, or no effect. Tests replace kinds by
// deriving from it.
class MeasurementItemFactory
{
public:
    virtual ~MeasurementItemFactory();

    // The item of a tool, already added to the scene; none for a tool
    // without an item kind. The line annotation tools take no number.
    virtual BrelvantaMeasurementsSegment *createItem(int tool, const QPen &pen, const QFont &font, const QBrush &brush,
                                                     int number, QGraphicsScene *scene);

    // The ruler (RULER_ACTION) and the fixed-size rectangle (RECTANGLE_ACTION).
    virtual BrelvantaMeasurementsSegment *createOverlay(int type, const QPen &pen, const QFont &font,
                                                        const QBrush &brush, QGraphicsScene *scene);
    // Draws an overlay; the rectangle between the two corners, the ruler ignores them.
    virtual void renderOverlay(BrelvantaMeasurementsSegment *overlay, QPointF first, QPointF second);
    virtual bool overlayContains(BrelvantaMeasurementsSegment *overlay, QPointF point);

    // Follows the pointer between clicks: an angle's free end; false for other kinds.
    virtual bool previewPoint(BrelvantaMeasurementsSegment *item, QPointF point);
    // A polygon or free line, whose open edge follows the pointer between clicks.
    virtual bool isOpenPath(BrelvantaMeasurementsSegment *item);
    // Ends a polygon or free line at a double click or with Escape; false for other kinds.
    virtual bool finalDraw(BrelvantaMeasurementsSegment *item, QPointF point);
    virtual bool stopDrawing(BrelvantaMeasurementsSegment *item);
    // A polygon's outline, area in square pixels and area label; false for other kinds.
    virtual bool polygonArea(BrelvantaMeasurementsSegment *item, QPainterPath *path, double *area, QString *label);

    // Circles: false (and the centre untouched) for other kinds.
    virtual bool circleCentre(BrelvantaMeasurementsSegment *item, QPointF *centre);
    virtual bool isConcentric(BrelvantaMeasurementsSegment *item);
    virtual void setConcentric(BrelvantaMeasurementsSegment *item);
    // The circle is dragged as a whole (not by a handle or its rim).
    virtual bool isWholeCircleDrag(BrelvantaMeasurementsSegment *item);
    virtual QPointF lastDragPoint(BrelvantaMeasurementsSegment *item);
    virtual void moveConcentric(BrelvantaMeasurementsSegment *item, QPointF previous, QPointF point, QPointF centre);

    // Annotations: false for other kinds.
    virtual bool annotationText(BrelvantaMeasurementsSegment *item, QString *text);
    virtual void setAnnotationText(BrelvantaMeasurementsSegment *item, const QString &text);
    // The annotation-text dialog over `parent`; the given text when it is cancelled.
    virtual QString askAnnotationText(const QString &text, QWidget *parent);

    // Counting: the item of a category, its category (false for other kinds), and new category names.
    virtual BrelvantaMeasurementsSegment *createCounting(const QPen &pen, const QFont &font, const QString &name,
                                                         int category, QGraphicsScene *scene);
    virtual bool countingCategory(BrelvantaMeasurementsSegment *item, int *category);
    virtual void renameCounting(BrelvantaMeasurementsSegment *item, const QString &letter, const QString &name);
    // Takes one count label off a counting item; true when that was its last label.
    virtual bool removeCount(BrelvantaMeasurementsSegment *item, QGraphicsItem *label);
    // Hides the corner handles of an ellipse when it is deselected.
    virtual void hideHandle(BrelvantaMeasurementsSegment *item);
};
