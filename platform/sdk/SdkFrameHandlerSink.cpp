/*
 * Passes frames from a writer to readers through a ring of reused buffers. The writer takes one
 * with acquireWriteBuffer(), fills it and hands it to publish(); readers get the newest from
 * getLastAcqMemBuffer(). The mutex guards the ring and the pointers, while the reference counts
 * keep a buffer in use from being handed out again.
 */
#include "platform/sdk/SdkFrameHandlerSink.h"

#include "platform/sdk/SdkMemBuffer.h"

#include <algorithm>

std::shared_ptr<SdkFrameHandlerSink> SdkFrameHandlerSink::create(SdkFrameType type, int bufferCount)
{
    return std::shared_ptr<SdkFrameHandlerSink>(new SdkFrameHandlerSink(type, bufferCount));
}

// A count of 0 or less becomes 1, so the ring is not empty once built.
SdkFrameHandlerSink::SdkFrameHandlerSink(SdkFrameType type, int bufferCount)
    : m_type(type)
    , m_bufferCount(std::max(1, bufferCount))
{
}

void SdkFrameHandlerSink::setSnapMode(bool snap)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_snapMode = snap;
}

bool SdkFrameHandlerSink::snapMode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_snapMode;
}

std::shared_ptr<SdkMemBuffer> SdkFrameHandlerSink::getLastAcqMemBuffer() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_last;
}

std::shared_ptr<SdkMemBuffer> SdkFrameHandlerSink::acquireWriteBuffer(int width, int height)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A new frame size replaces the whole ring; readers keep their old buffers alive through their
    // own pointers.
    if (m_buffers.empty() || m_buffers.front()->width() != width || m_buffers.front()->height() != height) {
        m_buffers.clear();
        for (int i = 0; i < m_bufferCount; ++i)
            m_buffers.push_back(std::make_shared<SdkMemBuffer>(m_type, width, height));
        m_next = 0;
    }
    for (std::size_t tried = 0; tried < m_buffers.size(); ++tried) {
        const std::shared_ptr<SdkMemBuffer> &candidate = m_buffers[m_next];
        m_next = (m_next + 1) % m_buffers.size();
        // Held by nobody but the ring: not the newest frame, and no reader
        // that took it (readers take it under this mutex) still has it.
        if (!candidate->isLocked() && candidate.use_count() == 1)
            return candidate;
    }
    // Each buffer is locked or held elsewhere, so there is none for this frame.
    return nullptr;
}

void SdkFrameHandlerSink::publish(const std::shared_ptr<SdkMemBuffer> &buffer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The buffer published before loses this reference and can be reused once its readers let go.
    m_last = buffer;
}
