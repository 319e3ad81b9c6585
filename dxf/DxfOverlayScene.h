#pragma once

#include "dxf/DxfStrokeBatch.h"
#include "dxf/DxfStrokeWatcher.h"

#include <QGraphicsScene>

class QGraphicsItemGroup;

// The overlay's own scene: the group that holds the drawing, and the batch
// that paints the drawing's plain strokes below every other item. Each
// change the scene tells is checked against the batch, so that an edited
// item is painted again where it now is: the strokes kept where the change
// reaches are read again, not the whole drawing.
class DxfOverlayScene : public QGraphicsScene, public DxfStrokeWatcher
{
    Q_OBJECT

public:
    explicit DxfOverlayScene(const QRectF &rect, QObject *parent = nullptr);
    ~DxfOverlayScene() override;

    QGraphicsItemGroup *drawingGroup() const { return m_group; }
    DxfStrokeBatch &strokes() { return m_strokes; }
    const DxfStrokeBatch &strokes() const { return m_strokes; }

    // Set by a view that has had every pending change told (its posted
    // calls sent) before it paints: the paint then need not read every
    // stroke again to catch a change not yet told, only those whose
    // changes go untold.
    void setChangesTold(bool told) { m_changesTold = told; }
    // Set by a view that paints the strokes on a picture of their own
    // (paintStrokes), below what the scene paints: the scene's own paint
    // then leaves them out.
    void setStrokesApart(bool apart) { m_strokesApart = apart; }
    // What changed and went untold since is read again, as a paint would read it.
    void readChangedStrokes();
    // The strokes that reach into rect, painted on from stroke from in
    // parts (DxfStrokeBatch::paint); returns the stroke to go on from, the
    // batch's size once all are painted.
    size_t paintStrokes(QPainter *painter, const QRectF &rect, size_t from, const DxfStrokeBatch::Parts &parts);

    // Qt does not tell what a hidden item did meanwhile: its place now may
    // be far from the one kept. Rare (erasing, undoing): every stroke is read.
    void strokeShownOrHidden(QGraphicsItem *item) override;
    // Qt polishes the items added to a scene later, from the event loop, and
    // tells each one shown then although it was shown before: for a drawing
    // just read, 100,000 places to paint again, told to the views one by one.
    // Polishes them now, and takes those tellings for what they are.
    void polishAddedItems();
    // The same polish alone, without the scene's pass over every item's
    // changes that it posted too: for a drawing joining a slice at a time,
    // that pass would walk every item joined so far after each slice.
    void polishWaitingItems();

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    void followChanges(const QList<QRectF> &rects);
    void readEveryStroke();
    bool drawingShown() const;

    QGraphicsItemGroup *m_group;
    DxfStrokeBatch m_strokes;
    bool m_changesTold = false;
    bool m_strokesApart = false;
    bool m_polishing = false;
};
