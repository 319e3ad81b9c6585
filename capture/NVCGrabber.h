#pragma once

#include "platform/sdk/SdkGrabberListener.h"

class QNVC;

// The capture thread's listener on the camera SDK: a new frame and the loss
// of the camera become signals of the capture thread's current QNVC.
class NVCGrabber : public SdkGrabberListener
{
public:
    explicit NVCGrabber(QNVC **sdkSignals);
    ~NVCGrabber() override;

    void deviceLost(SdkGrabber &grabber) override;
    void frameReady(SdkGrabber &grabber, std::shared_ptr<SdkMemBuffer> buffer, unsigned long frameNumber) override;

private:
    QNVC **m_sdkSignals;
};
