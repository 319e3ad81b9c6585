/*
 * Grows a free-hand stroke point by point and measures, labels, drags and snaps to it.
 * initiateRendering starts drawnPath, each renderScene adds a segment and its length, and
 * finishRendering swaps the pieces for the whole path, so the calls must come in that order.
 * drawnPath is in scene coordinates while the drawn parts use item coordinates, which is why pos()
 * is subtracted wherever a part is built. pixelLength stays in pixels, so a new calibration or
 * number needs just a new label.
 */
#include "items/BrelvantaCurveItem.h"

#include "items/LabelTextItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsTextItem>
#include <QLineF>
#include <cmath>

namespace {

// The tolerance is per axis and far below a pixel, so a copied vertex matches and a mere neighbour
// does not.
bool same(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-12 && std::abs(a.y() - b.y()) < 1e-12;
}

} // namespace

BrelvantaCurveItem::BrelvantaCurveItem(QPen pen, QFont font, QBrush brush, int number, QGraphicsScene *scene)
    : BrelvantaItemsGroup(pen, font, brush, number, scene)
{
    type = CURVE_ACTION;
    pathItem = unplacedPart<QGraphicsPathItem>();
    pathItem->setPen(this->pen);
    pathItem->setBrush(Qt::NoBrush);
    label = new LabelTextItem(this);
    label->setFont(this->font);
    label->setPos(-1, -1);
    name = BrelvantaMeasurementsSegment::tr("C");
}

BrelvantaCurveItem::~BrelvantaCurveItem() = default;

QPointF BrelvantaCurveItem::element(int i) const
{
    const QPainterPath::Element e = drawnPath.elementAt(i);
    return QPointF(e.x, e.y);
}

// Rebuilds pathItem from drawnPath and drops the stroke pieces, which would otherwise draw the
// same line twice. With the lists emptied, a later extendStroke starts afresh.
void BrelvantaCurveItem::showPath()
{
    for (QGraphicsItem *part : qAsConst(strokeSegments))
        discard(part);
    for (QGraphicsItem *part : qAsConst(strokeChunks))
        discard(part);
    strokeSegments.clear();
    strokeChunks.clear();
    segmentsPath = QPainterPath();
    pathItem->setPath(drawnPath.translated(-pos()));
    // A lone first point draws nothing and has its bounds at the picture's corner.
    pathItem->setVisible(drawnPath.elementCount() > 1);
}

QGraphicsPathItem *BrelvantaCurveItem::strokePart(const QPainterPath &path)
{
    auto *part = new QGraphicsPathItem(path);
    part->setPen(pathItem->pen());
    part->setBrush(Qt::NoBrush);
    part->setParentItem(this);
    return part;
}

void BrelvantaCurveItem::extendStroke(QPointF from, QPointF to)
{
    // A changed path repaints its whole box, and with it every item under
    // the stroke so far: each new segment is an item of its own. Gathered
    // once in a while into one piece, they stay few for the scene to walk.
    if (strokeSegments.isEmpty())
        segmentsPath = QPainterPath(from - pos());
    segmentsPath.lineTo(to - pos());
    QPainterPath segment(from - pos());
    segment.lineTo(to - pos());
    strokeSegments << strokePart(segment);
    // At 64 segments one chunk takes their place: a stroke of 130 segments is held as 2 chunks and
    // 2 single segments.
    if (strokeSegments.size() < chunkSegments)
        return;
    strokeChunks << strokePart(segmentsPath);
    for (QGraphicsItem *part : qAsConst(strokeSegments))
        discard(part);
    strokeSegments.clear();
}

// The plain text is compared too because setCalibration and decrementNumber set the label
// directly, leaving shownLabelHtml behind what the label shows.
void BrelvantaCurveItem::showLabel(const QString &html)
{
    // Setting even the same text repaints the label, and the label can sit
    // far from the stroke, over other items.
    if (html == shownLabelHtml && label->toPlainText() == shownLabelText)
        return;
    label->setHtml(html);
    shownLabelHtml = html;
    shownLabelText = label->toPlainText();
}

void BrelvantaCurveItem::lengthValue(double &value, QString &shownUnit) const
{
    autoScaleUnit(toUnits(pixelLength), 1, value, shownUnit);
}

// Name "C", number 3 and 250 pixels at 0.01 mm per pixel give "CL3=2.5mm" before translation.
QString BrelvantaCurveItem::lengthLabel() const
{
    double v = 0;
    QString u;
    lengthValue(v, u);
    return resultLabelHtml(name + QLatin1Char('L') + QString::number(number) + QLatin1Char('=')
                           + QString::number(v, 'g', 6) + displayUnit(u));
}

