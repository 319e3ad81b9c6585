#pragma once

#include <QStyledItemDelegate>

// The measurement table's cells, painted as Qt's styled delegate paints them.
// For each cell the style lays its text out three times (to place parts a
// table cell does not have, to see whether it must be cut short, to draw
// it), which made the table's rows most of a shown table's paint. A plain
// cell (one line that fits, no icon, no check box, no focus frame, not being
// edited) under a style known to paint cells so is laid out once and drawn
// by the same calls in the same order; any other cell, or any other style,
// is painted by Qt's delegate.
class MeasurementCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Paints the cell when it is plain; false, having painted nothing, when not.
    bool paintPlain(QPainter *painter, const QStyleOptionViewItem &cell, const QStyle *style) const;

    // Whether the view's style paints cells as the common style does, known
    // for this view until its style or parent changes: the style sheets
    // looked through are long, and a paint has many cells.
    mutable const QWidget *m_view = nullptr;
    // -1 not known yet.
    mutable int m_commonStyle = -1;
};
