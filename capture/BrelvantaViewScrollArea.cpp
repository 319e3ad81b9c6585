#include "capture/BrelvantaViewScrollArea.h"

BrelvantaViewScrollArea::BrelvantaViewScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
}
