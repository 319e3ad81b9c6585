#pragma once

#include "platform/sdk/SdkFrame.h"

#include <atomic>
#include <cstdint>
#include <memory>

// One frame buffer of a sink: blue-green-red (RGB24), bottom row first,
// rows without padding. While locked the camera does not write into it.
class SdkMemBuffer
{
public:
    SdkMemBuffer(SdkFrameType type, int width, int height);

    void lock() { ++m_locks; }
    void unlock();
    bool isLocked() const { return m_locks > 0; }

    std::uint8_t *getPtr() { return m_size == 0 ? nullptr : m_data.get(); }
    std::size_t getBufferSize() const { return m_size; }
    SdkFrameType frameType() const { return m_type; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    unsigned long frameNumber() const { return m_frameNumber; }
    void setFrameNumber(unsigned long number) { m_frameNumber = number; }

private:
    const SdkFrameType m_type;
    const int m_width;
    const int m_height;
    const std::size_t m_size;
    // Left uncleared: the camera writes a whole frame before it is handed out.
    std::unique_ptr<std::uint8_t[]> m_data;
    std::atomic<int> m_locks{0};
    unsigned long m_frameNumber = 0;
};
