#pragma once

#include <memory>

class SdkGrabber;
class SdkMemBuffer;

// Receives a grabber's events on the camera's own thread.
class SdkGrabberListener
{
public:
    enum Event { FrameReady = 1, DeviceLost = 2, AllEvents = -1 };

    virtual ~SdkGrabberListener();

    virtual void frameReady(SdkGrabber &grabber, std::shared_ptr<SdkMemBuffer> buffer, unsigned long frameNumber);
    virtual void deviceLost(SdkGrabber &grabber);
};
