/*
 * Defines the virtual destructor through which an implementation is destroyed.
 */
#include "platform/sdk/SdkGrabber.h"

SdkGrabber::~SdkGrabber() = default;
