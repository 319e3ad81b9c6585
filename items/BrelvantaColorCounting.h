#pragma once

#include "items/BrelvantaCountingSegment.h"

class QGraphicsTextItem;

// The counts of one category: a numbered label in the category's colour per
// click, undone and redone one label at a time. The numbering can go on from
// a count stored with the picture (an offset per category in the settings).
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
    // The plain texts of the labels, hidden ones included, in child order.
    QStringList labelTexts() const;

    // The first character of a category name; a name left empty counts as the default name.
    static QString letterOf(const QString &name, int categoryIndex);
    static QString defaultName(int categoryIndex);

private:
    QList<QGraphicsTextItem *> labels() const;
    void setLabelText(QGraphicsTextItem *label, const QString &text);

    // The visible labels as last counted, and the children then: the table
    // asks for the count after every change of any item.
    mutable int shownCount = -1;
    mutable int countedChildren = -1;

    QGraphicsTextItem *grabbedLabel = nullptr;
    QPointF lastDragPoint;
    int numberOffset = 0;
    int categoryIndex = 0;
    QString letter;
    QString categoryName;
};
