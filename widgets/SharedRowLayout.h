#pragma once

#include <QLayout>
#include <QList>

// One row of items at their preferred widths, the room left over going to
// the last one. When the row is narrower than that, the widest items give
// way first: they share what the others leave equally, never below their
// least width, so short texts stay whole while a long one is cut.
class SharedRowLayout : public QLayout
{
public:
    explicit SharedRowLayout(QWidget *parent = nullptr);
    ~SharedRowLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect &rect) override;

    // The widths items of these preferred and least widths get in a row of
    // the given room (spacing already taken off).
    static QList<int> share(const QList<int> &preferred, const QList<int> &least, int room);

private:
    QList<QLayoutItem *> shownItems() const;
    int gap() const;
    QSize total(bool least) const;

    QList<QLayoutItem *> m_items;
};
