/*
 * Allocates and frees a live frame's pixel memory.
 */
#include "capture/LiveFrameBuffer.h"

#include <cstdlib>
#include <new>

void LiveFrameBuffer::Free::operator()(uchar *p) const
{
    std::free(p);
}

void LiveFrameBuffer::allocate(int width, int height)
{
    if (width <= 0 || height <= 0) {
        release();
        return;
    }
    const size_t bytes = size_t(width) * size_t(height) * 3;
    // Only the byte count matters: going from 640x480 to 480x640 keeps the block and its old
    // pixels, so only a new block is sure to be zeroed.
    if (bytes != m_size) {
        release();
        m_bytes.reset(static_cast<uchar *>(std::calloc(bytes, 1)));
        if (!m_bytes)
            throw std::bad_alloc();
        FrameMemory::adviseHugePages(m_bytes.get(), bytes);
        m_size = bytes;
    }
    m_width = width;
    m_height = height;
}

void LiveFrameBuffer::release()
{
    m_bytes.reset();
    m_size = 0;
    m_width = m_height = 0;
}
