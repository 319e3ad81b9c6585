#pragma once

#include "platform/sdk/SdkBoundedValue.h"

// An integer element value within the camera's range.
class SdkRangeInterface : public SdkBoundedValue<int>
{
public:
    using SdkBoundedValue::SdkBoundedValue;
};
