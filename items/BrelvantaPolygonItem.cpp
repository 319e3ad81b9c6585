/*
 * Closes a clicked path into a polygon and measures it. finalDraw and stopDrawing both end in
 * close; once finished is set, remeasure switches from the running length of the open path to the
 * measures of the closed outline.
 */
#include "items/BrelvantaPolygonItem.h"

#include <QGraphicsTextItem>

BrelvantaPolygonItem::BrelvantaPolygonItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene)
    : BrelvantaClickedPathItem(pen, font, brush, number, scene)
{
    name = BrelvantaMeasurementsSegment::tr("P");
    type = POLYGON_ACTION;
}

BrelvantaPolygonItem::~BrelvantaPolygonItem() = default;

void BrelvantaPolygonItem::close()
{
    // Either way of ending the drawing may come second, and the outline must be closed only once.
    if (finished)
        return;
    finished = true;
    if (elementCount() > 0)
        closeOutline();
    removePreviewLine();
}

void BrelvantaPolygonItem::finalDraw(QPointF) { close(); }

void BrelvantaPolygonItem::stopDrawing() { close(); }

void BrelvantaPolygonItem::decrementNumber()
{
    BrelvantaItemsGroup::decrementNumber();
    label->setHtml(outlineLabel(false));
}

void BrelvantaPolygonItem::remeasure()
{
    // The closing copy of the first vertex follows it.
    if (finished && grabbedVertex == 0 && elementCount() > 1) {
        // In a closed triangle the elements are 0 to 3, and element 3 is the copy.
        moveVertex(elementCount() - 1, element(0));
        showPath();
    }
    if (finished) {
        measure();
        label->setHtml(outlineLabel(false));
    } else {
        pixelLength = drawnPath.length();
        label->setHtml(lengthLabel());
    }
}

QPainterPath BrelvantaPolygonItem::path() const { return drawnPath; }

bool BrelvantaPolygonItem::contains(const QPainterPath &other) const { return drawnPath.contains(other); }

double BrelvantaPolygonItem::pathArea() const
{
    if (elementCount() < 3)
        return 0;
    // The area is worked out again only when the outline differs from the one last measured; path
    // and area must change together.
    if (!(drawnPath == m_measuredPath)) {
        m_measuredArea = enclosedArea(drawnPath);
        m_measuredPath = drawnPath;
    }
    return m_measuredArea;
}

QString BrelvantaPolygonItem::areaLabel() const { return name + QLatin1Char('A') + QString::number(number); }
