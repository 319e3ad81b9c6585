/*
 * Emits a signal for each arrow key and ends wheel events here, without handing them to the base
 * class.
 */
#include "capture/BrelvantaViewScrollArea.h"

#include "capture/CaptureLog.h"

#include <QDebug>
#include <QKeyEvent>
#include <QWheelEvent>

BrelvantaViewScrollArea::BrelvantaViewScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setContentsMargins(0, 0, 0, 0);
    setFrameShape(QFrame::NoFrame);
}

void BrelvantaViewScrollArea::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        emit scrollDown();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        emit scrollUp();
        break;
    default:
        break;
    }
    // Runs for arrow keys too, so they get the base class handling as well as the signal.
    QScrollArea::keyPressEvent(event);
}

void BrelvantaViewScrollArea::wheelEvent(QWheelEvent *event)
{
    qCDebug(lcCapture) << "BrelvantaViewScrollArea wheel at" << event->position();
    event->accept();
}
