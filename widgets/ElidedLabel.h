#pragma once

#include <QLabel>

// A one-line label that, given less room than its text needs, shows the
// text cut with "…" and gives the whole text as its tooltip. Its least
// width is that of the "…", so a layout may narrow it.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);
    explicit ElidedLabel(const QString &text, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // The text as it is painted.
    QString shownText() const;
    bool isElided() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool plain() const;
    QRect textRect() const;
};
