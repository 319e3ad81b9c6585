#pragma once

#include <QFont>
#include <QHash>
#include <QStringList>
#include <QHeaderView>

// The row header of the measurement table. Qt's header walks every row to
// carry its hidden rows over each time rows come or go, which makes holding
// Ctrl+Z (a row less per press) cost the square of the rows. Rows come and
// go at the end of the table almost always, and none is hidden or moved:
// then only the rows at the end are added or dropped, to the same sections,
// sizes and signals. Any other change takes Qt's own way.
class MeasurementRowHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit MeasurementRowHeader(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    // Qt's forgets its hint at every row resized, though it reads only the
    // first and last hundred rows' texts: kept until those may differ, and
    // for numbered rows by their count.
    QSize sizeHint() const override;

protected:
    // Each row's size from its number, kept: the header's own size looks at
    // the first and last hundred rows again after every change of rows.
    QSize sectionSizeFromContents(int logicalIndex) const override;
    bool event(QEvent *event) override;

private:
    // Not named after the view's own handlers, which the view calls too.
    void rowsCame(const QModelIndex &parent, int first, int last);
    void rowsWent(const QModelIndex &parent, int first, int last);
    // No row hidden or moved, every row sized by hand.
    bool plain() const;
    // Whether every row's header is its number, whatever rows come or go.
    bool numberedRows() const;
    // Where Qt's handlers would move the sort indicator: Qt's header keeps
    // it past the last row from the first rows on.
    void moveSortIndicator(int by);

    QList<QMetaObject::Connection> m_connections;
    // Sizes by row text, for the font, style, style sheets, alignment and
    // sort indicator they were measured with; a style change empties them.
    // Whether the font, style and style sheets are those the sizes kept
    // were measured with.
    bool measuredAsNow() const;
    // Whether every digit, alone and beside any other, is measured alike in
    // a row's number: numbers of as many digits then have one size.
    bool digitsAlike() const;

    mutable QHash<QString, QSize> m_sizes;
    mutable QFont m_sizesFont;
    mutable const QStyle *m_sizesStyle = nullptr;
    mutable QStringList m_sizesSheets;
    mutable int m_sizesAlignment = 0;
    mutable bool m_sizesSortShown = false;
    // -1 not known yet, else whether digitsAlike().
    mutable int m_digitsAlike = -1;
    // The hint kept, for this many rows; -1 when there is none.
    mutable QSize m_hint;
    mutable int m_hintRows = -1;
};
