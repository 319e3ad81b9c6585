/*
 * Closes a free-hand stroke into an outline and reports its perimeter and area. finishRendering
 * leads to closeOutline, which joins the last point to the first, redraws, measures and labels in
 * that order, so that the closing side counts in both results. Sizes are kept in pixels and
 * converted on request.
 */
#include "items/BrelvantaFreeFormItem.h"

#include <QGraphicsTextItem>
#include <cmath>

BrelvantaFreeFormItem::BrelvantaFreeFormItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene)
    : BrelvantaCurveItem(pen, font, brush, number, scene)
{
    name = BrelvantaMeasurementsSegment::tr("C");
    type = FREEFORM_ACTION;
}

BrelvantaFreeFormItem::~BrelvantaFreeFormItem() = default;

// The modulo joins the last point to the first, so the outline may come open or closed; a repeated
// start adds 0. For (0, 0), (4, 0), (4, 3) the terms are 0, 12 and 0, so the area is 6. abs drops
// the sign that the drawing direction gives.
double BrelvantaFreeFormItem::polygonArea(const QPolygonF &points)
{
    const int n = points.size();
    if (n < 3)
        return 0;
    double s = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF a = points.at(i);
        const QPointF b = points.at((i + 1) % n);
        s += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(s) / 2;
}

double BrelvantaFreeFormItem::enclosedArea(const QPainterPath &path)
{
    const QList<QPolygonF> outlines = path.toSubpathPolygons();
    if (outlines.size() == 1 && !outlines.first().isEmpty()) {
        // A simple outline keeps the exact shoelace value.
        const QPolygonF &outline = outlines.first();
        bool crossing = false;
        const int n = outline.size();
        for (int i = 0; i + 1 < n && !crossing; ++i) {
            const QLineF a(outline.at(i), outline.at(i + 1));
            // Neighbouring sides share a point and would count as crossing, so j starts two sides
            // on.
            for (int j = i + 2; j + 1 < n && !crossing; ++j) {
                if (i == 0 && j + 2 == n && outline.first() == outline.last())
                    continue; // the closing side meets the first one at the start
                const QLineF b(outline.at(j), outline.at(j + 1));
                QPointF x;
                crossing = a.intersects(b, &x) == QLineF::BoundedIntersection;
            }
        }
        if (!crossing)
            return polygonArea(outline);
    }
    // Self-crossing: the lobes of opposite orientation must not cancel. The
    // simplified outline has no crossing edges; an outline inside another is a hole.
    QPainterPath winding = path;
    // Under the winding rule both lobes of a figure eight stay filled. Two opposite lobes of 6
    // would cancel to 0 in the shoelace sum, yet give 12 here.
    winding.setFillRule(Qt::WindingFill);
    const QList<QPolygonF> regions = winding.simplified().toSubpathPolygons();
    QList<QPainterPath> shapes;
    for (const QPolygonF &region : regions) {
        QPainterPath shape;
        shape.addPolygon(region);
        shapes << shape;
    }
    double area = 0;
    for (int i = 0; i < regions.size(); ++i) {
        // depth counts the regions around this one: even adds, odd subtracts. An outline of 100
        // with one of 30 inside gives 70.
        int depth = 0;
        for (int j = 0; j < regions.size(); ++j)
            if (j != i && shapes.at(j).contains(shapes.at(i)))
                ++depth;
        area += (depth % 2 == 0 ? 1 : -1) * polygonArea(regions.at(i));
    }
    return std::abs(area);
}

void BrelvantaFreeFormItem::measure()
{
    // Replaces the length summed while drawing, so that the side added by closeOutline is
    // included.
    pixelLength = drawnPath.length();
    pixelArea = elementCount() < 3 ? 0 : enclosedArea(drawnPath);
}

void BrelvantaFreeFormItem::closeOutline()
{
    if (elementCount() > 0 && element(elementCount() - 1) != element(0))
        drawnPath.lineTo(element(0));
    showPath();
    measure();
    const QPointF first = element(0);
    label->setPos(first.x() - 25, first.y() - 70);
    label->setHtml(outlineLabel(true));
}

void BrelvantaFreeFormItem::finishRendering(QPointF) { closeOutline(); }

// The length picks the unit and the area is converted to it. toUnits runs twice because an area
// scales with the factor squared. At 0.01 mm per pixel a 2 by 2 pixel square has a perimeter of
// 0.08 mm, shown as 80 µm, so its 0.0004 mm² become 400 µm².
void BrelvantaFreeFormItem::areaValue(double &value, QString &areaUnit) const
{
    double lv = 0;
    lengthValue(lv, areaUnit);
    convertToUnit(toUnits(toUnits(pixelArea)), 2, value, areaUnit);
}

QString BrelvantaFreeFormItem::outlineLabel(bool closing) const
{
    double lv = 0;
    QString lu;
    lengthValue(lv, lu);
    double av = 0;
    QString au;
    areaValue(av, au);
    const QString n = QString::number(number);
    return resultLabelHtml(name + (closing ? QStringLiteral("A") : QString()) + n + QLatin1Char('=')
                           + QString::number(av, 'g', 6) + displayUnit(au) + QStringLiteral("²,")
                           + (closing ? QStringLiteral("\n") : QStringLiteral(" ")) + name + QLatin1Char('L') + n
                           + QLatin1Char('=') + QString::number(lv, 'g', 6) + displayUnit(lu));
}

QList<MeasurementRow> BrelvantaFreeFormItem::getData()
{
    double lv = 0;
    QString lu;
    lengthValue(lv, lu);
    const QString n = QString::number(number);
    QList<MeasurementRow> rows{
        MeasurementRow(name + QLatin1Char('L') + n, BrelvantaMeasurementsSegment::tr("Perimeter"), lv, lu)};
    if (type != FREELINE_ACTION) {
        double av = 0;
        QString au;
        areaValue(av, au);
        rows << MeasurementRow(name + QLatin1Char('A') + n, BrelvantaMeasurementsSegment::tr("Area"), av,
                               au + QStringLiteral("²"));
    }
    return rows;
}

// Goes straight to BrelvantaItemsGroup, as the curve's version would first set a label with the
// length alone.
void BrelvantaFreeFormItem::setCalibration(QString unitArg, double factorArg)
{
    BrelvantaItemsGroup::setCalibration(unitArg, factorArg);
    if (pixelArea != 0)
        label->setHtml(outlineLabel(false));
}

void BrelvantaFreeFormItem::decrementNumber()
{
    BrelvantaItemsGroup::decrementNumber();
    label->setHtml(outlineLabel(false));
}
