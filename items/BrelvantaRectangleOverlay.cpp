/*
 * Draws a labelled rectangle from two given corners and lets it be dragged as a whole. The
 * two-point renderScene sets the rect and then the label, which takes its size from that rect and
 * the calibration. mousePress records where a drag starts; each mouseMove applies the step since
 * the last point to the item's position, to the running offsets used by containsPoint, and to the
 * start position stored in the settings. The one-point drawing methods do nothing.
 */
#include "items/BrelvantaRectangleOverlay.h"

#include "formats/LengthText.h"
#include "items/LabelTextItem.h"
#include "platform/SettingsFile.h"

#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <algorithm>

namespace {

const char *const startX = "Rectangle/RectStartX";
const char *const startY = "Rectangle/RectStartY";
const char *const startXPixels = "Rectangle/RectStartXP";
const char *const startYPixels = "Rectangle/RectStartYP";

// Chooses which pair of settings keys a drag updates, so calibrated and uncalibrated use keep
// separate start positions.
bool calibratedUnit(const QString &unit)
{
    return unit == QStringLiteral("µm") || unit == QLatin1String("mm") || unit == QLatin1String("mil")
           || unit == QLatin1String("inch");
}

} // namespace

BrelvantaRectangleOverlay::BrelvantaRectangleOverlay(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene)
    : BrelvantaItemsGroup(pen, font, brush, 0, scene)
{
    // A cosmetic pen keeps its width on screen at any zoom.
    this->pen.setCosmetic(true);
    type = RECTANGLE_ACTION;
    rectangle = new QGraphicsRectItem(this);
    label = new LabelTextItem(this);
    name = tr("Rectangle");
}

BrelvantaRectangleOverlay::~BrelvantaRectangleOverlay()
{
    delete label;
    delete rectangle;
}

void BrelvantaRectangleOverlay::initiateRendering(QPointF) {}
void BrelvantaRectangleOverlay::renderScene(QPointF) {}
void BrelvantaRectangleOverlay::finishRendering(QPointF) {}

void BrelvantaRectangleOverlay::mousePress(QPointF scenePos) { lastDragPoint = scenePos; }

void BrelvantaRectangleOverlay::mouseMove(QPointF scenePos)
{
    const float dx = float(scenePos.x() - lastDragPoint.x());
    const float dy = float(scenePos.y() - lastDragPoint.y());
    dragOffsetX += dx;
    dragOffsetY += dy;
    moveBy(dx, dy);
    lastDragPoint = scenePos;

    SettingsFile settings;
    const bool calibrated = calibratedUnit(unit);
    const QString keyX = QLatin1String(calibrated ? startX : startXPixels);
    const QString keyY = QLatin1String(calibrated ? startY : startYPixels);
    // Adds this step to what is stored, a missing entry counting as 0: 12.5 with a step of 3
    // becomes 15.5.
    settings.setValue(keyX, settings.value(keyX, 0.0).toDouble() + dx);
    settings.setValue(keyY, settings.value(keyY, 0.0).toDouble() + dy);
}

void BrelvantaRectangleOverlay::mouseRelease(QPointF) {}

QList<MeasurementRow> BrelvantaRectangleOverlay::getData() { return {}; }

void BrelvantaRectangleOverlay::renderScene(QPointF a, QPointF b)
{
    rectangle->setPen(pen);
    rectangle->setRect(a.x(), a.y(), b.x() - a.x(), b.y() - a.y());
    rectangle->setFlag(QGraphicsItem::ItemClipsToShape);
    rectangle->setZValue(1000);
    label->setFont(font);
    label->setHtml(resultLabelHtml(labelText()));
    // The label's height is known only once its text is set. Subtracting it puts the label's
    // bottom edge on the rectangle's top edge.
    label->setPos(a.x(), a.y() - label->boundingRect().height());
    label->setZValue(1000);
}

QString BrelvantaRectangleOverlay::labelText() const
{
    const QRectF r = rectangle->rect();
    double w = r.width() * factor;
    double h = r.height() * factor;
    // Small units are shown in the larger one: 2000 pixels at 1.5 µm each are 3000 µm, shown as 3
    // mm. The unit chosen below must match this division.
    if (unit == QStringLiteral("µm") || unit == QLatin1String("mil")) {
        w /= 1000;
        h /= 1000;
    }
    QString shownUnit = QStringLiteral("pixels");
    if (unit == QStringLiteral("µm") || unit == QLatin1String("mm"))
        shownUnit = QStringLiteral("mm");
    else if (unit == QLatin1String("mil") || unit == QLatin1String("inch"))
        shownUnit = QStringLiteral("inch");
    // The smaller side sets the decimals for both numbers.
    const int decimals = LengthText::decimalsFor(std::min(w, h), 2);
    return tr("Rectangle") + QLatin1Char(' ') + LengthText::number(w, decimals) + QLatin1Char('X')
           + LengthText::number(h, decimals) + QLatin1Char(' ') + displayUnit(shownUnit);
}

bool BrelvantaRectangleOverlay::containsPoint(QPointF p) const
{
    // The child's rect does not change during a drag, so the summed drag steps bring it to where
    // the rectangle now stands in the scene.
    QRectF r = rectangle->boundingRect().translated(double(dragOffsetX), double(dragOffsetY));
    r.setWidth(r.width() - 20);
    r.setHeight(r.height() - 20);
    return r.contains(p);
}

QRectF BrelvantaRectangleOverlay::sceneRectangle() const { return mapRectToScene(rectangle->rect()); }