void BrelvantaCurveItem::initiateRendering(QPointF p)
{
    drawnPath = QPainterPath(p);
    showPath();
    label->setPos(p.x() - 25, p.y() - 140);
    showLabel(resultLabelHtml(name + QLatin1Char('A') + QString::number(number)));
}

void BrelvantaCurveItem::renderScene(QPointF p)
{
    // Each step costs the same however long the stroke already is.
    const QPointF last = elementCount() > 0 ? element(elementCount() - 1) : QPointF();
    // last has to be read before this, since p now becomes the last element. For an empty path
    // last is the origin, where QPainterPath also starts such a line.
    drawnPath.lineTo(p);
    pixelLength += QLineF(last, p).length();
    extendStroke(last, p);
    showLabel(lengthLabel());
}

void BrelvantaCurveItem::finishRendering(QPointF)
{
    showPath();
    const QPointF first = element(0);
    label->setPos(first.x() - 25, first.y() - 70);
}

void BrelvantaCurveItem::dragLabel(QPointF scenePos)
{
    const QPointF delta = scenePos - lastDragPoint;
    label->moveBy(delta.x(), delta.y());
    lastDragPoint = scenePos;
}

void BrelvantaCurveItem::mousePress(QPointF scenePos)
{
    dragMode = labelHit(scenePos) ? 1 : 2;
    lastDragPoint = scenePos;
}

void BrelvantaCurveItem::mouseMove(QPointF scenePos)
{
    if (dragMode == 1) {
        dragLabel(scenePos);
        return;
    }
    // The item and drawnPath shift by the same delta, so pathItem's path, which is drawnPath minus
    // pos(), stays right without a rebuild.
    const QPointF delta = scenePos - lastDragPoint;
    moveBy(delta.x(), delta.y());
    drawnPath.translate(delta);
    lastDragPoint = scenePos;
}

void BrelvantaCurveItem::mouseRelease(QPointF) {}

// Keeps the first of equally near vertices, and leaves out the last element while isFinished() is
// false. The distance is taken before p moves, as it is measured from the old p.
void BrelvantaCurveItem::closestPoint(QPointF &p, double &distance)
{
    int n = elementCount();
    if (!isFinished())
        --n;
    double best = 2147483647.0;
    int bestIndex = 0;
    for (int i = 0; i < n; ++i) {
        const double d = QLineF(p, element(i)).length();
        if (d < best) {
            best = d;
            bestIndex = i;
        }
    }
    distance = QLineF(p, element(bestIndex)).length();
    if (distance < 16)
        p = element(bestIndex);
}

// Works on a copy, so point stays as it was on a miss. For polygons and free lines any vertex
// turns the marker red; for other types just the first and last element do.
bool BrelvantaCurveItem::checkNearestPoint(QPointF &point)
{
    if (elementCount() < 2)
        return false;
    QPointF p = point;
    double d = 0;
    closestPoint(p, d);
    if (!(d < 16)) {
        showSnapMarker(false, 0, 0);
        return false;
    }
    bool atVertex = false;
    if (type == POLYGON_ACTION || type == FREELINE_ACTION) {
        for (int i = 0; i < elementCount() && !atVertex; ++i)
            atVertex = same(p, element(i));
    } else {
        atVertex = same(p, element(0)) || same(p, element(elementCount() - 1));
    }
    QGraphicsEllipseItem *circle = shared().snapMarkerCircle();
    QPen circlePen = circle->pen();
    circlePen.setColor(atVertex ? QColor(237, 71, 71, 255) : QColor(133, 240, 247, 255));
    circle->setPen(circlePen);
    point = p;
    showSnapMarker(true, p.x(), p.y());
    return true;
}

QList<MeasurementRow> BrelvantaCurveItem::getData()
{
    double v = 0;
    QString u;
    lengthValue(v, u);
    return {MeasurementRow(name + QString::number(number), BrelvantaMeasurementsSegment::tr("Length"), v, u)};
}

bool BrelvantaCurveItem::isFinished() { return true; }

// The base call comes first because lengthLabel reads the unit and factor it stores. An item with
// no length yet keeps its label.
void BrelvantaCurveItem::setCalibration(QString unitArg, double factorArg)
{
    BrelvantaItemsGroup::setCalibration(unitArg, factorArg);
    if (pixelLength != 0)
        label->setHtml(lengthLabel());
}

void BrelvantaCurveItem::decrementNumber()
{
    BrelvantaItemsGroup::decrementNumber();
    label->setHtml(lengthLabel());
}
