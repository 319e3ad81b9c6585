#pragma once

#include "widgets/ElidedLabel.h"

class QMouseEvent;

// A status-bar label that reports right clicks and ignores other presses.
// A text longer than its room is cut with "…" and shown whole as a tooltip.
class BrelvantaStatusLabel : public ElidedLabel
{
    Q_OBJECT

public:
    explicit BrelvantaStatusLabel(QWidget *parent = nullptr);

signals:
    void rightClickEvent(QMouseEvent *event);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
