#pragma once

#include "items/BrelvantaMeasurementsSegment.h"

class QGraphicsTextItem;

// A note over the picture with one text that can be read and replaced. It
// measures nothing and lists no row. The text is kept as typed and shown as
// plain text, never read as markup.
class BrelvantaAnnotation : public BrelvantaMeasurementsSegment
{
public:
    ~BrelvantaAnnotation() override;

    bool hasResult() override;
    QList<MeasurementRow> getData() override;
    void undo() override;
    void redo() override;
    bool isUndone() override;
    void setItemBrush(QBrush brush) override;

    void setText(const QString &text);
    QString getText() const;

protected:
    BrelvantaAnnotation(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene);

    QGraphicsTextItem *textItem = nullptr;

private:
    void showText();

    QString m_text;
};
