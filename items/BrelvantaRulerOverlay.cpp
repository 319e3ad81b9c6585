/*
 * Builds a scale cross out of child items and rebuilds it from scratch on each call of renderScene
 * without arguments. That call takes a wanted tick distance from the scene width and the setting,
 * rounds it to a 1-2-5 step in the shown unit, and converts it back to pixels. It then looks for
 * the smallest label step whose texts fit, and draws both axes with the same tick distance. The
 * label spacing is kept in a member because the tick drawing reads it to choose long and short
 * ticks. Dragging only moves the finished group.
 */
#include "items/BrelvantaRulerOverlay.h"

#include "formats/CalibrationRange.h"
#include "formats/LengthText.h"
#include "items/LabelTextItem.h"
#include "items/StrokeLineItem.h"
#include "platform/SettingsFile.h"

#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const char *const rulerValueKey = "RulerValue";
// Far more ticks than any picture shows: a bound, whatever the calibration.
const int maxTicks = 1000;

// Returns the wanted number of steps per half axis. A missing or unknown setting is also written
// back as 2, so reading can change the stored settings.
int stepsFromSettings()
{
    SettingsFile settings;
    const int value = settings.value(QLatin1String(rulerValueKey), 0).toInt();
    switch (value) {
    case 1:
        return 12;
    case 2:
        return 30;
    case 3:
        return 40;
    default:
        settings.setValue(QLatin1String(rulerValueKey), 2);
        return 30;
    }
}

// The blank a label's text document keeps around its text.
const double textMargin = 4;

// 1, 2 or 5 times a power of ten, kept as digit and exponent so that
// multiples and decimals come out exact.
struct RoundStep
{
    int digit = 1;
    int exponent = 0;

    double value() const { return digit * std::pow(10.0, exponent); }
    // Runs through 1, 2, 5, 10, 20, 50 and so on; after 5 the digit returns to 1 and the exponent
    // goes up.
    RoundStep next() const
    {
        if (digit == 1)
            return {2, exponent};
        if (digit == 2)
            return {5, exponent};
        return {1, exponent + 1};
    }
    // How many of the smaller step make this one; 0 when not a whole number.
    int timesOf(const RoundStep &smaller) const
    {
        // The limit of six decades keeps the product below within an int: at most 5 followed by
        // six zeros.
        if (exponent < smaller.exponent || exponent > smaller.exponent + 6)
            return 0;
        int whole = digit;
        for (int e = smaller.exponent; e < exponent; ++e)
            whole *= 10;
        // A step of 10 holds 2 five times, but 5 is no whole multiple of 2 and gives 0.
        return whole % smaller.digit == 0 ? whole / smaller.digit : 0;
    }
};

// The round step nearest to value, measured as a ratio.
RoundStep roundStepNear(double value)
{
    // The logarithm needs a value above zero.
    const int exponent = int(std::floor(std::log10(value)));
    RoundStep best{1, exponent};
    double nearest = std::numeric_limits<double>::infinity();
    for (RoundStep candidate{1, exponent}; candidate.exponent <= exponent + 1; candidate = candidate.next()) {
        // Comparing logarithms measures ratios, not differences: 3.3 goes to 5 (ratio 1.52) rather
        // than to 2 (ratio 1.65), although 2 is closer by subtraction.
        const double apart = std::fabs(std::log(candidate.value() / value));
        if (apart < nearest) {
            nearest = apart;
            best = candidate;
        }
        // The first step of the next decade is the last candidate needed, since value lies below
        // it.
        if (candidate.exponent > exponent)
            break;
    }
    return best;
}

// Decimals that show each multiple of the label step exactly, never fewer
// than one for a length (two below a hundredth of the unit per pixel).
int labelDecimals(const RoundStep &label, bool pixels, double factor)
{
    if (pixels)
        return 0;
    // A label step of 0.05 has exponent -2 and so needs two decimals; a step of 20 still gets the
    // minimum.
    return std::max(factor * 100 < 1 ? 2 : 1, -label.exponent);
}

} // namespace

BrelvantaRulerOverlay::BrelvantaRulerOverlay(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene)
    : BrelvantaItemsGroup(pen, font, brush, 0, scene)
{
    type = RULER_ACTION;
    name = tr("Ruler");
}

BrelvantaRulerOverlay::~BrelvantaRulerOverlay() = default;

void BrelvantaRulerOverlay::initiateRendering(QPointF) {}
void BrelvantaRulerOverlay::renderScene(QPointF) {}
void BrelvantaRulerOverlay::finishRendering(QPointF) {}

