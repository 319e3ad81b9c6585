/*
 * Stretches frame bytes through a 256-entry table and keeps the frame type. The settings are
 * copied once per frame between beginParamTransfer and endParamTransfer, so one frame never mixes
 * two contrasts.
 */
#include "capture/NVCContrast.h"

#include <algorithm>
#include <array>
#include <cstring>

SdkFilterInfo NVCContrast::getStaticFilterInfo()
{
    return SdkFilterInfo{QStringLiteral("Contrast"), QString(), 2};
}

std::vector<SdkFrameType> NVCContrast::getSupportedInputTypes() const
{
    return {SdkFrameType::Y800, SdkFrameType::RGB24, SdkFrameType::RGB32};
}

SdkFrameType NVCContrast::getTransformOutputType(SdkFrameType input) const
{
    return input;
}

bool NVCContrast::transform(const SdkFrame &source, SdkFrame &destination)
{
    if (!destination.data)
        return false;
    beginParamTransfer();
    const bool enabled = m_enabled;
    const int contrast = m_contrast;
    endParamTransfer();

    const std::size_t bytes = std::min(source.size, destination.size);
    if (!source.data || bytes == 0)
        return true;
    if (!enabled) {
        // In-place filtering needs no copy, and memmove allows overlapping buffers.
        if (destination.data != source.data)
            std::memmove(destination.data, source.data, bytes);
        return true;
    }
    // Integer division truncates toward zero, as the stretch requires.
    std::array<std::uint8_t, 256> table;
    // With contrast 150, 200 becomes 73 * 150 / 100 + 127 = 236, while 20 becomes -160 + 127 = -33
    // and is clamped to 0. Without the clamp the byte would wrap.
    for (int p = 0; p < 256; ++p)
        table[std::size_t(p)] = std::uint8_t(std::clamp((p - 127) * contrast / 100 + 127, 0, 255));
    for (std::size_t i = 0; i < bytes; ++i)
        destination.data[i] = table[source.data[i]];
    return true;
}
