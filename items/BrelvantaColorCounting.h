#pragma once

#include "items/BrelvantaCountingSegment.h"

#include <QHash>

class QGraphicsTextItem;

// The counts of one category: a numbered label in the category's colour per
// click, undone and redone one label at a time. The numbering can go on from
// a count stored with the picture (an offset per category in the settings).
//
// The labels are held in cells of the picture, not as the item's own
// children: the view repaints a spot by walking every child of each item it
// meets there, and a category spreads its labels over the whole picture, so
// with thousands of them each small repaint walked them all. A cell's box
// covers its labels and a block's box its cells, and the walk skips a block
// or a cell away from the spot.
class BrelvantaColorCounting : public BrelvantaCountingSegment
{
public:
    BrelvantaColorCounting(QPen pen, QFont font, QString categoryName, int categoryIndex, QGraphicsScene *scene);
    ~BrelvantaColorCounting() override;

    void initiateRendering(QPointF p) override;
    void renderScene(QPointF p) override;
    void finishRendering(QPointF p) override;
    void mousePress(QPointF scenePos) override;
    void mouseMove(QPointF scenePos) override;
    void mouseRelease(QPointF scenePos) override;
    QList<MeasurementRow> getData() override;
    void setItemBrush(QBrush brush) override;
    void undo() override;
    void redo() override;
    bool isUndone() override;
    void clearInternalsUndos() override;

    int getCategoryIndex() const { return categoryIndex; }
    int getCounting() const;
    QString getCategoryName() const { return categoryName; }
    void setCategoryName(const QString &name);
    void updateWithNewLetter(const QString &newLetter);
    // Renumbers the labels after label; true when label is the only child.
    bool removeCount(QGraphicsItem *label);
    // The labels, hidden ones included, in the order they were counted.
    const QList<QGraphicsTextItem *> &labels() const { return m_labels; }
    QStringList labelTexts() const;
    // A cell or block holding labels: no part of an item to pick, only a holder.
    static bool isLabelCell(const QGraphicsItem *item);

    // The first character of a category name; a name left empty counts as the default name.
    static QString letterOf(const QString &name, int categoryIndex);
    static QString defaultName(int categoryIndex);

protected:
    void restyle(const QPen &partPen) override;

private:
    class Cell;

    void setLabelText(QGraphicsTextItem *label, const QString &text);
    QGraphicsItem *cellAt(QPointF p);
    // The label's cell grown to cover it where it no longer does.
    static void fit(QGraphicsTextItem *label);
    void dropLabel(QGraphicsTextItem *label);

    // Undo hides from the end and redo shows from the first hidden one, so
    // the labels shown are always the first ones.
    QList<QGraphicsTextItem *> m_labels;
    int m_shown = 0;
    QHash<quint32, Cell *> m_cells;
    QHash<quint32, Cell *> m_blocks;
    QHash<quint32, Cell *> m_regions;
    double m_cellSide = 0;

    QGraphicsTextItem *grabbedLabel = nullptr;
    QPointF lastDragPoint;
    int numberOffset = 0;
    int categoryIndex = 0;
    QString letter;
    QString categoryName;
};