void BrelvantaRulerOverlay::mousePress(QPointF scenePos) { lastDragPoint = scenePos; }

void BrelvantaRulerOverlay::mouseMove(QPointF scenePos)
{
    moveBy(double(float(scenePos.x() - lastDragPoint.x())), double(float(scenePos.y() - lastDragPoint.y())));
    lastDragPoint = scenePos;
}

void BrelvantaRulerOverlay::mouseRelease(QPointF) {}

QList<MeasurementRow> BrelvantaRulerOverlay::getData() { return {}; }

void BrelvantaRulerOverlay::setSelected() {}

double BrelvantaRulerOverlay::usedFactor() const { return CalibrationRange::usable(factor) ? factor : 1.0; }

QString BrelvantaRulerOverlay::usedUnit() const
{
    // Uses the same test as usedFactor, so unit and factor fall back to pixels together and never
    // mix.
    return CalibrationRange::usable(factor) ? unit : QStringLiteral("pixels");
}

void BrelvantaRulerOverlay::renderScene()
{
    // The axes are children too, so their pointers are cleared right after. The results are zeroed
    // here as well, so that an early return reports an empty ruler.
    qDeleteAll(childItems());
    m_horizontal = nullptr;
    m_vertical = nullptr;
    m_step = 0;
    m_n = 0;
    m_m = 0;
    m_ticksPerLabel = 0;
    if (!scene())
        return;
    const QRectF sceneRect = scene()->sceneRect();
    const int W = int(sceneRect.width());
    const int H = int(sceneRect.height());
    if (W == 0 || H == 0)
        return;
    const float cx = float(sceneRect.width() / 2);
    const float cy = float(sceneRect.height() / 2);
    center = QPointF(double(cx), double(cy));
    m_horizontal = new StrokeLineItem(this);
    m_vertical = new StrokeLineItem(this);
    m_horizontal->setPen(pen);
    m_vertical->setPen(pen);

    // The setting asks for about N steps on each half of the axis.
    const int N = stepsFromSettings();
    // Leaves a tenth of the width free at each end. For a width of 1000 this is 400 pixels, and 30
    // steps ask for about 13.3 pixels each.
    const double halfLength = double(cx) - 0.1 * W;
    const double wantedPixels = halfLength / N;
    double f = usedFactor();
    QString shownUnit = usedUnit();
    // Below a hundredth of the unit the smaller unit keeps the labels short.
    if (2 * wantedPixels * f < 0.01 && (shownUnit == QLatin1String("mm") || shownUnit == QLatin1String("inch"))) {
        // The factor grows by as much as the unit shrinks, so lengths stay the same: 0.0001 mm per
        // pixel becomes 0.1 µm.
        f *= 1000;
        shownUnit = shownUnit == QLatin1String("mm") ? QStringLiteral("µm") : QStringLiteral("mil");
    }
    const bool pixels = shownUnit == QLatin1String("pixels");
    RoundStep tick = roundStepNear(wantedPixels * f);
    // Without a calibration a tick stands for at least one whole pixel, which lets the labels do
    // without decimals.
    if (pixels && tick.exponent < 0)
        tick = RoundStep{1, 0};
    // Back to pixels: 13.3 wanted pixels at 0.05 mm are 0.67 mm, rounded to 0.5 mm, so the step is
    // 10 pixels and 400 pixels hold 40 ticks. The negated comparisons below also stop on NaN.
    const double step = tick.value() / f;
    if (!(step > 0) || !std::isfinite(step) || !(halfLength > 0))
        return;

    // The bound is applied before the conversion to int, so a huge ratio cannot overflow. An odd
    // count goes up by one, which may reach into the free margin; the bound itself is even and is
    // not exceeded.
    int n = int(std::min(halfLength / step, double(maxTicks)));
    if (n % 2 != 0)
        ++n;

    // The label step: the first round multiple of the tick step whose
    // labels, as wide as the font draws them, leave room between them.
    const QFontMetricsF metrics(font);
    const double gap = metrics.height() / 2;
    int decimals = 0;
    for (RoundStep label = tick; label.exponent <= tick.exponent + 3; label = label.next()) {
        const int every = label.timesOf(tick);
        if (every == 0)
            continue;
        const double spacing = every * step;
        // A label step longer than the half axis would put no value on it. The search ends with
        // m_ticksPerLabel at 0, and only the unit is written.
        if (spacing > n * step)
            break;
        const int places = labelDecimals(label, pixels, f);
        double widest = 0;
        // Measures each text, as the last one need not be the widest in a proportional font.
        for (int i = every; i <= n; i += every)
            widest = std::max(widest, metrics.horizontalAdvance(LengthText::number(i * tick.value(), places)));
        if (spacing >= widest + 2 * textMargin + gap) {
            m_ticksPerLabel = every;
            decimals = places;
            break;
        }
    }

    m_horizontal->setLine(QLineF(cx - n * step, double(cy), cx + n * step, double(cy)));
    // Has to follow the label search, because longTick reads m_ticksPerLabel. Only this right half
    // gets values; the other three arms get plain ticks.
    drawAxisTicks(center, QPointF(step, 0), n, tick.value(), decimals, shownUnit);
    drawSideTicks(center, QPointF(-step, 0), n);

    int m = int(std::min(std::floor(double(float(n) * cy / cx)), double(maxTicks)));
    // Makes the count even, going up unless the next tick would reach the picture's edge. With a
    // step of 10 and a height of 680, 27 becomes 28, since 280 is less than 340.
    if (m % 2 != 0)
        m = int((m + 1) * step) >= H / 2 ? m - 1 : m + 1;
    m_vertical->setLine(QLineF(double(cx), cy - m * step, double(cx), cy + m * step));
    drawSideTicks(center, QPointF(0, step), m);
    drawSideTicks(center, QPointF(0, -step), m);
    m_step = float(step);
    m_n = n;
    m_m = m;
}

