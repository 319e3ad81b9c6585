#pragma once

#include "items/BrelvantaItemsGroup.h"

// A scale cross through the centre of the picture: ticks at a round step (1,
// 2 or 5 times a power of ten) and value labels in calibrated units (or
// pixels) along the right half of the horizontal axis, at a round step wide
// enough that no two labels touch. It can be dragged; it lists nothing.
class BrelvantaRulerOverlay : public BrelvantaItemsGroup
{
    Q_OBJECT

public:
    BrelvantaRulerOverlay(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene);
    ~BrelvantaRulerOverlay() override;

    void initiateRendering(QPointF p) override;
    void renderScene(QPointF p) override;
    void finishRendering(QPointF p) override;
    void mousePress(QPointF scenePos) override;
    void mouseMove(QPointF scenePos) override;
    void mouseRelease(QPointF scenePos) override;
    QList<MeasurementRow> getData() override;
    void setSelected() override;

    // Rebuilds the cross from the scene rectangle, the calibration and the setting.
    void renderScene();

    // What the last rebuild drew: the step in pixels, the half-axis tick counts, the axes, the label texts.
    float getStep() const { return m_step; }
    int horizontalTicks() const { return m_n; }
    int verticalTicks() const { return m_m; }
    // Every how many ticks a value stands; 0 when none fits the axis.
    int ticksPerLabel() const { return m_ticksPerLabel; }
    QLineF horizontalAxis() const;
    QLineF verticalAxis() const;
    QStringList labelTexts() const;

private:
    void drawAxisTicks(QPointF origin, QPointF stepVector, int n, double unitsPerPixel, int decimals,
                       const QString &shownUnit);
    void drawSideTicks(QPointF origin, QPointF stepVector, int n);
    bool longTick(int i) const;
    // The label's text item, its left edge at x and its top at y.
    QGraphicsTextItem *addLabel(const QString &text, double x, double y);
    // The calibration the ruler draws with: a zero, negative or non-finite one counts as uncalibrated.
    double usedFactor() const;
    QString usedUnit() const;

    QPointF center;
    QPointF lastDragPoint;
    float m_step = 0;
    int m_n = 0;
    int m_m = 0;
    int m_ticksPerLabel = 0;
    QGraphicsLineItem *m_horizontal = nullptr;
    QGraphicsLineItem *m_vertical = nullptr;
};
