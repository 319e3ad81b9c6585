#pragma once

#include "scene/BrelvantaViewHandler.h"

class BrelvantaLiveScene;

// Minimal stand-in until the real class lands.
class BrelvantaVideoView : public BrelvantaViewHandler
{
    Q_OBJECT

public:
    explicit BrelvantaVideoView(BrelvantaLiveScene *scene);

    // Called on the capture thread.
    void updateFrame(uchar *frame, int width, int height);
};
