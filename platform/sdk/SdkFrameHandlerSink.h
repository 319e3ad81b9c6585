#pragma once

#include "platform/sdk/SdkFrame.h"

#include <memory>
#include <mutex>
#include <vector>

class SdkMemBuffer;

// Keeps the camera's latest frames in a ring of buffers. The newest frame,
// and a buffer that is locked or still held by a reader, is passed over when
// the next frame is written; with none free the frame is dropped.
class SdkFrameHandlerSink
{
public:
    static std::shared_ptr<SdkFrameHandlerSink> create(SdkFrameType type, int bufferCount);

    SdkFrameType frameType() const { return m_type; }
    // In snap mode no frame reaches the sink.
    void setSnapMode(bool snap);
    bool snapMode() const;
    // The most recent frame, null before the first.
    std::shared_ptr<SdkMemBuffer> getLastAcqMemBuffer() const;

    // Camera side: a buffer of that size to write the next frame into (null
    // when all are locked), then published as the most recent frame.
    std::shared_ptr<SdkMemBuffer> acquireWriteBuffer(int width, int height);
    void publish(const std::shared_ptr<SdkMemBuffer> &buffer);

private:
    SdkFrameHandlerSink(SdkFrameType type, int bufferCount);

    const SdkFrameType m_type;
    const int m_bufferCount;
    mutable std::mutex m_mutex;
    bool m_snapMode = false;
    std::vector<std::shared_ptr<SdkMemBuffer>> m_buffers;
    std::size_t m_next = 0;
    std::shared_ptr<SdkMemBuffer> m_last;
};
