#include "platform/sdk/SdkMemBuffer.h"

SdkMemBuffer::SdkMemBuffer(SdkFrameType type, int width, int height)
    : m_type(type)
    , m_width(width)
    , m_height(height)
    , m_data(std::size_t(width) * std::size_t(height) * std::size_t(sdkBytesPerPixel(type)))
{
}

void SdkMemBuffer::unlock()
{
    int locks = m_locks.load();
    while (locks > 0 && !m_locks.compare_exchange_weak(locks, locks - 1)) {
    }
}
