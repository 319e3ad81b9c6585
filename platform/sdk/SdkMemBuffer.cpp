/*
 * Sizes a frame buffer and releases its locks.
 */
#include "platform/sdk/SdkMemBuffer.h"

#include <algorithm>

// A negative side counts as 0, giving an empty buffer.
SdkMemBuffer::SdkMemBuffer(SdkFrameType type, int width, int height)
    : m_type(type)
    , m_width(width)
    , m_height(height)
    , m_size(std::size_t(std::max(0, width)) * std::size_t(std::max(0, height)) * std::size_t(sdkBytesPerPixel(type)))
    , m_data(new std::uint8_t[m_size])
{
}

void SdkMemBuffer::unlock()
{
    int locks = m_locks.load();
    // An unlock at zero is ignored, so the count stays nonnegative.
    while (locks > 0 && !m_locks.compare_exchange_weak(locks, locks - 1)) {
    }
}
