#pragma once

#include "items/BrelvantaItemsGroup.h"

// A scale cross through the centre of the picture: ticks at a tidy step and
// value labels in calibrated units (or pixels) along the right half of the
// horizontal axis. It can be dragged; it lists nothing.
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
    void niceStep(float &step) const;

    // What the last rebuild drew: the step in pixels, the half-axis tick counts, the axes, the label texts.
    float getStep() const { return m_step; }
    int horizontalTicks() const { return m_n; }
    int verticalTicks() const { return m_m; }
    QLineF horizontalAxis() const;
    QLineF verticalAxis() const;
    QStringList labelTexts() const;

private:
    void drawAxisTicks(QPointF origin, QPointF stepVector, int n, bool withLabels);
    void drawSideTicks(QPointF origin, QPointF stepVector, int n);
    void addLabel(const QString &text, QPointF at);
    // The calibration the ruler draws with: a zero, negative or non-finite one counts as uncalibrated.
    double usedFactor() const;
    QString usedUnit() const;

    QPointF center;
    QPointF lastDragPoint;
    float m_step = 0;
    int m_n = 0;
    int m_m = 0;
    QGraphicsLineItem *m_horizontal = nullptr;
    QGraphicsLineItem *m_vertical = nullptr;
};
