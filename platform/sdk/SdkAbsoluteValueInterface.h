#pragma once

#include "platform/sdk/SdkBoundedValue.h"

// An element value in physical units (the exposure time in seconds).
class SdkAbsoluteValueInterface : public SdkBoundedValue<double>
{
public:
    using SdkBoundedValue::SdkBoundedValue;
};
