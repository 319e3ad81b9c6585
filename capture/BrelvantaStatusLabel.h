#pragma once

#include <QLabel>

class QMouseEvent;

// A status-bar label that reports right clicks and ignores other presses.
class BrelvantaStatusLabel : public QLabel
{
    Q_OBJECT

public:
    explicit BrelvantaStatusLabel(QWidget *parent = nullptr);

signals:
    void rightClickEvent(QMouseEvent *event);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
