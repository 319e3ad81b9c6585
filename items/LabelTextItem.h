#pragma once

#include <QGraphicsTextItem>
#include <QPointer>

class QAbstractTextDocumentLayout;

// A drawn item's label. Qt lays out and shapes a rich text again on every
// paint, and among thousands of items the labels under a repaint were most
// of its cost; on screen the label is drawn once into an image and the image
// is copied while the text, its layout and the view's scale stay the same.
// Printing and PDF get the text itself.
class LabelTextItem : public QGraphicsTextItem
{
public:
    explicit LabelTextItem(QGraphicsItem *parent = nullptr);
    ~LabelTextItem() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void watchLayout();

    QPointer<QAbstractTextDocumentLayout> m_watched;
};
