#pragma once

#include "platform/sdk/SdkFrame.h"

#include <QString>

#include <mutex>
#include <vector>

// The description a frame filter gives of itself.
struct SdkFilterInfo
{
    QString name;
    QString module;
    int filterClass = 0;
};

// A filter the camera runs on every frame before the sink. Parameters are
// changed, and read by the transform, between beginParamTransfer and
// endParamTransfer, so a change from another thread never tears.
class SdkFrameFilter
{
public:
    virtual ~SdkFrameFilter();

    virtual std::vector<SdkFrameType> getSupportedInputTypes() const = 0;
    virtual SdkFrameType getTransformOutputType(SdkFrameType input) const = 0;
    virtual bool transform(const SdkFrame &source, SdkFrame &destination) = 0;

    void beginParamTransfer() { m_parameters.lock(); }
    void endParamTransfer() { m_parameters.unlock(); }

private:
    std::mutex m_parameters;
};