QGraphicsTextItem *BrelvantaRulerOverlay::addLabel(const QString &text, double x, double y)
{
    auto *label = new LabelTextItem(this);
    label->setFont(font);
    label->setHtml(labelHtml(text.toHtmlEscaped(), Qt::black, shared().labelBackgroundAlpha));
    label->setPos(x, y);
    return label;
}

// With a value on each tick, or on none, the label spacing cannot tell ticks apart, so they
// alternate. This also avoids a division by zero when m_ticksPerLabel is 0.
bool BrelvantaRulerOverlay::longTick(int i) const
{
    // Long where a value stands, else every second one.
    return m_ticksPerLabel >= 2 ? i % m_ticksPerLabel == 0 : i % 2 == 0;
}

void BrelvantaRulerOverlay::drawAxisTicks(QPointF origin, QPointF s, int n, double tickValue, int decimals,
                                          const QString &shownUnit)
{
    const double labelTop = origin.y() + 45;
    const double gap = QFontMetricsF(font).height() / 2;
    double lastRight = origin.x();
    QPointF c = origin + s;
    for (int i = 1; i <= n; ++i) {
        const double half = longTick(i) ? 40 : 25;
        auto *tick = new StrokeLineItem(c.x(), c.y() - half, c.x(), c.y() + half, this);
        tick->setPen(pen);
        if (m_ticksPerLabel > 0 && i % m_ticksPerLabel == 0) {
            // The value is multiplied out from the tick number instead of summed, so rounding
            // errors do not build up along the axis.
            QGraphicsTextItem *label = addLabel(LengthText::number(i * tickValue, decimals), c.x(), labelTop);
            // Centred under its tick.
            const double width = label->boundingRect().width();
            label->setX(c.x() - width / 2);
            lastRight = c.x() + width / 2;
        }
        c += s;
    }
    // One step beyond the last tick, and clear of the last value.
    const double unitLeft = std::max(c.x() + 10, lastRight + gap);
    addLabel(QLatin1Char('(') + displayUnit(shownUnit) + QLatin1Char(')'), unitLeft, labelTop);
}

void BrelvantaRulerOverlay::drawSideTicks(QPointF origin, QPointF s, int n)
{
    // The exact comparison works because the callers pass a literal 0 for the unused direction.
    const bool horizontal = s.y() == 0;
    QPointF c = origin + s;
    for (int i = 1; i <= n; ++i) {
        const double half = longTick(i) ? 40 : 25;
        auto *tick = horizontal ? new StrokeLineItem(c.x(), c.y() - half, c.x(), c.y() + half, this)
                                : new StrokeLineItem(c.x() - half, c.y(), c.x() + half, c.y(), this);
        tick->setPen(pen);
        c += s;
    }
}

QLineF BrelvantaRulerOverlay::horizontalAxis() const { return m_horizontal ? m_horizontal->line() : QLineF(); }

QLineF BrelvantaRulerOverlay::verticalAxis() const { return m_vertical ? m_vertical->line() : QLineF(); }

// The unit in brackets is a text item like the values, so it is in the list too.
QStringList BrelvantaRulerOverlay::labelTexts() const
{
    QStringList texts;
    for (QGraphicsItem *child : childItems())
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(child))
            texts << text->toPlainText();
    return texts;
}
