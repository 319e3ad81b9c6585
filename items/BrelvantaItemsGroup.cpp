/*
 * Holds what measuring items share and turns pixel sizes into shown results. A length passes
 * through toUnits, then autoScaleUnit, which picks the unit and rounds, then displayUnit for the
 * translated word and resultLabelHtml for the label. An area can use convertToUnit instead, to
 * follow a unit already chosen. An override of setCalibration or decrementNumber has to call the
 * base before rebuilding its label, since the text is made from the stored values.
 */
#include "items/BrelvantaItemsGroup.h"

#include "formats/CalibrationRange.h"
#include "items/StrokeLineItem.h"

#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <cmath>

namespace {

// Unit tokens, for the translation sources.
[[maybe_unused]] const char *const unitWords[] = {QT_TRANSLATE_NOOP("BrelvantaMeasurementsSegment", "pixels"),
                                 QT_TRANSLATE_NOOP("BrelvantaMeasurementsSegment", "mm"),
                                 QT_TRANSLATE_NOOP("BrelvantaMeasurementsSegment", "µm"),
                                 QT_TRANSLATE_NOOP("BrelvantaMeasurementsSegment", "inch"),
                                 QT_TRANSLATE_NOOP("BrelvantaMeasurementsSegment", "mil"),
                                 QT_TRANSLATE_NOOP("BrelvantaMeasurementsSegment", "pcs")};

} // namespace

BrelvantaItemsGroup::BrelvantaItemsGroup(QPen pen, QFont font, QBrush brush, int numberArg, QGraphicsScene *scene)
    : BrelvantaMeasurementsSegment(pen, font, brush, scene)
    , number(numberArg)
{
}

BrelvantaItemsGroup::~BrelvantaItemsGroup() = default;

// Hiding an item hides its child label too, so after undo() this is false until redo() shows the
// item again.
bool BrelvantaItemsGroup::hasResult() { return label && label->isVisible(); }

void BrelvantaItemsGroup::undo()
{
    hide();
    undone = true;
}

void BrelvantaItemsGroup::redo()
{
    show();
    undone = false;
}

bool BrelvantaItemsGroup::isUndone() { return undone; }

void BrelvantaItemsGroup::setCalibration(QString unitArg, double factorArg)
{
    // A calibration that cannot be one measures in pixels, as the scale bar shows.
    if (!CalibrationRange::usable(factorArg)) {
        unit = QStringLiteral("pixels");
        factor = 1.0;
        return;
    }
    unit = unitArg;
    factor = factorArg;
}

void BrelvantaItemsGroup::setNumber(int numberArg) { number = numberArg; }

void BrelvantaItemsGroup::decrementNumber() { --number; }

// Draws a cross 20 pixels wide and high. crossLines gains two entries for one in crossPoints, so
// clearCrossMarkers empties both and resets the count together.
void BrelvantaItemsGroup::addCrossMarker(QPointF p)
{
    auto *horizontal = new StrokeLineItem(p.x() - 10, p.y(), p.x() + 10, p.y(), this);
    auto *vertical = new StrokeLineItem(p.x(), p.y() - 10, p.x(), p.y() + 10, this);
    horizontal->setPen(pen);
    vertical->setPen(pen);
    crossLines << horizontal << vertical;
    ++crossMarkerCount;
    crossPoints << p;
}

void BrelvantaItemsGroup::clearCrossMarkers()
{
    for (QGraphicsItem *line : qAsConst(crossLines))
        discard(line);
    crossLines.clear();
    crossPoints.clear();
    crossMarkerCount = 0;
}

bool BrelvantaItemsGroup::crossLinesFinished() const { return crossMarkerCount == 3; }

double BrelvantaItemsGroup::toUnits(double pixels) const { return factor * pixels; }

// Rounds through text: 123456 with 4 digits becomes 1.235e+05 and reads back as 123500.
double BrelvantaItemsGroup::roundSignificant(double value, int digits)
{
    return QString::number(value, 'g', digits).toDouble();
}

double BrelvantaItemsGroup::roundResult(double w)
{
    // The bounds are exclusive: 2.3456 becomes 2.35 and 75.432 becomes 75.4, while 10, 50 and
    // 23.456 take 4 digits, the last giving 23.46.
    if ((w > 1 && w < 10) || (w > 50 && w < 100))
        return roundSignificant(w, 3);
    return roundSignificant(w, 4);
}

void BrelvantaItemsGroup::autoScaleUnit(double v, int d, double &outValue, QString &outUnit) const
{
    autoScaleUnit(unit, v, d, outValue, outUnit);
}

// Takes v already in the given unit and moves at most one step between mm and µm or inch and mil.
// 0.05 mm becomes 50 µm and an area of 0.005 mm² becomes 5000 µm². The limits for going up and
// down differ, so 0.5 mm and 500 µm each stay as given. Pixels match no branch and are just
// rounded.
void BrelvantaItemsGroup::autoScaleUnit(const QString &unit, double v, int d, double &outValue, QString &outUnit)
{
    // Zero comes back with an empty unit, so a length label shows a bare 0.
    if (v == 0) {
        outValue = 0;
        outUnit.clear();
        return;
    }
    outValue = v;
    outUnit = unit;
    const QString um = QStringLiteral("µm");
    if (unit.contains(QLatin1String("mm"))) {
        if (d == 1 && v < 0.1) {
            outUnit = um;
            outValue = v * 1000;
        } else if (d == 2 && v < 0.01) {
            outUnit = um;
            outValue = v * 1000 * 1000;
        }
    } else if (unit.contains(um)) {
        if (d == 1 && v > 1000) {
            outUnit = QStringLiteral("mm");
            outValue = v / 1000;
        } else if (d == 2 && v > 10000) {
            outUnit = QStringLiteral("mm");
            outValue = v / (1000 * 1000);
        }
    } else if (unit.contains(QLatin1String("inch"))) {
        if (d == 1 && v < 0.1) {
            outUnit = QStringLiteral("mil");
            outValue = v * 1000;
        } else if (d == 2 && v < 0.01) {
            outUnit = QStringLiteral("mil");
            outValue = v * 1000 * 1000;
        }
    } else if (unit.contains(QLatin1String("mil"))) {
        if (d == 1 && v > 1000) {
            outUnit = QStringLiteral("inch");
            outValue = v / 1000;
        } else if (d == 2 && v > 10000) {
            outUnit = QStringLiteral("inch");
            outValue = v / (1000 * 1000);
        }
    }
    outValue = roundResult(outValue);
}

