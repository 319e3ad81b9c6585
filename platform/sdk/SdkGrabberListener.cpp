/*
 * Supplies empty callbacks, so a listener overrides just the events it handles.
 */
#include "platform/sdk/SdkGrabberListener.h"

SdkGrabberListener::~SdkGrabberListener() = default;

void SdkGrabberListener::frameReady(SdkGrabber &, std::shared_ptr<SdkMemBuffer>, unsigned long)
{
}

void SdkGrabberListener::deviceLost(SdkGrabber &)
{
}
