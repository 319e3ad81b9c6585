/*
 * Holds the out-of-line virtual destructor, so filters can be deleted through the base.
 */
#include "platform/sdk/SdkFrameFilter.h"

SdkFrameFilter::~SdkFrameFilter() = default;
