#pragma once

#include "dxf/DxfStrokeBatch.h"

#include <QGraphicsScene>

class QGraphicsItemGroup;

// The overlay's own scene: the group that holds the drawing, and the batch
// that paints the drawing's plain strokes below every other item. Each
// change the scene tells is checked against the batch, so that an edited
// item is painted again where it now is.
class DxfOverlayScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit DxfOverlayScene(const QRectF &rect, QObject *parent = nullptr);
    ~DxfOverlayScene() override;

    QGraphicsItemGroup *drawingGroup() const { return m_group; }
    DxfStrokeBatch &strokes() { return m_strokes; }
    const DxfStrokeBatch &strokes() const { return m_strokes; }

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    void followChanges();
    bool drawingShown() const;

    QGraphicsItemGroup *m_group;
    DxfStrokeBatch m_strokes;
};
