#include "capture/BrelvantaVideoView.h"

#include "capture/BrelvantaLiveScene.h"

BrelvantaVideoView::BrelvantaVideoView(BrelvantaLiveScene *scene)
    : BrelvantaViewHandler(scene)
{
}

void BrelvantaVideoView::updateFrame(uchar *, int, int)
{
}
