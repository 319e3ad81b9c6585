#pragma once

#include "platform/sdk/SdkFrameFilter.h"

// The device frame filter that stretches every byte of a frame around 127 by
// contrast / 100 inside the camera SDK, before the frame reaches the sink.
class NVCContrast : public SdkFrameFilter
{
public:
    NVCContrast() = default;

    static SdkFilterInfo getStaticFilterInfo();

    std::vector<SdkFrameType> getSupportedInputTypes() const override;
    SdkFrameType getTransformOutputType(SdkFrameType input) const override;
    bool transform(const SdkFrame &source, SdkFrame &destination) override;

    // Callers wrap these in beginParamTransfer / endParamTransfer.
    void setContrast(int contrast) { m_contrast = contrast; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    int m_contrast = 100;
    bool m_enabled = true;
};
