/*
 * Turns a right-button press into rightClickEvent; no press is passed on to the base class.
 */
#include "capture/BrelvantaStatusLabel.h"

#include <QMouseEvent>

BrelvantaStatusLabel::BrelvantaStatusLabel(QWidget *parent)
    : ElidedLabel(parent)
{
}

void BrelvantaStatusLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        emit rightClickEvent(event);
}
