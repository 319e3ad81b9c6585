#include "items/BrelvantaRulerOverlay.h"

#include "formats/CalibrationRange.h"
#include "formats/LengthText.h"
#include "items/LabelTextItem.h"
#include "items/StrokeLineItem.h"
#include "platform/SettingsFile.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <cmath>

namespace {

const char *const rulerValueKey = "RulerValue";
// Far more ticks than any picture shows: a bound, whatever the calibration.
const int maxTicks = 1000;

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
    return CalibrationRange::usable(factor) ? unit : QStringLiteral("pixels");
}

void BrelvantaRulerOverlay::niceStep(float &step) const
{
    const double f = usedFactor();
    const double e = double(step) * f;
    // In doubles: a huge calibration would overflow an int.
    const double whole = std::floor(e);
    double units = e;
    if (whole > 50)
        units = whole - std::fmod(whole, 50) + 50;
    else if (whole > 10)
        units = whole - std::fmod(whole, 10) + 10;
    else if (whole >= 1)
        units = whole;
    else if (e > 0.1)
        units = 0.5 * (int(std::floor(10 * e)) / 5 + 1);
    else if (e > 0.01)
        units = 0.05 * (int(std::floor(100 * e)) / 5 + 1);
    else if (e > 0) {
        // The same steps a power of ten further down.
        const double p = std::pow(10.0, std::floor(std::log10(e)));
        units = 5 * p * (int(std::floor(e / p + 1e-9)) / 5 + 1);
    } else
        return;
    step = float(units / f);
}

void BrelvantaRulerOverlay::renderScene()
{
    qDeleteAll(childItems());
    m_horizontal = nullptr;
    m_vertical = nullptr;
    m_step = 0;
    m_n = 0;
    m_m = 0;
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

    const int N = stepsFromSettings();
    const double f = usedFactor();
    const float halfLength = cx - float(0.1 * W);
    float step = halfLength / float(N);
    const double u = f * W;
    if (u >= 80 && W < 2000)
        step = float(std::round(double(step) * f) / f);
    else if ((u >= 10 && u < 80) || (u >= 160 && W > 2000))
        step = float(std::round(double(step) * f * 10) * 0.1 / f);
    niceStep(step);
    if (!(step > 0) || !std::isfinite(step))
        return;

    int n = int(std::min(double(halfLength / step), double(maxTicks)));
    if (n % 2 != 0)
        ++n;
    m_horizontal->setLine(QLineF(double(cx - n * step), double(cy), double(cx + n * step), double(cy)));
    drawAxisTicks(center, QPointF(double(step), 0), n, true);
    drawAxisTicks(center, QPointF(double(-step), 0), n, false);

    int m = int(std::min(std::floor(double(float(n) * cy / cx)), double(maxTicks)));
    if (m % 2 != 0)
        m = int((m + 1) * step) >= H / 2 ? m - 1 : m + 1;
    m_vertical->setLine(QLineF(double(cx), double(cy - m * step), double(cx), double(cy + m * step)));
    drawSideTicks(center, QPointF(0, double(step)), m);
    drawSideTicks(center, QPointF(0, double(-step)), m);
    m_step = step;
    m_n = n;
    m_m = m;
}

void BrelvantaRulerOverlay::addLabel(const QString &text, QPointF at)
{
    auto *label = new LabelTextItem(this);
    label->setFont(font);
    label->setHtml(labelHtml(text.toHtmlEscaped(), Qt::black, shared().labelBackgroundAlpha));
    label->setPos(at);
}

void BrelvantaRulerOverlay::drawAxisTicks(QPointF origin, QPointF s, int n, bool withLabels)
{
    double f = usedFactor();
    QString shownUnit = usedUnit();
    QPointF c = origin + s;
    const double stepLength = QLineF(c, center).length();
    // Below a hundredth of the unit the smaller unit keeps the labels short.
    if (2 * stepLength * f < 0.01 && (shownUnit == QLatin1String("mm") || shownUnit == QLatin1String("inch"))) {
        f *= 1000;
        shownUnit = shownUnit == QLatin1String("mm") ? QStringLiteral("µm") : QStringLiteral("mil");
    }
    // Enough decimals that neighbouring labels differ, however small the calibration.
    int decimals = LengthText::decimalsFor(2 * stepLength * f, f * 100 < 1 ? 2 : 1);
    if (shownUnit == QLatin1String("pixels"))
        decimals = 0;
    for (int i = 1; i <= n; ++i) {
        const double half = i % 2 == 0 ? 40 : 25;
        auto *tick = new StrokeLineItem(c.x(), c.y() - half, c.x(), c.y() + half, this);
        tick->setPen(pen);
        if (withLabels && i % 2 == 0 && (n < 30 || i % 4 == 0))
            addLabel(LengthText::number(i * stepLength * f, decimals), QPointF(c.x() - 15, c.y() + 45));
        c += s;
    }
    if (withLabels)
        addLabel(QLatin1Char('(') + displayUnit(shownUnit) + QLatin1Char(')'), QPointF(c.x() + 10, c.y() + 45));
}

void BrelvantaRulerOverlay::drawSideTicks(QPointF origin, QPointF s, int n)
{
    QPointF c = origin + s;
    for (int i = 1; i <= n; ++i) {
        const double half = i % 2 == 0 ? 40 : 25;
        auto *tick = new StrokeLineItem(c.x() - half, c.y(), c.x() + half, c.y(), this);
        tick->setPen(pen);
        c += s;
    }
}

QLineF BrelvantaRulerOverlay::horizontalAxis() const { return m_horizontal ? m_horizontal->line() : QLineF(); }

QLineF BrelvantaRulerOverlay::verticalAxis() const { return m_vertical ? m_vertical->line() : QLineF(); }

QStringList BrelvantaRulerOverlay::labelTexts() const
{
    QStringList texts;
    for (QGraphicsItem *child : childItems())
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(child))
            texts << text->toPlainText();
    return texts;
}