void BrelvantaItemsGroup::convertToUnit(double v, int d, double &outValue, QString &target) const
{
    if (v == 0) {
        outValue = 0;
        target.clear();
        return;
    }
    outValue = v;
    if (target == unit)
        return;
    // The step is squared for an area: 1000 for d = 1, 1000000 for d = 2, so 0.002 mm² become 2000
    // µm².
    const double scale = std::pow(1000.0, d);
    const QString um = QStringLiteral("µm");
    if ((unit.contains(QLatin1String("mm")) && target == um)
        || (unit.contains(QLatin1String("inch")) && target == QLatin1String("mil")))
        outValue = v * scale;
    else if ((unit.contains(QLatin1String("mil")) && target == QLatin1String("inch"))
             || (unit.contains(um) && target == QLatin1String("mm")))
        outValue = v / scale;
    outValue = roundResult(outValue);
}

// The alpha is read when the text is built; a label made earlier keeps its old one until rebuilt.
QString BrelvantaItemsGroup::resultLabelHtml(const QString &text) const
{
    return resultLabelHtml(text, shared().labelBackgroundAlpha);
}

QString BrelvantaItemsGroup::resultLabelHtml(const QString &text, int alpha) const
{
    return labelHtml(text, brush.color(), alpha);
}

QString BrelvantaItemsGroup::labelHtml(const QString &text, const QColor &colour, int alpha)
{
    return QStringLiteral("<div style='background-color: rgba(231,231,231,") + QString::number(alpha)
           + QStringLiteral(");color:") + colour.name() + QStringLiteral("'>") + text + QStringLiteral("</div>");
}

// Looks up the bare word: "mm²" is translated as "mm" and gets its "²" back. The empty unit of a
// zero result leaves nothing to look up, so the token returns as it came.
QString BrelvantaItemsGroup::displayUnit(const QString &unitToken)
{
    static const QString squared = QStringLiteral("²");
    QString base = unitToken;
    const bool area = base.endsWith(squared);
    if (area)
        base.chop(squared.size());
    if (base.isEmpty())
        return unitToken;
    const QByteArray key = base.toUtf8();
    const QString shown = QCoreApplication::translate("BrelvantaMeasurementsSegment", key.constData());
    return area ? shown + squared : shown;
}

QString BrelvantaItemsGroup::lengthText(double pixels) const
{
    double value = 0;
    QString shownUnit;
    autoScaleUnit(toUnits(pixels), 1, value, shownUnit);
    return name + QLatin1Char('=') + QString::number(value, 'g', 6) + displayUnit(shownUnit);
}

bool BrelvantaItemsGroup::labelHit(QPointF scenePos) const
{
    // A hidden label (the pixel calibration's) is not there to be grabbed.
    return label && label->isVisible() && label->contains(label->mapFromScene(scenePos));
}

// Gives sizes without signs, which tickAt adds. The tick is perpendicular to slope m, so tickDy is
// half / sqrt(m² + 1) and tickDx follows by Pythagoras. Direction (3, 4) with half 10 gives tickDy
// 6 and tickDx 8. A dx of 0 is handled first, as m divides by it.
void BrelvantaItemsGroup::tickExtents(double dx, double dy, double half, double &tickDx, double &tickDy)
{
    if (dx == 0) {
        tickDx = half;
        tickDy = 0;
    } else if (dy != 0) {
        const double m = dy / dx;
        tickDy = std::sqrt(half * half / (m * m + 1));
        tickDx = std::sqrt(half * half - tickDy * tickDy);
    } else {
        tickDx = 0;
        tickDy = half;
    }
}

// For direction (3, 4) the tick has to run along (8, -6), for (3, -4) along (8, 6). On a
// horizontal or vertical line one extent is 0, so both forms give the same segment.
QLineF BrelvantaItemsGroup::tickAt(QPointF p, double dx, double dy, double tickDx, double tickDy)
{
    const bool opposite = (dx < 0 && dy > 0) || (dx > 0 && dy < 0);
    if (opposite)
        return QLineF(p.x() - tickDx, p.y() - tickDy, p.x() + tickDx, p.y() + tickDy);
    return QLineF(p.x() - tickDx, p.y() + tickDy, p.x() + tickDx, p.y() - tickDy);
}

// Equal offsets count as horizontal: from (0, 0), the point (3, 7) becomes (0, 7) and (5, 5)
// becomes (5, 0).
QPointF BrelvantaItemsGroup::axisConstrained(QPointF start, QPointF p)
{
    if (std::abs(start.y() - p.y()) > std::abs(start.x() - p.x()))
        return QPointF(start.x(), p.y());
    return QPointF(p.x(), start.y());
}

// The reach is a square, so a point 15 off on both axes counts although it is about 21 away.
bool BrelvantaItemsGroup::near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) <= 15 && std::abs(a.y() - b.y()) <= 15;
}
