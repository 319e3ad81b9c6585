#pragma once

#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <memory>

class QTextLayout;

// The measurement table's cells, painted as Qt's styled delegate paints them.
// For each cell the style lays its text out three times (to place parts a
// table cell does not have, to see whether it must be cut short, to draw
// it), which made the table's rows most of a shown table's paint. A plain
// cell (one line that fits, no icon, no check box, no focus frame, not being
// edited) under a style known to paint cells so is laid out once and drawn
// by the same calls in the same order; any other cell, or any other style,
// is painted by Qt's delegate. A plain cell's text laid out is kept for
// later paints of the same text, font and width.
class MeasurementCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit MeasurementCellDelegate(QObject *parent = nullptr);
    ~MeasurementCellDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Lays a cell's text out as its paint with this option would, into what
    // is kept: the rows of a table made while its picture decodes are then
    // painted without laying their texts out. The index may be of another
    // model holding the same cells.
    void layOutAhead(const QStyleOptionViewItem &option, const QModelIndex &index) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct LaidOut;
    struct LayoutKey
    {
        QString text;
        QFont font;
        int width;
        QTextOption::WrapMode wrap;
        Qt::LayoutDirection direction;
        Qt::Alignment alignment;
        bool operator==(const LayoutKey &other) const;
    };
    friend uint qHash(const LayoutKey &key, uint seed);

    // Paints the cell when it is plain; false, having painted nothing, when not.
    bool paintPlain(QPainter *painter, const QStyleOptionViewItem &cell, const QStyle *style) const;
    // Whether the cell is painted by paintPlain, as far as is known before its text is laid out.
    bool mayPaintPlain(const QStyleOptionViewItem &cell, const QStyle *style) const;
    QRect textRect(const QStyleOptionViewItem &cell, const QStyle *style) const;
    // The cell's text laid out in this width, as kept or made now.
    std::shared_ptr<const LaidOut> laidOut(const QStyleOptionViewItem &cell, int width) const;

    mutable QHash<LayoutKey, std::shared_ptr<const LaidOut>> m_laidOut;

    // Whether the view's style paints cells as the common style does, known
    // for this view until its style or parent changes: the style sheets
    // looked through are long, and a paint has many cells.
    mutable const QWidget *m_view = nullptr;
    // -1 not known yet.
    mutable int m_commonStyle = -1;
};
